/*
 * Draws full-screen passes with shader programs that are built on demand, one for each pass and
 * keyword set. A draw finds or compiles its variant, sets the GL state, fills the uniforms that
 * the linked program reports as active, and issues a single triangle. Variants are kept by key, so
 * only the first use of a combination pays for compiling. One failed build blocks the whole
 * material, including variants that built earlier. Building and drawing need a current GL context.
 */
#include "engine/render/Material.h"

#include "engine/render/ShaderGlobals.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The source with the defines placed after its first line (the #version line must stay first).
std::string WithDefines(const std::string& source, int pass, const std::set<std::string>& keywords) {
    // Pass 2 with the keyword BLUR gives "#define PASS 2" and "#define BLUR", each on its own
    // line.
    std::string defines = "#define PASS " + std::to_string(pass) + "\n";
    for (const std::string& keyword : keywords) defines += "#define " + keyword + "\n";
    const size_t lineEnd = source.find('\n');
    // A source without a line break is a single line, so one has to be added before the first
    // define can follow it.
    if (lineEnd == std::string::npos) return source + "\n" + defines;
    return source.substr(0, lineEnd + 1) + defines + source.substr(lineEnd + 1);
}

// The set is sorted, so the order in which keywords were switched on does not matter: pass 1 with
// B and then A gives "1 A B".
std::string VariantKey(int pass, const std::set<std::string>& keywords) {
    std::string key = std::to_string(pass);
    for (const std::string& keyword : keywords) key += " " + keyword;
    return key;
}

}  // namespace

Material::Material(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Material::~Material() {
    // The sampler exists only if a Nearest draw has bound "_MainTex".
    if (nearestSampler_) glDeleteSamplers(1, &nearestSampler_);
}

bool Material::Prepare(int pass) { return VariantFor(pass) != nullptr; }

Material::Variant* Material::VariantFor(int pass) {
    // Tested before the lookup, so a variant that is already built is refused too once another has
    // failed.
    if (broken_) return nullptr;
    const std::string key = VariantKey(pass, keywords_);
    if (auto it = variants_.find(key); it != variants_.end()) return &it->second;
    Variant variant;
    // Only the fragment source gets the defines; the vertex source is the same in every variant.
    variant.program = ShaderProgram(name_ + " (pass " + key + ")", vertexSource_, WithDefines(fragmentSource_, pass, keywords_));
    if (!variant.program.Valid()) {
        broken_ = true;
        return nullptr;
    }
    // The uniforms are listed once per program, so later draws need no name queries to GL.
    GLint count = 0;
    glGetProgramiv(variant.program.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(variant.program.Id(), static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        variant.uniforms.push_back({glGetUniformLocation(variant.program.Id(), name), type, name});
    }
    // Map nodes do not move, so the returned pointer stays good while other variants are added.
    return &variants_.emplace(key, std::move(variant)).first->second;
}

void Material::BindUniforms(const Variant& variant, uint32_t source, glm::ivec2 sourceSize, Filter filter) {
    GLint unit = 1;  // unit 0 holds the source
    for (const Uniform& uniform : variant.uniforms) {
        if (uniform.type == GL_SAMPLER_2D) {
            if (uniform.name == "_MainTex") {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, source);
                const bool nearest = filter == Filter::Nearest;
                // A sampler object overrides the texture's own filter and wrap settings, so the
                // source texture itself is left unchanged.
                if (nearest && !nearestSampler_) {
                    glGenSamplers(1, &nearestSampler_);
                    glSamplerParameteri(nearestSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                    glSamplerParameteri(nearestSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                    glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                    glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                }
                glBindSampler(0, nearest ? nearestSampler_ : 0);
                glUniform1i(uniform.location, 0);
            } else {
                glActiveTexture(GL_TEXTURE0 + unit);
                // A name with no global texture binds 0, so no texture from an earlier draw shows
                // through.
                glBindTexture(GL_TEXTURE_2D, ShaderGlobals::Texture(uniform.name).value_or(0));
                glUniform1i(uniform.location, unit++);
            }
        } else if (uniform.name == "_MainTex_TexelSize") {
            // Must be tested before the vec4 branch, which would look the name up in
            // ShaderGlobals. A 200 x 100 source gives (0.005, 0.01, 200, 100).
            glUniform4f(uniform.location, 1.0f / sourceSize.x, 1.0f / sourceSize.y, static_cast<float>(sourceSize.x),
                        static_cast<float>(sourceSize.y));
        } else if (uniform.type == GL_FLOAT) {
            glUniform1f(uniform.location, ShaderGlobals::Float(uniform.name).value_or(0.0f));
        } else if (uniform.type == GL_FLOAT_VEC4) {
            const glm::vec4 color = ShaderGlobals::Color(uniform.name).value_or(glm::vec4(0.0f));
            glUniform4f(uniform.location, color.r, color.g, color.b, color.a);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

bool Material::Draw(int pass, uint32_t source, glm::ivec2 sourceSize, uint32_t framebuffer, glm::ivec2 size, Blend blend,
                    Filter filter) {
    const Variant* variant = VariantFor(pass);
    if (!variant) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (blend == Blend::Over) {
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        // The result is source + target * (1 - alpha): a premultiplied 0.25 with alpha 0.25 over
        // 0.8 gives 0.25 + 0.6 = 0.85.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // A scissor box or depth test left on by other drawing could cut away part of the triangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(variant->program.Id());
    BindUniforms(*variant, source, sourceSize, filter);
    // One triangle over the whole target, its corners made from gl_VertexID: no vertex buffer.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // A sampler left on unit 0 would force its filtering on whatever texture is bound there next.
    glBindSampler(0, 0);
    if (blend == Blend::Over) glDisable(GL_BLEND);
    return true;
}

}  // namespace engine
