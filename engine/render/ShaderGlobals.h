#pragma once
// Shader properties visible to every shader that declares a uniform of the same name (the
// post-processing settings write "_BloomIntensity", "_VignetteColor" and so on here, and the
// bloom publishes its texture as "_BloomTex"). A value keeps what was written last until it is
// written again; Clear forgets everything (a new scene, a test).
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class ShaderGlobals {
public:
    static void SetFloat(const std::string& name, float value);
    static void SetColor(const std::string& name, glm::vec4 value);
    // A GL texture name, bound to a free unit whenever a shader samples `name`.
    static void SetTexture(const std::string& name, uint32_t texture);

    static std::optional<float> Float(const std::string& name);
    static std::optional<glm::vec4> Color(const std::string& name);
    static std::optional<uint32_t> Texture(const std::string& name);

    static void Clear();
};

}  // namespace engine
