/*
 * Decides for each camera whether the screen effects run, and leaves the drawing to the render
 * pass. Create builds the material and the pass, and ReloadMaterialProperties clamps the settings
 * and writes them out. AddRenderPasses then admits or refuses the frame; Execute and FrameCleanup
 * use the pass without a null check, so they rely on AddRenderPasses having returned true. Once
 * `switchedOff_` is set nothing here clears it, not even another Create.
 */
#include "game/rendering/MobilePostprocessingRendererFeature.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/ShaderGlobals.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/ScreenEffectsSavable.h"

#include <GLES3/gl3.h>

#include <cstring>

MobilePostprocessingRendererFeature* MobilePostprocessingRendererFeature::instance = nullptr;

namespace {

// The context can draw into half-float pictures (GL ES 3 needs an extension for it, as WebGL 2 does).
bool CanDrawHalfFloat() {
    GLint count = 0;
    // Needs a current GL context. `count` starts at 0, so a query that fails leaves the loop
    // nothing to do and the answer is false.
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const char* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && (std::strcmp(name, "GL_EXT_color_buffer_half_float") == 0 || std::strcmp(name, "GL_EXT_color_buffer_float") == 0))
            return true;
    }
    return false;
}

}  // namespace

MobilePostprocessingRendererFeature::~MobilePostprocessingRendererFeature() {
    // A feature created later may already have taken over `instance`; clearing it unconditionally
    // would lose that newer pointer.
    if (instance == this) instance = nullptr;
}

void MobilePostprocessingRendererFeature::Create() {
    instance = this;
    // Dropped first, so that a repeated Create whose shader files are absent ends without a pass
    // instead of drawing with the previous one.
    renderPass.reset();
    material_.reset();
    engine::AssetStore* assets = engine::AssetStore::Current();
    const std::string vertex = postprocessMaterial + ".vert", fragment = postprocessMaterial + ".frag";
    // Both stages must be there: "shaders/postprocess" needs shaders/postprocess.vert and
    // shaders/postprocess.frag. Otherwise the pass stays null, which AddRenderPasses reports.
    if (!postprocessMaterial.empty() && assets && assets->Exists(vertex) && assets->Exists(fragment)) {
        material_ = std::make_shared<engine::Material>(postprocessMaterial, assets->ReadText(vertex), assets->ReadText(fragment));
        renderPass = std::make_unique<MobilePostprocessingRenderPass>(material_, settings, CanDrawHalfFloat());
    }
    // Comes after the pass is built, because the reload asks the pass whether the bloom has to
    // stay out. Without a material it still clamps the settings.
    ReloadMaterialProperties();
}

void MobilePostprocessingRendererFeature::ReloadMaterialProperties() {
    // `clampWarned_` lives as long as the feature, so later reloads clamp again but don't repeat a
    // field's warning.
    settings.ClampToRange(AssetPath().empty() ? "the screen effects" : AssetPath(), clampWarned_);
    if (!material_) return;
    engine::Material& material = *material_;
    settings.blurSettings.SetPropertiesToMaterial(material);
    settings.chromaticAbberationSettings.SetPropertiesToMaterial(material);
    settings.bloomSettings.SetPropertiesToMaterial(material);
    settings.adjustmentsSettings.SetPropertiesToMaterial(material);
    settings.vignetteSettings.SetPropertiesToMaterial(material);
    settings.grainSettings.SetPropertiesToMaterial(material);
    settings.outlineSettings.SetPropertiesToMaterial(material);
    // A context without half-float pictures keeps the bloom out, whatever the settings say.
    if (renderPass && renderPass->BloomLeftOut()) material.DisableKeyword(settings.bloomSettings.shader_keyword);
}

void MobilePostprocessingRendererFeature::SetNewPostprocessingValues(const MobilePostprocessingSettings&) {
    ReloadMaterialProperties();
}

void MobilePostprocessingRendererFeature::SwitchOff(const std::string& why) {
    switchedOff_ = true;
    engine::Log::Warning("[PostProcessing] the screen effects are off for this run: {}", why);
}

bool MobilePostprocessingRendererFeature::AddRenderPasses(const engine::Camera& camera) {
    if (!renderPass) {
        // This is reached again on later frames while the pass is missing; the flag keeps the log
        // to one line.
        if (!missingReported_) engine::Log::Error("Missing postprocess material");
        missingReported_ = true;
        return false;
    }
    if (switchedOff_ || camera.GetGameObject().Tag() != engine::Camera::kMainCameraTag) return false;
    if (!GameSettings::Default().Get<ScreenEffectsSavable>()->Value()) return false;
    const engine::PostProcessVolume::Look look = engine::PostProcessVolume::Strongest();
    // A volume alone is enough to run the pass: with every effect off, a cover of 0.2 still draws
    // and a cover of 0 does not.
    if (!settings.AnyEnabled() && look.cover <= 0.0f) return false;
    // Only frames that draw the effects count: a slow phone with nothing to draw has nothing to save.
    if (switchOffWhenSlow && longFrames_.Observe(engine::Time::UnscaledDeltaTime())) {
        SwitchOff("the game ran below 40 frames a second for two seconds");
        return false;
    }
    // The cover travels in the alpha channel: colour (1, 0, 0) at cover 0.5 is sent as (1, 0, 0,
    // 0.5).
    engine::ShaderGlobals::SetColor("_VolumeColor", glm::vec4(look.color, look.cover));
    engine::ShaderGlobals::SetFloat("_Time", engine::Time::Now());
    return true;
}

bool MobilePostprocessingRendererFeature::Execute(engine::CameraImage& image) {
    if (renderPass->Execute(image)) return true;
    // `material_` can't be null here, since Create sets it before it builds the pass. Switching
    // off makes AddRenderPasses refuse the following frames, so the failed build is not tried
    // again.
    SwitchOff("the shader " + material_->Name() + " did not build (its error is above); the game is drawn without them");
    return false;
}

void MobilePostprocessingRendererFeature::FrameCleanup(engine::RenderTargetPool& pool) { renderPass->FrameCleanup(pool); }
