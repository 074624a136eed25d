// A branch laid out right to left is the mirror image of its left-to-right layout within its
// root: anchors, pivots, positions, stretched labels and layout-group rows all swap sides, down
// the whole branch; labels align to the other side, horizontal fills and sliders run from the
// right, and only directional icons are turned round. Code that places an element at a screen
// point still lands there.
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Icon.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "tests/engine/ui/UIFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <utility>

using namespace engine;

namespace {

class RightToLeftLayoutTest : public ui_testing::UIFixture {
protected:
    void SetUp() override {
        RegisterUITypes();
        UIFixture::SetUp();
        screen = ActiveScene().CreateGameObject("Screen", &canvasObject->GetTransform());
        root = screen->AddComponent<RectTransform>();
        // The safe area of a phone with rounded sides on the left only: the screen's middle is
        // not the canvas's.
        root->anchorMin = {0.1f, 0.0f};
        root->anchorMax = {1.0f, 1.0f};
    }

    RectTransform* Add(const char* name, GameObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                       glm::vec2 position, glm::vec2 size) {
        GameObject* object = ActiveScene().CreateGameObject(name, &parent->GetTransform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        all[name] = rect;
        return rect;
    }

    // Each element's left and right edge on screen, in pixels.
    std::map<std::string, glm::vec2> Edges() {
        Frames(1);
        std::map<std::string, glm::vec2> edges;
        for (const auto& [name, rect] : all) {
            const glm::vec2 a = glm::vec2(rect->LocalToScreen() * glm::vec3(rect->Rect().min, 1.0f));
            const glm::vec2 b = glm::vec2(rect->LocalToScreen() * glm::vec3(rect->Rect().Max(), 1.0f));
            edges[name] = {std::min(a.x, b.x), std::max(a.x, b.x)};
        }
        return edges;
    }

    // The quads one graphic draws now, as its canvas laid it out.
    DrawList Drawn(Graphic* graphic) {
        Frames(1);
        DrawList list;
        for (const Canvas::Element& e : canvas->Elements())
            if (e.graphic == graphic) graphic->Draw(list, {e.toScreen, e.rect, 1.0f, e.pixelsPerUnit, e.displacement, e.rightToLeft});
        return list;
    }
    static float Left(const DrawList& list) {
        float left = 1e30f;
        for (const DrawVertex& v : list.Vertices()) left = std::min(left, v.position.x);
        return left;
    }

    GameObject* screen = nullptr;
    RectTransform* root = nullptr;
    std::map<std::string, RectTransform*> all;
};

TEST_F(RightToLeftLayoutTest, EveryElementOfTheBranchLandsAtItsMirrorImage) {
    Add("Back", screen, {0, 1}, {0, 1}, {0, 1}, {30, -30}, {120, 120});
    Add("Pill", screen, {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {280, 100});
    RectTransform* row = Add("Row", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 400}, {780, 130});
    Add("Row/Icon", &row->GetGameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {96, 96});
    Add("Row/Label", &row->GetGameObject(), {0, 0}, {1, 1}, {0, 0.5f}, {130, 0}, {-130, 0});
    RectTransform* toggle = Add("Row/Switch", &row->GetGameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {180, 96});
    Add("Row/Switch/Knob", &toggle->GetGameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {76, 76});
    RectTransform* buttons = Add("Buttons", screen, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {700, 150});
    auto* line = buttons->GetGameObject().AddComponent<LayoutGroup>();
    line->spacing = 30;
    line->childAlignment = TextAnchor::MiddleLeft;
    // Three widths, so that a row taken in the wrong order cannot look mirrored.
    const std::pair<const char*, float> row3[] = {{"Buttons/A", 100}, {"Buttons/B", 150}, {"Buttons/C", 200}};
    for (const auto& [name, width] : row3)
        Add(name, &buttons->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.5f}, {0, 0}, {width, 120});

    const std::map<std::string, glm::vec2> designed = Edges();
    root->SetRightToLeft(true);
    const std::map<std::string, glm::vec2> mirrored = Edges();

    const float middle = glm::vec2(root->LocalToScreen() * glm::vec3(root->Rect().Center(), 1.0f)).x;
    EXPECT_NEAR(middle, 297, 0.01f) << "the root is placed by the canvas, not mirrored";
    for (const auto& [name, edges] : designed) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(mirrored.at(name).x, 2 * middle - edges.y, 0.01f);
        EXPECT_NEAR(mirrored.at(name).y, 2 * middle - edges.x, 0.01f);
        EXPECT_TRUE(all.at(name)->LaidOutRightToLeft());
    }
    EXPECT_LT(mirrored.at("Buttons/C").y, mirrored.at("Buttons/A").x) << "the row starts at the right";

    root->SetRightToLeft(false);
    EXPECT_EQ(Edges(), designed) << "as designed again";
}

TEST_F(RightToLeftLayoutTest, LabelsAlignToTheOtherSideFillsRunFromTheRightAndOnlyArrowsTurn) {
    root->anchorMin = {0, 0};  // the whole canvas: its middle is the screen's, x = 270 pixels
    auto* label = Add("Label", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {800, 100})->GetGameObject().AddComponent<Text>();
    label->text = "Go";
    label->alignment = TextAnchor::MiddleLeft;
    auto* fill = Add("Fill", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 40})->GetGameObject().AddComponent<Image>();
    fill->imageType = ImageType::Filled;
    fill->fillAmount = 0.25f;
    auto* back = Add("Back", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -300}, {100, 100})->GetGameObject().AddComponent<Icon>();
    back->icon = {"back"};
    auto* play = Add("Play", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -300}, {100, 100})->GetGameObject().AddComponent<Icon>();
    play->icon = {"play"};

    struct Look {
        float labelLeft, fillLeft, backAtlasX, playAtlasX;  // pixels; the atlas x of each icon's first corner
    };
    auto look = [&] {
        const DrawList text = Drawn(label), bar = Drawn(fill), arrow = Drawn(back), sign = Drawn(play);
        EXPECT_FALSE(text.Vertices().empty() || bar.Vertices().empty() || arrow.Vertices().empty() || sign.Vertices().empty());
        if (arrow.Vertices().empty() || sign.Vertices().empty()) return Look{};
        return Look{Left(text), Left(bar), arrow.Vertices()[0].local.x, sign.Vertices()[0].local.x};
    };
    const Look designed = look();
    root->SetRightToLeft(true);
    const Look mirrored = look();

    // The label's rectangle runs from pixel 70 to 470.
    EXPECT_LT(designed.labelLeft, 80) << "designed: the label starts at its rectangle's left";
    EXPECT_GT(mirrored.labelLeft, 400) << "mirrored: its letters end at the rectangle's right";
    EXPECT_NEAR(designed.fillLeft, 70, 2.0f) << "a quarter filled from the left";
    EXPECT_NEAR(mirrored.fillLeft, 370, 2.0f) << "a quarter filled from the right";
    EXPECT_NE(mirrored.backAtlasX, designed.backAtlasX) << "the arrow is drawn turned round";
    EXPECT_EQ(mirrored.playAtlasX, designed.playAtlasX) << "a play sign points no way of reading";
}

TEST_F(RightToLeftLayoutTest, ASliderTakesItsValueFromTheRightAndAPlacedElementLandsOnItsPoint) {
    root->anchorMin = {0, 0};
    RectTransform* track = Add("Slider", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 100});
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    slider->maxValue = 10;
    RectTransform* flying = Add("Coin", screen, {0, 1}, {0, 1}, {0, 1}, {50, -50}, {60, 60});
    root->SetRightToLeft(true);
    Frames(1);
    // The track runs from pixel 70 to 470; a quarter in from its right edge is a quarter of the way.
    EXPECT_NEAR(slider->ValueAtScreenPoint({370, 480}), 2.5f, 0.01f);
    EXPECT_NEAR(slider->ValueAtScreenPoint({470, 480}), 0.0f, 0.01f);

    flying->SetPivotScreenPosition({100, 700});
    EXPECT_NEAR(flying->PivotScreenPosition().x, 100, 0.01f);
    Frames(1);
    EXPECT_NEAR(flying->PivotScreenPosition().x, 100, 0.01f) << "and stays there in the next layout";
    EXPECT_NEAR(flying->PivotScreenPosition().y, 700, 0.01f);
}

}  // namespace
