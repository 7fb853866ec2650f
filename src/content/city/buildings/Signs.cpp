/*
 * Sets every sign's text on one shared sheet of lettering and builds a single mesh of glowing
 * panels that show their parts of it. Setting a text only reserves its place and keeps its
 * outline; the painting waits until all are known. Finishing moves the sheet out, so it comes last
 * and once.
 */
#include "content/city/buildings/Signs.h"

#include <future>

#include "content/modelling/Canvas.h"
#include "engine/render/Material.h"

namespace Content::City {
namespace {

constexpr int SheetSide = 1024;
constexpr float LetterHeight = 36;
constexpr int Margin = 6;
constexpr int LineHeight = static_cast<int>(LetterHeight) + 2 * Margin;

/// Sets texts in lines on one sheet.
class Typesetter {
public:
    /// The pixels that the text will take up, with a margin.
    Rect Set(const std::string& text) {
        if (const auto known = places.find(text); known != places.end()) return known->second;
        const Figure letters = Figures::Lettering(text, {}, LetterHeight);
        const glm::ivec2 size{CeilToInt(letters.Max().x - letters.Min().x) + 2 * Margin, LineHeight};
        if (cursor.x + size.x > SheetSide) cursor = {0, cursor.y + LineHeight};
        // A line is 36 + 2 × 6 = 48 pixels high, so 21 lines fit, ending at pixel 1008; a 22nd
        // would fail here.
        if (cursor.y + size.y > SheetSide) Fail("The city's signs do not fit on their sheet");
        lines.push_back({letters.Moved(Vec2{size} / 2.f), size, cursor});
        const Rect place{cursor, cursor + size};
        cursor.x += size.x;
        return places[text] = place;
    }

    /// The texts are painted side by side, since one after the other they would hold up the menu.
    TexturePtr Finish() {
        constexpr int Painters = 8;
        std::vector<Texture> painted(lines.size(), Texture(1, 1));
        std::vector<std::future<void>> painting;
        for (std::size_t first = 0; first < Painters; ++first) {
            painting.push_back(std::async(std::launch::async, [&, first] {
                for (std::size_t i = first; i < lines.size(); i += Painters) {
                    const Line& line = lines[i];
                    painted[i] = Canvas(line.Size.x, line.Size.y).Fill(line.Letters, Colors::White).ToTexture();
                }
            }));
        }
        for (std::future<void>& painter : painting) painter.get();
        for (std::size_t i = 0; i < lines.size(); ++i) sheet.Paste(painted[i], lines[i].Corner.x, lines[i].Corner.y);
        return Share(std::move(sheet));
    }

private:
    struct Line {
        Figure Letters;
        glm::ivec2 Size;
        glm::ivec2 Corner;
    };

    Texture sheet{SheetSide, SheetSide};
    glm::ivec2 cursor{0};
    std::map<std::string, Rect> places;
    std::vector<Line> lines;
};

}

std::pair<MeshPtr, MaterialPtr> LetterSigns(const std::vector<Signboard>& signs) {
    Typesetter typesetter;
    Shape lettering;
    for (const Signboard& sign : signs) {
        const Rect place = typesetter.Set(sign.Text);
        // The margin is left out, so the letters themselves fill the room. Letters of 200 × 36 in
        // a room of 16 × 2.4 allow 0.08 and 0.067; the smaller keeps them inside.
        const Vec2 fit = sign.Room / (place.Size() - 2.f * Margin);
        Shape panel = Panel(place.Size() * std::min(fit.x, fit.y));
        panel.MapFront(place.Min / float{SheetSide}, place.Max / float{SheetSide}).Paint(sign.Tint).Glow(0.7f);
        lettering.Add(panel.Place(sign.Middle.Position, sign.Middle.Yaw + 180));
    }
    Texture sheet = *typesetter.Finish();
    // The callback keeps its own copy of the signs. Setting them again in the same order gives the
    // same places, so the mesh's coordinates still match.
    sheet.LetGoOnceDrawn([signs] { return *LetterSigns(signs).second->Picture; });
    return {
        lettering.Build(),
        Share(Material{.Name = "Signs", .Blend = Blending::Alpha, .Picture = Share(std::move(sheet)), .Decal = true})};
}

}
