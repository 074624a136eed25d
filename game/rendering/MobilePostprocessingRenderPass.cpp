#include "game/rendering/MobilePostprocessingRenderPass.h"

#include "engine/core/Log.h"
#include "engine/render/ShaderGlobals.h"

#include <glm/vector_relational.hpp>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr int kCompositePass = 0;
constexpr int kBloomResamplePass = 1;
constexpr int kBloomPrefilterPass = 2;
constexpr int kBlurPass = 3;

constexpr const char* kBloomTex = "_BloomTex";
constexpr const char* kTempRT1 = "_TempRT1";
constexpr const char* kTempRT2 = "_BloomTemp2";
constexpr const char* kBlurTemp = "_BlurTemp";
// The composite's variant that draws only what it lays over the picture, blended onto the scene.
constexpr const char* kOverScene = "OVER_SCENE";

}  // namespace

MobilePostprocessingRenderPass::MobilePostprocessingRenderPass(std::shared_ptr<engine::Material> material,
                                                               MobilePostprocessingSettings& settings, bool halfFloatTargets)
    : postprocessMaterial(std::move(material)), settings(settings) {
    if (!halfFloatTargets) LeaveBloomOut();
}

void MobilePostprocessingRenderPass::LeaveBloomOut() {
    if (bloomLeftOut_) return;
    bloomLeftOut_ = true;
    postprocessMaterial->DisableKeyword(settings.bloomSettings.shader_keyword);
    engine::Log::Warning("[PostProcessing] this GL context cannot draw into half-float pictures; the bloom is left out and "
                         "the other screen effects stay");
}

bool MobilePostprocessingRenderPass::NeedsPicture() const {
    const BlurSettings& blur = settings.blurSettings;
    if (blur.enabled && blur.iterations >= 1) return true;
    const std::string* readers[] = {&settings.bloomSettings.shader_keyword, &settings.chromaticAbberationSettings.shader_keyword,
                                    &settings.adjustmentsSettings.shader_keyword, &settings.outlineSettings.shader_keyword};
    return std::any_of(std::begin(readers), std::end(readers),
                       [&](const std::string* keyword) { return postprocessMaterial->IsKeywordEnabled(*keyword); });
}

bool MobilePostprocessingRenderPass::Execute(engine::CameraImage& image) {
    if (!image.colour) return DrawOverScene(image);
    const engine::RenderTarget* picture = image.colour;
    if (!Blur(image, picture)) return false;
    if (!Bloom(image, *picture)) return false;
    // The picture at the screen's size is read at the pixels' centres: no filtering needed.
    const auto filter = picture->size == image.size ? engine::Material::Filter::Nearest : engine::Material::Filter::Bilinear;
    if (!postprocessMaterial->Draw(kCompositePass, picture->texture, picture->size, image.destination, image.size,
                                   engine::Material::Blend::Replace, filter))
        return false;
    ++image.draws;
    return true;
}

bool MobilePostprocessingRenderPass::Blur(engine::CameraImage& image, const engine::RenderTarget*& picture) {
    const BlurSettings& blur = settings.blurSettings;
    if (!blur.enabled || blur.iterations < 1) return true;
    const glm::ivec2 size = image.size / std::max(blur.downsample, 1);
    engine::RenderTarget* first = image.pool.Get(kTempRT1, size, engine::TargetFormat::Rgba8);
    engine::RenderTarget* second = image.pool.Get(kBlurTemp, size, engine::TargetFormat::Rgba8);
    if (!first || !second) return true;  // RGBA8 is core GL ES 3: only a lost context gets here
    // Every round stays at the reduced size, and what follows reads the blurred picture from
    // there: writing it back to the full-size copy would cost a full-screen draw a round.
    const engine::RenderTarget* from = image.colour;
    for (int i = 0; i < 2 * blur.iterations; ++i) {
        engine::RenderTarget* to = i % 2 ? second : first;
        if (!postprocessMaterial->Draw(kBlurPass, from->texture, from->size, to->framebuffer, to->size)) return false;
        ++image.draws;
        from = to;
    }
    picture = from;
    return true;
}

bool MobilePostprocessingRenderPass::Bloom(engine::CameraImage& image, const engine::RenderTarget& picture) {
    const BloomSettings& bloom = settings.bloomSettings;
    if (!bloom.enabled || bloomLeftOut_ || image.size.x <= 64 || image.size.y <= 64) {
        // Nothing glows this frame, whatever the keyword says.
        engine::ShaderGlobals::SetTexture(kBloomTex, 0);
        return true;
    }
    using Quality = BloomSettings::BloomQuality;
    const bool high = bloom.quality == Quality::High, low = bloom.quality == Quality::Low;
    const glm::ivec2 size = image.size;
    const glm::ivec2 firstSize = high ? size / 2 : size / 4;
    // A picture already down at the first size (blurred at 1/4) goes through the bright pass
    // straight into the chain's next size, and with a third size the glow is read from the way
    // back up at the second: the blur has spread the picture already, and the chain stays within
    // six draws in all (two of the blur, three, the composite).
    const bool reduced = glm::all(glm::lessThanEqual(picture.size, firstSize));
    const bool endEarly = reduced && !low;
    constexpr auto kHalf = engine::TargetFormat::HalfFloat;
    engine::RenderTarget* bloomTex = endEarly ? nullptr : image.pool.Get(kBloomTex, firstSize, kHalf);
    engine::RenderTarget* temp1 = image.pool.Get(kTempRT1, low ? size / 16 : high ? size / 4 : size / 8, kHalf);
    engine::RenderTarget* temp2 = low ? nullptr : image.pool.Get(kTempRT2, high ? size / 8 : size / 16, kHalf);
    if ((!endEarly && !bloomTex) || !temp1 || (!low && !temp2)) {
        LeaveBloomOut();
        engine::ShaderGlobals::SetTexture(kBloomTex, 0);
        return true;
    }
    auto draw = [&](int pass, const engine::RenderTarget& from, const engine::RenderTarget& to) {
        if (!postprocessMaterial->Draw(pass, from.texture, from.size, to.framebuffer, to.size)) return false;
        ++image.draws;
        return true;
    };
    if (reduced) {
        if (!draw(kBloomPrefilterPass, picture, *temp1)) return false;
    } else if (!draw(kBloomPrefilterPass, picture, *bloomTex) || !draw(kBloomResamplePass, *bloomTex, *temp1)) {
        return false;
    }
    if (temp2 && (!draw(kBloomResamplePass, *temp1, *temp2) || !draw(kBloomResamplePass, *temp2, *temp1))) return false;
    if (endEarly) {
        engine::ShaderGlobals::SetTexture(kBloomTex, temp1->texture);
        return true;
    }
    if (!draw(kBloomResamplePass, *temp1, *bloomTex)) return false;
    engine::ShaderGlobals::SetTexture(kBloomTex, bloomTex->texture);
    return true;
}

bool MobilePostprocessingRenderPass::DrawOverScene(engine::CameraImage& image) {
    postprocessMaterial->EnableKeyword(kOverScene);
    const bool drawn = postprocessMaterial->Draw(kCompositePass, 0, image.size, image.destination, image.size,
                                                 engine::Material::Blend::Over);
    postprocessMaterial->DisableKeyword(kOverScene);
    if (drawn) ++image.draws;
    return drawn;
}

void MobilePostprocessingRenderPass::FrameCleanup(engine::RenderTargetPool& pool) const {
    // "_BloomTex" stays published until the next frame's pass replaces it; its picture goes back
    // to the pool with the rest and is handed to the same request next frame.
    pool.ReleaseAll();
}
