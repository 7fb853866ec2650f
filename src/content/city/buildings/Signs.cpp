#include "content/city/buildings/Signs.h"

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
    /// The pixels that the text takes up, with a margin.
    Rect Set(const std::string& text) {
        if (const auto known = places.find(text); known != places.end()) return known->second;
        const Figure letters = Figures::Lettering(text, {}, LetterHeight);
        const glm::ivec2 size{CeilToInt(letters.Max().x - letters.Min().x) + 2 * Margin, LineHeight};
        if (cursor.x + size.x > SheetSide) cursor = {0, cursor.y + LineHeight};
        if (cursor.y + size.y > SheetSide) Fail("The city's signs do not fit on their sheet");
        sheet.Paste(Canvas(size.x, size.y).Fill(letters.Moved(Vec2{size} / 2.f), Colors::White).ToTexture(), cursor.x,
                    cursor.y);
        const Rect place{cursor, cursor + size};
        cursor.x += size.x;
        return places[text] = place;
    }

    TexturePtr Finish() { return Share(std::move(sheet)); }

private:
    Texture sheet{SheetSide, SheetSide};
    glm::ivec2 cursor{0};
    std::map<std::string, Rect> places;
};

}

std::pair<MeshPtr, MaterialPtr> LetterSigns(const std::vector<Signboard>& signs) {
    Typesetter typesetter;
    Shape lettering;
    for (const Signboard& sign : signs) {
        const Rect place = typesetter.Set(sign.Text);
        const Vec2 fit = sign.Room / (place.Size() - 2.f * Margin);
        Shape panel = Panel(place.Size() * std::min(fit.x, fit.y));
        panel.MapFront(place.Min / float{SheetSide}, place.Max / float{SheetSide}).Paint(sign.Tint).Glow(0.7f);
        lettering.Add(panel.Place(sign.Middle.Position, sign.Middle.Yaw + 180));
    }
    Texture sheet = *typesetter.Finish();
    sheet.LetGoOnceDrawn([signs] { return *LetterSigns(signs).second->Picture; });
    return {
        lettering.Build(),
        Share(Material{.Name = "Signs", .Blend = Blending::Alpha, .Picture = Share(std::move(sheet)), .Decal = true})};
}

}
