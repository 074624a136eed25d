#pragma once
// The chain of full-screen draws after the main camera's scene. The scene is drawn straight into
// the pooled full-size picture (`sourceCopy`), so the chain needs no copy draw of its own:
//
//   blur (when on, iterations >= 1): per iteration, copy -> "_TempRT1" (1/downsample) -> copy, pass 3
//   bloom (when on and the screen is over 64 pixels both ways), pass 2 then pass 1:
//     Low     prefilter -> "_BloomTex" 1/4 -> "_TempRT1" 1/16 -> "_BloomTex"              3 draws
//     Medium  prefilter -> "_BloomTex" 1/4 -> "_TempRT1" 1/8 -> "_BloomTemp2" 1/16
//                       -> "_TempRT1" -> "_BloomTex"                                      5 draws
//     High    as Medium one size up: 1/2, 1/4, 1/8                                        5 draws
//     then "_BloomTex" is published globally
//   composite: copy -> the screen, pass 0, with every effect whose keyword is on
//
// With blur off that is at most six full-screen draws, bloom on: a phone's budget. The bloom's
// pictures are half-float, so a faint glow does not band; a context that cannot draw into
// half-float targets leaves the bloom out, with one warning, and keeps the other effects.
#include "engine/render/Material.h"
#include "engine/render/RenderFeature.h"
#include "game/rendering/MobilePostprocessingSettings.h"

#include <memory>

class MobilePostprocessingRenderPass {
public:
    MobilePostprocessingRenderPass(std::shared_ptr<engine::Material> material, MobilePostprocessingSettings& settings,
                                   bool halfFloatTargets);

    // Draws the chain from image.colour onto image.destination; false when the material broke.
    bool Execute(engine::CameraImage& image);
    // Gives the frame's temporary targets back.
    void FrameCleanup(engine::RenderTargetPool& pool) const;

    // The context could not give the bloom its targets: bloom is left out from then on.
    bool BloomLeftOut() const { return bloomLeftOut_; }

private:
    // Returns false when a draw failed.
    bool Blur(engine::CameraImage& image);
    bool Bloom(engine::CameraImage& image);
    void LeaveBloomOut();

    std::shared_ptr<engine::Material> postprocessMaterial;
    MobilePostprocessingSettings& settings;
    bool bloomLeftOut_ = false;
};
