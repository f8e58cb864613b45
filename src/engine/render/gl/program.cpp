/*
 * Builds a program from two sources and gathers the driver's messages from compiling and linking
 * in one log. A failed compilation is not checked by itself, since it makes the link fail, and
 * that decides `usable`.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <array>

namespace zuv::gl {
namespace {

// Longer logs are cut to 1023 characters and a closing zero.
std::string read_log(void (*read)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint name) {
    std::array<char, 1024> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

} // namespace

Program::Program(std::string_view vertex_source, std::string_view fragment_source) : name_(glCreateProgram()) {
    attach(GL_VERTEX_SHADER, vertex_source);
    attach(GL_FRAGMENT_SHADER, fragment_source);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    usable_ = linked == GL_TRUE;
    log_ += read_log(glGetProgramInfoLog, name_);
}

void Program::attach(GLenum stage, std::string_view source) {
    // The version has to be the first line of a shader.
    const std::string text =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n{}", source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    log_ += read_log(glGetShaderInfoLog, shader);
    glAttachShader(name_, shader);
    // Only marks the shader; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

} // namespace zuv::gl
