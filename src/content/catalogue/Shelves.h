#pragma once

#include "content/catalogue/Catalogue.h"
#include "content/screens/kit/Icons.h"
#include "engine/render/meshes/Portrait.h"
#include "game/progression/items/GameItemSkin.h"

// What the catalogue's tables are written with.
namespace Content::Shelves {

struct Price {
    int Amount = 0;
    bool InGems = false;
};

constexpr Price Free;
constexpr Price Cash(int amount) {
    return {amount, false};
}
constexpr Price Gems(int amount) {
    return {amount, true};
}

/// What the shop says about an item.
struct Offer {
    int ID;
    std::string Name;
    Price Cost;
    std::string Description;
    int Level = 1;
    int VipLevel = 0;
};

void Describe(GameItem& item, ItemsTypes kind, const Offer& offer, SpritePtr icon);

/// An item that is owned once, on a new child of the shelf.
template <class T>
T& Stock(SceneObject& shelf, ItemsTypes kind, const Offer& offer, SpritePtr icon) {
    T& item = shelf.AddChild(offer.Name).Add<T>();
    Describe(item, kind, offer, std::move(icon));
    return item;
}

/// A category of the shop.
SceneObject& AddShelf(SceneObject& catalogue, ItemsTypes kind, int id, std::string name, Icon icon);

/// Lets it be bought again and again, taking effect each time.
void SellLoose(GameItem& item, int unitsPerPurchase = 1);
/// Previews it as this model on the counter's turntable.
void ShowOnCounter(GameItem& item, Template model);

/// A model's picture, drawn once for each name.
SpritePtr PictureOf(const std::string& name, const MeshPtr& mesh, PortraitView view = {});
SpritePtr PictureOf(const Template& model, PortraitView view = {});

/// While one stands, the pictures of templates are painted in the background, and it waits for them as it goes.
class PicturesInBackground {
public:
    PicturesInBackground();
    PicturesInBackground(const PicturesInBackground&) = delete;
    PicturesInBackground& operator=(const PicturesInBackground&) = delete;
    ~PicturesInBackground();

private:
    PortraitBatch batch;
};

/// By its name in the wardrobe.
GameItemAccessory& StockAccessory(SceneObject& shelf, std::string_view model, const Offer& offer);

// One function for each group of shelves.
void AddArms(Scene& scene, SceneObject& catalogue);
void AddSupplies(Scene& scene, SceneObject& catalogue);
void AddWardrobe(Scene& scene, SceneObject& catalogue);
void AddPowers(Scene& scene, SceneObject& catalogue);
void AddCars(SceneObject& catalogue);
/// The robot, among the cars: a body that the player takes on for a while.
void StockRobot(SceneObject& shelf);
void AddBonuses(SceneObject& catalogue);

}
