#pragma once

#include <optional>

#include "engine/render/gl/Objects.h"

namespace Engine::Gl {

/// Somewhere to draw.
struct Surface {
    GLuint Framebuffer = 0;  ///< 0 is the window.
    int Width = 0;
    int Height = 0;
    bool TopRowFirst = false;  ///< Drawn upside down, to be read as a texture.

    void Bind() const;
};

/// Colour and depth off screen. With one sample per pixel the colour is a texture.
class OffscreenBuffer {
public:
    /// Draws into `texture` when one is given, else into its own.
    OffscreenBuffer(int width, int height, int samples, GLuint texture = 0);

    /// The buffer in `slot`, made anew if it is missing or of another shape.
    static OffscreenBuffer& Reuse(std::optional<OffscreenBuffer>& slot, int width, int height, int samples = 1);

    Surface AsSurface() const { return {framebuffer, width, height}; }
    GLuint Picture() const { return picture; }
    void ResolveInto(const OffscreenBuffer& target) const;

private:
    int width;
    int height;
    int samples;
    Framebuffer framebuffer;
    TextureObject picture;
    Renderbuffer multisampledColor;
    Renderbuffer depth;
};

/// Depths as the sun sees them, read through a filtered comparison.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return size; }
    Surface AsSurface() const { return {framebuffer, size, size}; }
    GLuint Depths() const { return depths; }

private:
    int size;
    Framebuffer framebuffer;
    TextureObject depths;
};

/// Sets how the bound texture is read.
void SetSampling(GLint minify, GLint magnify, GLint wrap);

}
