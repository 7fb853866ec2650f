#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/render/Assets.h"
#include "game/progression/items/SkinSlot.h"

// What the hero can wear. All of it is drawn with the default material.
namespace Content::Wardrobe {

struct Garment {
    std::string Name;
    std::vector<SkinSlot> Slots;  ///< The first is the main slot, whose renderer shows the whole mesh.
    MeshPtr Mesh;                 ///< Skinned, and standing in its rest pose, so it also serves for a picture.
    bool Hidden = false;          ///< For the defaults of the external slots.
};

struct Accessory {
    std::string Name;
    SkinSlot Slot;
    MeshPtr Mesh;
    Template Model;  ///< For the slot's placeholder.
};

/// The hero's own suit: one single-slot garment for each of the 11 slots.
std::span<const Garment> Defaults();
std::span<const Garment> Garments();
std::span<const Accessory> Accessories();

/// These throw for an unknown name.
const Garment& GarmentNamed(std::string_view name);
const Accessory& AccessoryNamed(std::string_view name);

}
