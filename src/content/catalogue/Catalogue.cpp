/*
 * Assembles everything that can be owned by running the shelf builders in turn under one
 * "Catalogue" object, and finds single items there by ID.
 */
#include "content/catalogue/Shelves.h"
#include "game/progression/items/ItemsManager.h"

namespace Content {

void AddCatalogue(Scene& scene) {
    // Lives until the function returns, so it spans all the builders below.
    const Shelves::PicturesInBackground pictures;
    SceneObject& catalogue = scene.Add("Catalogue");
    catalogue.Add<ItemsManager>();
    Shelves::AddArms(scene, catalogue);
    Shelves::AddPowers(scene, catalogue);
    Shelves::AddSupplies(scene, catalogue);
    Shelves::AddWardrobe(scene, catalogue);
    Shelves::AddCars(catalogue);
    Shelves::AddBonuses(catalogue);
}

GameItem& CatalogueItem(const Scene& scene, int id) {
    for (const Ref<GameItem>& item : scene.Find("Catalogue")->GetAllInChildren<GameItem>()) {
        if (item->ID == id) return *item;
    }
    Fail(fmt::format("The catalogue has no item {}", id));
}

}
