/*
 * Builds the models and pictures of counter goods out of simple solids. A public function asks
 * Model for a template by name; Model runs the matching shape function on the first request and
 * hands out the same mesh afterwards. The shape functions put small parts together into larger
 * ones, so the crate carries a scaled health kit and vest. GemsPicture and VipBadge make sprites,
 * the first from a model and the second drawn flat.
 */
#include "content/catalogue/Goods.h"

#include "content/catalogue/Shelves.h"
#include "content/modelling/Canvas.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/screens/kit/Icons.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace Content::Goods {

namespace {

using namespace Palette;

// The name is the whole key: a second call with the same name returns the first model without
// calling shape. Whatever changes the shape must therefore be part of the name, as the size is in
// CashModel0 and CashModel2. The mesh is built once and captured, so the instances share it.
Template Model(const std::string& name, const std::function<Shape()>& shape) {
    static std::map<std::string, Template> models;
    Template& model = models[name];
    if (!model) model = {name, [mesh = shape().Build()](SceneObject& root) { root.Add<MeshRenderer>(mesh); }};
    return model;
}

Shape RedCross(float size, float depth) {
    return Box({size, size / 3, depth}).Add(Box({size / 3, size, depth})).Paint(Health);
}

Shape Handle(float width, float foot) {
    const float half = width / 2, top = foot + 0.06f;
    return Tube({{-half, foot, 0}, {-half * 0.8f, top, 0}, {half * 0.8f, top, 0}, {half, foot, 0}}, 0.014f)
        .Paint(Charcoal);
}

Shape KitCase() {
    Shape kit = Block({0.5f, 0.36f, 0.18f}, 0.035f).Paint(White).Gloss(0.2f);
    // The strip is 0.008 wider and taller than the case and sits 0.004 lower, so it stands out by
    // 0.004 at the sides, top and bottom.
    kit.Add(Block({0.508f, 0.368f, 0.025f}, 0.01f).Move({0, -0.004f, 0}).Paint(Health));
    kit.Add(RedCross(0.22f, 0.19f).Move({0, 0.18f, 0}));
    kit.Add(Block({0.05f, 0.02f, 0.07f}).Move({0.17f, 0.355f, 0}).Paint(Steel).MirrorX());
    return kit.Add(Handle(0.18f, 0.35f));
}

Shape Vest() {
    const Outline front = Outlines::Symmetric({{0, 0},
                                               {0.2f, 0},
                                               {0.215f, 0.27f},
                                               {0.15f, 0.36f},
                                               {0.16f, 0.52f},
                                               {0.085f, 0.53f},
                                               {0.055f, 0.43f},
                                               {0, 0.41f}});
    // Depths differ from layer to layer: 0.2 for the body, 0.21 for the belt, 0.235 for the chest,
    // 0.245 for the star and 0.26 for the pouches. Equal depths would put faces in one plane,
    // where they flicker.
    Shape vest = Extrude(front, 0.2f, 0.035f).Paint(Navy);
    vest.Add(Box({0.24f, 0.17f, 0.235f}, 0.02f).Move({0, 0.29f, 0}).Paint(Blue));
    vest.Add(Box({0.44f, 0.045f, 0.21f}, 0.01f).Move({0, 0.06f, 0}).Paint(Charcoal));
    vest.Add(Box({0.09f, 0.12f, 0.26f}, 0.015f).Move({-0.11f, 0.11f, 0}).Paint(Slate).Repeat(3, {0.11f, 0, 0}));
    return vest.Add(Extrude(Outlines::Star(5, 0.06f, 0.026f), 0.245f).Move({0, 0.285f, 0}).Paint(Gold).Gloss(0.5f));
}

Shape Crate() {
    Shape crate = Block({0.58f, 0.3f, 0.38f}, 0.02f).Paint(Olive);
    crate.Add(Block({0.05f, 0.31f, 0.4f}, 0.008f).Move({0.21f, 0, 0}).Paint(Charcoal).MirrorX());
    crate.Add(Extrude(Outlines::Star(5, 0.09f, 0.04f), 0.39f).Move({0, 0.145f, 0}).Paint(Amber));
    crate.Add(KitCase().Scale(0.55f).Place({0.13f, 0.3f, 0.07f}, 12));
    return crate.Add(Vest().Scale(0.6f).Place({-0.13f, 0.3f, -0.06f}, -14));
}

Shape Wad() {
    Shape wad = Block({0.3f, 0.055f, 0.14f}, 0.004f).Paint(Money.Shaded(1.25f));
    wad.PaintFaces(Money, [](Vec3, Vec3 normal) { return normal.y > 0.5f; });
    // The band goes on after the painting, or its top would turn the colour of money too.
    return wad.Add(Block({0.06f, 0.058f, 0.145f}).Paint(Cream));
}

Shape Coins(int count) {
    return Cylinder(0.05f, 0.017f, 12, 0.004f).Paint(Gold).Gloss(0.5f).Repeat(count, {0.002f, 0.018f, 0});
}

// Two layers at a time lose one wad. Size 2 starts with 3 rows and 6 layers, giving 3, 3, 2, 2, 1
// and 1, or 12 wads; size 0 gives 2 wads in a single column. Beside them stand size + 1 stacks of
// 3, 5 and 7 coins, on alternating sides.
Shape CashOfSize(int size) {
    Shape cash;
    const int rows = size + 1, layers = 2 + 2 * size;
    RandomSource random(7);
    for (int layer = 0; layer < layers; ++layer) {
        const int inLayer = std::max(rows - layer / 2, 1);
        for (int i = 0; i < inLayer; ++i) {
            const Vec3 place{0, 0.057f * layer, 0.15f * (i - (inLayer - 1) / 2.f)};
            cash.Add(Wad().Place(place, random.Range(-14.f, 14.f)));
        }
    }
    for (int stack = 0; stack <= size; ++stack) {
        cash.Add(Coins(3 + 2 * stack).Move({stack % 2 ? -0.22f : 0.22f, 0, 0.12f - 0.08f * stack}));
    }
    return cash;
}

Shape Gem(float radius) {
    // The profile is for a radius of 1 and is scaled afterwards. Palette::Gems is spelt out
    // because plain Gems would mean the function of this namespace.
    return Lathe({{0, 0}, {1, 1.05f}, {0.62f, 1.45f}, {0, 1.45f}}, 8)
        .Scale(radius)
        .Flat()
        .Paint(Purple, Palette::Gems.Shaded(1.2f))
        .Gloss(0.5f)
        .Glow(0.25f);
}

Shape GemsOfSize(int size) {
    Shape heap = Gem(0.2f + 0.04f * size);
    const int around = size == 0 ? 0 : 2 * size;
    for (int i = 0; i < around; ++i) {
        // The order matters: a stone is tilted about its own tip, moved out by 0.19 and then swung
        // around the centre. Size 2 has 4 small stones, at 25, 115, 205 and 295 degrees.
        heap.Add(Gem(0.11f).Turn(Vec3{0, 0, -25}).Move({0.19f, 0, 0}).Turn(Vec3{0, 25 + 360.f * i / around, 0}));
    }
    return heap;
}

Shape Trophy() {
    Shape cup = Lathe({{0, 0.08f},
                       {0.11f, 0.08f},
                       {0.09f, 0.11f},
                       {0.025f, 0.14f},
                       {0.025f, 0.22f},
                       {0.11f, 0.29f},
                       {0.16f, 0.48f},
                       {0.145f, 0.48f},
                       {0.1f, 0.33f},
                       {0, 0.3f}},
                      16);
    cup.Add(Torus(0.07f, 0.013f).Turn(Vec3{90, 0, 0}).Move({0.185f, 0.38f, 0}).MirrorX());
    cup.Add(Extrude(Outlines::Star(5, 0.1f, 0.045f), 0.03f, 0.008f).Move({0, 0.56f, 0}));
    // Gold covers whatever has been added so far, so the purple base has to come last.
    return cup.Paint(Gold).Gloss(0.45f).Add(Block({0.28f, 0.08f, 0.28f}, 0.012f).Paint(Purple));
}

}

Template HealthKit() {
    return Model("HealthKitModel", KitCase);
}
Template BodyArmor() {
    return Model("BodyArmorModel", Vest);
}
Template SupplyCrate() {
    return Model("SupplyCrateModel", Crate);
}
Template Cash(int size) {
    return Model("CashModel" + std::to_string(size), [=] { return CashOfSize(size); });
}
Template Gems(int size) {
    return Model("GemsModel" + std::to_string(size), [=] { return GemsOfSize(size); });
}
Template VipTrophy() {
    return Model("VipTrophyModel", Trophy);
}

// The margin shrinks as the heap grows: 0.21, 0.14, 0.07 and 0 for sizes 0 to 3, so that a single
// stone does not fill the frame as the heap does.
SpritePtr GemsPicture(int size) {
    return Shelves::PictureOf(Gems(size), {.Pitch = 20, .Margin = 0.21f - 0.07f * size});
}

SpritePtr VipBadge(int level) {
    static std::map<int, SpritePtr> badges;
    SpritePtr& badge = badges[level];
    if (badge) return badge;

    // Level 1 is blue and level 10 red; level 4 lies a third of the way. Without the cast,
    // whole-number division would give 0 for levels 1 to 9.
    const Color ribbon = Lerp(Blue, Red, static_cast<float>(level - 1) / 9).Shaded(1.1f);
    const Figure rosette = Figures::Star({50, 50}, 12, 47, 42);
    Canvas canvas({160, 160}, {100, 100});
    canvas.Fill(rosette.Grown(2), Ink::Linear({50, 0}, Spark, {50, 100}, Amber.Shaded(0.85f)))
        .Fill(Figures::Circle({50, 50}, 37), Ink::Linear({50, 10}, ribbon, {50, 90}, ribbon.Shaded(0.6f)))
        .Fill(Icons::FigureOf(Icon::Crown).Scaled(0.32f, {50, 22}), Gold)
        .Fill(Figures::Lettering(std::to_string(level), {50, 63}, 28, 0.22f), Colors::White);
    return badge = MakeSprite(canvas.Build(), "VIP " + std::to_string(level));
}

}
