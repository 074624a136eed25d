#pragma once
// The chain of full-screen draws after the main camera's scene. The scene is drawn straight into
// the pooled full-size picture (`sourceCopy`), so the chain needs no copy draw of its own:
//
//   blur (when on, iterations >= 1), pass 3: two draws a round between "_TempRT1" and
//     "_BlurTemp" at 1/downsample of the screen, the first from the full-size picture; the bloom
//     and the composite then read the blurred picture
//   bloom (when on and the screen is over 64 pixels both ways), pass 2 then pass 1:
//     Low     prefilter -> "_BloomTex" 1/4 -> "_TempRT1" 1/16 -> "_BloomTex"              3 draws
//     Medium  prefilter -> "_BloomTex" 1/4 -> "_TempRT1" 1/8 -> "_BloomTemp2" 1/16
//                       -> "_TempRT1" -> "_BloomTex"                                      5 draws
//     High    as Medium one size up: 1/2, 1/4, 1/8                                        5 draws
//     a blurred picture, already at the first size, skips the first step: its bright pass draws
//     straight into "_TempRT1", and Medium and High publish "_TempRT1" on the way back up
//     instead of drawing it into "_BloomTex" (Low 2 draws, Medium 3)
//     then "_BloomTex" is published globally
//   composite: the picture -> the screen, pass 0, with every effect whose keyword is on
//
// Only the composite covers the whole screen; every other draw is at a reduced size, which is
// what a phone's fill rate affords. Each draw into a new target also costs a flush of its own
// (a software rasterizer wakes all its threads for it), so the chain stays within six draws for
// one blur iteration with Low or Medium bloom, or none. When the only effects
// on are those that lay a colour over the picture (the vignette, the grain, a volume's flash), the
// chain takes no picture at all: the composite is drawn over the scene on the screen, blended
// ("OVER_SCENE"), which spares a full-screen target and a read of every pixel. The bloom's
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

    // Some effect on reads the picture (blur, bloom, aberration, colour adjustment, outline).
    bool NeedsPicture() const;
    // Draws the chain from image.colour onto image.destination, or over image.destination when
    // there is no picture; false when the material broke.
    bool Execute(engine::CameraImage& image);
    // Gives the frame's temporary targets back.
    void FrameCleanup(engine::RenderTargetPool& pool) const;

    // The context could not give the bloom its targets: bloom is left out from then on.
    bool BloomLeftOut() const { return bloomLeftOut_; }

private:
    // Each returns false when a draw failed. Blur points `picture` at the blurred picture.
    bool Blur(engine::CameraImage& image, const engine::RenderTarget*& picture);
    bool Bloom(engine::CameraImage& image, const engine::RenderTarget& picture);
    bool DrawOverScene(engine::CameraImage& image);
    void LeaveBloomOut();

    std::shared_ptr<engine::Material> postprocessMaterial;
    MobilePostprocessingSettings& settings;
    bool bloomLeftOut_ = false;
};
