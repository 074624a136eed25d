#include "app/GameSystems.h"

#include "engine/ads/LocalAdNetwork.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/LateFileDelivery.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/rendering/MobilePostprocessingRendererFeature.h"

namespace gatefall {

void AddGameSystems(engine::Runtime& runtime) {
    // First: what came since the last frame is in place before anything looks for it.
    runtime.AddSystem<engine::LateFileDelivery>();
    runtime.AddSystem<engine::InputSystem>();
    // Right after the input: presses on the UI are known before the scene hears about any.
    runtime.AddSystem<engine::UISystem>();
    runtime.AddSystem<engine::AudioSystem>();
    runtime.AddSystem<engine::PhysicsWorld>();
    runtime.AddSystem<engine::tween::TweenSystem>();
    // Draws only when a platform with graphics exists; otherwise it stays idle.
    auto& render = runtime.AddSystem<engine::RenderSystem>();
    AddScreenEffects(runtime, render);
}

void AddScreenEffects(engine::Runtime& runtime, engine::RenderSystem& render) {
    constexpr const char* kFeature = "rendering/postprocessing.json";
    if (!render.CanDraw() || !runtime.Assets().Exists(kFeature)) return;
    auto feature = runtime.Assets().Load<MobilePostprocessingRendererFeature>(kFeature);
    feature->Create();
    render.SetFeature(feature);
}

void UseScreenEffects(engine::Runtime& runtime, const std::string& mode) {
    auto* render = runtime.GetSystem<engine::RenderSystem>();
    if (!render || !render->Feature() || mode == "shipped") return;
    if (mode == "off") {
        render->SetFeature(nullptr);
        return;
    }
    auto* feature = dynamic_cast<MobilePostprocessingRendererFeature*>(render->Feature().get());
    if (!feature) return;
    feature->settings.EnableEvery();
    feature->ReloadMaterialProperties();
    // A run that asks for every effect measures them: slow frames do not switch them off.
    feature->switchOffWhenSlow = false;
}

void AddLocalAdNetwork(engine::Runtime& runtime) {
    constexpr const char* kSettings = "ads/local-ad-network.json";
    std::shared_ptr<const engine::LocalAdNetworkSettings> settings;
    if (runtime.Assets().Exists(kSettings)) settings = runtime.Assets().Load<engine::LocalAdNetworkSettings>(kSettings);
    runtime.AddSystem<engine::LocalAdNetwork>(std::move(settings));
}

}  // namespace gatefall
