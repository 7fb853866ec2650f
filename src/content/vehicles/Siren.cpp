/*
 * Fits a vehicle with a police siren: a red and a blue beacon, a map mark in each colour, and a
 * looping siren speaker. Everything is built as children of the vehicle's root and handed to one
 * PoliceSiren component there. The beacons and marks start inactive, so nothing is lit or marked
 * until they are switched on.
 */
#include "content/modelling/Canvas.h"
#include "content/modelling/Solids.h"
#include "content/screens/Screens.h"
#include "content/vehicles/VehicleKit.h"
#include "content/vehicles/VehicleSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/PointLight.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/vehicles/car/PoliceSiren.h"

namespace Content {
namespace {

constexpr float GlareWidth = 2.2f;

// Alpha falls with the square of the distance left to the rim: 1 at the centre, 0.25 halfway out,
// 0 from a radius of 1 on. The canvas is 2 units wide, so that rim just touches its edges.
SpritePtr PaintGlare() {
    constexpr int Pixels = 64;
    Canvas canvas({Pixels, Pixels}, {2, 2});
    canvas.Fill(Ink([](Vec2 point) { return Colors::White.WithAlpha(Square(Clamp01(1 - Distance(point, Vec2(1))))); }));
    // Pixels per unit: 64 / 2.2 is about 29, which makes the sprite 2.2 units wide in the world.
    return MakeSprite(canvas.Build(), "Glare", Vec4{0}, Pixels / GlareWidth);
}

SceneObject& AddBeacon(SceneObject& root, std::string name, Vec3 place, Vec3 size, Color colour) {
    // The lamp mesh and the halo are made once and shared by the beacons of every vehicle; size
    // and colour are set per beacon.
    static const MeshPtr lamp = Box(Vec3{1}, 0.15f).Glow().Build();
    static const SpritePtr halo = PaintGlare();
    SceneObject& beacon = root.AddChild(std::move(name), place);
    SceneObject& lens = beacon.AddChild("Lens");
    // The mesh is a unit box, so its scale is its size. The extra 0.03 keeps the lens's faces just
    // outside a lamp box of the given size.
    lens.SetLocalScale(size + 0.03f);
    lens.Add<MeshRenderer>(lamp, Lerp(colour, Colors::White, 0.45f));

    SpriteRenderer& glare = beacon.Add<SpriteRenderer>(halo);
    glare.FacesCamera = true;
    glare.Tint = colour;
    PointLight& light = beacon.AddChild("Light", {0, 0.5f, 0}).Add<PointLight>();
    light.Tint = colour;
    light.Intensity = 0.6f;
    beacon.SetActive(false);
    return beacon;
}

}

void AddSiren(SceneObject& root, const Bounds& lamp) {
    constexpr Color Red{1, 0.1f, 0.08f}, Blue{0.1f, 0.35f, 1};
    const auto addMark = [&](std::string name, Color colour) -> SceneObject& {
        SceneObject& mark = root.AddChild(std::move(name));
        AddMapMark(mark, Icon::Car, colour, false);
        mark.SetActive(false);
        return mark;
    };
    PoliceSiren& siren = root.Add<PoliceSiren>();
    siren.RedLight = AddBeacon(root, "RedLight", lamp.Center(), lamp.Size(), Red);
    // Negating x mirrors the lamp across the vehicle's middle: a red lamp centred at x = 0.4 puts
    // the blue one at -0.4.
    siren.BlueLight = AddBeacon(root, "BlueLight", lamp.Center() * Vec3{-1, 1, 1}, lamp.Size(), Blue);
    siren.RedMark = addMark("RedMark", Red);
    siren.BlueMark = addMark("BlueMark", Blue);
    siren.SirenAudioSource = AddVehicleSpeaker(root, "Siren", 0.8f, 140);
    siren.SirenSound = VehicleSounds::Siren();
}

}
