/*
 * Fills the shop's clothes and extras shelves from two tables, and stocks the hero's own garments
 * as hidden items. A row pairs a wardrobe model name with an offer: the name finds the mesh and
 * slots, the offer supplies what the shop shows. Both meet in StockGarment or StockAccessory,
 * which also pick the preview camera by slot. AddWardrobe runs it all: first the tables, then the
 * links that look stocked items up again, then the suit for the player's StuffHelper. The player
 * must therefore be in the scene before it is called.
 */
#include "content/catalogue/Shelves.h"
#include "content/characters/Wardrobe.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/StuffHelper.h"
#include "game/progression/items/GameItemSkin.h"

namespace Content::Shelves {

namespace {

// The hero's own garments take ids upwards from here in the order of Wardrobe::Defaults(): 451,
// 452 and so on. They have to stay clear of the table below, which uses 401 to 417, and of the
// extras shelf at 500. A change in the order of the defaults moves the ids.
constexpr int FirstDefaultId = 451;

// The last numbers of an offer are the player level and then the VIP level, so a VIP level needs a
// level written before it. The night suit ends in 3, for level 3; the dinner suit ends in 1, 1,
// for level 1 and VIP level 1.
struct Row {
    const char* Model;  ///< Its name in the wardrobe.
    Offer Terms;
};

// clang-format off
const Row Clothes[] = {
    {"BomberJacket",   {404, "Bomber jacket",   Cash(450),  "Cut short, so that it keeps up with you."}},
    {"Hoodie",         {405, "Hoodie",          Cash(300),  "For days when the city can save itself."}},
    {"SailorShirt",    {406, "Sailor shirt",    Cash(250),  "Standard issue down at the docks."}},
    {"NightSuit",      {407, "Night suit",      Cash(2200), "The hero's cut, for after dark.", 3}},
    {"DinnerSuit",     {408, "Dinner suit",     Gems(30),   "Tailored from head to toe. Comes with its trilby.", 1, 1}},
    {"Jeans",          {411, "Jeans",           Cash(200),  "Double-stitched against rough landings."}},
    {"BeachShorts",    {412, "Beach shorts",    Cash(150),  "The sea is never more than a jump away."}},
    {"Trainers",       {413, "Trainers",        Cash(180),  "Red ones, naturally."}},
    {"CombatBoots",    {414, "Combat boots",    Cash(350),  "Made for kicking doors, and cars."}},
    {"Greaves",        {417, "Greaves",         Cash(900),  "Polished steel, worn over any trousers.", 2}},
    {"ArmourVest",     {415, "Field vest",      Cash(700),  "All pockets and no plates: it only looks the part.", 2}},
    {"ShoulderPlates", {416, "Shoulder plates", Gems(20),   "Gilded, so that nobody doubts who is in charge.", 4}},
    {"BoxingGloves",   {410, "Boxing gloves",   Cash(500),  "A sporting way to settle things."}},
    {"BareHands",      {409, "Bare hands",      Cash(50),   "Take the gloves off."}},
    {"Mohawk",         {401, "Mohawk",          Cash(220),  "Amber, to match the visor."}},
    {"Quiff",          {402, "Quiff",           Cash(160),  "Holds its shape at any altitude."}},
    {"BareFace",       {403, "Unmasked",        Cash(100),  "No visor, and three days of stubble."}},
};

// Number 511 is left out here because the rope launcher, stocked beside the rope among the powers,
// carries it.
const Row Accessories[] = {
    {"Cap",           {501, "Cap",            Cash(120),  "Keeps the low sun out of your eyes."}},
    {"Beanie",        {502, "Beanie",         Cash(120),  "It gets cold on top of the towers."}},
    {"Trilby",        {503, "Trilby",         Cash(400),  "Old-town manners."}},
    {"Helmet",        {504, "Helmet",         Cash(600),  "For those who fly first and look later.", 2}},
    {"Crown",         {505, "Crown",          Gems(100),  "Not for sale until it has been won at the prize wheel."}},
    {"Sunglasses",    {506, "Sunglasses",     Cash(200),  "Everything looks better in pink."}},
    {"Spectacles",    {507, "Spectacles",     Cash(150),  "Nobody will ever recognise you."}},
    {"Scarf",         {508, "Bandit scarf",   Cash(260),  "The police are not fooled."}},
    {"Watch",         {509, "Watch",          Cash(500),  "Waterproof, shockproof, always right."}},
    {"Bangle",        {510, "Gold bangle",    Gems(8),    "Solid, and heavier than it looks."}},
    {"LeftPouch",     {512, "Left pouch",     Cash(90),   "Hangs from the belt."}},
    {"RightPouch",    {513, "Right pouch",    Cash(90),   "Hangs from the belt."}},
    {"LeftKnuckles",  {514, "Left knuckles",  Cash(240),  "Jewellery with an attitude."}},
    {"RightKnuckles", {515, "Right knuckles", Cash(240),  "Jewellery with an attitude."}},
    {"LeftToeCap",    {516, "Left toe cap",   Cash(110),  "A steel tip for any shoe."}},
    {"RightToeCap",   {517, "Right toe cap",  Cash(110),  "A steel tip for any shoe."}},
};
// clang-format on

/// From where, and in which pose, the dummy shows off what is worn there.
PreviewVariables ViewOf(SkinSlot slot) {
    using enum SkinSlot;
    using View = PreviewCameraPositions;
    const auto view = [](View camera, PreviewAnimType pose, float furtherBack = 0) {
        return PreviewVariables{.CameraPosition = camera,
                                .AdditionalCameraDistance = furtherBack,
                                .DummyPosition = PreviewDummyPositions::Wardrobe,
                                .PreviewAnimation = pose};
    };
    switch (slot) {
        case Head:
        case Face:
        case Hat:
        case Glass:
        case Mask: return view(View::WardrobeHead, PreviewAnimType::Idle);
        case Hands:
        case LeftPalm:
        case RightPalm: return view(View::WardrobeHead, PreviewAnimType::Hands, 0.9f);
        case LeftBracelet:
        case RightBracelet: return view(View::WardrobeHead, PreviewAnimType::Braslet, 0.9f);
        case Foots:
        case ExternalFoots:
        case LeftToe:
        case RightToe: return view(View::WardrobeLegs, PreviewAnimType::Legs);
        case Thighs:
        case LeftHuckle:
        case RightHuckle: return view(View::WardrobeLegs, PreviewAnimType::Legs, 1);
        // Slots not named above get the whole figure, so a new slot has a view even without a case
        // here.
        default: return view(View::Wardrobe, PreviewAnimType::Body);
    }
}

GameItemClothes& StockGarment(SceneObject& shelf, const Wardrobe::Garment& garment, const Offer& offer,
                              SpritePtr icon) {
    auto& item = Stock<GameItemClothes>(shelf, ItemsTypes::Clothes, offer, std::move(icon));
    item.OccupiedSlots = garment.Slots;
    item.SkinMesh = garment.Mesh;
    item.HideByDefault = garment.Hidden;
    // The slots are filled in before this, as MainSlot() is asked of the item itself. A garment
    // whose main slot is Thighs, for example, is shown in the Legs pose with the camera 1 further
    // back than for Foots.
    item.PreviewVariables = ViewOf(item.MainSlot());
    return item;
}

// These garments have no icon and cost nothing, since their offer gives just an id and a name.
// They hang under a plain object, so no category is made for them. DefaultClotheses is appended
// to, so a second call would list the suit twice.
void AddOwnSuit(SceneObject& catalogue, StuffHelper& hero) {
    SceneObject& suit = catalogue.AddChild("Own suit");
    int id = FirstDefaultId;
    for (const Wardrobe::Garment& garment : Wardrobe::Defaults()) {
        GameItemClothes& item = StockGarment(suit, garment, {id++, garment.Name}, nullptr);
        item.ShopVariables.HideInShop = true;
        hero.DefaultClotheses.push_back(item);
    }
}

}

// Also serves the rope launcher, which goes on another shelf. An accessory fills exactly one slot,
// and the same slot decides its preview.
GameItemAccessory& StockAccessory(SceneObject& shelf, std::string_view model, const Offer& offer) {
    const Wardrobe::Accessory& accessory = Wardrobe::AccessoryNamed(model);
    auto& item = Stock<GameItemAccessory>(shelf, ItemsTypes::Accessory, offer,
                                          PictureOf(accessory.Name, accessory.Mesh, {.Pitch = 20, .Margin = 0.1f}));
    item.OccupiedSlots = {accessory.Slot};
    item.ModelPrefab = accessory.Model;
    item.PreviewVariables = ViewOf(accessory.Slot);
    return item;
}

void AddWardrobe(Scene& scene, SceneObject& catalogue) {
    SceneObject& clothes = AddShelf(catalogue, ItemsTypes::Clothes, 400, "Clothes", Icon::Shirt);
    for (const auto& [model, offer] : Clothes) {
        const Wardrobe::Garment& garment = Wardrobe::GarmentNamed(model);
        StockGarment(clothes, garment, offer, PictureOf(garment.Name, garment.Mesh, {.Yaw = 200, .Pitch = 8}));
    }

    SceneObject& extras = AddShelf(catalogue, ItemsTypes::Accessory, 500, "Extras", Icon::Eye);
    for (const auto& [model, offer] : Accessories) StockAccessory(extras, model, offer);

    // Both are found by their shop names, which Stock gives to the child objects. Renaming either
    // in its table means changing it here too.
    clothes.Find("Dinner suit")->Get<GameItemClothes>()->RelatedAccesories = {
        extras.Find("Trilby")->Get<GameItemAccessory>()};
    // The crown has to be stocked by now, since the item is fetched from the catalogue by id.
    CatalogueItem(scene, ItemId::Crown).ShopVariables.Hider =
        std::make_shared<SimpleGameItemHider>("CrownHidden", true);
    AddOwnSuit(catalogue, *scene.Get<Player>()->Object().Get<StuffHelper>());
}

}
