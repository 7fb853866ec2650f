#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

namespace Engine::Gl {

/// Owns one name of a kind that is made and deleted by the array.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;

/// Leaves the buffer bound.
template <class T>
void Upload(GLenum kind, const Buffer& buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

inline const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds a float attribute from the bound array buffer, which holds records of type T.
template <class T>
void Attribute(GLuint location, int components, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(T), ByteOffset(offset));
}

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}
