/*
 * Builds the shapes of flying rockets and grenades and of the ammunition boxes. Each box shows
 * three upright rounds, made by a small helper or taken from a projectile shape that is stood on
 * end and, for rockets, shrunk.
 */
#include "content/weapons/models/WeaponShapes.h"

namespace Content::Weapons {
namespace {

using namespace Palette;

constexpr float RoundRadius = 0.03f;

// The case takes 65% of the height: at 0.2 it ends at 0.13, and the bullet narrows from there to a
// point at 0.2.
Shape Cartridge(float height, Color tip) {
    const float neck = height * 0.65f;
    return Cylinder(RoundRadius, neck, 8)
        .Paint(Gold)
        .Add(Lathe({{0.025f, neck}, {0.02f, (neck + height) / 2}, {0, height}}, 8).Paint(tip));
}

Shape Shell() {
    return Cylinder(RoundRadius, 0.17f, 8).Paint(Red).Add(Cylinder(RoundRadius + 0.003f, 0.11f, 8).Paint(Gold));
}

Shape Cell(Color charge) {
    Shape cell = Cylinder(RoundRadius, 0.22f, 8).Paint(charge).Glow();
    return cell.Add(Cylinder(RoundRadius + 0.003f, 0.025f, 8).Move({0, 0.21f, 0}).Paint(Chrome));
}

/// Three rounds that stand in an open box.
Shape Boxed(Shape round, Color box) {
    // Spacing follows the round's own width, with 15% for the gap. A cartridge about 0.06 wide
    // gives a pitch of 0.069 and a box about 0.228 long.
    const float pitch = round.Extent().Size().x * 1.15f;
    const Vec3 size{pitch * 3.3f, 0.08f, pitch * 1.4f};
    Shape ammo = Block(size, 0.008f).Paint(box);
    ammo.Add(Block({size.x * 0.55f, 0.03f, size.z + 0.004f}).Move({0, 0.025f, 0}).Paint(White));
    // Subtracting the lowest point sets each round at 0.01 above the floor, even a rocket whose
    // origin is in its middle. Starting one pitch to the left centres the three.
    return ammo.Add(round.Move({-pitch, 0.01f - round.Extent().Min.y, 0}).Repeat(3, {pitch, 0, 0}).Gloss(0.4f));
}

// Undoes the quarter turn that RocketShape and GrenadeShape end with, so the nose points up again.
Shape Upended(Shape flying) {
    return flying.Turn(Vec3{-90, 0, 0});
}

}

// Drawn upright, then laid along +z, the way it flies.
Shape RocketShape(Color warhead) {
    Shape rocket = Lathe({{0, -0.3f}, {0.04f, -0.3f}, {0.04f, 0.02f}, {0, 0.02f}}, 8).Paint(Steel);
    rocket.Add(Lathe({{0, 0}, {0.04f, 0}, {0.07f, 0.07f}, {0.07f, 0.13f}, {0, 0.3f}}, 8).Paint(warhead));
    rocket.Add(Cylinder(0.072f, 0.03f, 8).Move({0, 0.085f, 0}).Paint(Red));
    rocket.Add(Extrude({{0.03f, -0.3f}, {0.095f, -0.33f}, {0.095f, -0.24f}, {0.03f, -0.16f}}, 0.01f)
                   .Paint(Iron)
                   .RepeatAround(4));
    return rocket.Turn(Vec3{90, 0, 0});
}

Shape GrenadeShape(Color band) {
    Shape grenade = Capsule(0.05f, 0.2f, 8, 2).Paint(Olive);
    return grenade.Add(Cylinder(0.052f, 0.04f, 8).Paint(band).Glow(0.6f)).Turn(Vec3{90, 0, 0});
}

// Cartridges differ in height, tip and box colour. With no default, a compiler can warn about an
// ammunition type that lacks a case.
Shape AmmoShape(AmmoTypes type) {
    switch (type) {
        case AmmoTypes::mm9: return Boxed(Cartridge(0.16f, Terracotta), Blue);
        case AmmoTypes::Magnum357: return Boxed(Cartridge(0.2f, Chrome), DarkWood);
        case AmmoTypes::NATO556mm: return Boxed(Cartridge(0.25f, Green), Olive);
        case AmmoTypes::mm762: return Boxed(Cartridge(0.29f, Red), Rust);
        case AmmoTypes::cal12: return Boxed(Shell(), Orange);
        case AmmoTypes::Rocket: return Boxed(Upended(RocketShape(Olive)).Scale(0.6f), Olive);
        case AmmoTypes::HomingRocket: return Boxed(Upended(RocketShape(White)).Scale(0.6f), Navy);
        case AmmoTypes::Grenade: return Boxed(Upended(GrenadeShape(Yellow)), Iron);
        case AmmoTypes::Battery: return Boxed(Cell(IonGreen), Teal);
        case AmmoTypes::HVBattery: return Boxed(Cell(CoilBlue), Navy);
        case AmmoTypes::None: break;
    }
    Fail("That ammunition has no model");
}

}
