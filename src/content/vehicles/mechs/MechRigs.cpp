/*
 * Builds the two mechs as trees of jointed parts and works out how their legs must bend to put the
 * feet where a stance wants them. A rig holds the lengths and part paths of one kind; Standing
 * makes a stance from it, and Solve turns a stance into local rotations. Build makes the parts at
 * sitting height and then applies the solved sitting pose. The paths in the rigs, the names given
 * by the builders and the lengths of the meshes have to agree, because poses reach the parts by
 * path and assume those lengths.
 */
#include "content/vehicles/mechs/MechRigs.h"

#include <functional>
#include <map>

#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/vehicles/VehicleKit.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace Content::MechRigs {
namespace {

// Legs are numbered round the body, so the even and the odd ones make the two tripods that the
// walk steps on. The same number names the part, from "Leg0" to "Leg5", and picks the yaw.
constexpr int SpiderLegs = 6;
/// The spider's legs, from its front right round to its front left. A leg points along (sin, 0, cos) of its yaw.
constexpr float SpiderYaws[SpiderLegs] = {145, 90, 35, -35, -90, -145};
// Hip and foot lie on the same ray from the middle, 1.7 m apart on the flat. With the hips 1.45 m
// up when standing, the leg spans about 2.23 m of its 3.2 m, which leaves room to step.
constexpr float SpiderHipRadius = 0.8f;
constexpr float SpiderFootRadius = 2.5f;
constexpr float BipedHipSpacing = 0.62f;
constexpr float BipedFootSpacing = 0.7f;

// The hips lie at the pelvis's own height, so standing leaves 2.3 - 0.28 = 2.02 m between hip and
// ankle for a leg of 2.5 m, and sitting leaves 0.87 m. Raising StandHeight straightens the knees
// and shortens the reach of a stride.
Rig MakeBiped() {
    Rig rig{.Type = Kind::Biped,
            .Body = "Pelvis",
            .Thigh = 1.3f,
            .Shin = 1.2f,
            .AnkleHeight = 0.28f,
            .StandHeight = 2.3f,
            .SitHeight = 1.15f};
    for (const float side : {1.f, -1.f}) {
        const std::string name = side > 0 ? "L" : "R";
        const std::string thigh = "Pelvis/Thigh" + name;
        // Each part hangs below the one before it, so a path grows down the leg, as in
        // "Pelvis/ThighL/ShinL/FootL", and each rotation is relative to the part above.
        rig.Legs.push_back({.Thigh = thigh,
                            .Shin = thigh + "/Shin" + name,
                            .Foot = thigh + "/Shin" + name + "/Foot" + name,
                            .Hip = {side * BipedHipSpacing, 0, 0}});
    }
    return rig;
}

// AnkleHeight is 0 because the tips of the shins are themselves the feet. An extra joint at the
// root of each leg turns it about the upright axis, which the biped's legs can't do.
Rig MakeSpider() {
    Rig rig{.Type = Kind::Spider,
            .Body = "Body",
            .Thigh = 1.4f,
            .Shin = 1.8f,
            .AnkleHeight = 0,
            .StandHeight = 1.5f,
            .SitHeight = 0.62f};
    for (int i = 0; i < SpiderLegs; ++i) {
        const std::string base = "Body/Leg" + std::to_string(i);
        const float yaw = SpiderYaws[i] * DegToRad;
        rig.Legs.push_back({.Base = base,
                            .Thigh = base + "/Thigh",
                            .Shin = base + "/Thigh/Shin",
                            .Hip = Vec3{std::sin(yaw), 0, std::cos(yaw)} * SpiderHipRadius + Vec3{0, -0.05f, 0},
                            .Yaw = SpiderYaws[i]});
    }
    return rig;
}

/// The knee of a two-bone limb from `hip` to `foot`, bent toward `bendToward`. Out of reach, the limb is straight.
Vec3 Knee(Vec3 hip, Vec3 foot, float thigh, float shin, Vec3 bendToward) {
    // `hip` and `foot` must differ, as the distance between them divides below, and `bendToward`
    // must not lie along the limb, or no side would be left to bend to.
    const Vec3 reach = foot - hip;
    // Stopping just short of full length keeps a trace of bend, so the knee keeps its side. A foot
    // farther off is not reached, but the limb still points at it.
    const float distance = std::min(Length(reach), (thigh + shin) * 0.999f);
    const Vec3 along = Normalized(reach);
    // The law of cosines gives the angle at the hip. For the standing biped it is (1.69 + 4.08 -
    // 1.44) / (2 * 1.3 * 2.02), about 0.82. The clamp serves a foot too near for the two bones to
    // fold to, and keeps the square root below from going negative.
    const float cosine = Clamp((thigh * thigh + distance * distance - shin * shin) / (2 * thigh * distance), -1, 1);
    // Only the part of `bendToward` at right angles to the limb counts, so the thigh keeps its
    // exact length.
    const Vec3 side = Normalized(bendToward - along * Dot(bendToward, along));
    return hip + (along * cosine + side * std::sqrt(1 - cosine * cosine)) * thigh;
}

/// Rotation about x that carries `from` onto `to`, both in the y-z plane.
Quat Pitch(Vec3 from, Vec3 to) {
    // Dropping x first keeps the turn purely about x, even where rounding has left a little
    // sideways offset. Neither vector may lie wholly along x.
    return FromToRotation(Normalized(Vec3{0, from.y, from.z}), Normalized(Vec3{0, to.y, to.z}));
}

}

const Rig& RigOf(Kind kind) {
    // Made at the first call and kept until the program ends, so a caller may hold on to the
    // reference.
    static const Rig biped = MakeBiped(), spider = MakeSpider();
    return kind == Kind::Biped ? biped : spider;
}

Stance Standing(const Rig& rig, float bodyHeight) {
    // The feet come in the order of the rig's legs, which Solve relies on to pair them. They rest
    // at height 0 whatever the body height, so two stances of one rig differ only in how far the
    // legs fold.
    Stance stance{.BodyHeight = bodyHeight};
    for (const Leg& leg : rig.Legs) {
        if (rig.Type == Kind::Biped) {
            stance.Feet.push_back({leg.Hip.x > 0 ? BipedFootSpacing : -BipedFootSpacing, 0, 0});
        } else {
            const float yaw = leg.Yaw * DegToRad;
            stance.Feet.push_back(Vec3{std::sin(yaw), 0, std::cos(yaw)} * SpiderFootRadius);
        }
    }
    return stance;
}

std::vector<PartPose> Solve(const Rig& rig, const Stance& stance) {
    std::vector<PartPose> pose;
    const Vec3 body{0, stance.BodyHeight, 0};
    for (size_t i = 0; i < rig.Legs.size(); ++i) {
        const Leg& leg = rig.Legs[i];
        // The body part only rides up and down and never tilts here, so adding the offset is
        // enough to place the hip.
        const Vec3 hip = body + leg.Hip;
        if (rig.Type == Kind::Biped) {
            // The leg swings in its own upright plane; the knee leads toward the front.
            Vec3 ankle = stance.Feet[i] + Vec3{0, rig.AnkleHeight, 0};
            // The foot's own x is dropped, since the biped's joints bend only about x. Its spacing
            // still matters when turning: the wider the feet stand, the farther a turn sweeps them
            // fore and aft.
            ankle.x = hip.x;
            const Vec3 knee = Knee(hip, ankle, rig.Thigh, rig.Shin, Axis::Back);
            // At rest the thigh hangs straight down, so its rotation is measured from there.
            const Quat thigh = Pitch(Axis::Down, knee - hip);
            // The shin's rest direction is the thigh's, so only the bend between them is keyed.
            // Both turn about x, so the bend found in the body's space also holds in the thigh's.
            const Quat shin = Pitch(knee - hip, ankle - knee);
            pose.push_back({leg.Thigh, thigh});
            pose.push_back({leg.Shin, shin});
            // Undoes both turns above it, which keeps the sole level however the leg is bent.
            pose.push_back({leg.Foot, Inverse(thigh * shin)});
            continue;
        }
        // The spider's leg turns toward its foot, and bends with its knee high.
        const Vec3 flat = WithY(stance.Feet[i] - hip, 0);
        // Measured from +z toward +x, as the rig's yaws are. At rest the foot lies straight out
        // from the hip, so this gives back the leg's own Yaw.
        const float yaw = std::atan2(flat.x, flat.z) * RadToDeg;
        const Quat base = Euler(0, yaw, 0);
        // Seen from the turned base, the foot lies in the y-z plane: at (0, -1.45, 1.7) for a leg
        // at rest under a standing body. That lets the knee be solved with the hip at the origin.
        const Vec3 foot = Inverse(base) * (stance.Feet[i] - hip);
        const Vec3 knee = Knee({}, foot, rig.Thigh, rig.Shin, Axis::Up);
        // The spider's limbs are modelled along +z, so the thigh is measured from forward and not
        // from down.
        const Quat thigh = Pitch(Axis::Forward, knee);
        pose.push_back({leg.Base, base});
        pose.push_back({leg.Thigh, thigh});
        pose.push_back({leg.Shin, Pitch(knee, foot - knee)});
    }
    return pose;
}

namespace {

struct Paint {
    Color Hull, Trim, Joint, Glass, Light;
};

constexpr Paint StriderPaint{Palette::Amber, Palette::Charcoal, Palette::Iron, Palette::DarkGlass, Palette::Lamplight};
constexpr Paint SpiderPaint{Palette::Red, Palette::Charcoal, Palette::Iron, Palette::DarkGlass, Palette::Spark};

/// A part whose mesh is made once for all mechs of its kind and finish. `kind` and `name` together name the part.
SceneObject& Part(SceneObject& parent, std::string name, Vec3 place, Kind kind, const std::function<Shape()>& shape,
                  Finish finish) {
    // `shape` runs only when its key is first met, so whatever it captures must follow from kind,
    // name and finish. The six spider thighs share one mesh under one name, while the biped's guns
    // differ by side and so need the L and R in theirs. The map keeps its meshes until the program
    // ends.
    static std::map<std::string, MeshPtr> meshes;
    const bool burnt = finish == Finish::Burnt;
    MeshPtr& mesh = meshes[(kind == Kind::Biped ? "Strider" : "Harvestman") + name + (burnt ? "Burnt" : "")];
    if (!mesh) {
        Shape made = shape();
        // Burnt out: the glass and the lamps gone dark, the paint under soot and rust.
        if (burnt) made.Gloss(0).Glow(0).PaintPoints(BurntPaint);
        mesh = made.Build();
    }
    // The name is moved away here, so the key has to be put together before this.
    SceneObject& part = parent.AddChild(std::move(name), place);
    part.Add<MeshRenderer>(mesh);
    return part;
}

// The barrel runs from `from` toward -z, with a collar over its last 12 cm that stands 2 cm proud
// of the end. The laser points are placed just beyond that collar.
Shape Barrel(Vec3 from, float length, float radius, Color colour) {
    Shape barrel = Rod(from, from + Vec3{0, 0, -length}, radius, 10).Paint(colour).Gloss(0.4f);
    barrel.Add(Rod(from + Vec3{0, 0, -length + 0.12f}, from + Vec3{0, 0, -length - 0.02f}, radius * 1.5f, 10)
                   .Paint(Palette::Charcoal));
    return barrel;
}

// The biped: a cabin on two long legs, a gun pod on each side and a missile box on the right shoulder.

Shape BipedCabin(const Paint& paint) {
    // The origin is the pelvis, so y = 0 is the line of the hips. The hull reaches from z = -0.8
    // in front to 0.9 behind, and the window, lamps and rails are set against those two faces;
    // move them along if its size changes.
    Shape cabin = Box({1.9f, 1.15f, 1.7f}, 0.12f).Move({0, 0.75f, 0.05f}).Paint(paint.Hull).Gloss(0.3f);
    // A sloping nose with a wide window, and a dark belly.
    cabin.Add(
        Box({1.5f, 0.4f, 0.08f}, 0.03f).Turn({-12, 0, 0}).Move({0, 1.0f, -0.82f}).Paint(paint.Glass).Gloss(0.85f));
    cabin.Add(Box({1.6f, 0.3f, 1.5f}, 0.06f).Move({0, 0.1f, 0.05f}).Paint(paint.Trim));
    cabin.Add(Box({1.2f, 0.08f, 0.05f}).Move({0, 0.62f, -0.92f}).Paint(paint.Light).Glow());
    // Hatch, exhausts and an antenna behind.
    cabin.Add(Box({0.9f, 0.1f, 0.8f}, 0.04f).Move({0, 1.37f, 0.2f}).Paint(paint.Trim));
    cabin.Add(Rod({0.5f, 1.0f, 0.9f}, {0.5f, 1.6f, 1.0f}, 0.09f).Paint(paint.Joint));
    cabin.Add(Rod({-0.5f, 1.0f, 0.9f}, {-0.5f, 1.6f, 1.0f}, 0.09f).Paint(paint.Joint));
    cabin.Add(Rod({-0.7f, 1.35f, 0.6f}, {-0.75f, 2.1f, 0.65f}, 0.02f, 4).Paint(paint.Trim));
    // The back carries the power pack: a grilled engine box between two tail lamps, a step and grab rails up to the
    // hatch.
    cabin.Add(Box({1.2f, 0.66f, 0.28f}, 0.05f).Move({0, 0.62f, 1.0f}).Paint(paint.Trim));
    for (int slat = 0; slat < 4; ++slat) {
        cabin.Add(Box({1.0f, 0.05f, 0.06f}).Move({0, 0.42f + 0.13f * slat, 1.15f}).Paint(paint.Joint));
    }
    for (const float side : {1.f, -1.f}) {
        cabin.Add(Box({0.22f, 0.12f, 0.05f}, 0.02f).Move({side * 0.78f, 1.05f, 0.91f}).Paint(Palette::Red).Glow(0.6f));
        cabin.Add(Rod({side * 0.45f, 1.05f, 0.93f}, {side * 0.45f, 1.3f, 0.93f}, 0.03f, 6).Paint(paint.Joint));
        cabin.Add(Box({0.06f, 0.5f, 0.04f}).Move({side * 0.92f, 0.6f, 0.91f}).Paint(paint.Trim));
    }
    cabin.Add(Box({0.7f, 0.06f, 0.22f}).Move({0, 0.22f, 1.05f}).Paint(paint.Joint));
    // Hip joints.
    cabin.Add(Rod({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.22f, 12).Paint(paint.Joint));
    return cabin;
}

// The origin is the point that the gun swings about while walking. The stub reaches 0.35 m inward,
// from x = 1.25 to 0.9, and so ends inside the cabin, whose side is at 0.95.
Shape BipedGun(const Paint& paint, float side) {
    Shape gun = Box({0.5f, 0.5f, 1.2f}, 0.08f).Move({0, 0, -0.15f}).Paint(paint.Hull);
    gun.Add(Box({0.52f, 0.14f, 1.0f}).Move({0, 0.2f, -0.15f}).Paint(paint.Trim));
    gun.Add(Barrel({0, -0.05f, -0.75f}, 0.6f, 0.09f, paint.Joint));
    gun.Add(Rod({-side * 0.35f, 0, 0}, {0, 0, 0}, 0.16f, 10).Paint(paint.Joint));
    return gun;
}

Shape MissileBox(const Paint& paint) {
    // Local +z is where the missiles leave: toward the mech's front.
    Shape box = Box({0.62f, 0.48f, 0.8f}, 0.05f).Paint(paint.Trim);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Two rows of three, 0.19 m apart across and 0.2 m apart in height. The discs sit at
            // 0.41, just proud of the box's front face at 0.4.
            const Vec3 tube{-0.19f + 0.19f * column, -0.1f + 0.2f * row, 0.41f};
            box.Add(Cylinder(0.065f, 0.02f, 8).Turn({90, 0, 0}).Move(tube).Paint(paint.Light).Glow(0.5f));
        }
    }
    box.Add(Box({0.2f, 0.2f, 0.3f}).Move({0, -0.3f, -0.1f}).Paint(paint.Joint));
    return box;
}

// The origin is the hip and the mesh hangs down by `length`, which comes from the rig. Its lower
// joint therefore falls where the shin is attached.
Shape Thigh(const Paint& paint, float length) {
    Shape thigh = Box({0.38f, length, 0.5f}, 0.07f).Move({0, -length / 2, 0}).Paint(paint.Hull);
    thigh.Add(Box({0.42f, length * 0.5f, 0.2f}).Move({0, -length * 0.45f, 0.22f}).Paint(paint.Trim));
    thigh.Add(Rod({-0.26f, -length, 0}, {0.26f, -length, 0}, 0.17f, 10).Paint(paint.Joint));
    return thigh;
}

// Hangs from the knee in the same way, with the armour in front (-z) and the ram behind.
Shape Shin(const Paint& paint, float length) {
    Shape shin = Box({0.32f, length, 0.42f}, 0.06f).Move({0, -length / 2, 0}).Paint(paint.Trim);
    shin.Add(Box({0.36f, length * 0.55f, 0.12f}, 0.03f).Move({0, -length * 0.4f, -0.23f}).Paint(paint.Hull));
    shin.Add(Rod({0, -length * 0.2f, 0.22f}, {0, -length * 0.8f, 0.22f}, 0.06f).Paint(paint.Joint));
    return shin;
}

// The origin is the ankle. The lower box is centred 0.35 of the height above -height and is 0.7 of
// it tall, so the sole lies exactly at -height, on the ground once Solve has put the ankle at
// AnkleHeight.
Shape Foot(const Paint& paint, float height) {
    Shape foot = Box({0.6f, height * 0.7f, 1.05f}, 0.05f).Move({0, -height + height * 0.35f, -0.12f}).Paint(paint.Trim);
    foot.Add(
        Wedge({0.56f, height * 0.6f, 0.35f}).Turn({0, 180, 0}).Move({0, -height * 0.3f, -0.45f}).Paint(paint.Hull));
    foot.Add(Sphere(0.14f, 10, 6).Paint(paint.Joint));
    return foot;
}

Mounts BuildBiped(SceneObject& root, Finish finish) {
    const Rig& rig = RigOf(Kind::Biped);
    const Paint& paint = StriderPaint;
    SceneObject& pelvis = Part(
        root, "Pelvis", {0, rig.SitHeight, 0}, Kind::Biped, [&] { return BipedCabin(paint); }, finish);
    Mounts mounts;
    for (const float side : {1.f, -1.f}) {
        const std::string name = side > 0 ? "L" : "R";
        // The shooting clip keys the guns' positions and returns them to this same place, so the
        // numbers here and there must change together or the guns will jump.
        SceneObject& gun = Part(
            pelvis, "Gun" + name, {side * 1.25f, 0.7f, -0.05f}, Kind::Biped, [&] { return BipedGun(paint, side); },
            finish);
        // The barrel ends at -0.75 - 0.6 = -1.35 and its collar at -1.37, so the point sits 1 cm
        // clear. The half turn makes its +z face the way the gun shoots.
        SceneObject& muzzle = gun.AddChild("LaserPoint" + name, {0, -0.05f, -1.38f}, Euler(0, 180, 0));
        (side > 0 ? mounts.Laser1 : mounts.Laser2) = muzzle;

        SceneObject& thigh = Part(
            pelvis, "Thigh" + name, {side * BipedHipSpacing, 0, 0}, Kind::Biped,
            [&] { return Thigh(paint, rig.Thigh); }, finish);
        SceneObject& shin = Part(
            thigh, "Shin" + name, {0, -rig.Thigh, 0}, Kind::Biped, [&] { return Shin(paint, rig.Shin); }, finish);
        Part(
            shin, "Foot" + name, {0, -rig.Shin, 0}, Kind::Biped, [&] { return Foot(paint, rig.AnkleHeight); }, finish);
    }
    SceneObject& pod = Part(
        pelvis, "MissileBox", {-0.62f, 1.62f, -0.1f}, Kind::Biped, [&] { return MissileBox(paint); }, finish);
    // The box is modelled facing +z, so it is turned to the front as a whole. Its launch point
    // needs no turn of its own: 0.5 ahead in the box's space is toward the mech's front.
    pod.SetLocalRotation(Euler(0, 180, 0));
    mounts.LauncherMuzzle = pod.AddChild("LauncherPoint", {0, 0, 0.5f});
    mounts.Cockpit = pelvis.AddChild("Cockpit", {0, 0.35f, -0.1f}, Euler(0, 180, 0));
    return mounts;
}

// The spider: a low armoured body on six legs, and a turret that turns with the view.

Shape SpiderBody(const Paint& paint) {
    // Eight corners on an ellipse. Starting at 22.5 degrees puts a flat side and not a corner to
    // the front, about 1.25 m from the middle.
    Outline plan;
    for (int i = 0; i < 8; ++i) {
        const float angle = (22.5f + 45.f * i) * DegToRad;
        plan.push_back(Vec2{std::sin(angle) * 1.15f, std::cos(angle) * 1.35f});
    }
    Shape body = ExtrudeUp(plan, 0.5f, 0.08f).Move({0, -0.3f, 0}).Paint(paint.Hull).Gloss(0.3f);
    body.Add(ExtrudeUp(plan, 0.2f).Scale({0.85f, 1, 0.85f}).Move({0, -0.5f, 0}).Paint(paint.Trim));
    body.Add(Cylinder(0.55f, 0.2f, 16).Move({0, 0.2f, 0}).Paint(paint.Joint));
    // Armour plates over the rear and two lights at the front.
    body.Add(Box({1.2f, 0.18f, 0.7f}, 0.05f).Turn({12, 0, 0}).Move({0, 0.22f, 0.95f}).Paint(paint.Trim));
    for (const float side : {-1.f, 1.f})
        body.Add(Box({0.22f, 0.1f, 0.06f}).Move({side * 0.45f, 0, -1.33f}).Paint(paint.Light).Glow());
    return body;
}

// Both guns are part of this one mesh and cannot move on their own; only the turret as a whole
// turns.
Shape SpiderTurret(const Paint& paint) {
    Shape turret = Dome(0.75f, 16, 5).Scale({1, 0.8f, 1.15f}).Paint(paint.Hull).Gloss(0.3f);
    turret.Add(
        Box({0.9f, 0.28f, 0.08f}, 0.03f).Turn({-25, 0, 0}).Move({0, 0.35f, -0.74f}).Paint(paint.Glass).Gloss(0.85f));
    turret.Add(Cylinder(0.8f, 0.12f, 16).Move({0, -0.06f, 0}).Paint(paint.Trim));
    for (const float side : {-1.f, 1.f}) {
        turret.Add(Box({0.26f, 0.26f, 0.7f}, 0.04f).Move({side * 0.72f, 0.18f, -0.2f}).Paint(paint.Trim));
        turret.Add(Barrel({side * 0.72f, 0.18f, -0.55f}, 0.7f, 0.07f, paint.Joint));
    }
    return turret;
}

// Lies along +z from the hip, as Solve expects of the spider's limbs, and not downward like the
// biped's.
Shape SpiderThigh(const Paint& paint, float length) {
    Shape thigh = Box({0.26f, 0.3f, length}, 0.05f).Move({0, 0, length / 2}).Paint(paint.Hull);
    thigh.Add(Sphere(0.2f, 10, 6).Paint(paint.Joint));
    thigh.Add(Rod({0, 0.2f, length * 0.15f}, {0, 0.2f, length * 0.85f}, 0.05f).Paint(paint.Joint));
    return thigh;
}

// Continues along +z from the knee, so with no rotation it would lie in line with the thigh.
Shape SpiderShin(const Paint& paint, float length) {
    Shape shin = Rod({0, 0, 0}, {0, 0, length * 0.92f}, 0.13f, 0.06f, 8).Paint(paint.Trim);
    shin.Add(Sphere(0.16f, 10, 6).Paint(paint.Joint));
    shin.Add(Cone(0.07f, 0.0f, 0.2f, 8).Turn({90, 0, 0}).Move({0, 0, length * 0.9f}).Paint(paint.Joint));
    return shin;
}

Mounts BuildSpider(SceneObject& root, Finish finish) {
    const Rig& rig = RigOf(Kind::Spider);
    const Paint& paint = SpiderPaint;
    SceneObject& body = Part(
        root, "Body", {0, rig.SitHeight, 0}, Kind::Spider, [&] { return SpiderBody(paint); }, finish);
    for (size_t i = 0; i < rig.Legs.size(); ++i) {
        const Leg& leg = rig.Legs[i];
        // A bare joint without a mesh. Its place and yaw come from the rig, so the hips that Solve
        // works from are the ones built here.
        SceneObject& base = body.AddChild("Leg" + std::to_string(i), leg.Hip, Euler(0, leg.Yaw, 0));
        SceneObject& thigh = Part(
            base, "Thigh", {}, Kind::Spider, [&] { return SpiderThigh(paint, rig.Thigh); }, finish);
        Part(
            thigh, "Shin", {0, 0, rig.Thigh}, Kind::Spider, [&] { return SpiderShin(paint, rig.Shin); }, finish);
    }
    Mounts mounts;
    SceneObject& turret = Part(
        body, "Turret", {0, 0.32f, 0}, Kind::Spider, [&] { return SpiderTurret(paint); }, finish);
    mounts.Rotated = turret;
    // The muzzles, the rack and the cockpit hang from the turret, so they turn with it. The
    // barrels' collars end at -0.55 - 0.7 - 0.02 = -1.27, and these points lie 1 cm beyond.
    mounts.Laser1 = turret.AddChild("LaserPointL", {0.72f, 0.18f, -1.28f}, Euler(0, 180, 0));
    mounts.Laser2 = turret.AddChild("LaserPointR", {-0.72f, 0.18f, -1.28f}, Euler(0, 180, 0));
    // The scale is applied to the mesh and not to the object, so children of the rack are still
    // placed in full metres. The front face comes to 0.32, and the launch point at 0.42 clears it
    // by 10 cm.
    SceneObject& rack = Part(
        turret, "MissileBox", {0, 0.78f, 0.1f}, Kind::Spider, [&] { return MissileBox(paint).Scale(0.8f); }, finish);
    rack.SetLocalRotation(Euler(0, 180, 0));
    mounts.LauncherMuzzle = rack.AddChild("LauncherPoint", {0, 0, 0.42f});
    mounts.Cockpit = turret.AddChild("Cockpit", {0, 0.1f, 0}, Euler(0, 180, 0));
    return mounts;
}

void ApplyPose(SceneObject& root, const std::vector<PartPose>& pose) {
    // Every path in the pose must exist under `root`, as the result of Find is used unchecked.
    // Only rotations are set; places and the body's height stay as built.
    for (const PartPose& part : pose) root.Find(part.Path)->SetLocalRotation(part.Rotation);
}

}

Mounts Build(SceneObject& root, Kind kind, Finish finish) {
    const Mounts mounts = kind == Kind::Biped ? BuildBiped(root, finish) : BuildSpider(root, finish);
    const Rig& rig = RigOf(kind);
    // The parts are first made with the legs unbent. The body already rides at SitHeight, so the
    // pose has to be solved for that same height, or the feet would miss the ground.
    ApplyPose(root, Solve(rig, Standing(rig, rig.SitHeight)));
    return mounts;
}

}
