/*
 * Draws the looks of walls and roofs into one picture, and lays that picture on faces. Each
 * painted Facade value has a row of eight bays: PaintRow fills the background and courses, then
 * PaintBay adds windows, doors and the like through a BayPainter. PaintFacades paints the rows on
 * several threads and pastes them together, and FacadeMaterial keeps the result for all to share.
 * Clad places a face's corners in its look's row, and Wall and Walls build whole buildings' sides
 * from such faces. The enum's values are therefore row numbers, for painting and for placing
 * alike.
 */
#include "content/city/buildings/Facades.h"

#include <future>
#include <optional>

#include "content/city/CityLayout.h"
#include "content/modelling/Canvas.h"
#include "content/modelling/Noise.h"
#include "content/modelling/Palette.h"
#include "engine/render/Material.h"

namespace Content::City {
namespace {

// The picture repeats after this many bays. Looks that place doors or balconies by index use a
// cycle of 2 or 4, which must divide both this number and half of it, by which Wall shifts each
// storey.
constexpr int Bays = 8;
/// With these the picture stays within the 4096 pixels that every phone can take.
constexpr int RowPixels = 160;
constexpr int PictureWidth = 1536;
/// A bay is painted on a square of this many units.
constexpr float Bay = 100;
/// The last row is left white, so that filtering round uv (0, 0) finds only white.
constexpr int Rows = static_cast<int>(Facade::Brick) + 2;

// Whatever is bluer than it is red is drawn as glass, so every other colour here leans warm.
constexpr Color Plaster{0.91f, 0.9f, 0.89f};
constexpr Color Ironwork = Color::Hex(0x3A3836);
constexpr Color Dressing = Color::Hex(0xFFF3DC);
constexpr Color Curtain = Color::Hex(0xF6E7CB);

// Red is kept above blue, so that a shadow on plaster does not turn into glass.
constexpr Color Shadow(float strength) {
    return {0.1f, 0.07f, 0.05f, strength};
}

/// Paints one bay of a row, in that bay's own units.
class BayPainter {
public:
    BayPainter(Canvas& canvas, int bay, int row) : canvas(canvas), bay(bay), row(row), origin(bay * Bay, 0) {}

    int Index() const { return bay; }
    /// 0..1, and the same for the same question about the same bay.
    float Luck(int question) const { return Hash(bay, row, question); }

    void Fill(const Figure& figure, const Ink& ink) { canvas.Fill(figure.Moved(origin), ink); }
    void Fill(Rect area, const Ink& ink) { Fill(Figures::BoxBetween(area.Min, area.Max), ink); }
    void Band(float top, float bottom, const Ink& ink) { Fill(Rect{{0, top}, {Bay, bottom}}, ink); }
    /// The shade that a ledge throws on what is below it.
    void ShadeBelow(Rect area, float strength) {
        // In a bay y grows downwards, so the shade is strongest at the top edge and gone at the
        // bottom.
        Fill(area, Ink::Linear({0, area.Min.y}, Shadow(strength), {0, area.Max.y}, Shadow(0)));
    }
    void Ledge(Rect area, Color colour) {
        ShadeBelow({{area.Min.x, area.Max.y}, area.Max + Vec2{0, 5}}, 0.3f);
        Fill(area, colour);
    }

    void Glaze(const Figure& pane, Color glass = Palette::Glass) {
        const Color tone = glass.Shaded(Lerp(0.82f, 1.08f, Luck(0)));
        Fill(pane, Ink::Linear({0, pane.Min().y}, tone.Shaded(0.62f), {0, pane.Max().y}, tone.Shaded(1.08f)));
    }
    void Glaze(Rect pane, Color glass = Palette::Glass) { Glaze(Figures::BoxBetween(pane.Min, pane.Max), glass); }

    void Bars(Rect area, int columns, int rows, Color colour, float width = 2) {
        // Draws only the dividers inside the area, not its edges: 1 column gives none, and 9 rows
        // give 8 lines.
        for (int i = 1; i < columns; ++i) {
            const float x = area.Min.x + area.Width() * i / columns;
            Fill(Rect{{x - width / 2, area.Min.y}, {x + width / 2, area.Max.y}}, colour);
        }
        for (int i = 1; i < rows; ++i) {
            const float y = area.Min.y + area.Height() * i / rows;
            Fill(Rect{{area.Min.x, y - width / 2}, {area.Max.x, y + width / 2}}, colour);
        }
    }

    /// A framed window with a sill; some have a blind half down, some curtains.
    void Window(Rect pane, Color frame, int columns = 2, int rows = 2) {
        Fill(Rect{pane.Min - 3.f, pane.Max + 3.f}, frame);
        Glaze(pane, Palette::Glass.Shaded(0.8f));
        // One draw decides both: below 0.3 a blind covers 20 to 50 per cent of the pane, above
        // 0.75 curtains hang, so no window gets both. At 0.1 the blind covers 30 per cent.
        if (Luck(1) < 0.3f) Fill(Rect{pane.Min, {pane.Max.x, pane.Min.y + pane.Height() * (0.2f + Luck(1))}}, Curtain);
        if (Luck(1) > 0.75f) {
            const Outline drape{
                pane.Min, {pane.Center().x - 3, pane.Min.y}, {pane.Min.x + 3, pane.Max.y}, {pane.Min.x, pane.Max.y}};
            Fill(Figures::Polygon(drape).Mirrored(pane.Center().x), Curtain);
        }
        // The bars go over blind and curtains, which hang behind them.
        Bars(pane, columns, rows, frame);
        ShadeBelow({pane.Min, {pane.Max.x, pane.Min.y + 7}}, 0.4f);
        Ledge({{pane.Min.x - 6, pane.Max.y + 2}, pane.Max + 6.f}, frame);
    }

    void Door(Rect leaf, Color colour) {
        Fill(Rect{leaf.Min - 4.f, leaf.Max + Vec2{4, 0}}, Colors::White);
        Fill(leaf, colour);
        Glaze(Rect{leaf.Min + 5.f, {leaf.Max.x - 5, leaf.Center().y}}, Palette::DarkGlass.Shaded(1.5f));
        Fill(Rect{{leaf.Min.x + 5, leaf.Center().y + 8}, leaf.Max - 6.f}, colour.Shaded(0.8f));
        ShadeBelow({leaf.Min, {leaf.Max.x, leaf.Min.y + 9}}, 0.45f);
    }

private:
    Canvas& canvas;
    int bay;
    int row;
    Vec2 origin;
};

/// Courses of staggered blocks, each a slightly different shade.
void LayCourses(BayPainter& bay, int across, int courses, Color colour, float joint, float variety) {
    const Vec2 size{Bay / across, Bay / courses};
    for (int course = 0; course < courses; ++course) {
        for (int i = 0; i < across; ++i) {
            // Odd courses start half a block in, so their last block crosses into the next bay.
            // With 8 across, it runs from 93.75 to 106.25; the tiling canvas brings the last bay's
            // round to the first.
            const Vec2 corner = Vec2{i + course % 2 * 0.5f, course} * size;
            // Each block asks its own question, from 100 up to keep clear of those that windows
            // and shop goods ask. A variety of 0.16 gives shades from 0.84 to 1.
            const float shade = 1 - variety * bay.Luck(100 + course * across + i);
            bay.Fill(Rect{corner + joint / 2, corner + size - joint / 2}, colour.Shaded(shade));
        }
    }
}

void PaintRibs(BayPainter& bay) {
    constexpr float Pitch = Bay / 8;
    for (float x = 0; x < Bay; x += Pitch) {
        bay.Fill(Rect{{x + 1, 4}, {x + 4, 96}}, Shadow(0.2f));
        bay.Fill(Rect{{x + 7, 4}, {x + 9, 96}}, Colors::White);
    }
}

void PaintLoadingBay(BayPainter& bay) {
    PaintRibs(bay);
    if (bay.Index() % 2 == 0) return;
    const Rect door{{8, 22}, {92, 100}};
    bay.Fill(Rect{door.Min - 4.f, door.Max + Vec2{4, 0}}, Ironwork);
    bay.Fill(door, Plaster.Shaded(0.78f));
    bay.Bars(door, 1, 9, Shadow(0.3f), 1.5f);
    bay.ShadeBelow({door.Min, {door.Max.x, 38}}, 0.5f);
}

void PaintClerestory(BayPainter& bay) {
    PaintRibs(bay);
    const Rect pane{{10, 26}, {90, 58}};
    bay.Window(pane, Colors::White, 4, 2);
}

void PaintDoors(BayPainter& bay) {
    bay.Bars({{0, 0}, {Bay, Bay}}, 1, 7, Shadow(0.13f), 1.5f);
    bay.Band(88, 100, Shadow(0.2f));
    // Bays 1 and 5 get the door. Four bays apart, they stay in line when Wall shifts a storey by
    // four.
    if (bay.Index() % 4 == 1) return bay.Door({{31, 34}, {69, 100}}, Palette::DarkWood);
    bay.Window({{31, 30}, {69, 70}}, Colors::White);
}

void PaintShutters(BayPainter& bay) {
    constexpr Color Shutter = Color::Hex(0x6F8F62);
    bay.Window({{35, 20}, {65, 72}}, Colors::White, 2, 3);
    for (float x : {16.f, 69.f}) {
        const Rect leaf{{x, 18}, {x + 15, 73}};
        bay.Fill(leaf, Shutter);
        bay.Bars({leaf.Min + 2.f, leaf.Max - 2.f}, 1, 9, Shadow(0.25f), 1.5f);
    }
    if (bay.Luck(2) < 0.5f) return;
    bay.Fill(Figures::Circle({36, 72}, 5).Repeated(5, {7, 0}), Palette::Leaf);
    bay.Fill(Figures::Circle({38, 69}, 2.4f).Repeated(4, {8, 0}), Palette::Red);
    // Painted last, so that the box hides the lower part of the plants.
    bay.Ledge({{31, 74}, {69, 81}}, Palette::Terracotta);
}

void PaintArches(BayPainter& bay) {
    const Figure pane = Figures::Circle({50, 33}, 17) | Figures::BoxBetween({33, 33}, {67, 84});
    bay.Ledge({{0, 86}, {Bay, 91}}, Colors::White);
    bay.Fill(pane.Grown(6.5f), Shadow(0.15f));
    bay.Fill(pane.Grown(5), Colors::White);
    bay.Glaze(pane, Palette::Glass.Shaded(0.8f));
    bay.Bars({{33, 16}, {67, 84}}, 2, 1, Colors::White);
    bay.Fill(Rect{{33, 34}, {67, 37}}, Colors::White);
    bay.Fill(Rect{{26, 64}, {74, 66.5f}}, Ironwork);
    bay.Bars({{21, 66}, {79, 86}}, 10, 1, Ironwork, 1.4f);
}

void PaintSiding(BayPainter& bay) {
    bay.Bars({{0, 0}, {Bay, Bay}}, 1, 11, Shadow(0.12f), 1.5f);
    bay.Window({{29, 26}, {71, 66}}, Colors::White);
}

void PaintBalconies(BayPainter& bay) {
    // Bays 1 and 2, and 5 and 6, make pairs whose white fronts join into one broad balcony.
    if (bay.Index() % 4 == 0 || bay.Index() % 4 == 3) return bay.Window({{26, 24}, {74, 64}}, Colors::White, 3, 1);
    bay.Fill(Rect{{4, 10}, {96, 90}}, Shadow(0.35f));
    bay.Window({{16, 20}, {84, 84}}, Plaster, 3, 1);
    bay.ShadeBelow({{4, 10}, {96, 36}}, 0.45f);
    bay.Ledge({{0, 64}, {Bay, 94}}, Colors::White);
}

void PaintPiers(BayPainter& bay) {
    for (float x : {16.f, 54.f}) {
        bay.Fill(Rect{{x, 0}, {x + 30, Bay}}, Plaster.Shaded(0.62f));
        bay.Glaze(Rect{{x + 2, 12}, {x + 28, 72}});
        bay.Fill(Rect{{x, 0}, {x + 3, Bay}}, Shadow(0.3f));
    }
    // The pier straddles the bay's left edge: 7 of its units fall in the bay before, or for bay 0
    // wrap round to the last.
    bay.Fill(Rect{{-7, 0}, {7, Bay}}, Colors::White);
}

void PaintRibbon(BayPainter& bay) {
    const Rect pane{{0, 18}, {Bay, 68}};
    bay.Band(68, 100, Colors::White);
    bay.Glaze(pane);
    // The area starts half a bay early, so that the two bars fall at 0 and 50. The one at 0 covers
    // the edge shared with the bay before, which is already painted.
    bay.Bars({{-Bay / 2, 18}, {Bay, 68}}, 3, 1, Plaster.Shaded(0.75f));
    bay.ShadeBelow({pane.Min, {Bay, 27}}, 0.35f);
}

void PaintShopfront(BayPainter& bay, Color paint) {
    constexpr Color Goods[]{Palette::Gold,   Palette::Red,   Palette::Cream,
                            Palette::Orange, Palette::Grass, Palette::Rose};
    bay.Band(0, Bay, paint);
    for (float x : {0.f, Bay - 4}) bay.Fill(Rect{{x, 0}, {x + 4, Bay}}, Dressing);
    if (bay.Index() % 4 == 1) return bay.Door({{28, 36}, {72, 100}}, paint.Shaded(0.8f));
    const Rect pane{{10, 31}, {90, 83}};
    bay.Fill(Rect{{10, 88}, {90, 96}}, Shadow(0.2f));
    bay.Fill(Rect{pane.Min - 1.5f, pane.Max + 1.5f}, Dressing);
    bay.Glaze(pane, Palette::Glass.Shaded(0.85f));
    for (int item = 0; item < 5; ++item) {
        const float luck = bay.Luck(10 + item), height = 7 + 13 * bay.Luck(20 + item);
        const Color colour = Goods[ToInt(luck * std::size(Goods))];
        // The centre is raised by half the height, so that goods of 7 to 20 units all stand at y =
        // 82.
        bay.Fill(Figures::Box({21 + item * 14.5f, 82 - height / 2}, {10, height}, 5 * luck), colour);
    }
    // A translucent glint on the glass, so it has to go over the goods.
    bay.Fill(Figures::Line({30, 62}, {48, 42}, 5) | Figures::Line({42, 60}, {56, 44}, 2), Color{0.75f, 0.92f, 1, 0.4f});
    bay.ShadeBelow({pane.Min, {90, 42}}, 0.4f);
}

void PaintLobby(BayPainter& bay) {
    const Rect pane{{0, 16}, {Bay, 97}};
    bay.Glaze(pane, Palette::Glass.Shaded(0.7f));
    bay.Bars(pane, 2, 1, Ironwork, 1.5f);
    bay.Band(46, 47.5f, Ironwork);
    bay.ShadeBelow({pane.Min, {Bay, 28}}, 0.45f);
    for (float x : {0.f, Bay - 8}) bay.Fill(Rect{{x, 0}, {x + 8, Bay}}, Colors::White);
}

void PaintCurtainWall(BayPainter& bay, Color glass, Color mullion, float mullionWidth) {
    bay.Band(0, Bay, glass.Shaded(Lerp(0.9f, 1.06f, bay.Luck(0))));
    bay.Band(72, Bay, glass.Shaded(0.74f));
    bay.Band(70.5f, 73, mullion);
    bay.Bars({{0, 0}, {Bay, Bay}}, 2, 1, glass.Shaded(0.7f));
    // Half the width at each edge: a width of 9 makes 4.5 here and 4.5 in the next bay.
    for (float x : {0.f, Bay - mullionWidth / 2}) bay.Fill(Rect{{x, 0}, {x + mullionWidth / 2, Bay}}, mullion);
}

void PaintBrickWindow(BayPainter& bay) {
    bay.Ledge({{26, 13}, {74, 21}}, Dressing);
    bay.Window({{33, 24}, {67, 74}}, Dressing);
}

void PaintBay(Facade look, BayPainter& bay) {
    switch (look) {
        case Facade::Ribbed: return PaintRibs(bay);
        case Facade::LoadingBays: return PaintLoadingBay(bay);
        case Facade::Clerestory: return PaintClerestory(bay);
        case Facade::Doors: return PaintDoors(bay);
        case Facade::Shutters: return PaintShutters(bay);
        case Facade::Arches: return PaintArches(bay);
        case Facade::Siding: return PaintSiding(bay);
        case Facade::Balconies: return PaintBalconies(bay);
        case Facade::Piers: return PaintPiers(bay);
        case Facade::Ribbon: return PaintRibbon(bay);
        case Facade::GreenShop:
        case Facade::RedShop:
        case Facade::OchreShop:
        case Facade::GreyShop: return PaintShopfront(bay, PaintOf(look));
        case Facade::Lobby: return PaintLobby(bay);
        case Facade::BlueGlass: return PaintCurtainWall(bay, Color::Hex(0x66BBFF), Plaster, 4);
        case Facade::GreenGlass: return PaintCurtainWall(bay, Color::Hex(0x62E2DA), Colors::White, 9);
        case Facade::DarkGlass: return PaintCurtainWall(bay, Color::Hex(0x2F5C96), Plaster.Shaded(0.6f), 4);
        case Facade::BrickWindows: return PaintBrickWindow(bay);
        default: return;
    }
}

Texture PaintRow(Facade look) {
    const bool brick = look == Facade::Brick || look == Facade::BrickWindows;
    Canvas canvas({PictureWidth, RowPixels}, {Bays * Bay, Bay});
    canvas.Tiling().Fill(brick ? Color::Hex(0xC9937A) : look == Facade::Tiles ? Plaster.Shaded(0.72f) : Plaster);
    for (int index = 0; index < Bays; ++index) {
        BayPainter bay(canvas, index, static_cast<int>(look));
        if (brick) LayCourses(bay, 9, 24, Palette::Brick.Shaded(1.12f), 0.7f, 0.16f);
        if (look == Facade::Tiles) LayCourses(bay, 8, 10, Colors::White, 1.3f, 0.14f);
    }
    // A second pass, because staggered blocks reach into the next bay. With all courses laid
    // first, none can land on a window that is already painted.
    for (int index = 0; index < Bays; ++index) {
        BayPainter bay(canvas, index, static_cast<int>(look));
        PaintBay(look, bay);
    }
    return canvas.ToTexture();
}

Texture PaintFacades() {
    // White to begin with, and rows 0 and Rows - 1 stay so: the painters start at 1 and stop
    // before the last.
    Texture picture(PictureWidth, Rows * RowPixels, Pack(Colors::White));
    picture.Wrap = TextureWrap::Repeat;
    // Rows need nothing of each other, and one at a time they would hold up the menu. A few painters at once keep the
    // canvases that are being painted within a few megabytes.
    constexpr int Painters = 4;
    // Sized before the threads start, so that each writes only its own elements and needs no lock.
    // Declared before the futures, so it outlives them: if one get throws, the other painters
    // still finish before the rows go.
    std::vector<std::optional<Texture>> rows(Rows);
    std::vector<std::future<void>> painting;
    for (int first = 1; first <= Painters; ++first) {
        painting.push_back(std::async(std::launch::async, [&rows, first] {
            // Painter 1 takes rows 1, 5, 9 and so on, painter 2 rows 2, 6, 10, so no row is
            // painted twice.
            for (int row = first; row < Rows - 1; row += Painters) rows[row] = PaintRow(static_cast<Facade>(row));
        }));
    }
    // Waits for the painters and passes on what one threw; only then are all the rows there to
    // paste.
    for (std::future<void>& painter : painting) painter.get();
    for (int row = 1; row < Rows - 1; ++row) picture.Paste(*rows[row], 0, row * RowPixels);
    return picture;
}

/// The largest picture of all, and nothing but drawing reads it.
TexturePtr SharedFacades() {
    Texture picture = PaintFacades();
    // PaintFacades is handed over as the way to make the picture again. Its variety comes from
    // Hash of bay, row and question and not from a random source, so that a repaint matches.
    picture.LetGoOnceDrawn(PaintFacades);
    return Share(std::move(picture));
}

}

MaterialPtr FacadeMaterial() {
    static const MaterialPtr material =
        Share(Material{.Name = "Facades", .Shade = Shading::Facade, .Picture = SharedFacades()});
    return material;
}

Color PaintOf(Facade shop) {
    switch (shop) {
        case Facade::GreenShop: return Color::Hex(0x5C9459);
        case Facade::RedShop: return Color::Hex(0xBE4F45);
        case Facade::OchreShop: return Color::Hex(0xD9A04B);
        default: return Color::Hex(0x66625F);
    }
}

Shape Clad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, const Cladding& cladding) {
    // One pixel of the row's height, kept off at top and bottom so that filtering does not bring
    // in the rows next to it.
    constexpr float Margin = 1.f / RowPixels;
    Shape face;
    face.AddFace({bottomLeft, topLeft, topRight, bottomRight}, cladding.Tint);
    if (cladding.Look == Facade::Plain) return face;

    const Vec3 along = bottomRight - bottomLeft;
    // A whole number of bays, at least one, so that no window is cut at a corner. A face 10 long
    // with bays of 3 gets 3 bays, each stretched to 3.33.
    const float bays = std::max(std::round(Length(along) / cladding.BayWidth), 1.f);
    const float row = static_cast<float>(cladding.Look);
    for (size_t corner = 0; corner < face.Points.size(); ++corner) {
        // Each corner is projected onto the bottom edge, which must have some length. A hipped end
        // whose top corners meet over the middle gets 0.5 for both, so its tiles keep their width
        // up to the point.
        const float across = Dot(face.Points[corner].Position - bottomLeft, along) / LengthSquared(along);
        const bool top = corner == 1 || corner == 2;
        // This may pass 1, as the picture repeats: 10 bays from FirstBay 4 run from 0.5 to 1.75.
        face.Points[corner].Uv = {(cladding.FirstBay + across * bays) / Bays,
                                  (row + (top ? Margin : 1 - Margin)) / Rows};
    }
    return face;
}

Shape Wall(Vec2 left, Vec2 right, float bottom, int storeys, const Cladding& cladding) {
    constexpr float GroundShade = 0.22f;
    Shape wall;
    Cladding storey = cladding;
    for (int i = 0; i < storeys; ++i) {
        const float low = bottom + i * storey.StoreyHeight, high = low + storey.StoreyHeight;
        wall.Add(Clad(AtHeight(left, low), AtHeight(left, high), AtHeight(right, high), AtHeight(right, low), storey));
        // Half a row on, blinds and flowers fall differently while doors and balconies still line up.
        storey.FirstBay += Bays / 2;
    }
    return wall.ShadeBase(cladding.StoreyHeight, GroundShade);
}

// The last corner joins back to the first. Each edge is taken as running from left to right, so
// the plan's direction decides which way the walls face.
Shape Walls(const Outline& plan, float bottom, int storeys, const Cladding& cladding) {
    Shape walls;
    for (size_t i = 0; i < plan.size(); ++i)
        walls.Add(Wall(plan[i], plan[(i + 1) % plan.size()], bottom, storeys, cladding));
    return walls;
}

}
