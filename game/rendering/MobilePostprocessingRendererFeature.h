#pragma once
// The screen effects as the game's data: the shader and every effect's settings, in one asset
// (rendering/postprocessing.json), plugged into the render system after the main camera's scene.
//
//   {"type": "MobilePostprocessingRendererFeature", "fields": {
//      "postprocessMaterial": "shaders/postprocess",
//      "settings": {"vignetteSettings": {"enabled": true, "intensity": 0.4}, ...}}}
//
// Create() clamps the settings (one warning per field, naming the asset), builds the pass and
// pushes every effect's keyword and properties. The chain is skipped, and the scene drawn straight
// onto the screen, when nothing would change the picture (every effect off and no volume
// showing), when the player's ScreenEffectsSavable is off, after the frames ran long (LongFrameRule),
// and for good once the shader failed to build (its error names the shader and the driver's log).
#include "engine/core/DataAsset.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFeature.h"
#include "game/rendering/LongFrameRule.h"
#include "game/rendering/MobilePostprocessingRenderPass.h"
#include "game/rendering/MobilePostprocessingSettings.h"

#include <memory>
#include <set>
#include <string>

class MobilePostprocessingRendererFeature : public engine::DataAsset, public engine::RenderFeature {
    GF_TYPE(MobilePostprocessingRendererFeature, engine::DataAsset)
public:
    static void DeclareFields(engine::Fields<MobilePostprocessingRendererFeature>& f) {
        f("postprocessMaterial", &MobilePostprocessingRendererFeature::postprocessMaterial)
         ("settings", &MobilePostprocessingRendererFeature::settings);
    }

    // The shader's asset path without its ending: ".vert" and ".frag" are read beside it.
    std::string postprocessMaterial;
    MobilePostprocessingSettings settings;

    // The feature created last; the developer panel's tuning values go there.
    static MobilePostprocessingRendererFeature* instance;

    // Off: the effects stay on however long the frames run (a measurement of what they cost).
    bool switchOffWhenSlow = true;

    ~MobilePostprocessingRendererFeature() override;

    // Needs the asset store; compiles nothing yet (the first frame does).
    void Create();
    // Clamps the settings and pushes every effect's keyword and global properties, in the order
    // blur, chromatic aberration, bloom, colour adjustment, vignette, grain, screen outline.
    void ReloadMaterialProperties();
    // Re-reads the feature's own settings (the argument is not read) and reloads the properties.
    void SetNewPostprocessingValues(const MobilePostprocessingSettings& newSettings);

    bool AddRenderPasses(const engine::Camera& camera) override;
    bool NeedsPicture() const override { return renderPass->NeedsPicture(); }
    bool Execute(engine::CameraImage& image) override;
    void FrameCleanup(engine::RenderTargetPool& pool) override;

    // The chain turned itself off for the rest of the run: frames ran long, or the shader broke.
    bool SwitchedOff() const { return switchedOff_; }
    const engine::Material* Material() const { return material_.get(); }

private:
    void SwitchOff(const std::string& why);

    std::shared_ptr<engine::Material> material_;
    std::unique_ptr<MobilePostprocessingRenderPass> renderPass;
    LongFrameRule longFrames_;
    std::set<std::string> clampWarned_;
    bool switchedOff_ = false;
    bool missingReported_ = false;
};
