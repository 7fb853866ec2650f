#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <unordered_map>

#include "engine/math/Math.h"

namespace Engine::Gl {

/// A linked pair of shaders. The setters work on the program in use, and skip uniforms that it does not have.
class Program {
public:
    /// `defines` goes before both texts. Throws std::runtime_error with the name and the driver's first complaint.
    Program(std::string_view name, std::string_view defines, const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(program); }

    // Names must be string literals: locations are remembered by their address.
    GLint Location(const char* name);
    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2f(Location(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
    void Set(const char* name, Vec4 value) { glUniform4f(Location(name), value.x, value.y, value.z, value.w); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }
    void SetRgb(const char* name, Color value) { Set(name, Vec3{value.R, value.G, value.B}); }

private:
    GLuint program = 0;
    std::unordered_map<const char*, GLint> locations;
};

}
