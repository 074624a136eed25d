// The floating feedback graphics: where a world point lands on the canvas, the pop-up, rise and
// fade of a copy, the pool of ten reused in turn, and the score message.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypes.h"
#include "engine/platform/FixedLocaleProvider.h"
#include "game/events/LevelEvents.h"
#include "game/localization/LocalizationManager.h"
#include "game/ui/effects/FeedbackImage.h"
#include "game/ui/effects/FeedbackMessage.h"
#include "game/ui/effects/ScoreFeedbackMessage.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

// The alpha is 0.8 and not 1, so a copy reset to full opacity instead of to its template's colour
// would fail the tests.
constexpr glm::vec4 kTemplateColor{0.2f, 0.9f, 0.4f, 0.8f};

// Sets up what a feedback component needs to run: the UI and tween systems, a tagged main camera,
// a scaled canvas and English texts. Tests add the component with Make and then move time on with
// Frames and Seconds.
class FeedbackGraphicsTest : public testing_support::RuntimeFixture {
protected:
    FeedbackGraphicsTest() {
        engine::RegisterUITypes();
        Rt().AddSystem<engine::UISystem>();
        Rt().AddSystem<engine::tween::TweenSystem>();
        engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>("English"));
        LocalizationManager::Reset();
        engine::GameObject* camera = ActiveScene().CreateGameObject("MainCamera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        // Half the visible height in world units, so y = 5 lies on the canvas's top edge.
        camera->AddComponent<engine::Camera>()->orthographicSize = 5;
        camera->GetTransform().SetPosition({0, 0, -10});
        canvas = ActiveScene().CreateGameObject("UI");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
    }
    // The locale provider and the localization state are set through static calls and outlive the
    // fixture, so they are put back for the next test.
    ~FeedbackGraphicsTest() override {
        LocalizationManager::Reset();
        engine::LocaleProvider::Use(nullptr);
    }

    // A feedback component of type F filling the canvas, with a template graphic G as its child.
    template <class F, class G>
    F& Make() {
        engine::GameObject* object = ActiveScene().CreateGameObject("Feedback", &canvas->GetTransform());
        // Kept inactive while it is put together, so that the feedback component starts only once
        // its template child is in place.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        engine::GameObject* graphic = ActiveScene().CreateGameObject("Template", &object->GetTransform());
        auto* rect = graphic->AddComponent<engine::RectTransform>();
        // Anchored to the centre of the parent, which makes anchoredPosition an offset from the
        // middle, the same origin that CanvasPosition uses.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = {300, 100};
        graphic->AddComponent<G>()->color = kTemplateColor;
        F* feedback = object->AddComponent<F>();
        object->SetActive(true);
        Frames(1);  // its first frame: the template is put away, the canvas laid out
        return *feedback;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(FeedbackGraphicsTest, WorldPointsMapOntoTheCanvasFromItsCentre) {
    auto& messages = Make<FeedbackMessage, engine::Text>();
    // The expected positions below are halves and quarters of this size, so a different canvas
    // would make them meaningless.
    ASSERT_EQ(canvas->GetComponent<engine::Canvas>()->Size(), glm::vec2(1080, 1920));
    // Half the visible width: the half height of 5 times the aspect of 540 to 960, which is 2.8125
    // world units.
    const float halfWidth = 5.0f * 540.0f / 960.0f;
    const struct {
        glm::vec3 world;
        glm::vec2 canvas;
    } cases[] = {{{0, 0, 0}, {0, 0}},
                 {{halfWidth, 5, 0}, {540, 960}},
                 {{-halfWidth, -5, 0}, {-540, -960}},
                 {{halfWidth / 2, -2.5f, 3}, {270, -480}}};
    // In the last case x is 1.40625, half of the half width, and gives 270; y is -2.5, half of the
    // half height, and gives -480. Its z of 3 changes nothing, because the camera is orthographic.
    for (const auto& c : cases) {
        const glm::vec2 at = messages.CanvasPosition(c.world);
        EXPECT_NEAR(at.x, c.canvas.x, 0.01f) << c.world.x << ", " << c.world.y;
        EXPECT_NEAR(at.y, c.canvas.y, 0.01f) << c.world.x << ", " << c.world.y;
    }
}

TEST_F(FeedbackGraphicsTest, ACopyPopsUpRisesFadesAndGoes) {
    auto& messages = Make<FeedbackMessage, engine::Text>();
    engine::Text* copy = messages.ShowRaw("Nice!", {0, 0, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, messages.Graphic());
    EXPECT_EQ(copy->GetText(), "Nice!");
    EXPECT_FALSE(messages.Graphic()->GetGameObject().ActiveSelf()) << "the template stays hidden";
    auto* rect = copy->GetGameObject().GetComponent<engine::RectTransform>();
    // Checked before any frame has run: a copy starts at scale zero, so it cannot flash at full
    // size before the pop-up.
    EXPECT_EQ(copy->GetTransform().LocalScale(), glm::vec3(0.0f));
    // By a quarter of a second the pop-up is over and the fade has not begun, so both can be
    // checked apart.
    Seconds(0.25f);
    EXPECT_NEAR(copy->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "popped up";
    EXPECT_NEAR(copy->Alpha(), kTemplateColor.a, 1e-4f) << "not yet fading";
    EXPECT_TRUE(copy->GetGameObject().ActiveSelf());
    // Now 0.99 s in, just before the end: nearly risen and nearly transparent, but not finished.
    Seconds(0.74f);
    EXPECT_GT(rect->anchoredPosition.y, 150.0f);
    EXPECT_LT(copy->Alpha(), 0.1f);
    // Now 1.04 s in, past the end of the animation, so the final values can be compared closely.
    Seconds(0.05f);
    EXPECT_NEAR(rect->anchoredPosition.y, 200.0f, 1e-3f) << "risen by hideOffset";
    EXPECT_NEAR(copy->Alpha(), 0.0f, 1e-4f);
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf()) << "gone after 1 s";
}

TEST_F(FeedbackGraphicsTest, TenCopiesAreReusedInTurnAndATakenCopyStartsAfresh) {
    auto& messages = Make<FeedbackMessage, engine::Text>();
    std::vector<engine::Text*> shown;
    // Shown without a frame in between, so none has finished and ten different copies are needed.
    for (int i = 0; i < 10; ++i) shown.push_back(messages.ShowRaw(std::to_string(i), {0, 0, 0}));
    EXPECT_EQ(std::set<engine::Text*>(shown.begin(), shown.end()).size(), 10u);
    Seconds(0.9f);  // the first copies are fading
    EXPECT_LT(shown[0]->Alpha(), 0.5f);
    // The pool holds ten, so this call takes the oldest copy although its animation is still
    // running, and the next call takes the second oldest.
    engine::Text* eleventh = messages.ShowRaw("10", {0, 0, 0});
    engine::Text* twelfth = messages.ShowRaw("11", {0, 0, 0});
    EXPECT_EQ(eleventh, shown[0]);
    EXPECT_EQ(twelfth, shown[1]);
    // The copy was below half alpha a moment ago; the whole template colour, with its alpha of
    // 0.8, must be back.
    EXPECT_EQ(eleventh->Color(), kTemplateColor) << "its colour is restored";
    EXPECT_EQ(eleventh->GetTransform().LocalScale(), glm::vec3(0.0f)) << "it pops up again";
    // This is 1.1 s after the first ten were shown. Their animations end at 1 s by hiding the
    // copy, so the eleventh stays visible only if taking it stopped the old animation. The third
    // copy was not taken again and is hidden as usual.
    Seconds(0.2f);
    EXPECT_TRUE(eleventh->GetGameObject().ActiveSelf()) << "the cut animation no longer hides it";
    EXPECT_FALSE(shown[2]->GetGameObject().ActiveSelf());
}

TEST_F(FeedbackGraphicsTest, AMessageKeyShowsOneOfItsTranslatedVariants) {
    auto& messages = Make<FeedbackMessage, engine::Text>();
    std::set<std::string> seen;
    // Thirty draws make a missing variant very unlikely: with even, independent picks among three,
    // the chance is about 3 * (2/3)^30, or 0.002 percent.
    for (int i = 0; i < 30; ++i) seen.insert(messages.Show("Praise", {0, 0, 0})->GetText());
    EXPECT_EQ(seen, (std::set<std::string>{"Great!", "Nice!", "Awesome!"}));
    // A key without a translation is shown as it is, so the copy still has text.
    EXPECT_EQ(messages.Show("Unknown key", {0, 0, 0})->GetText(), "Unknown key");
}

TEST_F(FeedbackGraphicsTest, AnImageShowsThePictureItIsGiven) {
    auto& images = Make<FeedbackImage, engine::Image>();
    engine::Image* copy = images.Show("sprites/coin.png", {1, 1, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sprite, "sprites/coin.png");
    // The picture is set on the copy alone; written to the template, it would carry over to later
    // copies.
    EXPECT_EQ(images.Graphic()->sprite, "") << "the template keeps its own";
}

TEST_F(FeedbackGraphicsTest, ScoreMessagesShowPointsScoredOnly) {
    auto& score = Make<ScoreFeedbackMessage, engine::Text>();
    // Collects the texts a player would see. The template and the idle copies are children too, so
    // the inactive ones are skipped.
    auto shownTexts = [&] {
        std::vector<std::string> texts;
        for (engine::Transform* child : score.GetTransform().Children()) {
            const engine::GameObject& object = child->GetGameObject();
            if (object.ActiveSelf()) texts.push_back(object.GetComponent<engine::Text>()->GetText());
        }
        return texts;
    };
    // Sent as an event and not by calling the component, so the test also covers its listening. An
    // addition of zero must show nothing.
    ScoreAdded{0, 0, {0, 0, 0}}.Invoke();
    EXPECT_THAT(shownTexts(), testing::ElementsAre()) << "the reset at a level's start";
    ScoreAdded{10, 10, {0, 0, 0}}.Invoke();
    // Exactly one text is expected, which also shows that the zero before it left no copy behind.
    EXPECT_THAT(shownTexts(), testing::ElementsAre("+10"));
}

}  // namespace
