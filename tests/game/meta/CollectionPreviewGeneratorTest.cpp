// The preview generator on a real GL ES context: every collectible of the shipped collection gets
// a picture rendered of its own template (the ball's colour in the middle, the background's clear
// alpha in the corner), as wide as the screen and the aspect ratio less high; the copies are gone
// and the generator hidden. Where nothing can be drawn the authored previews stay.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/meta/CollectionPreviewGenerator.h"
#include "game/meta/MetaTypes.h"
#include "tests/support/PixelColor.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/WithGraphics.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace {

using testing_support::NearColor;
using testing_support::Rgb;

class CollectionPreviewGeneratorTest : public testing_support::WithGraphics<testing_support::RuntimeFixture> {
protected:
    CollectionPreviewGeneratorTest() {
        RegisterMetaTypes();
        engine::RegisterRenderTypes();
    }
    ~CollectionPreviewGeneratorTest() override {
        // The shipped collection's templates outlive the test: their rendered pictures go.
        if (const auto collection = Collection::Instance())
            for (Collectible* c : collection->Collectibles()) c->SetPreview(nullptr);
    }

    CollectionPreviewGenerator& MakeGenerator() {
        engine::GameObject* object = ActiveScene().CreateGameObject("Preview");
        object->SetActive(false);
        object->GetTransform().SetPosition({0, 5000, -10});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 0.2f;
        camera->backgroundColor = camera->backgroundColorBottom = {0.92f, 0.94f, 1.0f, 0.0f};
        engine::GameObject* content = ActiveScene().CreateGameObject("Content", &object->GetTransform());
        content->GetTransform().SetLocalPosition({0, 0, 10});
        auto* generator = object->AddComponent<CollectionPreviewGenerator>();
        generator->renderCamera = camera;
        generator->content = &content->GetTransform();
        object->SetActive(true);
        return *generator;
    }

    // The colour of the ball ("Fill") of the collectible's authored preview.
    static Rgb FillOf(const Collectible& c) {
        const auto json = nlohmann::json::parse(std::ifstream(std::filesystem::path(GF_TEST_ASSETS) / c.AuthoredPreview()->Path()));
        for (const auto& part : json["root"]["children"])
            if (part["name"] == "Fill") {
                const auto& colour = part["components"][0]["fields"]["color"];
                auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
                return {byte(colour[0]), byte(colour[1]), byte(colour[2])};
            }
        ADD_FAILURE() << "no Fill in the preview of " << c.UniqueId();
        return {-1, -1, -1};
    }

};

TEST_F(CollectionPreviewGeneratorTest, RendersEveryCollectiblesTemplateIntoItsPreviewOnce) {
    if (SkipWithoutGraphics()) GTEST_SKIP() << GraphicsMissing();
    Rt().AddSystem<engine::RenderSystem>();
    CollectionPreviewGenerator& generator = MakeGenerator();
    Frames(1);
    const auto collectibles = Collection::Instance()->Collectibles();
    ASSERT_EQ(collectibles.size(), 7u);
    for (const Collectible* c : collectibles) {
        const auto& picture = c->RuntimePreview();
        ASSERT_NE(picture, nullptr) << c->UniqueId();
        EXPECT_EQ(picture->Width(), engine::Screen::Width());
        EXPECT_EQ(picture->Height(), static_cast<int>(static_cast<float>(engine::Screen::Width()) / 1.5f));
        const auto at = [&](int x, int y) { return &picture->Pixels()[(static_cast<size_t>(y) * picture->Width() + x) * 4]; };
        const uint8_t* middle = at(picture->Width() / 2, picture->Height() / 2);
        EXPECT_THAT((Rgb{middle[0], middle[1], middle[2]}), NearColor(FillOf(*c), 8)) << c->UniqueId() << "'s ball";
        EXPECT_EQ(middle[3], 255);
        EXPECT_EQ(at(0, 0)[3], 0) << "the background stays clear";
    }
    EXPECT_FALSE(generator.GetGameObject().ActiveSelf());
    EXPECT_TRUE(generator.content->Children().empty()) << "every copy is gone";
}

TEST_F(CollectionPreviewGeneratorTest, WhereNothingCanBeDrawnTheAuthoredPreviewsStay) {
    CollectionPreviewGenerator& generator = MakeGenerator();  // no render system
    Frames(1);
    for (const Collectible* c : Collection::Instance()->Collectibles()) EXPECT_EQ(c->RuntimePreview(), nullptr) << c->UniqueId();
    EXPECT_FALSE(generator.GetGameObject().ActiveSelf());
    EXPECT_TRUE(generator.content->Children().empty());
}

}  // namespace
