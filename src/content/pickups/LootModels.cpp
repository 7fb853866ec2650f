/*
 * Models the pick-ups from simple solids: boxes, lathed and extruded outlines, and tubes along a
 * path. Each function starts with a main body, paints it, and adds further parts that carry their
 * own paint. Proportions matter here but absolute size does not, since the pick-up templates scale
 * each model by its longest side. Details on a face are cut deeper than the body they lie on, so
 * that they stand out from it instead of sharing its surface.
 */
#include "content/pickups/LootModels.h"

#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"

namespace Content::LootModels {
namespace {

using namespace Palette;

Shape Bundle() {
    // The depths grow from layer to layer, 0.16, 0.175, 0.19 and 0.2, so each part shows above the
    // one before.
    Shape notes = Box({1, 0.46f, 0.16f}, 0.015f).Paint(Money.Shaded(0.85f));
    notes.Add(Extrude(Outlines::Rectangle({0.88f, 0.34f}, 0.06f), 0.175f).Paint(Lerp(Money, White, 0.35f)));
    notes.Add(Extrude(Outlines::Circle(0.09f, 10), 0.19f).Move({0.29f, 0, 0}).Paint(Money.Shaded(0.65f)).MirrorX());
    return notes.Add(Box({0.2f, 0.48f, 0.2f}, 0.01f).Paint(Cream));
}

Shape Coin() {
    Shape coin = Extrude(Outlines::Circle(0.24f, 16), 0.07f, 0.015f).Paint(Amber);
    return coin.Add(Extrude(Outlines::Star(5, 0.16f, 0.07f), 0.1f).Paint(Spark)).Gloss(0.5f);
}

Shape FlexedArm() {
    const Outline arm = Pen({-0.5f, -0.3f}, 5)
                            .CurveTo({0, -0.52f}, {0.46f, -0.36f})
                            .CurveTo({0.58f, 0}, {0.34f, 0.36f})
                            .LineTo({0.16f, 0.28f})
                            .CurveTo({0.24f, 0.08f}, {0.17f, -0.08f})
                            .CurveTo({-0.02f, 0.24f}, {-0.27f, 0.02f})
                            .CurveTo({-0.38f, 0.1f}, {-0.5f, 0.08f});
    Shape model = Extrude(arm, 0.24f, 0.05f).Smooth().Paint(Amber, Spark);
    // This box and the next turn by the same 22 degrees about their own centres and only then move
    // into place. Moved first, they would swing about the model's origin.
    model.Add(Box({0.34f, 0.26f, 0.28f}, 0.07f).Turn(Vec3{0, 0, 22}).Move({0.15f, 0.44f, 0}).Paint(Spark));
    model.Add(Box({0.27f, 0.09f, 0.28f}, 0.025f).Turn(Vec3{0, 0, 22}).Move({0.28f, 0.25f, 0}).Paint(Red));
    return model.Add(Box({0.14f, 0.46f, 0.3f}, 0.04f).Move({-0.52f, -0.11f, 0}).Paint(Red)).Gloss(0.4f);
}

Shape RopeCoil() {
    constexpr int Turns = 4, Steps = 14;
    std::vector<Vec3> path;
    // The bound is inclusive, so 4 turns of 14 steps give 57 points and the last turn closes.
    // Depth runs from -0.15 to 0.15, and the loose end added below carries on from there at 0.17.
    for (int i = 0; i <= Turns * Steps; ++i) {
        const float turn = static_cast<float>(i) / Steps;
        const Vec2 round = Outlines::OnCircle(360 * turn - 90, 0.36f + 0.03f * std::sin(2.2f * turn));
        path.push_back({round.x * 0.85f, round.y, 0.075f * (turn - Turns / 2.f)});
    }
    path.insert(path.end(), {{0.16f, -0.4f, 0.17f}, {0.27f, -0.52f, 0.15f}, {0.29f, -0.66f, 0.1f}});
    Shape coil = Tube(path, 0.045f, 5).Paint(Amber, Spark);
    return coil.Add(Box({0.2f, 0.17f, 0.42f}, 0.04f).Move({0, 0.36f, 0}).Paint(Red));
}

Shape Grapnel() {
    Shape fluke = Tube({{0, -0.4f, 0}, {0, -0.46f, 0.16f}, {0, -0.38f, 0.32f}, {0, -0.2f, 0.38f}}, 0.045f).Paint(Amber);
    fluke.Add(Rod({0, -0.22f, 0.38f}, {0, 0.02f, 0.35f}, 0.085f, 0, 6).Paint(Chrome));
    // Only the fluke is repeated around the shaft, so the parts that exist once must be added
    // after this.
    Shape hook = fluke.RepeatAround(3);
    hook.Add(Rod({0, -0.44f, 0}, {0, 0.3f, 0}, 0.055f).Paint(Amber, Spark));
    hook.Add(Cylinder(0.08f, 0.22f, 8, 0.02f).Move({0, 0.02f, 0}).Paint(Red));
    return hook.Add(Torus(0.11f, 0.035f, 12, 5).Turn(Vec3{90, 0, 0}).Move({0, 0.41f, 0}).Paint(Spark)).Gloss(0.4f);
}

}

Shape Banknotes() {
    Shape money = Bundle().Turn(Vec3{0, 0, 14}).Move({0, 0.1f, 0.1f});
    money.Add(Bundle().Turn(Vec3{0, 0, -10}).Move({0, -0.08f, -0.1f}));
    return money.Add(Coin().Move({0.4f, 0.42f, 0}));
}

Shape EnergyCell() {
    const Outline bolt{{0.1f, 0.27f},   {-0.15f, -0.04f}, {-0.02f, -0.04f},
                       {-0.1f, -0.27f}, {0.15f, 0.05f},   {0.02f, 0.05f}};
    Shape cell = Cylinder(0.25f, 0.7f, 14).Move({0, -0.35f, 0}).Paint(Blue, Stamina).Glow(0.5f);
    // The two caps span -0.45 to -0.33 and 0.33 to 0.45, overlapping the ends of the cell at 0.35
    // by 0.02. The terminal then starts at 0.45, on top of the upper cap.
    cell.Add(Cylinder(0.275f, 0.12f, 14, 0.03f).Move({0, -0.45f, 0}).Repeat(2, {0, 0.78f, 0}).Paint(Chrome));
    cell.Add(Cylinder(0.1f, 0.08f, 10, 0.02f).Move({0, 0.45f, 0}).Paint(Gold));
    // At 0.54 the bolt is deeper than the cell's diameter of 0.5, so it shows on both sides.
    return cell.Add(Extrude(bolt, 0.54f).Paint(Yellow).Glow());
}

Shape FirstAidCase() {
    const Outline heart = Outlines::Symmetric(Pen({0, 0.11f}, 5)
                                                  .CurveTo({0.06f, 0.27f}, {0.28f, 0.25f}, {0.26f, 0.06f})
                                                  .CurveTo({0.23f, -0.07f}, {0, -0.23f}));
    Shape kit = Box({0.9f, 0.66f, 0.3f}, 0.07f).Paint(White);
    kit.Add(Box({0.93f, 0.69f, 0.07f}, 0.03f).Paint(Health));
    kit.Add(Extrude(heart, 0.35f, 0.015f).Paint(Health));
    // The handle starts and ends at 0.33, the top of the case, which is half its height of 0.66.
    return kit.Add(
        Tube({{-0.18f, 0.33f, 0}, {-0.14f, 0.46f, 0}, {0.14f, 0.46f, 0}, {0.18f, 0.33f, 0}}, 0.035f).Paint(Iron));
}

Shape ArmourVest() {
    const Outline front = Outlines::Symmetric(Pen({0, 0.28f}, 4)
                                                  .CurveTo({0.15f, 0.28f}, {0.16f, 0.5f})
                                                  .LineTo({0.31f, 0.47f})
                                                  .CurveTo({0.29f, 0.12f}, {0.43f, 0.08f})
                                                  .LineTo({0.38f, -0.44f})
                                                  .LineTo({0, -0.5f}));
    const Outline badge = Outlines::Symmetric({{0, 0.2f}, {0.12f, 0.16f}, {0.11f, 0.02f}, {0, -0.08f}});
    Shape vest = Extrude(front, 0.28f, 0.04f).Paint(Navy, Blue);
    // Three pouches at -0.22, 0 and 0.22; being 0.19 wide, they leave gaps of 0.03.
    vest.Add(Box({0.19f, 0.22f, 0.38f}, 0.03f).Move({-0.22f, -0.28f, 0}).Repeat(3, {0.22f, 0, 0}).Paint(Slate));
    return vest.Add(Extrude(badge, 0.32f).Paint(Chrome));
}

Shape Collectible(CollectionPickUpsManager::CollectionTypes set) {
    using enum CollectionPickUpsManager::CollectionTypes;
    // Whatever is neither Biceps nor Rope gets the grapnel, including any type added later.
    return set == Biceps ? FlexedArm() : set == Rope ? RopeCoil() : Grapnel();
}

}
