/*
 * Turns tables of style values into particle systems and stacks them into smoke, fire, dust,
 * splashes, flashes and blasts. Every public function goes through AddParticles, which makes a
 * child object for the layer and decides whether it runs on or bursts once. In effects of several
 * layers the later ones hang below the first, so they inherit its scale and place. The caller gets
 * the first layer and can move the whole effect by its object. Where a layer sets SortBias, it is
 * a multiple of the effect's size, so the layers keep their order at any scale.
 */
#include "content/effects/Particles.h"

#include "content/gallery/Exhibit.h"

namespace Content {
namespace {

using Look = ParticleLook;
using Facing = ParticleFacing;

// The two ends of the heat: WhiteHot opens the colours of sparks, embers and the blast, and Ember
// closes those of sparks and flames.
constexpr Color WhiteHot = Color::Hex(0xFFF8DC);
constexpr Color Ember = Color::Hex(0xD8381A);

/// Full at birth and gone at death, and strong for most of the way.
std::vector<Color> Fading(Color color, float opacity = 1) {
    // An opacity of 0.8, as the glows use, gives 0.8, 0.68, 0.36 and 0. The last entry keeps the
    // hue and drops only the alpha, so the particle does not darken on its way out.
    return {color.WithAlpha(opacity), color.WithAlpha(opacity * 0.85f), color.WithAlpha(opacity * 0.45f),
            color.WithAlpha(0)};
}

/// Smoke comes in softly and pales as it thins.
std::vector<Color> Billowing(Color color, float opacity) {
    // A shift of 16% towards steam, reached in two steps: the fourth colour below has gone half of
    // it, and the last three all of it.
    const Color thin = Lerp(color, Palette::Steam, 0.16f);
    // With an opacity of 0.7 the alphas run 0, 0.7, 0.63, 0.49, 0.315, 0.14, 0. Starting from
    // nothing keeps a new puff from popping into view.
    return {color.WithAlpha(0),
            color.WithAlpha(opacity),
            color.WithAlpha(opacity * 0.9f),
            Lerp(color, thin, 0.5f).WithAlpha(opacity * 0.7f),
            thin.WithAlpha(opacity * 0.45f),
            thin.WithAlpha(opacity * 0.2f),
            thin.WithAlpha(0)};
}

// The rate makes this a continuous stream. At 7 a second and a life of 2 to 2.8 seconds, some 14
// to 20 puffs are in the air at once. Negative gravity keeps them rising while drag takes away
// their first speed.
ParticleStyle SmokeStyle(Color color) {
    return {.Look = Look::Puff,
            .Rate = 7,
            .Lifetime = {2, 2.8f},
            .Speed = {1.2f, 1.8f},
            .Direction = Axis::Up,
            .Cone = 16,
            .Radius = 0.18f,
            .Gravity = -0.07f,
            .Drag = 0.4f,
            .Size = {0.7f, 1},
            .Growth = 2.5f,
            .Spin = {4, 16},
            .Tilt = 30,
            .Colors = Billowing(color, 0.7f)};
}

// There is no rate here, so AddParticles makes it a single burst. Direction is left at its
// default: a caller that needs the sparks to go upwards sets it, as AddBlast does.
ParticleStyle SparkStyle(int count, float cone) {
    return {.Look = Look::Spark,
            .Facing = Facing::Velocity,
            .Additive = 0.35f,
            .Cluster = count,
            .Lifetime = {0.2f, 0.5f},
            .Speed = {3, 8},
            .Cone = cone,
            .Gravity = 1,
            .Drag = 2.5f,
            .Size = {0.05f, 0.08f},
            .Growth = 0.5f,
            .Stretch = 0.06f,
            .Colors = {WhiteHot, Palette::Spark, Palette::Fire, Ember.WithAlpha(0)}};
}

// Has no speed, so the glow stays where it is born. The callers choose its seconds to fit the
// layer it lights up: 0.06 beside a flash, 0.3 beside the stars of a twinkle.
ParticleStyle GlowStyle(Color color, float seconds, float size) {
    return {.Look = Look::Glow,
            .Additive = 0.7f,
            .Lifetime = {seconds},
            .Size = {size},
            .Growth = 1.2f,
            .Colors = Fading(color, 0.8f)};
}

// Lies flat on the ground and spreads by growth alone. Size and cluster are a starting point that
// AddSplash replaces.
ParticleStyle RingStyle(Color color, float seconds, float opacity) {
    return {.Look = Look::Ring,
            .Facing = Facing::Ground,
            .Lifetime = {seconds},
            .Size = {0.5f},
            .Growth = 5.5f,
            .Colors = Fading(color, opacity)};
}

// The colour stays solid over three of the four entries and fades only at the end, since a drop or
// a chip should not turn glassy on its way.
ParticleStyle DropStyle(Color color, int count, float cone) {
    return {.Look = Look::Drop,
            .Facing = Facing::Velocity,
            .Cluster = count,
            .Lifetime = {0.45f, 0.85f},
            .Speed = {2, 5},
            .Direction = Axis::Up,
            .Cone = cone,
            .Radius = 0.15f,
            .Gravity = 1,
            .Size = {0.05f, 0.12f},
            .Growth = 0.6f,
            .Stretch = 0.025f,
            .Colors = {color, color, color, color.WithAlpha(0)}};
}

// Serves as grit in the dust and, with a longer life, as the debris of a blast. The chips tumble
// fast and fall under full gravity.
ParticleStyle ChipStyle(Color color, int count) {
    return {.Look = Look::Chip,
            .Cluster = count,
            .Lifetime = {0.4f, 0.7f},
            .Speed = {2, 4},
            .Direction = Axis::Up,
            .Cone = 55,
            .Radius = 0.15f,
            .Gravity = 1,
            .Size = {0.05f, 0.11f},
            .Spin = {200, 600},
            .Colors = {color, color, color, color.WithAlpha(0)}};
}

/// Lifted a little, so that it does not flicker against the surface it lies on.
void AddRing(SceneObject& parent, const ParticleStyle& style) {
    // The offset is in the parent's scale: under a blast with a radius of 4 the ring lies 0.12
    // above it.
    AddParticles(parent, "Ring", style).Object().SetLocalPosition({0, 0.03f, 0});
}

}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleStyle style, float size) {
    // Worked out before the style is moved into the system, because its values cannot be relied on
    // afterwards.
    const bool continuous = style.Rate > 0;
    // A style with neither rate nor burst would emit nothing, so it gets one burst. SparkStyle(14,
    // cone) thus becomes one burst with a cluster of 14. A burst that the style sets itself is
    // kept.
    if (!continuous && style.Burst == 0) style.Burst = 1;
    SceneObject& object = parent.AddChild(std::move(name));
    // The scale sits on the object and not in the style, so layers added below this object grow
    // with it.
    object.SetLocalScale(Vec3{size});
    auto& system = object.Add<ParticleSystem>(std::move(style));
    system.Looping = continuous;
    // A burst is over at once, so that the next Play is never taken for a repeat.
    if (!continuous) system.Duration = 0;
    return system;
}

ParticleSystem& AddSmoke(SceneObject& parent, float size, Color color) {
    return AddParticles(parent, "Smoke", SmokeStyle(color), size);
}

// The flames are the root of the effect, with core, embers and smoke below them. The layers that
// run on need no restart, since all four styles have a rate.
ParticleSystem& AddFire(SceneObject& parent, float size) {
    ParticleSystem& flames = AddParticles(parent, "Fire",
                                          {.Look = Look::Flame,
                                           .Additive = 0.2f,
                                           .Rate = 30,
                                           .Lifetime = {0.5f, 0.8f},
                                           .Speed = {0.7f, 1.2f},
                                           .Direction = Axis::Up,
                                           .Cone = 10,
                                           .Box = {0.65f, 0.1f, 0.65f},
                                           .Gravity = -0.2f,
                                           .Size = {0.9f, 1.3f},
                                           .Growth = 0.45f,
                                           .Tilt = 12,
                                           .Colors = {Palette::Amber.WithAlpha(0), Palette::Fire, Palette::Fire,
                                                      Ember.WithAlpha(0.8f), Ember.WithAlpha(0)}},
                                          size);
    SceneObject& root = flames.Object();
    // This position is in the parent's space, which the object's own scale does not touch, so the
    // size is multiplied in by hand: a fire of size 2 is lifted by 0.5. A caller that sets the
    // local position of the returned system replaces this lift.
    root.SetLocalPosition({0, 0.25f * size, 0});
    // Smaller, shorter-lived and hotter in colour than the flames around it. Its bias is positive
    // and that of the smoke negative, so the flames are sorted between the two.
    AddParticles(root, "Core",
                 {.Look = Look::Flame,
                  .Additive = 0.5f,
                  .Rate = 18,
                  .Lifetime = {0.35f, 0.5f},
                  .Speed = {0.6f, 1},
                  .Direction = Axis::Up,
                  .Box = {0.4f, 0.1f, 0.4f},
                  .Size = {0.6f, 0.85f},
                  .Growth = 0.6f,
                  .Tilt = 10,
                  .Colors = {WhiteHot.WithAlpha(0), Palette::Spark, Palette::Amber, Palette::Fire.WithAlpha(0)}})
        .SortBias = size;
    // Embers outlive the flames, 0.8 to 1.4 seconds against 0.5 to 0.8, and rise faster, so they
    // are seen above the tips.
    AddParticles(root, "Embers",
                 {.Look = Look::Glow,
                  .Additive = 0.4f,
                  .Rate = 9,
                  .Lifetime = {0.8f, 1.4f},
                  .Speed = {1.2f, 2.2f},
                  .Direction = Axis::Up,
                  .Cone = 28,
                  .Radius = 0.35f,
                  .Size = {0.09f, 0.15f},
                  .Colors = {WhiteHot, Palette::Amber, Palette::Fire.WithAlpha(0)}});
    // The smoke is a child too, so its scale multiplies: 0.75 in a fire of size 2 comes to 1.5.
    ParticleSystem& smoke = AddSmoke(root, 0.75f);
    // Begins above the flames. At size 2 this is 1.4 over their object, which is itself 0.5 up, so
    // 1.9 in all.
    smoke.Object().SetLocalPosition({0, 0.7f, 0});
    // Uses the full size and not the 0.75, because the bias is measured against the flames: size 2
    // gives -4.
    smoke.SortBias = -2 * size;
    return flames;
}

// Denser and shorter-lived than the smoke: 30 a second for 0.6 to 1 second keeps 18 to 30 puffs
// alive, enough to close the gaps behind something that moves. Strong drag stops them close to
// where they were born.
ParticleSystem& AddPuffTrail(SceneObject& parent, float size, Color color) {
    return AddParticles(parent, "Puffs",
                        {.Look = Look::Puff,
                         .Rate = 30,
                         .Lifetime = {0.6f, 1},
                         .Speed = {0.3f, 1},
                         .Direction = Axis::Up,
                         .Cone = 70,
                         .Radius = 0.15f,
                         .Gravity = -0.04f,
                         .Drag = 1.5f,
                         .Size = {0.7f, 1},
                         .Growth = 2.6f,
                         .Spin = {10, 40},
                         .Tilt = 30,
                         .Colors = Fading(color, 0.55f)},
                        size);
}

// The glint marks the point of impact for 0.09 seconds and is gone before the first spark, which
// lives for at least 0.2. It hangs below the sparks, so moving the returned system moves both.
ParticleSystem& AddSparks(SceneObject& parent, float cone) {
    ParticleSystem& sparks = AddParticles(parent, "Sparks", SparkStyle(14, cone));
    AddParticles(sparks.Object(), "Glint",
                 {.Look = Look::Star,
                  .Additive = 0.4f,
                  .Lifetime = {0.09f},
                  .Size = {0.55f, 0.75f},
                  .Colors = {WhiteHot, Palette::Spark, Palette::Fire.WithAlpha(0)}});
    return sparks;
}

// The inner cone keeps the middle free, so the dust runs outwards in a low ring instead of rising
// as a column. High drag then stops it after a short way, and slightly negative gravity lets it
// hang.
ParticleSystem& AddDust(SceneObject& parent, float size, Color color) {
    ParticleSystem& dust = AddParticles(parent, "Dust",
                                        {.Look = Look::Puff,
                                         .Cluster = 12,
                                         .Lifetime = {0.6f, 1.1f},
                                         .Speed = {2, 3.8f},
                                         .Direction = Axis::Up,
                                         .Cone = 88,
                                         .InnerCone = 62,
                                         .Radius = 0.1f,
                                         .Gravity = -0.03f,
                                         .Drag = 4,
                                         .Size = {0.3f, 0.45f},
                                         .Growth = 2.2f,
                                         .Spin = {10, 40},
                                         .Tilt = 30,
                                         .Colors = Fading(color, 0.65f)},
                                        size);
    // A darker shade of the dust's own colour, so that the grit fits any ground that the caller
    // picks a colour for.
    AddParticles(dust.Object(), "Grit", ChipStyle(color.Shaded(0.7f), 7));
    return dust;
}

// The spray is a narrow column that shoots up and falls back, and the drops leave it in a wider
// cone, 38 against 17. Both are single bursts.
ParticleSystem& AddSplash(SceneObject& parent, float size) {
    ParticleSystem& spray = AddParticles(parent, "Splash",
                                         {.Look = Look::Puff,
                                          .Cluster = 22,
                                          .Lifetime = {0.5f, 0.85f},
                                          .Speed = {1.2f, 4.6f},
                                          .Direction = Axis::Up,
                                          .Cone = 17,
                                          .Radius = 0.2f,
                                          .Gravity = 0.9f,
                                          .Size = {0.16f, 0.34f},
                                          .Growth = 1.9f,
                                          .Spin = {20, 80},
                                          .Colors = {Palette::Foam, Palette::Foam.WithAlpha(0.85f),
                                                     Palette::Foam.WithAlpha(0.5f), Palette::Foam.WithAlpha(0)}},
                                         size);
    AddParticles(spray.Object(), "Drops", DropStyle(Palette::Foam, 26, 38));
    ParticleStyle rings = RingStyle(Palette::Foam, 1.2f, 0.8f);
    // Two rings of the same size would cover each other. The range from 0.3 to 0.6 in place of a
    // fixed 0.5 lets them spread as separate ripples.
    rings.Cluster = 2;
    rings.Size = {0.3f, 0.6f};
    AddRing(spray.Object(), rings);
    return spray;
}

ParticleSystem& AddSpatter(SceneObject& parent, Color color) {
    // The cone of 110 is far wider than the splash's 38, so the drops fly out to the sides and not
    // up in a fountain.
    ParticleStyle drops = DropStyle(color, 12, 110);
    // Slower and shorter than the drops of a splash, 1.5 to 4 against 2 to 5, which keeps the
    // spatter close to its source.
    drops.Speed = {1.5f, 4};
    drops.Lifetime = {0.3f, 0.55f};
    ParticleSystem& spatter = AddParticles(parent, "Spatter", drops);
    // Three soft puffs fill the space between the drops. They fade within 0.35 seconds, and strong
    // drag holds them near the middle.
    AddParticles(spatter.Object(), "Mist",
                 {.Look = Look::Puff,
                  .Cluster = 3,
                  .Lifetime = {0.2f, 0.35f},
                  .Speed = {0.5f, 1.2f},
                  .Cone = 180,
                  .Drag = 4,
                  .Size = {0.18f, 0.26f},
                  .Growth = 2.4f,
                  .Colors = Fading(color, 0.75f)});
    return spatter;
}

// Three layers of nearly equal life: a star, a small white heart in it and a wide, dimmer halo
// round it. The halo lasts 0.07 seconds against 0.06, so the light ends on its soft edge.
ParticleSystem& AddFlash(SceneObject& parent, float size, Color color) {
    ParticleSystem& star = AddParticles(parent, "Flash",
                                        {.Look = Look::Star,
                                         .Additive = 0.25f,
                                         .Lifetime = {0.06f},
                                         .Size = {0.9f, 1.15f},
                                         .Growth = 1.25f,
                                         .Colors = Fading(color)},
                                        size);
    // Set on each of the three systems, because it does not pass down to children. If one lacked
    // it, the layers would drift apart when the object moves during the flash.
    star.FollowsObject = true;
    ParticleSystem& heart = AddParticles(star.Object(), "Heart", GlowStyle(Colors::White, 0.06f, 0.6f));
    heart.FollowsObject = true;
    heart.SortBias = size;
    // The given colour is moved 40% towards fire and then darkened, so the halo stays behind the
    // bright star in strength.
    AddParticles(star.Object(), "Halo", GlowStyle(Lerp(color, Palette::Fire, 0.4f).Shaded(0.6f), 0.07f, 1.7f))
        .FollowsObject = true;
    return star;
}

// The stars climb on slightly negative gravity and are slowed by drag. The glow lasts 0.3 seconds
// and is over before the first star goes out at 0.5 or later.
ParticleSystem& AddTwinkle(SceneObject& parent, Color color) {
    ParticleSystem& stars = AddParticles(parent, "Twinkle",
                                         {.Look = Look::Star,
                                          .Additive = 0.35f,
                                          .Cluster = 14,
                                          .Lifetime = {0.5f, 0.95f},
                                          .Speed = {1.2f, 3},
                                          .Direction = Axis::Up,
                                          .Cone = 80,
                                          .Radius = 0.3f,
                                          .Gravity = -0.15f,
                                          .Drag = 3,
                                          .Size = {0.3f, 0.5f},
                                          .Growth = 0.4f,
                                          .Spin = {30, 120},
                                          .Colors = {Colors::White, color, color, color.WithAlpha(0)}});
    // Takes the caller's colour, while the stars themselves start out white and turn to it.
    AddParticles(stars.Object(), "Glow", GlowStyle(color, 0.3f, 1.6f));
    return stars;
}

// The radius becomes the scale of the root object, and the layers below inherit it: with a radius
// of 4, puffs of 0.42 to 0.6 measure 1.68 to 2.4. The other layers can be reached as children of
// the returned system, which is how BuildFireball shortens their lives.
ParticleSystem& AddBlast(SceneObject& parent, float radius) {
    // Modelled for a radius of one metre. Gravity does not grow with the size, so what falls starts slowly.
    ParticleSystem& fireball = AddParticles(parent, "Blast",
                                            {.Look = Look::Puff,
                                             .Additive = 0.1f,
                                             .Cluster = 14,
                                             .Lifetime = {0.45f, 1.25f},
                                             .Speed = {1.6f, 4.4f},
                                             .Direction = Axis::Up,
                                             .Cone = 80,
                                             .Radius = 0.15f,
                                             .Gravity = -0.5f,
                                             .Drag = 6,
                                             .Size = {0.42f, 0.6f},
                                             .Growth = 1.9f,
                                             .Spin = {15, 60},
                                             .Tilt = 40,
                                             .Colors = {WhiteHot, Palette::Amber.Shaded(1.15f), Palette::Fire,
                                                        Lerp(Ember, Palette::Smoke, 0.35f).WithAlpha(0.9f),
                                                        Palette::Smoke.WithAlpha(0.6f), Palette::Smoke.WithAlpha(0)}},
                                            radius);
    SceneObject& root = fireball.Object();
    // The brightest part of the fire. It dies within 0.7 seconds, while the puffs round it last up
    // to 1.25 and turn to smoke colours.
    AddParticles(root, "Core",
                 {.Look = Look::Puff,
                  .Additive = 0.45f,
                  .Cluster = 5,
                  .Lifetime = {0.35f, 0.7f},
                  .Speed = {1, 2.4f},
                  .Direction = Axis::Up,
                  .Cone = 70,
                  .Gravity = -0.5f,
                  .Drag = 6,
                  .Size = {0.35f, 0.45f},
                  .Growth = 1.7f,
                  .Colors = {Colors::White, Palette::Spark, Palette::Amber.WithAlpha(0)}})
        .SortBias = radius;
    // The longest-lived layer, up to 3.5 seconds. Its bias is negative, so the fire is sorted
    // apart from it and is not lost in the smoke: with a radius of 4 the biases are -4 for smoke,
    // 4 for the core and 8 for flash and sparks.
    AddParticles(root, "Smoke",
                 {.Look = Look::Puff,
                  .Cluster = 10,
                  .Lifetime = {2.2f, 3.5f},
                  .Speed = {0.8f, 2.4f},
                  .Direction = Axis::Up,
                  .Cone = 80,
                  .Radius = 0.2f,
                  .Gravity = -0.35f,
                  .Drag = 3,
                  .Size = {0.6f, 0.8f},
                  .Growth = 1.7f,
                  .Spin = {4, 14},
                  .Tilt = 30,
                  .Colors = Billowing(Palette::Smoke, 0.85f)})
        .SortBias = -radius;
    AddParticles(root, "Flash", GlowStyle(Palette::Lamplight, 0.14f, 2.4f)).SortBias = 2 * radius;

    // Starts from the shared spark style and changes what a blast needs. Direction has to be set,
    // as the style leaves it open. The sizes look small because the radius multiplies them: 0.06
    // becomes 0.24 at a radius of 4.
    ParticleStyle sparks = SparkStyle(26, 85);
    sparks.Direction = Axis::Up;
    sparks.Lifetime = {0.5f, 1.1f};
    sparks.Speed = {4, 8};
    sparks.Size = {0.035f, 0.06f};
    AddParticles(root, "Sparks", sparks).SortBias = 2 * radius;

    // The longer life, 0.9 to 1.5 seconds against the style's 0.4 to 0.7, gives the chips time to
    // come down again, since gravity does not grow with the radius.
    ParticleStyle debris = ChipStyle(Palette::Charcoal, 12);
    debris.Lifetime = {0.9f, 1.5f};
    debris.Speed = {2, 3.4f};
    AddParticles(root, "Debris", debris);
    // One ring of 0.4 seconds that is gone before the shortest puff of the fireball dies at 0.45.
    AddRing(root, RingStyle(Palette::Lamplight, 0.4f, 0.6f));
    return fireball;
}

namespace {

// The gallery entries are registered while static objects are initialised, so nothing has to call
// them. They use the public functions with their default sizes and colours, except for the
// spatter, which is given red.
const Exhibit particles("particles", [](Studio& studio) {
    // Lifts effects that do not start from the ground, so that they are not cut by it. The return
    // type has to be written out: without it the lambda would return the object by value instead
    // of a reference to the child.
    const auto aloft = [](SceneObject& root) -> SceneObject& { return root.AddChild("Aloft", {0, 0.9f, 0}); };
    studio.Effect("smoke", [](SceneObject& root) { AddSmoke(root); }, 4, 2.6f);
    studio.Effect("fire", [](SceneObject& root) { AddFire(root); }, 3, 2);
    studio.Effect("puffs", [](SceneObject& root) { AddPuffTrail(root); }, 1.5f, 1);
    // Captures by value to get hold of the lifting helper. The ground effects need no capture.
    studio.Effect("sparks", [=](SceneObject& root) { AddSparks(aloft(root)); }, 0.45f, 1.1f);
    studio.Effect("dust", [](SceneObject& root) { AddDust(root); }, 0.9f, 1.2f);
    studio.Effect("splash", [](SceneObject& root) { AddSplash(root); }, 1, 1.3f);
    studio.Effect("spatter", [=](SceneObject& root) { AddSpatter(aloft(root), Palette::Red); }, 0.45f, 1);
    studio.Effect("flash", [=](SceneObject& root) { AddFlash(aloft(root)); }, 0.1f, 1);
    studio.Effect("twinkle", [=](SceneObject& root) { AddTwinkle(aloft(root)); }, 0.8f, 1.3f);
    studio.Effect("blast", [](SceneObject& root) { AddBlast(root); }, 2.4f, 5);
});

}

}
