/*
 * Pictures and captions gather in a list and are laid out only when Compose runs. It first finds a
 * corner for each picture and the final size of the sheet, and then paints everything onto one
 * texture. A caption lies over the top left of its picture, so it takes no room in the layout.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "engine/ui/text/Font.h"

using namespace Engine;

namespace Gallery {
namespace {

constexpr int Gap = 4;
constexpr int CaptionHeight = 22;
constexpr Color Ground = Color::Hex(0x222A38);

void BlendOnto(Texture& sheet, const Texture& picture, int left, int top) {
    for (int y = 0; y < std::min(picture.Height(), sheet.Height() - top); ++y) {
        for (int x = 0; x < std::min(picture.Width(), sheet.Width() - left); ++x) {
            const Color over = Unpack(picture.At(x, y));
            sheet.Set(left + x, top + y, Pack(Lerp(Unpack(sheet.At(left + x, top + y)), over.WithAlpha(1), over.A)));
        }
    }
}

}

void ContactSheet::Add(Texture picture, std::string caption) {
    cells.push_back({std::move(picture), std::move(caption)});
}

Texture ContactSheet::Compose(int width) const {
    std::vector<glm::ivec2> corners;
    glm::ivec2 pen{Gap};
    glm::ivec2 size{Gap};
    for (const Cell& cell : cells) {
        // A picture wider than `width` stays on its empty row and widens the sheet. At a width of
        // 1640, pictures 540 wide start at 4, 548 and 1092, and a fourth wraps.
        if (pen.x > Gap && pen.x + cell.Picture.Width() > width) pen = {Gap, size.y};
        corners.push_back(pen);
        pen.x += cell.Picture.Width() + Gap;
        size = glm::max(size, {pen.x, pen.y + cell.Picture.Height() + Gap});
    }

    Texture sheet(size.x, size.y, Pack(Ground));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        BlendOnto(sheet, cells[i].Picture, corners[i].x, corners[i].y);
        if (cells[i].Caption.empty()) continue;
        const Texture caption = Font::Render(cells[i].Caption, CaptionHeight, Colors::White, Ground);
        BlendOnto(sheet, caption, corners[i].x + Gap, corners[i].y + Gap);
    }
    return sheet;
}

}
