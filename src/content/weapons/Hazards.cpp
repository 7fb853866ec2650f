/*
 * Builds three dangers and sets one of each in the alleys of the docks. A single table of names
 * and build functions feeds both the scene and the gallery, so a new row appears in both. The fire
 * takes its damage from the projectiles' fire area; the transformer and the ram share MakeHarmful,
 * which gives them a solid box and damage for the player and for others. Each mesh is built on
 * first use and then shared. The builders expect a root that is already placed and turned.
 */
#include "content/city/CityPlaces.h"
#include "content/effects/Particles.h"
#include "content/gallery/Exhibit.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/scenes/Layers.h"
#include "content/weapons/CombatScene.h"
#include "content/weapons/Projectiles.h"
#include "engine/physics/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/combat/areas/DamageCollider.h"

namespace Content {
namespace {

/// A bar along x, in warning stripes.
Shape StripedBar(Vec3 size) {
    constexpr int Pairs = 4;
    // A bar 3 long gets 8 stripes of 0.375, laid as 4 pairs at a pitch of 0.75.
    const Vec3 stripe{size.x / (2 * Pairs), size.y, size.z};
    Shape pair = Block(stripe).Paint(Palette::Yellow).Add(Block(stripe).Move({stripe.x, 0, 0}).Paint(Palette::Black));
    // Puts the first stripe's centre half a stripe inside the left end, which centres the bar on x
    // = 0: for a length of 3, (0.375 - 3) / 2 = -1.3125.
    return pair.Repeat(Pairs, {2 * stripe.x, 0, 0}).Move({(stripe.x - size.x) / 2, 0, 0});
}

void MakeHarmful(DamageCollider& hazard, Vec3 size, float toPlayer, float toOthers) {
    // Raised by half its height, so that the box stands on the object's origin as the models do.
    hazard.MainCollider = hazard.Object().Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    hazard.Immortal = true;
    hazard.HitEffect = HitEffectType::Sparks;
    hazard.m_PlayerDamage = toPlayer;
    hazard.m_OtherDamage = toOthers;
}

void BuildFuelFire(SceneObject& root) {
    static const MeshPtr spill = [] {
        Shape drum = Cylinder(0.3f, 0.9f, 10, 0.02f).Paint(Palette::Rust);
        drum.Add(Torus(0.3f, 0.02f, 10, 4).Move({0, 0.3f, 0}).Paint(Palette::Charcoal).Repeat(2, {0, 0.3f, 0}));
        // The drum is laid on its side and lifted by its radius of 0.3, so that it rests on the
        // ground.
        drum.Turn(Vec3{0, 25, 90}).Move({0.6f, 0.3f, 0});
        return drum
            .Add(Floor(Outlines::Rounded(Outlines::Star(7, 1.9f, 1.4f), 0.4f))
                     .Move({0, 0.02f, 0})
                     .Paint(Palette::Black)
                     .Gloss(0.4f))
            .Build();
    }();
    root.Add<MeshRenderer>(spill);
    // Equal radii give a growth of 0, and a duration of 0 makes the fire burn for ever.
    Projectiles::BuildFireArea(root, 1.5f, 1.5f, 0);
}

void BuildLiveTransformer(SceneObject& root) {
    constexpr Vec3 Size{1.8f, 1.7f, 1.2f};
    static const MeshPtr cabinet = [&] {
        Shape box = Block(Size, 0.05f).Paint(Palette::Slate).Add(StripedBar({Size.x + 0.1f, 0.3f, Size.z + 0.1f}));
        // Cooling fins at x = -0.75, -0.6, -0.45 and -0.3, which leaves the right half of the
        // front free for the lightning sign.
        box.Add(
            Block({0.05f, 1, Size.z + 0.16f}).Move({-0.75f, 0.45f, 0}).Paint(Palette::Steel).Repeat(4, {0.15f, 0, 0}));
        // Deeper than the cabinet by 0.02, so the sign stands out by 0.01 at the front and at the
        // back.
        box.Add(Extrude({{0.5f, 1.5f}, {0.2f, 0.95f}, {0.4f, 0.95f}, {0.3f, 0.5f}, {0.68f, 1.1f}, {0.47f, 1.1f}},
                        Size.z + 0.02f)
                    .Paint(Palette::Yellow)
                    .Glow(0.5f));
        const Shape insulator = Cone(0.14f, 0.06f, 0.1f, 8).Paint(Palette::White).Repeat(4, {0, 0.1f, 0});
        // Works on a copy, as the insulator is const. The three stand at x = -0.55, 0 and 0.55.
        return box.Add(Shape(insulator).Move({-0.55f, Size.y, 0}).Repeat(3, {0.55f, 0, 0})).Build();
    }();
    root.SetLayer(Layer::Default);
    root.Add<MeshRenderer>(cabinet);
    MakeHarmful(root.Add<DamageCollider>(), Size, 0.4f, 2);

    // Four insulator discs of 0.1 make 0.4, so the sparks start level with the tops of the
    // insulators.
    ParticleSystem& arcs = AddSparks(root.AddChild("Arcs", {0, Size.y + 0.4f, 0}));
    arcs.Looping = arcs.PlayOnActivation = true;
    arcs.Duration = 0.7f;
}

void BuildSpikeRam(SceneObject& root) {
    constexpr Vec3 Size{3, 1.8f, 0.7f};
    constexpr float Travel = 4.5f;
    // The rails run 0.6 past both ends of the ram's travel, from z = -0.6 to z = 5.1. They belong
    // to the root and stay still while the slider moves.
    static const MeshPtr rails =
        BoxBetween({1.1f, 0, -0.6f}, {1.25f, 0.04f, Travel + 0.6f}).Paint(Palette::Steel).MirrorX().Build();
    static const MeshPtr ram = [&] {
        Shape slab = Block({Size.x, Size.y - 0.3f, Size.z}, 0.05f).Paint(Palette::Iron);
        slab.Add(StripedBar({Size.x, 0.3f, Size.z}).Move({0, Size.y - 0.3f, 0}));
        // Repeated into 6 columns from x = -1.2 to 1.2 and 3 rows at heights 0.3, 0.75 and 1.2,
        // all pointing forward from the slab's face.
        Shape spike =
            Cone(0.11f, 0, 0.35f, 6).Turn(Vec3{90, 0, 0}).Move({-1.2f, 0.3f, Size.z / 2}).Paint(Palette::Chrome);
        return slab.Add(spike.Repeat(6, {0.48f, 0, 0}).Repeat(3, {0, 0.45f, 0}).Gloss(0.4f)).Build();
    }();
    root.Add<MeshRenderer>(rails);

    SceneObject& slider = root.AddChild("Ram");
    slider.SetLayer(Layer::BigDynamic);
    slider.Add<MeshRenderer>(ram);
    // Kinematic, so that collisions and gravity do not push the ram off its rails.
    slider.Add<RigidBody>(800.f).SetKinematic(true);
    auto& trap = slider.Add<DeadPlane>();
    MakeHarmful(trap, Size, 0.6f, 25);
    // Taken from the root's direction at this moment, so turning the root later would leave the
    // ram sliding the old way.
    trap.m_ActivateOffset = root.Forward() * Travel;
    trap.ActivateSpeed = Curve::Linear({{0, 3}, {0.3f, 9}, {1, 7}});
    // The way back runs at roughly a fifth of the speed of the strike.
    trap.DeactivateSpeed = Curve::Linear({{0, 0.6f}, {0.3f, 2}, {1, 1.5f}});
}

struct Hazard {
    const char* Name;
    void (*Build)(SceneObject&);
};

constexpr Hazard Hazards[] = {
    {"FuelFire", BuildFuelFire}, {"LiveTransformer", BuildLiveTransformer}, {"SpikeRam", BuildSpikeRam}};

std::vector<Spot> Places() {
    // Asks for as many places as there are hazards; they are paired by index in AddHazards.
    std::vector<Spot> places = City::Spread(City::Spots(SpotKind::Alley, District::Docks), std::size(Hazards));
    // Along the alley, to leave the spot itself free for whatever is hidden there.
    for (Spot& place : places) place.Position = place.Offset({0, 0, 4});
    return places;
}

const Exhibit hazards("hazards", [](Studio& studio) {
    for (const Hazard& hazard : Hazards) studio.Effect(hazard.Name, hazard.Build, 2, 2.5f);
});

}

void AddHazards(Scene& scene) {
    const std::vector<Spot> places = Places();
    for (std::size_t i = 0; i < std::size(Hazards); ++i) {
        // The object gets its place and rotation before Build runs, which the ram's offset relies
        // on. at() throws if there are fewer places than hazards.
        Hazards[i].Build(scene.Add(Hazards[i].Name, places.at(i).Position, places.at(i).Rotation()));
    }
}

}
