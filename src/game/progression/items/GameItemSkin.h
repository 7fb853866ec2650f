#pragma once

#include "game/progression/items/GameItem.h"
#include "game/progression/items/SkinSlot.h"

namespace Game {

class GameItemAbility;

/// Something worn.
class GameItemSkin : public GameItem {
public:
    std::vector<SkinSlot> OccupiedSlots;                ///< It is drawn at the first, its main slot.
    std::vector<Ref<GameItemAbility>> RelatedAbilitys;  ///< Lost when it comes off.

    SkinSlot MainSlot() const { return OccupiedSlots.at(0); }
};

class GameItemAccessory : public GameItemSkin {
public:
    Template ModelPrefab;

    bool SameParametrWithOther(const ItemParameters& parameters) const override {
        return BeginsWith(parameters, ModelPrefab);
    }
};

class GameItemClothes : public GameItemSkin {
public:
    std::vector<MaterialPtr> SkinMaterials;
    MeshPtr SkinMesh;
    std::vector<Ref<GameItemAccessory>> RelatedAccesories;  ///< Put on and taken off with it.
    bool HideByDefault = false;                             ///< As default clothes, it leaves its slot bare.
};

}
