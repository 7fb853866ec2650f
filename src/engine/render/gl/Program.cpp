/*
 * Compiles a vertex and a fragment shader, links them, and looks up their uniforms by name. Each
 * step hands back an empty string on success, so the constructor stops at the first complaint and
 * turns it into a DriverRefusal. Once built, the object owns the linked program until it is
 * destroyed.
 */
#include "engine/render/gl/Program.h"

#include <fmt/core.h>

#include <string>

#include "engine/render/DriverRefusal.h"

namespace Engine::Gl {
namespace {

std::string FirstComplaint(decltype(glGetShaderInfoLog) readLog, GLuint object) {
    char log[512] = "";
    readLog(object, sizeof log, nullptr, log);
    const std::string_view text = log;
    // An empty log still yields a phrase, since an empty result would tell the constructor that
    // the step went well.
    return text.empty() ? "the driver gives no reason" : std::string(text.substr(0, text.find('\n')));
}

/// The complaint, or nothing when the shader compiled.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, const char* source) {
    // Medium precision would gain nothing on a desktop, and costs conversions in software.
    const std::string text =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n{}{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    const std::string complaint = compiled ? "" : FirstComplaint(glGetShaderInfoLog, shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here. GL keeps it until the program is
    // deleted, so its name need not be remembered.
    glDeleteShader(shader);
    return complaint;
}

std::string Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? "" : FirstComplaint(glGetProgramInfoLog, program);
}

}

Program::Program(std::string_view name, std::string_view defines, const char* vertexSource, const char* fragmentSource)
    : program(glCreateProgram()) {
    std::string complaint = Attach(program, GL_VERTEX_SHADER, defines, vertexSource);
    if (complaint.empty()) complaint = Attach(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    if (complaint.empty()) complaint = Link(program);
    if (complaint.empty()) return;
    // A constructor that throws gets no destructor call, so the program has to be deleted here.
    glDeleteProgram(program);
    throw DriverRefusal(fmt::format("The graphics driver refuses the {} shader: {}", name, complaint));
}

Program::~Program() {
    glDeleteProgram(program);
}

GLint Program::Location(const char* name) {
    const auto [entry, isNew] = locations.try_emplace(name);
    // A uniform that the linker dropped gives -1, which is remembered too and which the glUniform
    // calls ignore.
    if (isNew) entry->second = glGetUniformLocation(program, name);
    return entry->second;
}

}
