/*
 * Models the showroom that the shop's preview looks into. Four bays stand side by side along one
 * back wall, for the counter, the wardrobe, the weaponry and the garage, each arranged around its
 * stage's position. Furnish merges them into a single mesh and adds the floor, then stocks
 * shelves, rods and racks with separate models. AddTurntable makes the discs on which the
 * previewed things stand.
 */
#include "content/shop/Showroom.h"

#include "content/catalogue/Goods.h"
#include "content/characters/Wardrobe.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/weapons/Weapons.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace Content::Showroom {

namespace {

using namespace Palette;

// The back wall's depth; fittings stand out from it towards smaller z.
constexpr float WallZ = 2.6f;
constexpr float WallHeight = 7;
constexpr float Left = -20, Right = 24;
// Shared by the boards in CounterBay and the goods in StockCounterShelves, so that the goods stand
// on the boards.
constexpr float ShelfHeights[] = {0.55f, 1.25f};
constexpr Color Tile = Color::Hex(0x8A93A3);

/// From x = `from` to `to`, between two heights, standing `depth` off the back wall.
Shape OnWall(float from, float to, float bottom, float top, float depth, Color color) {
    return BoxBetween({from, bottom, WallZ - depth}, {to, top, WallZ}).Paint(color);
}

Shape LightStrip(float from, float to, float bottom, float top, Color color = Amber) {
    return OnWall(from, to, bottom, top, 0.09f, color).Glow();
}

Shape Tiles() {
    Shape floor;
    for (int x = static_cast<int>(Left); x < Right; ++x) {
        for (int z = -11; z < WallZ; ++z) {
            // Neighbouring tiles differ in parity, which gives the chequered pattern: x = -20, z =
            // -11 adds up to -31 and stays bright, and the next tile, at -30, is darker.
            const Color color = Tile.Shaded(Modulo(x + z, 2) ? 1 : 0.9f);
            floor.Add(Floor(Outlines::Rectangle({1, 1})).Move({x + 0.5f, 0, z + 0.5f}).Paint(color));
        }
    }
    return floor.Gloss(0.08f);
}

/// A stretch of wall in its own colour, with a skirting board and a pilaster at its left end.
Shape Bay(float from, float to, Color color) {
    Shape bay = OnWall(from, to, 0, WallHeight, 0.01f, color).Paint(color.Shaded(0.85f), color.Shaded(1.15f));
    bay.Add(OnWall(from, to, 0, 0.2f, 0.06f, Charcoal));
    // Reaches 0.25 to either side of the bay's start and so covers the seam with the bay before
    // it. The bays must therefore meet exactly, at -10.5, -3 and 5.
    return bay.Add(OnWall(from - 0.25f, from + 0.25f, 0, WallHeight, 0.3f, Charcoal));
}

Shape CounterBay() {
    // The counter ends 0.05 below the stage, which is the thickness AddTurntable gives a disc of
    // radius 0.4, so the disc rests on the wood.
    const float x = CounterTop.x, top = CounterTop.y - 0.05f;
    Shape bay = Bay(Left, -10.5f, Teal.Shaded(0.75f));
    bay.Add(BoxBetween({x - 2.4f, 0, -0.5f}, {x + 2.4f, top - 0.06f, 0.55f}).Paint(Charcoal));
    bay.Add(BoxBetween({x - 2.5f, top - 0.06f, -0.6f}, {x + 2.5f, top, 0.65f}, 0.015f).Paint(Wood).Gloss(0.1f));
    for (const float side : {-1.9f, 1.9f}) {
        for (const float height : ShelfHeights)
            bay.Add(OnWall(x + side - 1.05f, x + side + 1.05f, height - 0.05f, height, 0.45f, Cream));
    }
    const Vec3 behindTheGoods{x, 0.72f, WallZ};
    // A glowing disc with a slightly smaller, thicker one in front of it: only a ring 0.04 wide
    // stays lit.
    bay.Add(Extrude(Outlines::Circle(0.8f, 40), 0.08f).Move(behindTheGoods).Paint(Lamplight).Glow());
    bay.Add(Extrude(Outlines::Circle(0.76f, 40), 0.12f).Move(behindTheGoods).Paint(Teal, Mint));
    return bay;
}

Shape WardrobeBay() {
    const float x = WardrobeStage.x;
    Shape bay = Bay(-10.5f, -3, Color::Hex(0x7A4A6B));
    const Outline arch = Pen({-1, 0}).LineTo({1, 0}).Arc({0, 1.9f}, 1, 0, 180);
    // The negative inset enlarges the arch by 0.05, for a lit outline around the thicker arch that
    // follows.
    bay.Add(Extrude(Outlines::Inset(arch, -0.05f), 0.08f).Move({x, 0.25f, WallZ}).Paint(Lamplight).Glow());
    bay.Add(Extrude(arch, 0.12f).Move({x, 0.25f, WallZ}).Paint(Rose.Shaded(0.8f), Cream));
    for (const float side : {-2.35f, 2.35f}) {
        bay.Add(
            Rod({x + side - 0.95f, 1.95f, WallZ - 0.4f}, {x + side + 0.95f, 1.95f, WallZ - 0.4f}, 0.02f).Paint(Gold));
        bay.Add(OnWall(x + side - 1, x + side + 1, 2.15f, 2.2f, 0.5f, DarkWood));
        bay.Add(OnWall(x + side - 1, x + side + 1, 0, 0.6f, 0.55f, DarkWood));
    }
    return bay;
}

Shape WeaponryBay() {
    const float x = WeaponryStage.x;
    Shape bay = Bay(-3, 5, Slate.Shaded(0.8f));
    bay.Add(OnWall(x - 3.2f, x + 3.2f, 0, 1.05f, 0.07f, Steel));
    bay.Add(OnWall(x - 3.2f, x + 3.2f, 1.1f, 2.7f, 0.06f, White).Paint(Color::Hex(0xBFD3E6), White));
    // The second strip lands at 1.05 + 1.65 = 2.7, so one runs under the white board and one over
    // it.
    bay.Add(LightStrip(x - 3.2f, x + 3.2f, 1.05f, 1.1f).Repeat(2, {0, 1.65f, 0}));
    const Shape crate = Block({0.9f, 0.45f, 0.5f}, 0.03f)
                            .Paint(Olive)
                            .Add(Block({0.08f, 0.46f, 0.52f}).Move({0.3f, 0, 0}).Paint(Charcoal).MirrorX());
    // Placing changes a shape, so each side works on its own copy.
    for (const float side : {-2.5f, 2.6f}) bay.Add(Shape(crate).Place({x + side, 0, WallZ - 0.45f}, side * 3));
    return bay;
}

Shape GarageBay() {
    const float x = GarageStage.x;
    Shape bay = Bay(5, Right, Brick.Shaded(0.85f));
    bay.Add(OnWall(x - 2.9f, x + 2.9f, 0, 3.8f, 0.1f, Charcoal));
    // Ten slats of 0.34 at steps of 0.365 leave narrow dark gaps, and the last ends at 3.645,
    // under the frame's top of 3.8.
    bay.Add(OnWall(x - 2.7f, x + 2.7f, 0.02f, 0.36f, 0.14f, Steel).Repeat(10, {0, 0.36f + 0.005f, 0}));
    // Lies 0.01 in front of the sixth slat, which spans 1.845 to 2.185, and so reads as a painted
    // stripe.
    bay.Add(OnWall(x - 2.7f, x + 2.7f, 1.85f, 2.18f, 0.15f, Amber));
    bay.Add(LightStrip(x - 2.9f, x + 2.9f, 3.8f, 3.88f, Lamplight));

    // Raised by the tube's radius, so that the lowest tyre rests on the floor. The steps of 0.23
    // are a little less than its thickness of 0.24, so stacked tyres touch.
    const Shape tyre = Torus(0.27f, 0.12f).Move({0, 0.12f, 0}).Paint(Rubber);
    bay.Add(Shape(tyre).Repeat(4, {0.01f, 0.23f, 0}).Move({x - 3.7f, 0, WallZ - 0.6f}));
    bay.Add(Shape(tyre).Repeat(2, {0.02f, 0.23f, 0}).Move({x - 4.5f, 0, WallZ - 0.8f}));
    bay.Add(OnWall(x + 3.3f, x + 4.7f, 0.1f, 1.15f, 0.6f, Red));
    return bay.Add(OnWall(x + 3.45f, x + 4.55f, 0.3f, 0.33f, 0.62f, Chrome).Repeat(4, {0, 0.22f, 0}));
}

void StockCounterShelves(SceneObject& room) {
    const Template wares[] = {Goods::HealthKit(), Goods::SupplyCrate(), Goods::BodyArmor(), Goods::VipTrophy(),
                              Goods::Cash(2)};
    int next = 0;
    for (const float height : ShelfHeights) {
        for (const float x : {-2.6f, -1.9f, -1.2f, 1.2f, 1.9f, 2.6f}) {
            // Twelve places are dealt from five wares in turn, and the count runs on from one
            // shelf to the next. The lower shelf ends with the health kit again and the upper one
            // starts with the supply crate, so no column repeats itself.
            wares[next++ % std::size(wares)].AddTo(room).SetLocalPose(
                {{CounterTop.x + x, height, WallZ - 0.25f}, Euler(0, 180, 0), Vec3(0.8f)});
        }
    }
}

/// Racked below the height at which the dummy holds its own, so that that one stands out.
void HangGuns(SceneObject& room) {
    using enum WeaponNameList;
    // Each gun hangs once on either side, at 0.75, 1.05, 1.35 and 1.65 from the middle, which
    // leaves the centre free for the dummy.
    float x = 0.75f;
    for (const WeaponNameList gun : {Ak74, Shotgun, M4A1, SPAS}) {
        for (const float side : {-x, x}) {
            Weapons::Model(gun).AddTo(room).SetLocalPose(
                {{WeaponryStage.x + side, 0.33f, WallZ - 0.2f}, Euler(-90, 90, 0)});
        }
        x += 0.3f;
    }
}

void HangClothes(SceneObject& room) {
    // The names serve both as object names and as keys for the garment, so they have to be ones
    // the wardrobe knows.
    constexpr std::pair<const char*, float> Hung[] = {
        {"Hoodie", -2.85f}, {"BomberJacket", -1.85f}, {"SailorShirt", 1.85f}, {"NightSuit", 2.85f}};
    for (const auto& [name, x] : Hung) {
        room.AddChild(name, {WardrobeStage.x + x, 0.36f, WallZ - 0.4f}, Euler(0, 180, 0))
            .Add<MeshRenderer>(Wardrobe::GarmentNamed(name).Mesh);
    }
}

}

void Furnish(SceneObject& room) {
    // The meshes are built once and shared by later rooms. The goods are not part of them, as they
    // come from models of their own.
    static const MeshPtr floor = Tiles().Build();
    static const MeshPtr fittings = CounterBay().Add(WardrobeBay()).Add(WeaponryBay()).Add(GarageBay()).Build();
    room.AddChild("Floor").Add<MeshRenderer>(floor).CastsShadow = false;
    room.AddChild("Fittings").Add<MeshRenderer>(fittings);
    StockCounterShelves(room);
    HangClothes(room);
    HangGuns(room);
}

void AddTurntable(SceneObject& stage, float radius) {
    // A disc is an eighth of its radius thick, but at most 0.14: a radius of 0.4 gives 0.05, while
    // 2.9 would give 0.36 and is capped.
    const float height = std::min(0.14f, radius / 8);
    Shape disc = Cylinder(radius, height, 48, height / 5).Paint(Chrome.Shaded(0.9f)).Gloss(0.12f);
    // Slightly wider than the disc, so that it shows as a glowing band around the rim.
    disc.Add(Cylinder(radius * 1.012f, height * 0.3f, 48).Move({0, height * 0.35f, 0}).Paint(Amber).Glow());
    disc.Add(Block({radius * 0.1f, 0.004f, radius * 0.025f})
                 .Move({radius * 0.88f, height, 0})
                 .Paint(Slate)
                 .RepeatAround(12));
    // Hung down by its own height, so the upper face lies at the stage's origin and whatever is
    // placed there at height zero stands on it.
    stage.AddChild("Disc", {0, -height, 0}).Add<MeshRenderer>(disc.Build());
}

}
