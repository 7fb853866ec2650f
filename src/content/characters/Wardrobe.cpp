/*
 * Builds the hero's default suit, his garments and his accessories, and finds the last two by
 * name. A garment is the hero's look with a few members changed, meshed by BodyMesh for the slots
 * it fills. An accessory is a shape of its own: Worn takes one modelled round its placeholder,
 * Fitted one modelled in place on the head. The lists are function-local statics, made at the
 * first call, so references into them last for the rest of the run.
 */
#include "content/characters/Wardrobe.h"

#include <algorithm>

#include "content/characters/Looks.h"
#include "content/characters/Placeholders.h"
#include "content/characters/body/BodyParts.h"
#include "content/modelling/Palette.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace Content::Wardrobe {
namespace {

using namespace Palette;

/// The hero's parts for these slots, after `change` has restyled him.
Garment Tailored(std::string name, std::vector<SkinSlot> slots, void (*change)(Look&)) {
    Look look = Looks::Hero();
    // BodyMesh keeps its meshes by look name and slots, so the restyled look needs its own name.
    // Under the hero's, BareHands would share a key with his default Hands, and whichever came
    // second would get the other's mesh.
    look.Name = name;
    change(look);
    MeshPtr mesh = BodyMesh(look, slots);
    return {std::move(name), std::move(slots), std::move(mesh)};
}

/// `shape` stands round its placeholder's origin.
Accessory Worn(std::string name, SkinSlot slot, const Shape& shape) {
    const MeshPtr mesh = shape.Build();
    return {name, slot, mesh, Template(name, [mesh](SceneObject& root) { root.Add<MeshRenderer>(mesh); })};
}

/// `shape` stands on the average head at rest.
Accessory Fitted(std::string name, SkinSlot slot, Shape shape) {
    const std::span<const Placeholder> places = Placeholders();
    // Sizing comes first because it scales about the head joint in the model's space. Then the
    // placeholder's position is taken off, so that the piece is back in place once it hangs there.
    // The slot must have an entry in Placeholders().
    shape = Body::SizedFor(Looks::Hero(), std::move(shape));
    return Worn(std::move(name), slot, shape.Move(-std::ranges::find(places, slot, &Placeholder::Slot)->Position));
}

Shape OverTheVisor(Shape glasses) {
    // The scaling leaves this point where it is. A lens centre at z 0.112 goes to 0.05 + 0.062 *
    // 1.25 = 0.1275 and one at x 0.042 to 0.0525, while eye height stays the same.
    const Vec3 betweenTheEyes{0, 1.735f, 0.05f};
    return glasses.Move(-betweenTheEyes).Scale({1.25f, 1.45f, 1.25f}).Move(betweenTheEyes);
}

Shape Bangle(Color tint) {
    return Torus(0.056f, 0.012f, 10, 4).Scale({1, 1.8f, 1}).Paint(tint).Gloss(0.5f);
}

Shape Watch() {
    // The quarter turn about z lays the cylinder's axis along x, so the case faces sideways. It
    // sits at -x, the outward sign of the left side, where the list puts the watch.
    return Bangle(Black).Add(
        Cylinder(0.026f, 0.014f, 8).Turn(Vec3{0, 0, 90}).Move({-0.06f, 0, 0}).Paint(Chrome).Gloss(0.7f));
}

Shape RopeLauncher() {
    return Bangle(Iron)
        .Add(Box({0.035f, 0.13f, 0.05f}, 0.008f).Move({0.066f, 0.02f, 0}).Paint(Steel))
        .Add(Rod({0.068f, -0.04f, 0}, {0.068f, -0.075f, 0}, 0.012f, 6).Paint(Stamina).Glow());
}

Shape Pouch() {
    return Box({0.05f, 0.16f, 0.11f}, 0.012f)
        .Paint(DarkWood)
        .Add(Box({0.058f, 0.05f, 0.116f}).Move({0, 0.055f, 0}).Paint(Wood));
}

Shape Knuckles() {
    // Starting at z -0.036, three cones at steps of 0.036 stand evenly about the middle, so the
    // same shape serves both palms.
    Shape spikes =
        Cone(0.016f, 0, 0.05f, 5).Turn(Vec3{180, 0, 0}).Move({0, -0.055f, -0.036f}).Repeat(3, {0, 0, 0.036f});
    return spikes.Add(Box({0.088f, 0.04f, 0.125f}, 0.012f).Move({0, -0.038f, 0})).Paint(Chrome).Gloss(0.5f);
}

Shape ToeCap() {
    return Dome(0.06f, 8, 3).Scale({1, 0.95f, 1.1f}).Paint(Chrome).Gloss(0.6f);
}

template <class Item>
const Item& Named(std::span<const Item> items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::Name);
    if (found == items.end()) Fail("The wardrobe has no " + std::string(name));
    return *found;
}

}

std::span<const Garment> Defaults() {
    static const std::vector<Garment> garments = [] {
        std::vector<Garment> suit;
        for (const SkinSlot& slot : BodySlots) {
            const MeshPtr mesh = BodyMesh(Looks::Hero(), {&slot, 1});
            // BodyMesh gives null for a part without triangles, and that is what marks the garment
            // as hidden.
            suit.push_back({"Hero" + EnumName(slot), {slot}, mesh, mesh == nullptr});
        }
        return suit;
    }();
    return garments;
}

std::span<const Garment> Garments() {
    using enum SkinSlot;
    // What a lambda leaves alone stays the hero's. The slots decide which parts are built:
    // BomberJacket has no Forearms, so its mesh stops at the elbow. The lambdas can't capture
    // anything, as Tailored takes a plain function pointer.
    static const Garment garments[] = {
        Tailored("Mohawk", {Head}, [](Look& l) { l.Hair = {HairStyle::Mohawk, Amber}; }),
        Tailored("Quiff", {Head}, [](Look& l) { l.Hair.Style = HairStyle::Quiff; }),
        Tailored("BareFace", {Face}, [](Look& l) { l.Face.Eyes = EyeWear::None, l.Hair.Beard = BeardStyle::Stubble; }),
        Tailored("BomberJacket", {Body, Arms},
                 [](Look& l) { l.Top = {TopStyle::Jacket, Olive, White, Sleeves::Long}; }),
        Tailored("Hoodie", {Body, Arms, Forearms},
                 [](Look& l) { l.Top = {TopStyle::Hoodie, Teal, White, Sleeves::Long}; }),
        Tailored("SailorShirt", {Body, Arms, Forearms}, [](Look& l) { l.Top = {TopStyle::Striped, White, Navy}; }),
        Tailored("NightSuit", {Body, Arms, Forearms},
                 [](Look& l) { l.Top = {TopStyle::SuperSuit, White, Stamina, Sleeves::Long}; }),
        Tailored("DinnerSuit", {Body, Arms, Forearms, Thighs, Shins},
                 [](Look& l) {
                     l.Top = {TopStyle::Suit, Charcoal, Red, Sleeves::Long}, l.Legs = {LegWear::Trousers, Charcoal};
                 }),
        Tailored("BareHands", {Hands}, [](Look& l) { l.Gloves.reset(); }),
        Tailored("BoxingGloves", {Hands}, [](Look& l) { l.Gloves = Red, l.Build.HandSize = 1.6f; }),
        Tailored("Jeans", {Thighs, Shins}, [](Look& l) { l.Legs = {LegWear::Trousers, Color::Hex(0x46638F)}; }),
        Tailored("BeachShorts", {Thighs, Shins}, [](Look& l) { l.Legs = {LegWear::Shorts, Orange}; }),
        Tailored("Trainers", {Foots}, [](Look& l) { l.Shoes = {ShoeStyle::Trainers, Red}; }),
        Tailored("CombatBoots", {Foots}, [](Look& l) { l.Shoes = {ShoeStyle::Boots, Rubber}; }),
        Tailored("ArmourVest", {ExternalBody}, [](Look& l) { l.Gear = {GearStyle::ArmourVest, Olive}; }),
        Tailored("ShoulderPlates", {ExternalBody}, [](Look& l) { l.Gear = {GearStyle::ShoulderPlates, Gold}; }),
        Tailored("Greaves", {ExternalFoots}, [](Look& l) { l.Greaves = Chrome; }),
    };
    return garments;
}

std::span<const Accessory> Accessories() {
    // Fitted pieces are modelled at head height and Worn ones round the origin, so a piece given
    // to the wrong one would end up far off. An accessory fills one slot, hence the separate left
    // and right entries.
    static const Accessory accessories[] = {
        Fitted("Cap", SkinSlot::Hat, Body::Hat(HatStyle::Cap, Red)),
        Fitted("Beanie", SkinSlot::Hat, Body::Hat(HatStyle::Beanie, Teal)),
        Fitted("Trilby", SkinSlot::Hat, Body::Hat(HatStyle::Brimmed, Slate)),
        Fitted("Helmet", SkinSlot::Hat, Body::Hat(HatStyle::Helmet, White)),
        Fitted("Crown", SkinSlot::Hat, Body::Hat(HatStyle::Crown, Gold)),
        Fitted("Sunglasses", SkinSlot::Glass, OverTheVisor(Body::Glasses(EyeWear::Sunglasses, Pink))),
        Fitted("Spectacles", SkinSlot::Glass, OverTheVisor(Body::Glasses(EyeWear::Spectacles, White))),
        Fitted("Scarf", SkinSlot::Mask, Body::Scarf(Red, Looks::Hero().Build.Jaw)),
        Worn("Watch", SkinSlot::LeftBracelet, Watch()),
        Worn("Bangle", SkinSlot::RightBracelet, Bangle(Gold)),
        Worn("RopeLauncher", SkinSlot::RightBracelet, RopeLauncher()),
        Worn("LeftPouch", SkinSlot::LeftHuckle, Pouch()),
        Worn("RightPouch", SkinSlot::RightHuckle, Pouch()),
        Worn("LeftKnuckles", SkinSlot::LeftPalm, Knuckles()),
        Worn("RightKnuckles", SkinSlot::RightPalm, Knuckles()),
        Worn("LeftToeCap", SkinSlot::LeftToe, ToeCap()),
        Worn("RightToeCap", SkinSlot::RightToe, ToeCap()),
    };
    return accessories;
}

// Looks through Garments() alone, so the name of a default such as "HeroHead" fails.
const Garment& GarmentNamed(std::string_view name) {
    return Named(Garments(), name);
}
const Accessory& AccessoryNamed(std::string_view name) {
    return Named(Accessories(), name);
}

}
