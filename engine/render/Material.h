#pragma once
// A full-screen shader with numbered passes and keywords, as the post-processing effects use it.
// Each keyword switched on becomes a `#define` of the fragment source, and each pass is built with
// `#define PASS <index>`, so one source file holds every pass and every effect. A variant (pass and
// keyword set) is compiled the first time it is drawn and kept. Uniforms are filled by name from
// ShaderGlobals; "_MainTex" is the picture drawn from and "_MainTex_TexelSize" its
// (1 / width, 1 / height, width, height).
//
// A variant that does not compile or link is reported once with the shader's name and the
// driver's log (ShaderProgram), and the material counts as broken from then on: Draw refuses and
// the caller draws without it.
#include "engine/render/ShaderProgram.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Material {
public:
    // `fragmentSource` starts with its `#version` line; the defines go right after it.
    Material(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Material();
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return name_; }

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }
    const std::set<std::string>& Keywords() const { return keywords_; }

    // Builds the variant of `pass` for the present keywords now; false when it does not build.
    bool Prepare(int pass);
    // How a draw meets what the target holds: Replace overwrites it; Over lays the shader's colour
    // over it, the colour taken as premultiplied by its alpha (alpha 0 leaves the target as it was).
    enum class Blend { Replace, Over };
    // How "_MainTex" is read: Bilinear, or Nearest, for a pass that reads a source of its target's
    // own size at the pixels' centres (each fetch lands on one texel anyway, and a software
    // rasterizer fetches it at a fraction of the cost of a filtered one).
    enum class Filter { Bilinear, Nearest };
    // Draws `source` through `pass` over the whole of `framebuffer` (size `size`). False, drawing
    // nothing, when the variant does not build.
    bool Draw(int pass, uint32_t source, glm::ivec2 sourceSize, uint32_t framebuffer, glm::ivec2 size, Blend blend = Blend::Replace,
              Filter filter = Filter::Bilinear);
    // Some variant failed to build: the material is not used again.
    bool Broken() const { return broken_; }

private:
    struct Uniform {
        int location;
        uint32_t type;
        std::string name;
    };
    struct Variant {
        ShaderProgram program;
        std::vector<Uniform> uniforms;
    };

    Variant* VariantFor(int pass);
    void BindUniforms(const Variant& variant, uint32_t source, glm::ivec2 sourceSize, Filter filter);

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::set<std::string> keywords_;
    std::map<std::string, Variant> variants_;
    bool broken_ = false;
    uint32_t nearestSampler_ = 0;  // made on first use
};

}  // namespace engine
