#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Assets.h"

namespace Engine {

/// A colour in four bytes. Alpha is straight, not multiplied in.
struct Rgba8 {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Rgba8&) const = default;
};

Rgba8 Pack(Color color);  ///< Clamps each channel to 0..1.
Color Unpack(Rgba8 pixel);

enum class TextureWrap { Clamp, Repeat };

enum class TextureFilter {
    Nearest,
    Linear,
    Mipmapped,  ///< For whatever is seen much smaller than it is drawn.
};

/// A picture. Rows run from the top, and so does v: pixel (x, y) is at uv (x / width, y / height).
class Texture {
public:
    TextureWrap Wrap = TextureWrap::Clamp;
    TextureFilter Filter = TextureFilter::Mipmapped;

    Texture(int width, int height, Rgba8 fill = {});

    /// Asks `shade` for the colour at the uv of every pixel's centre.
    static Texture Generate(int width, int height, const std::function<Color(Vec2)>& shade);
    /// A picture of this size that `paint` makes at the first read or write of its pixels, and that keeps them.
    static Texture Later(int width, int height, std::function<Texture()> paint);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    std::span<const Rgba8> Pixels() const { return Data(); }
    Rgba8 At(int x, int y) const { return Data()[static_cast<std::size_t>(y) * width + x]; }

    /// Writing is allowed at any time: the changed rows reach the device before the picture is next drawn.
    void Set(int x, int y, Rgba8 pixel) { EditRows(y, 1)[x] = pixel; }
    std::span<Rgba8> EditRows(int first, int count);

    /// Copies `source` with its top left corner at (left, top). What falls outside is dropped.
    void Paste(const Texture& source, int left, int top);

    /// Smaller by a whole factor, each pixel the alpha-weighted mean of those it replaces.
    Texture Reduced(int factor) const;

    /// Logs an error and returns false when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    struct RowRange {
        int First = 0;
        int End = 0;
    };

    /// For the device: the rows written since the last call.
    RowRange TakeChangedRows() const;

    /// Lets the device free the pixels once it holds its own copy: for a large picture that only drawing needs.
    /// Whatever reads or writes them after that has them made again by `repaint`, which must give the same picture; a
    /// write makes the picture keep its pixels from then on.
    void LetGoOnceDrawn(std::function<Texture()> repaint);
    /// For the device, once it has every row: frees the pixels if the picture allows it, and tells whether it did.
    bool Drawn() const;

private:
    const std::vector<Rgba8>& Data() const {
        if (released) Restore();
        return pixels;
    }
    void Restore() const;

    int width;
    int height;
    mutable std::vector<Rgba8> pixels;
    mutable RowRange changed;
    mutable std::function<Texture()> repaint;
    mutable bool released = false;
    mutable bool paintsOnce = false;
};

inline TexturePtr Share(Texture texture) {
    return std::make_shared<const Texture>(std::move(texture));
}

}
