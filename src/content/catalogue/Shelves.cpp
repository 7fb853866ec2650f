/*
 * Turns offers into shop items and paints their pictures. Describe copies an offer into an item,
 * AddShelf makes a category the same way, and both PictureOf overloads go through one cache of
 * sprites. While a PicturesInBackground exists, new pictures are handed to its batch; otherwise
 * they are drawn on the spot.
 */
#include "content/catalogue/Shelves.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Content::Shelves {

namespace {

constexpr int PicturePixels = 192;

// Null except while a PicturesInBackground stands, whose batch it points to without owning it.
PortraitBatch* background = nullptr;

// The name alone is the key. A later request gets the first sprite even if its view differs, and a
// mesh and a template of the same name would share one picture. The view's width and height are
// overwritten, so a caller's own size has no effect.
SpritePtr Cached(const std::string& name, PortraitView view, const std::function<TexturePtr(PortraitView)>& draw) {
    static std::map<std::string, SpritePtr> pictures;
    SpritePtr& picture = pictures[name];
    view.Width = view.Height = PicturePixels;
    if (!picture) picture = MakeSprite(draw(view), name);
    return picture;
}

}

void Describe(GameItem& item, ItemsTypes kind, const Offer& offer, SpritePtr icon) {
    item.ID = offer.ID;
    item.Type = kind;
    item.ShopVariables = {.price = offer.Cost.Amount,
                          .gemPrice = offer.Cost.InGems,
                          .Name = offer.Name,
                          .ItemIcon = std::move(icon),
                          .Description = offer.Description,
                          .playerLvl = offer.Level,
                          .VipLvl = offer.VipLevel};
}

// A category is itself an item, priced at zero, and its goods become children of the object
// returned here.
SceneObject& AddShelf(SceneObject& catalogue, ItemsTypes kind, int id, std::string name, Icon icon) {
    GameItem& category = Stock<GameItem>(catalogue, kind, {id, std::move(name)}, Icons::Plain(icon));
    category.ShopVariables.isDivision = true;
    return category.Object();
}

void SellLoose(GameItem& item, int unitsPerPurchase) {
    item.ShopVariables.InstantEquip = true;
    item.ShopVariables.MaxAmount = 0;
    item.ShopVariables.PerStackAmount = unitsPerPurchase;
}

void ShowOnCounter(GameItem& item, Template model) {
    item.PreviewVariables = {.PreviewModel = std::move(model),
                             .CameraPosition = PreviewCameraPositions::Counter,
                             .DummyPosition = PreviewDummyPositions::None,
                             .ItemPosition = PreviewItemPositions::Counter};
}

SpritePtr PictureOf(const std::string& name, const MeshPtr& mesh, PortraitView view) {
    return Cached(name, view, [&](PortraitView sized) {
        return background ? background->Add(*mesh, sized) : DrawPortrait(*mesh, sized);
    });
}

SpritePtr PictureOf(const Template& model, PortraitView view) {
    return Cached(model.Name(), view, [&](PortraitView sized) {
        return background ? background->Add(model.Prototype(), sized) : DrawPortrait(model.Prototype(), sized);
    });
}

PicturesInBackground::PicturesInBackground() {
    // One at a time, as there is a single pointer: the end of an inner one would cut off the
    // outer.
    if (background) Fail("Pictures are already painted in the background");
    background = &batch;
}

PicturesInBackground::~PicturesInBackground() {
    batch.Finish();
    background = nullptr;
}

}
