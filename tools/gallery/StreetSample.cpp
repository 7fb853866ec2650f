/*
 * One exhibit builds a street corner out of painted solids and asks the Studio for a model, a
 * portrait and three views of it. BuildCorner puts the scene together from four independent parts,
 * and Show turns a Shape into an object with a renderer. Each view builds the corner anew, so what
 * one view adds does not reach another. Some positions are repeated between the parts and have to
 * be changed together.
 */
#include "content/effects/Particles.h"
#include "content/gallery/Exhibit.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/PointLight.h"
#include "engine/render/Texture.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/Portrait.h"
#include "engine/render/meshes/Primitives.h"
#include "engine/render/sprites/GroundMarks.h"
#include "engine/render/sprites/LineRenderer.h"
#include "engine/render/sprites/WorldText.h"

// A small harbour corner that holds one of everything the renderer draws, for judging light and air by themselves.
namespace Content {
namespace {

constexpr Vec2 WindowBay{3, 3.2f};

MaterialPtr WindowedWall() {
    Texture bay = Texture::Generate(64, 64, [](Vec2 uv) {
        const Vec2 offCenter = glm::abs(uv - 0.5f);
        // Distances run from the middle of the bay, so each test describes a centred rectangle:
        // the glass, split by a white bar 0.03 of the bay wide, then a white frame around it, and
        // last the slightly darker wall.
        if (offCenter.x < 0.27f && offCenter.y < 0.28f) return offCenter.x < 0.015f ? Colors::White : Palette::Glass;
        return offCenter.x < 0.31f && offCenter.y < 0.32f ? Colors::White : Colors::White.Shaded(0.92f);
    });
    bay.Wrap = TextureWrap::Repeat;
    return Share(Material{.Shade = Shading::Facade, .Picture = Share(std::move(bay))});
}

MeshRenderer& Show(Scene& scene, const Shape& shape, MaterialPtr material = {}) {
    return scene.Add("Sample").Add<MeshRenderer>(shape.Build(), std::move(material));
}

void AddHouses(Scene& scene) {
    constexpr Color Walls[] = {Palette::Brick, Palette::Cream, Palette::Mint, Palette::Rose, Palette::Stone};
    Shape walls;
    // Kept apart from the walls, whose material would draw windows on it.
    Shape trim;
    for (int i = 0; i < 9; ++i) {
        // Storeys run 3, 6, 5, 4 and then repeat, for heights of 9.6, 19.2, 16 and 12.8 m. Height
        // and width are whole multiples of a bay, 12 m being four bays of 3, so no window is cut
        // off at an edge.
        const Vec3 size{12, WindowBay.y * (3 + i * 3 % 4), 12};
        // The first six houses stand wall to wall along x = 18, from z = 18 to 78. The other three
        // form a row at z = 30, with x at -42, -30 and -18.
        const Vec3 place = i < 6 ? Vec3{18, 0, 18.f + 12 * i} : Vec3{-42.f + 12 * (i - 6), 0, 30};
        walls.Add(Block(size).Paint(Walls[i % 5]).Move(place).MapBox(WindowBay));
        trim.Add(Block({12.6f, 0.5f, 12.6f}).Paint(Palette::White).Move(WithY(place, size.y)));
        trim.Add(Wedge({6, 0.8f, 2}).Paint(i % 2 ? Palette::Red : Palette::Teal).Place(place + Vec3{-7, 2.8f, 0}, 90));
    }
    Show(scene, walls, WindowedWall());
    Show(scene, trim);
}

Shape Van() {
    Shape van = Block({1.9f, 0.9f, 4.4f}, 0.2f).Paint(Palette::Red).Gloss(0.3f).Move({0, 0.3f, 0});
    van.Add(Block({1.7f, 0.6f, 2.6f}, 0.1f)
                .Taper({0.85f, 0.7f})
                .Paint(Palette::DarkGlass)
                .Gloss(0.8f)
                .Move({0, 1.15f, -0.2f}));
    // One wheel, mirrored twice, makes four. Its axis lies as high as its radius, 0.36, so it just
    // touches the ground.
    van.Add(Rod({0.7f, 0.36f, 1.4f}, {1, 0.36f, 1.4f}, 0.36f, 12).Paint(Palette::Rubber).MirrorX().MirrorZ());
    return van;
}

void AddStreet(Scene& scene) {
    Shape ground = BoxBetween({-50, -3, -30}, {40, 0, 90}).Paint(Palette::Asphalt);
    ground.Add(BoxBetween({6, 0, 6}, {40, 0.15f, 90}).Paint(Palette::Pavement));
    ground.Add(BoxBetween({-50, 0, 6}, {-6, 0.15f, 90}).Paint(Palette::Pavement));
    ground.Add(BoxBetween({-30, 0, 10}, {-10, 0.2f, 21}).Paint(Palette::Grass));
    // Nine bars 1.2 m apart run from x = -4.8 to 4.8, which centres the crossing between the
    // pavements that begin at -6 and 6.
    ground.Add(Block({0.6f, 0.01f, 3}).Paint(Palette::RoadPaint).Move({-4.8f, 0, 8.5f}).Repeat(9, {1.2f, 0, 0}));
    ground.Add(Block({0.15f, 0.01f, 3}).Paint(Palette::RoadPaint).Move({0, 0, 15}).Repeat(12, {0, 0, 6}));
    Show(scene, ground).CastsShadow = false;

    Shape tree = Cone(0.2f, 0.12f, 3, 6).Paint(Palette::Bark);
    tree.Add(Icosphere(1.7f, 1).Roughen(0.25f).Paint(Palette::DarkLeaf, Palette::Grass).Move({0, 4, 0}));
    // Built once and shared by all twelve trees, which alternate between the two sides of the
    // street.
    const MeshPtr treeMesh = tree.Build();
    for (int i = 0; i < 12; ++i) scene.Add("Tree", {i % 2 ? 7.5f : -7.5f, 0, 13.f + 6 * i}).Add<MeshRenderer>(treeMesh);

    Show(scene, Van().Place({3, 0, 3}, 20));
}

void AddMarks(Scene& scene) {
    scene.Add("Ground").Add<BoxCollider>(Vec3{50, 1, 50}, Vec3{0, -0.5f, 0});
    // Position and turn repeat those of the van in AddStreet; if one moves, the other has to
    // follow.
    scene.Add("Van shadow", {3, 0, 3}, Euler(0, 20, 0)).Add<BlobShadow>().Size = {3, 5.6f};
    scene.Add("Label", {3, 2.3f, 3}).Add<WorldText>().Text = "75/100";
    scene.Add("Marker", {-3, 3, 2}, Euler(90, 0, 0)).Add<GroundProjector>().Tint = Palette::Amber;

    auto& beam = scene.Add("Beam").Add<LineRenderer>();
    beam.Material =
        Share(Material{.Shade = Shading::Unlit, .Blend = Blending::Alpha, .Picture = Primitives::SoftBand()});
    beam.Points = {{-3, 1, 2}, {12, 9, 14}};
    beam.Tint = Palette::Stamina;

    SceneObject& fire = AddFire(scene.Add("Bonfire", {-7.5f, 0.15f, 7.5f})).Object();
    // A view does not start particle systems by itself, as the studio's Effect does, so the fire
    // has to begin on its own.
    for (const Ref<ParticleSystem>& layer : fire.GetAllInChildren<ParticleSystem>()) layer->PlayOnActivation = true;
}

void AddDistance(Scene& scene) {
    const MaterialPtr water = Share(Material{.Shade = Shading::Water});
    // The surface lies at -1.5, between the top of the ground at 0 and its underside at -3, so the
    // land's edge reaches down into the water.
    Show(scene, Box({16000, 0.1f, 16000}).Paint(Palette::Sea).Move({0, -1.5f, 0}), water).Range = DrawRange::Everywhere;

    // The fixed seed gives the same skyline in each build, which keeps the views comparable.
    // Adding or reordering a draw below changes all the buildings after it.
    RandomSource random(2);
    Shape skyline;
    for (int i = 0; i < 40; ++i) {
        const Vec3 place{random.Range(-60.f, 260.f), -2, random.Range(170.f, 800.f)};
        skyline.Add(Block({24, random.Range(25.f, 95.f), 24})
                        .Paint(Lerp(Palette::Glass, Palette::Stone, random.Value()))
                        .Move(place)
                        .MapBox(WindowBay));
    }
    Show(scene, skyline, WindowedWall()).Range = DrawRange::Everywhere;
}

void BuildCorner(Scene& scene) {
    AddHouses(scene);
    AddStreet(scene);
    AddMarks(scene);
    AddDistance(scene);
}

const Exhibit streetSample("sample", [](Studio& studio) {
    studio.Model("van", Van().Build());
    studio.Pictures("portrait", [] { return std::vector{DrawPortrait(Van().ToMesh())}; });

    Viewpoint street{{-3, 2.6f, -8}, {3, 4, 20}};
    studio.View("corner", BuildCorner, street);
    studio.View("harbour", BuildCorner, {{20, 26, 60}, {-40, 18, -20}});
    // Changed after "corner" has been taken, so that "corner-low" repeats its position and
    // direction with another quality and a lamp. Prepare runs once the set is loaded, so the
    // active scene is the new corner.
    street.Quality = 6;
    street.Prepare = [] { Scenes::Active().Add("Lamp", {0, 1.5f, 1}).Add<PointLight>(); };
    studio.View("corner-low", BuildCorner, street);
});

}
}
