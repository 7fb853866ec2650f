/*
 * Builds a figure of skeleton and skin, and connects a dressable one to a StuffHelper.
 * BuildHumanoid makes either a single fixed skin with simpler forms for the distance, or one skin
 * per body slot plus named places for accessories. FitStuffHelper finds those pieces and places
 * again by name, so it needs a body that was not built with Dress::Fixed.
 */
#include "content/characters/Humanoid.h"

#include "content/characters/Placeholders.h"
#include "content/characters/body/BodyParts.h"
#include "content/modelling/Simplified.h"
#include "engine/render/meshes/SkinBundle.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/characters/player/StuffHelper.h"

namespace Content {
namespace {

/// In the order of `BodySlots`.
constexpr std::array SlotFields{
    &SlotRenderer::HeadRenderer,         &SlotRenderer::FaceRenderer,         &SlotRenderer::BodyRenderer,
    &SlotRenderer::ArmsRenderer,         &SlotRenderer::ForearmsRenderer,     &SlotRenderer::HandsRenderer,
    &SlotRenderer::ThighsRenderer,       &SlotRenderer::ShinsRenderer,        &SlotRenderer::FootsRenderer,
    &SlotRenderer::ExternalBodyRenderer, &SlotRenderer::ExternalFootsRenderer};

// The renderer gets the whole skeleton in its own order, even for a piece that covers one slot.
SkinnedMeshRenderer& AddSkin(const Humanoid& body, std::string name, MeshPtr mesh) {
    auto& renderer = body.Model->AddChild(std::move(name)).Add<SkinnedMeshRenderer>(std::move(mesh));
    renderer.Bones.assign(body.Bones.Bones.begin(), body.Bones.Bones.end());
    renderer.RootBone = body.Bones[Bone::Hips];
    return renderer;
}

void AddDistantForms(MeshRenderer& skin) {
    constexpr float Speck = 45;     ///< Metres. From there on the figure is a few pixels.
    constexpr float Shadowed = 30;  ///< Metres. Farther off, a shadow is a smudge at the feet that nobody misses.
    const MeshPtr lean = Simplified(skin.Mesh, 1000), plain = Simplified(skin.Mesh, 480),
                  speck = Simplified(skin.Mesh, 190);
    // The full mesh serves up to 12 m, then lean to 18 m, plain to 45 m and speck beyond, until
    // drawing ends at 130 m. The shadow is cast by plain even close up, and ends at 30 m.
    skin.Levels = {{12, lean}, {18, plain}, {Speck, speck}};
    skin.ShadowMesh = plain;
    skin.ShadowDistance = Shadowed;
    skin.DrawDistance = 130;
}

SceneObject& AddGrip(SceneObject& hand) {
    return hand.AddChild("Grip", GripInHand().Position, GripInHand().Rotation);
}

}

Humanoid BuildHumanoid(SceneObject& model, const Look& look, Dress dress) {
    model.SetLocalScale(Vec3{look.Scale});
    const Skeleton bones = AddSkeleton(model);
    const Humanoid body{model, bones, AddGrip(bones[Bone::LeftHand]), AddGrip(bones[Bone::RightHand])};
    if (dress == Dress::Fixed) {
        AddDistantForms(AddSkin(body, "Skin", BodyMesh(look)));
        return body;
    }
    // Clothes swap the pieces one by one, but the pieces are drawn as one.
    auto& bundle = model.Add<SkinBundle>();
    for (const SkinSlot& slot : BodySlots) {
        // The slot's name becomes the child's name, by which FitStuffHelper finds it; {&slot, 1}
        // is a list of that one slot.
        SkinnedMeshRenderer& piece = AddSkin(body, EnumName(slot), BodyMesh(look, {&slot, 1}));
        piece.Bundle = bundle;
        bundle.Members.emplace_back(piece);
    }
    for (const Placeholder& place : Placeholders()) {
        // Places are given in the model's coordinates, while a child is placed relative to its
        // bone. With a bone at height 1.0 and a place at 1.2, the child sits at 0.2.
        bones[place.Carrier].AddChild(std::string(place.Name), place.Position - RestPosition(place.Carrier));
    }
    return body;
}

StuffHelper& AddStuffHelper(SceneObject& owner, const Humanoid& body) {
    return FitStuffHelper(owner.Add<StuffHelper>(), body);
}

StuffHelper& FitStuffHelper(StuffHelper& helper, const Humanoid& body) {
    for (size_t i = 0; i < BodySlots.size(); ++i) {
        // SlotFields and BodySlots are matched by index, so a slot added to one must be added to
        // the other at the same position.
        helper.SlotRenderers.*SlotFields[i] = body.Model->Find(EnumName(BodySlots[i]))->Get<SkinnedMeshRenderer>();
    }
    for (const Placeholder& place : Placeholders()) helper.*place.Field = body.Bones[place.Carrier].Find(place.Name);
    helper.LeftUpperArm = body.Bones[Bone::LeftUpperArm];
    helper.LeftForeArm = body.Bones[Bone::LeftForearm];
    helper.LeftHand = body.Bones[Bone::LeftHand];
    helper.RightUpperArm = body.Bones[Bone::RightUpperArm];
    helper.RightForeArm = body.Bones[Bone::RightForearm];
    helper.RightHand = body.Bones[Bone::RightHand];
    return helper;
}

}
