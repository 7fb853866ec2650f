#include "content/weapons/models/WeaponModels.h"

#include "content/modelling/Simplified.h"
#include "content/weapons/WeaponTable.h"
#include "content/weapons/models/WeaponShapes.h"
#include "engine/base/Names.h"
#include "engine/render/Texture.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/Portrait.h"
#include "engine/render/sprites/Sprite.h"

#include <map>

namespace Content::Weapons {
namespace {

/// Larger than life, so that a gun reads from behind the hero's shoulder.
constexpr float Exaggeration = 1.15f;

/// Metres from which a weapon in other hands is drawn with a third of its triangles, and casts that shadow always.
/// Well beyond the hero's own, behind whom the camera stands.
constexpr float PlainFrom = 12;
constexpr int PlainShare = 3;

struct Look {
    MeshPtr Mesh;
    MeshPtr Plain;
    Vec3 Tip;
    std::optional<Vec3> Foregrip;
    SpritePtr Picture;
};

Look& LookOf(WeaponNameList name) {
    static std::map<WeaponNameList, Look> looks;
    Look& look = looks[name];
    if (!look.Mesh) {
        const WeaponShape shape = FindMelee(name) ? MeleeShape(name) : GunShape(name);
        const MeshPtr mesh = shape.Body.Build();
        look = {mesh, Simplified(mesh, mesh->TriangleCount() / PlainShare), shape.Tip * Exaggeration, std::nullopt,
                nullptr};
        if (shape.Foregrip) look.Foregrip = *shape.Foregrip * Exaggeration;
    }
    return look;
}

/// With a pale line round it, so that a dark gun shows on a dark panel.
Texture Rimmed(const Texture& picture) {
    constexpr int Width = 2;
    constexpr float Opacity = 0.75f;
    Texture rimmed = picture;
    for (int y = Width; y < picture.Height() - Width; ++y) {
        for (int x = Width; x < picture.Width() - Width; ++x) {
            std::uint8_t nearby = 0;
            for (int dy = -Width; dy <= Width; ++dy) {
                for (int dx = -Width; dx <= Width; ++dx) nearby = std::max(nearby, picture.At(x + dx, y + dy).A);
            }
            const Color own = Unpack(picture.At(x, y));
            rimmed.Set(x, y, Pack(Lerp(Palette::White.WithAlpha(Opacity * nearby / 255), own.WithAlpha(1), own.A)));
        }
    }
    return rimmed;
}

}

Vec3 TipOf(WeaponNameList name) {
    return LookOf(name).Tip;
}

std::optional<Vec3> ForegripOf(WeaponNameList name) {
    return LookOf(name).Foregrip;
}

Template Model(WeaponNameList name) {
    return Template::Shared(EnumName(name) + "Model", [name](SceneObject& root) {
        SceneObject& body = root.AddChild("Body");
        body.SetLocalScale(Vec3{Exaggeration});
        MeshRenderer& model = body.Add<MeshRenderer>(LookOf(name).Mesh);
        model.Levels = {{PlainFrom, LookOf(name).Plain}};
        model.ShadowMesh = LookOf(name).Plain;
        if (name != WeaponNameList::Minigun) return;
        static const MeshPtr barrels = BarrelCluster().Build();
        body.AddChild(BarrelClusterName, BarrelClusterHub).Add<MeshRenderer>(barrels);
    });
}

Template AmmoModel(AmmoTypes type) {
    static std::map<AmmoTypes, MeshPtr> meshes;
    return Template::Shared(EnumName(type) + "AmmoModel", [type](SceneObject& root) {
        MeshPtr& mesh = meshes[type];
        if (!mesh) mesh = AmmoShape(type).Build();
        root.Add<MeshRenderer>(mesh);
    });
}

SpritePtr Picture(WeaponNameList name) {
    SpritePtr& picture = LookOf(name).Picture;
    if (!picture) {
        const float roll = name == WeaponNameList::Fists ? 15 : FindMelee(name) ? 70 : 0;
        const PortraitView view{.Width = 320, .Height = 160, .Yaw = 260, .Pitch = 10, .Roll = roll, .Margin = 0.04f};
        // Painted by the background workers while the world is built; the first draw of the picture waits for it.
        picture = MakeSprite(DrawPortraitLater(Model(name).Prototype(), view, Rimmed), EnumName(name));
    }
    return picture;
}

}
