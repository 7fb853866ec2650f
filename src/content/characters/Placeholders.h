/*
 * Lists where accessories hang on a changeable body, one row for each slot, with the bone that
 * carries the accessory and the StuffHelper member that refers to its mount.
 */
#pragma once

#include <span>

#include "content/characters/Skeleton.h"
#include "game/characters/player/StuffHelper.h"

namespace Content {

/// Where an accessory hangs.
struct Placeholder {
    SkinSlot Slot;
    std::string_view Name;
    Bone Carrier;
    Vec3 Position;  ///< At rest, in the model's space.
    // A pointer to member, so that a loop over the table can reach the right field of any helper.
    Ref<SceneObject> StuffHelper::* Field;
};

inline std::span<const Placeholder> Placeholders() {
    using enum SkinSlot;
    // Positions are not relative to the carrier: the hat at y = 1.8 lies 0.18 above the head bone,
    // which rests at 1.62. Left and right share a name, so tell rows apart by Slot.
    static constexpr Placeholder All[] = {
        {Hat, "Hat", Bone::Head, {0, 1.8f, 0}, &StuffHelper::HatPlaceholder},
        {Glass, "Glass", Bone::Head, {0, 1.735f, 0.1f}, &StuffHelper::GlassPlaceholder},
        {Mask, "Mask", Bone::Head, {0, 1.66f, 0.1f}, &StuffHelper::MaskPlaceholder},
        {LeftBracelet, "Bracelet", Bone::LeftForearm, {-0.21f, 0.96f, 0}, &StuffHelper::LeftBraceletPlaceholder},
        {RightBracelet, "Bracelet", Bone::RightForearm, {0.21f, 0.96f, 0}, &StuffHelper::RightBraceletPlaceholder},
        {LeftHuckle, "Holster", Bone::LeftThigh, {-0.195f, 0.82f, 0}, &StuffHelper::LeftHucklePlaceholder},
        {RightHuckle, "Holster", Bone::RightThigh, {0.195f, 0.82f, 0}, &StuffHelper::RightHucklePlaceholder},
        {LeftPalm, "Palm", Bone::LeftHand, {-0.21f, 0.83f, 0}, &StuffHelper::LeftPalmPlaceholder},
        {RightPalm, "Palm", Bone::RightHand, {0.21f, 0.83f, 0}, &StuffHelper::RightPalmPlaceholder},
        {LeftToe, "ToeCap", Bone::LeftToe, {-0.09f, 0.02f, 0.16f}, &StuffHelper::LeftToePlaceholder},
        {RightToe, "ToeCap", Bone::RightToe, {0.09f, 0.02f, 0.16f}, &StuffHelper::RightToePlaceholder},
    };
    return All;
}

}
