#include "engine/render/gl/AssetCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/PageAllocator.h"
#include "engine/platform/Memory.h"
#include "engine/render/Texture.h"

namespace Engine::Gl {
namespace {

void FillSkin(MeshBuffers& buffers, std::span<const SkinWeights> skin) {
    Upload(GL_ARRAY_BUFFER, buffers.Skin, skin, GL_STATIC_DRAW);
    glEnableVertexAttribArray(5);
    glVertexAttribIPointer(5, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), ByteOffset(offsetof(SkinWeights, Bones)));
    Attribute<SkinWeights>(6, 4, offsetof(SkinWeights, Weights));
}

void Allocate(const Texture& texture) {
    const bool mipmapped = texture.Filter == TextureFilter::Mipmapped;
    const int levels = mipmapped ? std::bit_width<unsigned>(std::max(texture.Width(), texture.Height())) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());

    // Blending two levels would double the cost of every textured pixel.
    const GLint magnify = texture.Filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    SetSampling(mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify, magnify,
                texture.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Rgba8 Premultiplied(Rgba8 pixel) {
    if (pixel.A == 255) return pixel;
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255); };
    return {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
}

/// Alpha is multiplied in on the way, so that filtering draws no colour out of clear pixels.
void SendRows(const Texture& texture, Texture::RowRange rows) {
    constexpr int RowsPerStrip = 32;  // A strip stays in the processor's cache.
    const std::size_t width = texture.Width();
    std::vector<Rgba8> strip(width * RowsPerStrip);
    for (int first = rows.First; first < rows.End; first += RowsPerStrip) {
        const int count = std::min(RowsPerStrip, rows.End - first);
        std::ranges::transform(texture.Pixels().subspan(first * width, count * width), strip.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
}

/// One level of detail, with alpha multiplied in.
struct Level {
    int Width = 0;
    int Height = 0;
    std::span<const Rgba8> Pixels;
};

/// Where a pixel of the smaller level reads the larger one along one side: two neighbours and the weight of the second,
/// in 256ths.
struct Tap {
    int First = 0;
    int Second = 0;
    int Weight = 0;
};

constexpr int WholeWeight = 256;

std::vector<Tap> TapsAlong(int larger, int smaller) {
    std::vector<Tap> taps(smaller);
    for (int i = 0; i < smaller; ++i) {
        const float at =
            (static_cast<float>(i) + 0.5f) * static_cast<float>(larger) / static_cast<float>(smaller) - 0.5f;
        const int first = std::clamp(static_cast<int>(std::floor(at)), 0, larger - 1);
        const int weight = static_cast<int>(std::lround((at - std::floor(at)) * WholeWeight));
        taps[i] = {first, std::min(first + 1, larger - 1), std::clamp(weight, 0, WholeWeight)};
    }
    return taps;
}

/// Where both sides are even every pixel is the mean of four, which is the same sum with equal weights, made faster.
void HalveEvenly(const Level& level, std::span<Rgba8> half) {
    const std::size_t width = level.Width;
    auto out = half.begin();
    for (std::size_t row = 0; row + 1 < static_cast<std::size_t>(level.Height); row += 2) {
        const Rgba8* upper = &level.Pixels[row * width];
        const Rgba8* lower = upper + width;
        for (std::size_t column = 0; column + 1 < width; column += 2) {
            const auto mean = [&](std::uint8_t Rgba8::*channel) {
                const int sum = upper[column].*channel + upper[column + 1].*channel + lower[column].*channel +
                                lower[column + 1].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            *out++ = {mean(&Rgba8::R), mean(&Rgba8::G), mean(&Rgba8::B), mean(&Rgba8::A)};
        }
    }
}

/// The next level down, each pixel read as the device reads a linearly filtered texture at that pixel's centre, which
/// is the mean of four where the sides are even. That is what the device's own mipmaps hold, but a software driver
/// first compiles code to make them, which takes longer than making them here.
void Halve(const Level& level, std::span<Rgba8> half) {
    if (level.Width % 2 == 0 && level.Height % 2 == 0) return HalveEvenly(level, half);
    const std::vector<Tap> columns = TapsAlong(level.Width, std::max(level.Width / 2, 1));
    const std::vector<Tap> rows = TapsAlong(level.Height, std::max(level.Height / 2, 1));
    const std::size_t width = level.Width;
    auto out = half.begin();
    for (const Tap& row : rows) {
        const Rgba8* upper = &level.Pixels[row.First * width];
        const Rgba8* lower = &level.Pixels[row.Second * width];
        for (const Tap& column : columns) {
            const auto mix = [&](std::uint8_t Rgba8::*channel) {
                constexpr int Half = WholeWeight * WholeWeight / 2;
                const int top = upper[column.First].*channel * (WholeWeight - column.Weight) +
                                upper[column.Second].*channel * column.Weight;
                const int bottom = lower[column.First].*channel * (WholeWeight - column.Weight) +
                                   lower[column.Second].*channel * column.Weight;
                return static_cast<std::uint8_t>((top * (WholeWeight - row.Weight) + bottom * row.Weight + Half) /
                                                 (WholeWeight * WholeWeight));
            };
            *out++ = {mix(&Rgba8::R), mix(&Rgba8::G), mix(&Rgba8::B), mix(&Rgba8::A)};
        }
    }
}

/// The whole picture goes again, since every smaller level depends on all of it. An opaque one is sent as it is.
void SendMipmapped(const Texture& texture) {
    const std::span<const Rgba8> source = texture.Pixels();
    const bool opaque = std::ranges::all_of(source, [](Rgba8 pixel) { return pixel.A == 255; });
    std::size_t made = opaque ? 0 : source.size();
    for (int width = texture.Width(), height = texture.Height(); width > 1 || height > 1;) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        made += static_cast<std::size_t>(width) * height;
    }
    std::vector<Rgba8, PageAllocator<Rgba8>> store(made);
    const std::span<Rgba8> free(store);

    Level level{texture.Width(), texture.Height(), source};
    std::size_t used = 0;
    if (!opaque) {
        std::ranges::transform(source, store.begin(), Premultiplied);
        level.Pixels = free.first(source.size());
        used = source.size();
    }
    for (int index = 0;; ++index) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.Width, level.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.Pixels.data());
        if (level.Width == 1 && level.Height == 1) return;
        const int width = std::max(level.Width / 2, 1);
        const int height = std::max(level.Height / 2, 1);
        const std::span<Rgba8> smaller = free.subspan(used, static_cast<std::size_t>(width) * height);
        Halve(level, smaller);
        level = {width, height, smaller};
        used += smaller.size();
    }
}

}

void MeshBuffers::Fill(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(Layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, Indices, indices, usage);
    Upload(GL_ARRAY_BUFFER, Vertices, vertices, usage);
    Attribute<Vertex>(0, 3, offsetof(Vertex, Position));
    Attribute<Vertex>(1, 3, offsetof(Vertex, Normal));
    Attribute<Vertex>(2, 2, offsetof(Vertex, Uv));
    Attribute<Vertex>(3, 4, offsetof(Vertex, Tint));
    Attribute<Vertex>(4, 2, offsetof(Vertex, Gloss));
}

void AssetCache::Bind(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh.get());
    MeshBuffers& buffers = entry->second.OnDevice;
    if (!isNew) return glBindVertexArray(buffers.Layout);

    entry->second.Source = mesh;
    buffers.Fill(mesh->Vertices, mesh->Indices, GL_STATIC_DRAW);
    if (!mesh->Skin.empty()) FillSkin(buffers, mesh->Skin);
}

void AssetCache::Bind(const TexturePtr& texture) {
    static const TexturePtr white = Share(Texture(1, 1, Pack(Colors::White)));
    CopyOf(texture ? texture : white);
}

Surface AssetCache::SurfaceOf(const TexturePtr& texture) {
    TextureCopy& copy = CopyOf(texture);
    if (!copy.Target) {
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        copy.Target.emplace(texture->Width(), texture->Height(), 1, copy.Name);
    }
    Surface surface = copy.Target->AsSurface();
    surface.TopRowFirst = true;
    return surface;
}

AssetCache::TextureCopy& AssetCache::CopyOf(const TexturePtr& texture) {
    const auto [entry, isNew] = textures.try_emplace(texture.get());
    glBindTexture(GL_TEXTURE_2D, entry->second.OnDevice.Name);
    Texture::RowRange rows = texture->TakeChangedRows();
    if (isNew) {
        entry->second.Source = texture;
        Allocate(*texture);
        rows = {0, texture->Height()};
    }
    if (rows.First < rows.End) {
        if (texture->Filter == TextureFilter::Mipmapped) {
            SendMipmapped(*texture);
        } else {
            SendRows(*texture, rows);
        }
    }
    // Also when pixels that had gone were only read again since.
    if (texture->Drawn()) pixelsLetGo = true;
    return entry->second.OnDevice;
}

void AssetCache::DropUnused() {
    if (std::exchange(pixelsLetGo, false)) ReturnFreedMemory();
    const auto isGone = [](const auto& entry) { return entry.second.Source.expired(); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);
}

}
