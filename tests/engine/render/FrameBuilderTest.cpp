// The geometry of a frame without GL: the background first, renderers by sorting order, what is out
// of view left out, and a thousand balls as a thousand quads in one list.
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

class FrameBuilderTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        GameObject* object = ActiveScene().CreateGameObject("cam");
        object->GetTransform().SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
    }
    ShapeRenderer* Ball(glm::vec2 at, int order = 0, glm::vec4 color = {1, 1, 1, 1}) {
        GameObject* object = ActiveScene().CreateGameObject("ball");
        object->GetTransform().SetPosition({at, 0});
        auto* shape = object->AddComponent<ShapeRenderer>();
        shape->sortingOrder = order;
        shape->color = color;
        return shape;
    }
    // Colour of the quad's first vertex, quad 0 being the background.
    uint8_t RedOfQuad(size_t quad) const { return list.Vertices()[quad * 4].color[0]; }

    Camera* camera = nullptr;
    FrameBuilder builder;
    DrawList list;
};

TEST_F(FrameBuilderTest, BackgroundThenRenderersBySortingOrderThenByEnabling) {
    Ball({0, 0}, 2, {0.2f, 0, 0, 1});
    Ball({0, 0}, 1, {0.4f, 0, 0, 1});
    ShapeRenderer* late = Ball({0, 0}, 1, {0.6f, 0, 0, 1});
    late->SetEnabled(false);
    late->SetEnabled(true);  // enabled again: now the latest of its order
    Ball({0, 0}, -5, {0.8f, 0, 0, 1});
    EXPECT_EQ(builder.Build(*camera, nullptr, list), 4u);
    ASSERT_EQ(list.Vertices().size(), 5u * 4);
    EXPECT_EQ(RedOfQuad(1), 204);
    EXPECT_EQ(RedOfQuad(2), 102);
    EXPECT_EQ(RedOfQuad(3), 153);
    EXPECT_EQ(RedOfQuad(4), 51);
}

// The next frame keeps the last one's order only while nothing changed it. A renderer enabled again
// in the slot it left looks, in the list of active renderers, as if nothing happened.
TEST_F(FrameBuilderTest, NextFrameFollowsChangedOrdersAndEnablings) {
    struct Case {
        const char* name;
        void (*change)(ShapeRenderer& b, ShapeRenderer& c, ShapeRenderer& d);
        std::array<uint8_t, 3> reds;  // of the quads after the background, in drawing order
    };
    const Case cases[] = {
        {"nothing", [](ShapeRenderer&, ShapeRenderer&, ShapeRenderer&) {}, {102, 153, 204}},
        {"a sorting order raised", [](ShapeRenderer& b, ShapeRenderer&, ShapeRenderer&) { b.sortingOrder = 2; }, {153, 204, 102}},
        {"the last one enabled again in its slot",
         [](ShapeRenderer&, ShapeRenderer& c, ShapeRenderer&) {
             c.SetEnabled(false);
             c.SetEnabled(true);
         },
         {102, 204, 153}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ShapeRenderer* a = Ball({0, 0}, 1, {0.2f, 0, 0, 1});
        ShapeRenderer* b = Ball({0, 0}, 1, {0.4f, 0, 0, 1});
        ShapeRenderer* c = Ball({0, 0}, 1, {0.6f, 0, 0, 1});
        ShapeRenderer* d = Ball({0, 0}, 1, {0.8f, 0, 0, 1});
        a->SetEnabled(false);  // the last one, d, takes its slot: c is last now
        builder.Build(*camera, nullptr, list);
        test.change(*b, *c, *d);
        builder.Build(*camera, nullptr, list);
        ASSERT_EQ(list.Vertices().size(), 4u * 4);
        EXPECT_EQ((std::array<uint8_t, 3>{RedOfQuad(1), RedOfQuad(2), RedOfQuad(3)}), test.reds);
        for (ShapeRenderer* ball : {a, b, c, d}) ActiveScene().DestroyImmediate(ball->GetGameObject());
    }
}

TEST_F(FrameBuilderTest, OutOfViewAndInactiveRenderersAddNothing) {
    Ball({0, 0});
    Ball({0, 5.4f});   // its edge shows at the top
    Ball({0, 5.6f});   // wholly above the view
    Ball({3.5f, 0});   // wholly right of it (the view is 2.8 units to each side)
    Ball({0, 0})->GetGameObject().SetActive(false);
    builder.Build(*camera, nullptr, list);
    EXPECT_EQ(list.Vertices().size(), 3u * 4) << "background and two balls";
}

TEST_F(FrameBuilderTest, TextWithoutAFontIsSkippedAndShapesStillDraw) {
    ActiveScene().CreateGameObject("label")->AddComponent<TextLabel>()->SetText("X 2");
    Ball({0, 0});
    builder.Build(*camera, nullptr, list);
    EXPECT_EQ(list.Vertices().size(), 2u * 4);
}

TEST_F(FrameBuilderTest, ThousandsOfBallsAreOneList) {
    for (int i = 0; i < 2000; ++i) Ball({(i % 50) * 0.1f - 2.5f, (i / 50) * 0.2f - 4.0f})->radius = 0.05f;
    builder.Build(*camera, nullptr, list);
    EXPECT_EQ(list.Vertices().size(), 2001u * 4);
    EXPECT_EQ(list.Indices().size(), 2001u * 6);
}

TEST_F(FrameBuilderTest, ScreenshotWithoutGraphicsSaysWhy) {
    RenderSystem render;
    EXPECT_FALSE(render.CanDraw());
    EXPECT_FALSE(render.SaveScreenshotNow("never.png"));
    EXPECT_TRUE(log.Contains("cannot take the screenshot never.png: no platform was created", LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists("never.png"));
}

}  // namespace
