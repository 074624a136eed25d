/*
 * Adds the post-processing feature and the two camera types to the engine's type registry, one
 * line for each type.
 */
#include "game/rendering/RenderingTypes.h"

#include "engine/core/Reflection.h"
#include "game/rendering/CameraBlink.h"
#include "game/rendering/CameraShake.h"
#include "game/rendering/MobilePostprocessingRendererFeature.h"

void RegisterRenderingTypes() {
    engine::TypeRegistry::Add<MobilePostprocessingRendererFeature>();
    engine::TypeRegistry::Add<CameraBlink>();
    engine::TypeRegistry::Add<CameraShake>();
}
