/*
 * Builds a GL program by compiling both stages, linking them and keeping only the linked handle. A
 * failure at either step is logged and leaves the handle at 0, the state the destructor and the
 * moves treat as owning nothing. Creation, deletion and uniform lookup all call GL, so they need a
 * current context.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {

// The reported length counts the closing NUL and may be 0. The buffer holds at least one byte, and
// trimming NULs and newlines turns an absent log into an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data()) : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // With no length array GL reads up to the terminating NUL, which c_str() provides.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("[Render] shader {} ({}) does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one attempt logs the errors of both.
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            Log::Error("[Render] shader {} does not link: {}", name, InfoLog(program_, true));
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // While attached, a shader is only marked for deletion and goes when the program does; after a
    // failed build this frees whichever stage compiled.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : program_(std::exchange(other.program_, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        if (program_) glDeleteProgram(program_);
        // Zeroing the source keeps its destructor from deleting the program now owned here.
        program_ = std::exchange(other.program_, 0);
    }
    return *this;
}

int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine
