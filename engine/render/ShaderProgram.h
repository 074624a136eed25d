#pragma once
// A linked GL ES program from vertex and fragment source. Compile and link errors are reported
// with the shader's name and the driver's log, and leave an unusable program (Valid() false).
#include <cstdint>
#include <string>

namespace engine {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Valid() const { return program_ != 0; }
    uint32_t Id() const { return program_; }
    int Uniform(const char* name) const;

private:
    uint32_t program_ = 0;
};

}  // namespace engine
