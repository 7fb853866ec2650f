/*
 * Lays out the pick-ups on two sheets, one of supplies and collectibles and one of quest items.
 * SpecimenOf wraps each template in a builder that places and turns it. Collectibles and quest
 * items follow their enums, so new values appear by themselves, while the supplies are listed by
 * hand.
 */
#include "content/gallery/Exhibit.h"
#include "content/pickups/Loot.h"

namespace Content {
namespace {

Specimen SpecimenOf(const Template& pickUp) {
    return {pickUp.Name(), [pickUp](SceneObject& root) {
                SceneObject& shown = pickUp.AddTo(root);
                shown.SetLocalRotation(Euler(0, 180, 0));
                // Beams rise 3 or 14 metres above models of about a metre. Supplies without one
                // find nothing here.
                if (const Ref<SceneObject> beam = shown.Find("Beam")) beam->SetActive(false);
            }};
}

const Exhibit loot("loot", [](Studio& studio) {
    using enum PickUpManager::HealthPackType;
    std::vector<Specimen> supplies;
    for (const Template& each :
         {Loot::Money(), Loot::Energy(), Loot::BodyArmor(), Loot::HealthPack(Small), Loot::HealthPack(Large),
          Loot::Bullets(AmmoTypes::mm9), Loot::WeaponItem(WeaponNameList::Shotgun)}) {
        supplies.push_back(SpecimenOf(each));
    }
    for (const auto set : EnumValues<CollectionPickUpsManager::CollectionTypes>()) {
        supplies.push_back(SpecimenOf(Loot::Collectible(set)));
    }
    studio.Sheet("supplies", supplies);

    std::vector<Specimen> questItems;
    for (const QwestPickupType type : EnumValues<QwestPickupType>()) {
        questItems.push_back(SpecimenOf(Loot::QuestItem(type)));
    }
    studio.Sheet("quest-items", questItems);
});

}
}
