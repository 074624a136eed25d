#pragma once
// Renders a picture of every collectible's template once, when the scene starts, so that the
// collection screen, the reward screen and the featured element show the actual look: each
// template is made under `content`, `renderCamera` draws it into an off-screen picture as wide as
// the screen and `aspectRatio` times less high, the picture is copied out and becomes the
// collectible's preview, and the copy of the template goes at once. Then the generator's object
// hides, with its camera. Without a collection it does nothing; where nothing can be drawn (a
// headless run that takes no picture) the authored previews stay.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/render/Camera.h"

#include <memory>

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

class CollectionPreviewGenerator : public engine::Component {
    GF_TYPE(CollectionPreviewGenerator, engine::Component)
public:
    static void DeclareFields(engine::Fields<CollectionPreviewGenerator>& f) {
        f("content", &CollectionPreviewGenerator::content)("renderCamera", &CollectionPreviewGenerator::renderCamera)
         ("aspectRatio", &CollectionPreviewGenerator::aspectRatio);
    }

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Camera> renderCamera;
    // Width over height of the pictures.
    float aspectRatio = 1.5f;

    void Start() override;

private:
    void CreateRenderTarget();
    // The picture of one template as the camera sees it; none when nothing can be drawn.
    std::shared_ptr<engine::Texture> Render(const engine::GameObject& look);

    std::shared_ptr<engine::RenderTexture> renderTexture;
};
