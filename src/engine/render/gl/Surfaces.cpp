/*
 * Makes the framebuffers that scenes and shadows are drawn into, and binds them as targets. An
 * offscreen buffer draws its colour into a texture, or into a multisampled renderbuffer that
 * ResolveInto copies to a plain one. The constructors leave their framebuffer bound, so callers
 * must bind the surface they want before drawing.
 */
#include "engine/render/gl/Surfaces.h"

#include <fmt/core.h>

#include "engine/render/DriverRefusal.h"

namespace Engine::Gl {
namespace {

// Checks whichever framebuffer is bound, so it comes after all attachments are made. When it
// throws from a constructor, the members already built still delete their GL names.
void RequireComplete(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw DriverRefusal(fmt::format("The graphics driver cannot draw a picture of {} x {} pixels", width, height));
}

void AttachStorage(GLenum attachment, const Renderbuffer& buffer, GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A count of 0 asks for plain storage, which a framebuffer needs when its colour is a texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}

void SetSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(0, 0, Width, Height);
}

OffscreenBuffer::OffscreenBuffer(int width, int height, int samples, GLuint texture)
    : width(width), height(height), samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 1) {
        AttachStorage(GL_COLOR_ATTACHMENT0, multisampledColor, GL_RGBA8, width, height, samples);
    } else {
        // A texture passed in stays the caller's: it is attached but not deleted here, and
        // `picture` then gets no storage.
        if (!texture) {
            texture = picture;
            glBindTexture(GL_TEXTURE_2D, picture);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
            SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        }
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    // Depth takes the same sample count as colour, or the framebuffer would be incomplete.
    AttachStorage(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, width, height, samples);
    RequireComplete(width, height);
}

OffscreenBuffer& OffscreenBuffer::Reuse(std::optional<OffscreenBuffer>& slot, int width, int height, int samples) {
    if (!slot || slot->width != width || slot->height != height || slot->samples != samples) {
        // The old buffer is destroyed before the new one is made, so the slot is empty if the
        // constructor throws.
        slot.emplace(width, height, samples);
    }
    return *slot;
}

// GL demands equal rectangles when it resolves samples, so the target must have the same size and
// one sample per pixel. Depth is not copied. Reading and drawing framebuffers differ afterwards,
// until a Surface is bound.
void OffscreenBuffer::ResolveInto(const OffscreenBuffer& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap(int size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // A lookup now returns how far the comparison passes, 1 for lit, and not the depth itself;
    // sampler2DShadow requires this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
    const GLenum noColor = GL_NONE;
    // The framebuffer has no colour attachment. It remembers this setting, so once is enough.
    glDrawBuffers(1, &noColor);
    glReadBuffer(GL_NONE);
    RequireComplete(size, size);
}

}
