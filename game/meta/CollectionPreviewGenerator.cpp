/*
 * Runs once from Start: one render target is shared by all collectibles, and Render fills it and
 * reads it back for each before the next one is drawn. CreateRenderTarget has to come first, since
 * Render takes the picture's size and pixels from that target.
 */
#include "game/meta/CollectionPreviewGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"

#include <algorithm>
#include <cstring>

void CollectionPreviewGenerator::Start() {
    const auto collection = Collection::Instance();
    if (!collection) return;
    engine::Camera* camera = renderCamera.Get();
    if (!camera) {
        engine::Log::Warning("[CollectionPreviewGenerator] {}: no renderCamera; the authored previews stay", GetGameObject().Path());
    } else {
        CreateRenderTarget();
        // A null picture leaves that collectible's preview as it was.
        for (Collectible* collectible : collection->Collectibles())
            if (auto picture = Render(collectible->GetGameObject())) collectible->SetPreview(std::move(picture));
        camera->SetTargetTexture(nullptr);
    }
    GetGameObject().SetActive(false);
}

void CollectionPreviewGenerator::CreateRenderTarget() {
    const int width = std::max(1, engine::Screen::Width());
    // A width of 1080 at 1.5 gives 720 rows; a ratio of 0 or less counts as 1.5, which also avoids
    // dividing by zero.
    const int height = std::max(1, static_cast<int>(static_cast<float>(width) / (aspectRatio > 0.0f ? aspectRatio : 1.5f)));
    renderTexture = std::make_shared<engine::RenderTexture>(width, height);
    renderCamera->SetTargetTexture(renderTexture);
}

std::shared_ptr<engine::Texture> CollectionPreviewGenerator::Render(const engine::GameObject& look) {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::RenderSystem* render = runtime ? runtime->GetSystem<engine::RenderSystem>() : nullptr;
    // Checked before the copy is made, so returning here leaves nothing under content.
    if (!render || !render->CanDraw()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(look, content.Get());
    render->Render(*renderCamera);
    std::vector<uint8_t> rows = renderTexture->ReadPixels();
    // Removed at once, or the next template would be drawn together with this one.
    engine::DestroyImmediate(copy);
    // The capture comes bottom row first; a picture is top row first.
    const size_t stride = static_cast<size_t>(renderTexture->Width()) * 4;
    const auto height = static_cast<size_t>(renderTexture->Height());
    std::vector<uint8_t> picture(rows.size());
    // With 3 rows, picture row 0 comes from captured row 2, row 1 from 1 and row 2 from 0.
    for (size_t y = 0; y < height; ++y) std::memcpy(&picture[y * stride], &rows[(height - 1 - y) * stride], stride);
    return std::make_shared<engine::Texture>(renderTexture->Width(), renderTexture->Height(), std::move(picture));
}
