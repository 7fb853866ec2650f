/*
 * Builds the model of each quest item from boxes, discs, lathed outlines and other small solids.
 * QuestItem picks the model by type: simple items are put together in its switch, the more
 * involved ones in a function of their own. Parts are painted before Together joins them, so each
 * keeps its colour. Details meant to be seen stick out of the body they sit on, toward -z or on
 * both sides, because two faces at the same depth would fight for the same pixels.
 */
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/pickups/LootModels.h"

namespace Content::LootModels {
namespace {

using namespace Palette;

// The second argument of Box is a quarter of the thinnest side and at most 0.03, so thin parts get
// less of it. A side of 0.09 gives 0.0225; a thinnest side of 0.24 is cut to 0.12 and gives 0.03.
Shape Slab(Vec3 size, Color colour, Vec3 place = {}) {
    return Box(size, std::min({size.x, size.y, size.z, 0.12f}) / 4).Move(place).Paint(colour);
}

// Made deeper than the slab it sits in, so that its face shows: the phone's button is 0.11 deep in
// a body of 0.09.
Shape Disc(float radius, float depth, Color colour, Vec3 place = {}) {
    return Extrude(Outlines::Circle(radius, 14), depth).Move(place).Paint(colour);
}

/// Lines of writing, down from `top`.
Shape Lines(int count, float width, float depth, float top) {
    // The count includes the first line, and each next one is 0.11 lower: five lines from 0.34 end
    // at -0.1.
    return Box({width, 0.035f, depth}).Move({0, top, 0}).Repeat(count, {0, -0.11f, 0}).Paint(Slate);
}

Shape Together(std::initializer_list<Shape> parts) {
    Shape whole;
    for (const Shape& part : parts) whole.Add(part);
    return whole;
}

Shape Bottle() {
    // Points are radius and height. The outline starts and ends at radius 0, which closes the
    // bottom and the top.
    const Outline glass{{0, 0}, {0.16f, 0}, {0.17f, 0.05f}, {0.17f, 0.55f}, {0.06f, 0.74f}, {0.06f, 1}, {0, 1}};
    // The label's radius of 0.178 is just over the glass's 0.17, and the cap's 0.07 over the
    // neck's 0.06; smaller ones would vanish inside the bottle.
    return Together({Lathe(glass).Paint(Green).Gloss(0.6f), Cylinder(0.178f, 0.28f).Move({0, 0.16f, 0}).Paint(Cream),
                     Cylinder(0.07f, 0.14f).Move({0, 0.88f, 0}).Paint(Gold)});
}

Shape BeachBall() {
    // Splits the ball into six sectors of 60 degrees, every second one red. A yaw from -15 up to
    // 45 gives 0 and is red, from 45 up to 105 gives 1 and stays white. A yaw of 345 gives 6, even
    // like its twin -15, so there is no seam.
    const auto everyOtherGore = [](Vec3 centre, Vec3) { return FloorToInt((Yaw(centre) + 15) / 60) % 2 == 0; };
    // The tilt comes after the painting, since the sectors are measured around the upright axis.
    return Sphere(0.5f).Paint(White).PaintFaces(Red, everyOtherGore).Turn(Vec3{0, 0, 25});
}

Shape CigarBox() {
    Shape cigar =
        Capsule(0.075f, 0.9f, 8, 2).Paint(Rust).Add(Cylinder(0.082f, 0.09f, 8).Move({0, 0.2f, 0}).Paint(Gold));
    // Three cigars stand at -0.17, 0 and 0.17. The box's top is at 0.125, below the gold bands at
    // 0.32, so the bands stay in sight.
    return cigar.Move({-0.17f, 0.12f, 0})
        .Repeat(3, {0.17f, 0, 0})
        .Add(Slab({0.6f, 0.55f, 0.22f}, Wood, {0, -0.15f, 0}));
}

Shape Rodent() {
    // Holds just the parts off the middle line, at positive x: ear, eye and two paws. MirrorX then
    // supplies the other side, so a part on the middle line belongs in the list below instead.
    Shape side = Sphere(0.1f, 8, 5).Move({0.2f, 0.52f, 0}).Paint(Blossom);
    side.Add(Sphere(0.04f, 6, 4).Move({0.12f, 0.36f, -0.25f}).Paint(Black));
    side.Add(Sphere(0.07f, 6, 4).Move({0.14f, 0, -0.33f}).Repeat(2, {0.05f, -0.45f, 0.1f}).Paint(Blossom));
    return Together({side.MirrorX(), Ellipsoid({0.37f, 0.4f, 0.34f}).Move({0, -0.12f, 0}).Paint(Orange),
                     Ellipsoid({0.26f, 0.28f, 0.2f}).Move({0, -0.15f, -0.18f}).Paint(Cream),
                     Ellipsoid({0.3f, 0.25f, 0.27f}).Move({0, 0.3f, -0.03f}).Paint(Cream, Orange),
                     Sphere(0.04f, 6, 4).Move({0, 0.27f, -0.3f}).Paint(Pink)});
}

Shape Laptop() {
    Shape lid = Together({Slab({1, 0.66f, 0.05f}, Steel), Slab({0.9f, 0.55f, 0.03f}, Stamina, {0, 0, -0.02f}).Glow()});
    // The lid is raised by half its height first, which puts its lower edge at the origin, and
    // then turned. It so leans back around the hinge, where the base ends too; turned first, it
    // would swing around its middle.
    return Together({lid.Move({0, 0.33f, 0}).Turn(Vec3{15, 0, 0}), Slab({1, 0.06f, 0.66f}, Steel, {0, 0, -0.33f}),
                     Slab({0.86f, 0.03f, 0.3f}, Charcoal, {0, 0.03f, -0.25f})});
}

}

Shape QuestItem(QwestPickupType type) {
    using enum QwestPickupType;
    // There is no default case, so a compiler can warn when a new type has no model.
    switch (type) {
        case Phone:
            return Together({Slab({0.5f, 1, 0.09f}, Red),
                             Slab({0.42f, 0.76f, 0.03f}, Stamina, {0, 0.04f, -0.04f}).Glow(),
                             Disc(0.04f, 0.11f, White, {0, -0.42f, 0})});
        case Drug:
            return Together({Cylinder(0.28f, 0.75f, 12, 0.03f).Paint(Orange),
                             Cylinder(0.29f, 0.32f).Move({0, 0.2f, 0}).Paint(Cream),
                             Cylinder(0.32f, 0.18f, 12, 0.03f).Move({0, 0.72f, 0}).Paint(White)});
        case Alcohol: return Bottle();
        case Ball: return BeachBall();
        case Book:
            // The boards reach 0.12 to the front and back, which the spine's depth of 0.24
            // matches. The gold title is 0.26 deep and shows through both covers.
            return Together({Slab({0.72f, 1, 0.04f}, Red, {0, 0, 0.1f}).MirrorZ(),
                             Slab({0.08f, 1, 0.24f}, Red, {-0.35f, 0, 0}), Slab({0.66f, 0.93f, 0.17f}, Cream),
                             Slab({0.4f, 0.16f, 0.26f}, Gold, {0, 0.2f, 0})});
        case CameraItem:
            return Together({Slab({1, 0.6f, 0.3f}, Charcoal), Slab({1.02f, 0.16f, 0.32f}, Chrome, {0, 0.25f, 0}),
                             Disc(0.24f, 0.25f, Steel, {0, -0.04f, -0.25f}),
                             Disc(0.17f, 0.27f, Glass, {0, -0.04f, -0.26f}),
                             Slab({0.14f, 0.1f, 0.14f}, Red, {0.33f, 0.36f, 0})});
        case Case:
            // The ring's centre lies on the top edge, so its lower half is hidden in the case and
            // the rest reads as a handle.
            return Together({Slab({1, 0.7f, 0.24f}, Rust),
                             Slab({0.1f, 0.14f, 0.28f}, Gold, {0.28f, 0.22f, 0}).MirrorX(),
                             Torus(0.16f, 0.035f, 10, 5).Turn(Vec3{90, 0, 0}).Move({0, 0.35f, 0}).Paint(Charcoal)});
        case Cigars: return CigarBox();
        case CrossItem:
            return Together({Slab({0.16f, 1, 0.12f}, Gold), Slab({0.66f, 0.16f, 0.11f}, Gold, {0, 0.18f, 0}),
                             Icosphere(0.1f).Move({0, 0.18f, 0}).Paint(Red)});
        case DocumentsFolder:
            return Together({Slab({1, 0.7f, 0.1f}, Yellow), Slab({0.36f, 0.14f, 0.04f}, Yellow, {-0.3f, 0.38f, 0.03f}),
                             Slab({0.84f, 0.7f, 0.02f}, White, {0, 0.12f, 0}).Turn(Vec3{0, 0, 5}),
                             Slab({0.45f, 0.14f, 0.12f}, Red)});
        case Dynamics:
            return Together({Slab({0.62f, 1, 0.5f}, Wood), Disc(0.25f, 0.54f, Charcoal, {0, -0.17f, 0}),
                             Disc(0.1f, 0.57f, Chrome, {0, -0.17f, 0}), Disc(0.12f, 0.54f, Charcoal, {0, 0.28f, 0})});
        case FlashCard:
            return Together({Slab({0.36f, 0.72f, 0.16f}, Blue), Slab({0.26f, 0.28f, 0.1f}, Chrome, {0, 0.48f, 0}),
                             Slab({0.05f, 0.06f, 0.11f}, Black, {0.06f, 0.52f, 0}).MirrorX(),
                             Disc(0.04f, 0.18f, Money, {0, -0.22f, 0})});
        case Hamster: return Rodent();
        case KeyCard:
            return Together({Slab({1, 0.64f, 0.03f}, White), Slab({1.01f, 0.14f, 0.04f}, Teal, {0, 0.18f, 0}),
                             Slab({0.18f, 0.16f, 0.05f}, Gold, {-0.33f, -0.1f, 0}),
                             Lines(2, 0.4f, 0.04f, -0.05f).Move({0.16f, 0, 0})});
        case Nipple:
            return Together({Ellipsoid({0.42f, 0.07f, 0.3f}).Paint(Pink), Rod({}, {0, 0.25f, 0}, 0.09f).Paint(Sand),
                             Sphere(0.17f).Move({0, 0.33f, 0}).Paint(Sand),
                             Torus(0.2f, 0.04f).Turn(Vec3{90, 0, 0}).Move({0, -0.24f, 0}).Paint(Stamina)});
        case Note_book: return Laptop();
        case Paper:
            return Together({Slab({0.72f, 1, 0.015f}, White), Lines(5, 0.52f, 0.025f, 0.34f),
                             Disc(0.1f, 0.04f, Red, {0.18f, -0.33f, 0})});
    }
    // A value without a case gets a shape with no parts.
    return {};
}

}
