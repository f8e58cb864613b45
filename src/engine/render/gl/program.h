#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace zuv::gl {

/// A vertex and a fragment shader, compiled and linked. The sources go without their version and precision lines.
class Program {
public:
    Program(std::string_view vertex_source, std::string_view fragment_source);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    bool usable() const { return usable_; }
    /// What the driver had to say.
    const std::string& log() const { return log_; }

    void use() const { glUseProgram(name_); }
    /// Setting a uniform that the shaders lack does nothing.
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    void attach(GLenum stage, std::string_view source);

    GLuint name_;
    bool usable_ = false;
    std::string log_;
};

} // namespace zuv::gl
