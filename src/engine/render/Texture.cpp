/*
 * Stores a picture whose pixels may be absent for a while. Reads and writes go through Data, which
 * calls Restore to repaint released pixels. EditRows also widens the range of changed rows, which
 * TakeChangedRows hands over and resets. Once that range is empty, Drawn may free the pixels,
 * provided a repaint function is set.
 */
#include "engine/render/Texture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"

namespace Engine {

Rgba8 Pack(Color color) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(ToInt(Clamp01(channel) * 255 + 0.5f)); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

Color Unpack(Rgba8 pixel) {
    return {pixel.R / 255.f, pixel.G / 255.f, pixel.B / 255.f, pixel.A / 255.f};
}

Texture::Texture(int width, int height, Rgba8 fill) : width(width), height(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one pixel");
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Texture Texture::Generate(int width, int height, const std::function<Color(Vec2)>& shade) {
    Texture texture(width, height);
    auto pixel = texture.pixels.begin();
    for (int y = 0; y < height; ++y) {
        // Half a pixel is added to reach the centre: in a picture 4 wide, column 0 is shaded at u
        // = 0.125.
        for (int x = 0; x < width; ++x) *pixel++ = Pack(shade((Vec2(x, y) + 0.5f) / texture.Size()));
    }
    return texture;
}

Texture Texture::Later(int width, int height, std::function<Texture()> paint) {
    if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one pixel");
    // Starts from a single pixel, so that the full size is never allocated here; the real size is
    // set afterwards.
    Texture later(1, 1);
    later.width = width;
    later.height = height;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<Rgba8>().swap(later.pixels);
    later.repaint = std::move(paint);
    later.released = later.paintsOnce = true;
    return later;
}

std::span<Rgba8> Texture::EditRows(int first, int count) {
    // Comparing with height - first avoids the overflow that first + count could run into.
    if (first < 0 || count < 0 || count > height - first) throw std::out_of_range("Rows outside the texture");
    // An empty range must not take part in the minimum, or its First of 0 would pull in all rows
    // from the top.
    const bool unchanged = changed.First == changed.End;
    changed = {unchanged ? first : std::min(changed.First, first), std::max(changed.End, first + count)};
    // Released pixels have to be restored while repaint is still set; the next line drops it.
    Data();
    repaint = nullptr;  // The picture is no longer the one that could be made again.
    return std::span(pixels).subspan(static_cast<std::size_t>(first) * width, static_cast<std::size_t>(count) * width);
}

void Texture::Paste(const Texture& source, int left, int top) {
    // With left = -2, a source 5 wide and a target 10 wide, firstColumn is 0 and columns is 3,
    // read from source column 2 on.
    const int firstColumn = std::max(left, 0);
    const int columns = std::min(left + source.width, width) - firstColumn;
    if (columns <= 0) return;
    for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y) {
        const Rgba8* row = &source.Data()[static_cast<std::size_t>(y - top) * source.width + (firstColumn - left)];
        std::copy_n(row, columns, &EditRows(y, 1)[firstColumn]);
    }
}

Texture Texture::Reduced(int factor) const {
    // Rounds down, so leftover columns and rows at the right and bottom are ignored. A factor
    // larger than either side makes the constructor throw.
    Texture reduced(width / factor, height / factor);
    auto pixel = reduced.pixels.begin();
    for (int top = 0; top + factor <= height; top += factor) {
        for (int left = 0; left + factor <= width; left += factor) {
            Vec4 sum{};
            for (int i = 0; i < factor * factor; ++i) {
                const Color color = Unpack(At(left + i % factor, top + i / factor));
                // Weighting by alpha keeps the colour of transparent pixels out: one opaque red
                // pixel among three clear ones gives pure red at alpha 0.25.
                sum += Vec4(color.R, color.G, color.B, 1) * color.A;
            }
            const Vec4 mean = sum.w > 0 ? sum / sum.w : sum;
            *pixel++ = Pack({mean.x, mean.y, mean.z, sum.w / (factor * factor)});
        }
    }
    return reduced;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    // The final 0 is the stride and means that rows are tightly packed.
    if (stbi_write_png(file.c_str(), width, height, sizeof(Rgba8), Data().data(), 0)) return true;
    Log::Error("Cannot write the picture {}", file.string());
    return false;
}

Texture::RowRange Texture::TakeChangedRows() const {
    return std::exchange(changed, {});
}

void Texture::LetGoOnceDrawn(std::function<Texture()> repaint) {
    this->repaint = std::move(repaint);
}

bool Texture::Drawn() const {
    // Rows not yet taken exist only here, so the pixels must stay until TakeChangedRows has
    // emptied the range.
    if (!repaint || released || changed.First < changed.End) return false;
    released = true;
    std::vector<Rgba8>().swap(pixels);
    return true;
}

void Texture::Restore() const {
    Texture again = repaint();
    // Checked before anything is replaced, so after a throw the texture is still released and
    // keeps its size.
    if (again.width != width || again.height != height) throw std::logic_error("A repainted texture changed its size");
    pixels = std::move(again.pixels);
    released = false;
    // A picture from Later is painted a single time: without repaint, Drawn will not free it
    // again.
    if (std::exchange(paintsOnce, false)) repaint = nullptr;
}

}
