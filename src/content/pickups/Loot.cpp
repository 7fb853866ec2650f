/*
 * Makes the templates of everything that can be picked up and registers the common ones with the
 * pick-up manager. Each public function describes its kind with a Display and hands it to Make,
 * which builds the trigger, the floating model and the light around it, then lets an optional
 * callback set the fields of that variant. Showing supplies the model either from a Shape or from
 * another template, and Fit brings it to the wanted size, so models may be built at any scale.
 * AddHalo comes after the model because it also limits the draw distance of what is already there.
 */
#include "content/pickups/Loot.h"

#include "content/catalogue/Catalogue.h"
#include "content/effects/Particles.h"
#include "content/modelling/Solids.h"
#include "content/pickups/LootModels.h"
#include "content/scenes/Layers.h"
#include "content/sounds/Sounds.h"
#include "content/weapons/Weapons.h"
#include "engine/effects/ParticleSheet.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace Content::Loot {

/// Light is drawn with the particles, so that the halos and beams of all pick-ups in view share calls with the glints.
MeshPtr OnParticleSheet(Shape shape) {
    Mesh mesh = *shape.Build();
    const Vec2 solid = ParticleCell(ParticleLook::Solid).Center();
    // With one texture coordinate for all vertices, the whole mesh samples a single point of the
    // solid cell, and only the vertex colours shape the light.
    for (Vertex& vertex : mesh.Vertices) vertex.Uv = solid;
    return Share(std::move(mesh));
}

SceneObject& AddLight(SceneObject& root, std::string name, MeshPtr mesh, float height, Color colour) {
    auto& renderer =
        root.AddChild(std::move(name), Axis::Up * height).Add<MeshRenderer>(std::move(mesh), ParticleMaterial());
    renderer.Tint = colour;
    renderer.CastsShadow = false;
    renderer.Loose = true;
    return renderer.Object();
}

namespace {

using Size = PickUpManager::HealthPackType;

// Shared by the trigger, the centre of rotation and the foot of the beam, which must agree.
constexpr float FloatHeight = 0.85f;
constexpr float SeenWithin = 70;

/// How a pick-up shows itself.
struct Display {
    // Fills an empty holder with at least one mesh; Fit then centres and scales it.
    Template::Builder Model;
    Color Light;           ///< Of its halo, which tells the kinds apart from afar.
    float Size = 0.7f;     ///< Metres along the model's longest side.
    // Zero leaves the beam out.
    float BeamHeight = 0;  ///< Of the light that rises above it.
};

/// Builds the mesh once, however many instances are made.
Template::Builder Showing(std::function<Shape()> shape) {
    // The mesh sits behind a shared pointer so that all copies of this builder fill and read the
    // same slot.
    return [shape, mesh = std::make_shared<MeshPtr>()](SceneObject& holder) {
        if (!*mesh) {
            Shape model = shape();
            // Raises dim points to a glow of 0.3 and leaves brighter ones as they are.
            for (Shape::Point& point : model.Points) point.Glow = std::max(point.Glow, 0.3f);
            *mesh = model.Build();
        }
        holder.Add<MeshRenderer>(*mesh);
    };
}

// The tilt, in degrees, is applied before Fit measures, so the size holds for the tilted model.
Template::Builder Showing(Template model, Vec3 tilt = {}) {
    return [model, tilt](SceneObject& holder) { model.AddTo(holder).SetLocalRotation(Euler(tilt)); };
}

/// Centres the meshes under `holder` on its parent, and scales them to `size`.
void Fit(SceneObject& holder, float size) {
    // The bounds start inside out, so the first mesh sets both. Without any mesh, or with one of
    // no extent, the scale would not be finite.
    Vec3 low{Infinity}, high{-Infinity};
    for (const Ref<MeshRenderer>& part : holder.GetAllInChildren<MeshRenderer>()) {
        low = glm::min(low, part->WorldBounds().Min);
        high = glm::max(high, part->WorldBounds().Max);
    }
    const Vec3 extent = high - low;
    const float scale = size / std::max({extent.x, extent.y, extent.z});
    // The offset is measured in world space but set as a local one, so the parents must be neither
    // turned nor scaled yet. With the holder at 0.85 and a mesh from 0.85 to 2.85, a size of 0.7
    // gives scale 0.35 and offset -0.35, and the model spans 0.5 to 1.2.
    holder.SetLocalPose({(holder.Position() - (low + high) / 2.f) * scale, {}, Vec3{scale}});
}

/// A ring on the ground with a low sleeve of light that fades toward its top.
MeshPtr HaloMesh() {
    constexpr float Radius = 0.45f, Height = 0.4f;
    constexpr int Sides = 20;
    // Painted white, because one mesh serves all kinds and AddLight tints it. The ring is added
    // after the paint, so the fade touches only the sleeve.
    static const MeshPtr mesh =
        OnParticleSheet(Lathe({{Radius, 0}, {Radius, Height}}, Sides)
                            .Paint(Colors::White.WithAlpha(0.45f), Colors::White.WithAlpha(0))
                            .Add(Lathe({{Radius + 0.07f, 0.01f}, {Radius - 0.02f, 0.01f}}, Sides)));
    return mesh;
}

/// One metre high, and fading at both ends.
MeshPtr BeamMesh() {
    constexpr float Brightest = 0.12f;
    static const MeshPtr mesh =
        OnParticleSheet(Lathe({{0.05f, 0}, {0.2f, Brightest}, {0.3f, 1}}, 8).PaintPoints([](Vec3 point) {
            // The exact comparison works because the profile point carries this same constant;
            // scaling or moving the shape before the paint would lose the bright ring.
            return Colors::White.WithAlpha(point.y == Brightest ? 0.55f : 0);
        }));
    return mesh;
}

void AddHalo(SceneObject& root, const Display& display) {
    AddLight(root, "Halo", HaloMesh(), 0.02f, display.Light);
    if (display.BeamHeight > 0) {
        // The beam starts at the top of the model, and its mesh is one metre high, so the scale is
        // its height in metres. For a weapon it runs from 0.85 + 0.575 = 1.425 up to 4.425.
        AddLight(root, "Beam", BeamMesh(), FloatHeight + display.Size / 2, display.Light)
            .SetLocalScale({1, display.BeamHeight, 1});
    }

    ParticleSystem& glints =
        AddParticles(root, "Glints",
                     {.Look = ParticleLook::Star,
                      .Additive = 0.5f,
                      .Rate = 3,
                      .Lifetime = {0.9f, 1.4f},
                      .Speed = {0.6f, 1},
                      .Direction = Axis::Up,
                      .Box = {0.8f, 0.2f, 0.8f},
                      .Size = {0.12f, 0.22f},
                      .Colors = {display.Light.WithAlpha(0), Palette::White, display.Light.WithAlpha(0)}});
    glints.Object().SetLocalPosition({0, 0.3f, 0});
    glints.PlayOnActivation = true;

    // From afar only a beam is left to tell of it.
    for (const Ref<Renderer>& part : root.GetAllInChildren<Renderer>()) {
        // Goes by the object's name, so renaming the beam would cut it off at this distance too.
        if (part->Object().Name != "Beam") part->DrawDistance = SeenWithin;
    }
}

template <class Kind>
Template Make(const std::string& name, Display display, std::function<void(Kind&)> setUp = {}) {
    return Template::Shared(name + "PickUp", [display, setUp](SceneObject& root) {
        root.SetLayer(Layer::Zone);
        root.Add<SphereCollider>(0.3f, Vec3{0, FloatHeight, 0}).SetTrigger(true);
        Kind& pickUp = root.Add<Kind>();
        // The model hangs below this centre while the halo hangs on the root, so turning the
        // centre spins the model on the spot and leaves the light still.
        pickUp.RotateCenter = root.AddChild("RotateCenter", {0, FloatHeight, 0});
        SceneObject& holder = pickUp.RotateCenter->AddChild("Model");
        display.Model(holder);
        Fit(holder, display.Size);
        AddHalo(root, display);
        // Kinds without variants, such as money, pass no callback.
        if (setUp) setUp(pickUp);
    });
}

}

Template Money() {
    return Make<MoneyPickup>("Money", {Showing(LootModels::Banknotes), Palette::Spark, 0.8f});
}

Template Bullets(AmmoTypes type) {
    return Make<BulletsPickup>(EnumName(type), {Showing(Weapons::AmmoModel(type)), Palette::Orange, 0.5f},
                               [type](BulletsPickup& bullets) { bullets.BulletType = type; });
}

Template Energy() {
    return Make<EnergyPickup>("Energy", {Showing(LootModels::EnergyCell), Palette::Stamina});
}

Template HealthPack(Size size) {
    // Each step of the enum adds 0.15 metres: value 1 gives 0.7.
    const float length = 0.55f + 0.15f * static_cast<int>(size);
    return Make<HealthPickup>(EnumName(size) + "Health", {Showing(LootModels::FirstAidCase), Palette::Health, length},
                              [size](HealthPickup& pack) { pack.HealthPackType = size; });
}

Template BodyArmor() {
    return Make<BodyArmorPickUp>("BodyArmor", {Showing(LootModels::ArmourVest), Palette::Blue, 0.8f});
}

Template WeaponItem(WeaponNameList name) {
    return Make<WeaponPickup>(EnumName(name), {Showing(Weapons::Model(name), {-25, 90, 0}), Palette::Gems, 1.15f, 3},
                              [name](WeaponPickup& weapon) { weapon.GameItemWeaponId = ItemId::Of(name); });
}

Template QuestItem(QwestPickupType type) {
    const auto model = [type] { return LootModels::QuestItem(type); };
    return Make<QuestPickUp>(EnumName(type), {Showing(model), Palette::Yellow, 0.65f, 3},
                             [type](QuestPickUp& item) { item.type = type; });
}

Template Collectible(CollectionPickUpsManager::CollectionTypes set) {
    const auto model = [set] { return LootModels::Collectible(set); };
    // The 14 metre beam is exempt from the draw distance, so it marks the place from beyond 70
    // metres.
    return Make<CollectionPickup>(EnumName(set), {Showing(model), Palette::Amber, 0.95f, 14},
                                  [set](CollectionPickup& element) {
                                      element.CollectionType = set;
                                      element.collectionPickupSound = Sounds::Get("GetCollectionItem");
                                  });
}

void AddManager(Scene& scene) {
    Ref<PickUpManager> manager = scene.Get<PickUpManager>();
    // A manager already in the scene is reused, and its list is assigned afresh, so a second call
    // adds no duplicates. Weapon items and collectibles are not put on the list.
    if (!manager) manager = scene.Add("PickUps").Add<PickUpManager>();
    manager->Pickups = {Money(), Energy(), BodyArmor()};
    for (const Size size : {Size::Small, Size::Medium, Size::Large}) manager->Pickups.push_back(HealthPack(size));
    for (const AmmoTypes type : Weapons::AmmoInUse()) manager->Pickups.push_back(Bullets(type));
    for (const QwestPickupType type : EnumValues<QwestPickupType>()) manager->Pickups.push_back(QuestItem(type));

    manager->MoneyPickupSound = Sounds::Get("TakeMoney");
    manager->BulletsPickupSound = Sounds::Get("TakeBullets");
    manager->HealthPackPickupSound = Sounds::Get("TakeHealth");
    manager->QuestItemPickupSound = Sounds::Get("TakeQuestItem");
    manager->WeaponItemPickupSound = Sounds::Get("TakeWeapon");
}

}
