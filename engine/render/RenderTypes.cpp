/*
 * Adds five concrete component classes to TypeRegistry; the abstract bases Renderer and
 * ScreenOverlay are not added here, since they cannot be instantiated.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleTrail.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry::Add<Camera>();
    TypeRegistry::Add<ShapeRenderer>();
    TypeRegistry::Add<TextLabel>();
    TypeRegistry::Add<ParticleTrail>();
    TypeRegistry::Add<PostProcessVolume>();
}

}  // namespace engine
