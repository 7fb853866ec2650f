/*
 * Lays out the gallery's weapons: their side pictures, sheets of weapon and ammunition models, and
 * a burning patch of ground. The lists come from Catalogue and AmmoInUse, so a new table row
 * appears without a change here.
 */
#include "content/gallery/Exhibit.h"
#include "content/weapons/Projectiles.h"
#include "content/weapons/Weapons.h"
#include "engine/base/Names.h"
#include "engine/render/sprites/Sprite.h"

namespace Content {
namespace {

const Exhibit weapons("weapons", [](Studio& studio) {
    studio.Pictures("pictures", [] {
        std::vector<TexturePtr> pictures;
        for (const auto& weapon : Weapons::Catalogue()) pictures.push_back(Weapons::Picture(weapon.Name)->Picture);
        return pictures;
    });

    std::vector<Specimen> models, ammo;
    // The inner lambda holds its own copy of the template, so the Specimen stays usable after this
    // call's argument is gone.
    const auto specimen = [](std::string name, Template model) {
        return Specimen{std::move(name), [model](SceneObject& root) { model.AddTo(root); }};
    };
    for (const auto& weapon : Weapons::Catalogue())
        models.push_back(specimen(weapon.Title, Weapons::Model(weapon.Name)));
    for (const AmmoTypes type : Weapons::AmmoInUse())
        ammo.push_back(specimen(EnumName(type), Weapons::AmmoModel(type)));
    studio.Sheet("models", models);
    studio.Sheet("ammo", ammo);
    studio.Effect("fire", [](SceneObject& root) { Projectiles::BuildFireArea(root, 1.5f, 4, 0); }, 4, 4);
});

}
}
