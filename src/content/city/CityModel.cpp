/*
 * Builds the whole city once and hands it out as one constant model. Assembler works in passes:
 * blocks and outskirts come first, then streets, ground and sea. Each site's shapes are baked into
 * meshes while its other data is merged into `model.Whole`, and later passes read what earlier
 * ones left there, such as driveways, shafts and pools. Painting and lettering run on other
 * threads, and their results are collected before the model is returned.
 */
#include "content/city/CityModel.h"

#include <future>

#include "content/city/buildings/Signs.h"
#include "content/city/districts/Districts.h"
#include "content/city/maps/MapPicture.h"
#include "content/city/streets/Ground.h"
#include "content/city/streets/Streets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Content::City {
namespace {

/// Keeps each tier of patches clear of the one below without lifting anybody's feet.
constexpr float TierLift = 0.01f;
constexpr float TrimSeenWithin = 60;
constexpr float ReliefSeenWithin = 170;
constexpr float MarkingsCell = 100;
constexpr float MarkingsSeenWithin = 150;

/// Metres. The skyline climbs away from the square.
float TallestTowerAt(Vec2 position) {
    // The sum of the coordinates grows towards the north-east: a block centred on (145, 145) sums
    // to 290, halfway from 200 to 380, and gets 85 m.
    return Lerp(80, 90, InverseLerp(200, 380, position.x + position.y));
}

Site Develop(const CityBlock& block, RandomSource& random) {
    const Vec2 size = block.BuildingSize();
    switch (block.Use) {
        case BlockUse::Square: return SquareBlock(size, random);
        case BlockUse::Shops: return ShopsBlock(size, random);
        case BlockUse::Garage: return GarageBlock(size, random);
        case BlockUse::Police: return PoliceBlock(size, random);
        case BlockUse::Flats: return FlatsBlock(size, random);
        case BlockUse::Towers: return TowersBlock(size, TallestTowerAt(block.Area.Center()), random);
        case BlockUse::Hospital: return HospitalBlock(size, random);
        case BlockUse::Houses: return HousesBlock(size, random);
        case BlockUse::Arena: return ArenaBlock(size, random);
        // A use without a case of its own ends up here and is built as warehouses.
        default: return WarehousesBlock(size, random);
    }
}

/// Terraced houses hide most of each other's side walls.
Shape WithoutBuriedFaces(Shape shape, const std::vector<Obstacle>& boxes) {
    constexpr float SmallestHouse = 6, Reach = 0.02f;
    std::vector<Bounds> houses;
    for (const Obstacle& box : boxes) {
        // A box less than 6 m along any side does not count as a house and hides nothing.
        if (std::min({box.Size.x, box.Size.y, box.Size.z}) < SmallestHouse) continue;
        // The box grows by 0.01 m on each side, but corners are tested 0.02 m out along their
        // normals. A house's own outer wall thus lands just outside its box and stays, while a
        // wall flush with a neighbour lands inside the neighbour's box and goes.
        houses.push_back(
            Bounds::FromCenter({}, box.Size + Reach).Transformed({box.Middle.Position, box.Middle.Rotation()}));
    }
    std::vector<uint32_t> kept;
    for (auto first = shape.Indices.begin(); first != shape.Indices.end(); first += 3) {
        const auto buries = [&](const Bounds& house) {
            return std::all_of(first, first + 3, [&](uint32_t index) {
                return house.Contains(shape.Points[index].Position + shape.Points[index].Normal * Reach);
            });
        };
        // A triangle goes only if a single house holds all three corners; one that straddles two
        // houses stays. Only the indices are filtered, so the points keep their numbering.
        if (std::ranges::none_of(houses, buries)) kept.insert(kept.end(), first, first + 3);
    }
    shape.Indices = std::move(kept);
    return shape;
}

class Assembler {
public:
    CityModel Assemble() {
        // The pictures take longer than the shapes, and need nothing of them.
        const auto paintingFacades = std::async(std::launch::async, FacadeMaterial);
        // The future needs a name: a discarded one from std::async waits in its destructor, which
        // would hold up the next step until the painting is done.
        const auto paintingGround = std::async(std::launch::async, GroundMaterial, Surface::Fine, false);
        auto bareIsland = std::async(std::launch::async, PaintBareIsland);
        AddBlocks();
        AddOutskirts();
        AddStreets();
        AddGround();
        AddSea();
        // The map and the signs read the plans of the city, and nothing below changes those.
        auto paintingMap = std::async(std::launch::async, [&] { return SharedMap(bareIsland.get()); });
        auto letteringSigns = std::async(std::launch::async, [&] { return LetterSigns(model.Whole.Signs); });
        // The walkways leave the model here, after the last pass that adds a site, and become part
        // of the ground's collision mesh.
        model.Ground =
            MakeCollisionMesh(SolidLand(model.Whole.Shafts).Add(std::exchange(model.Whole.Walkways, {})).ToMesh());
        model.Hulls = MakeCollisionMesh(std::exchange(model.Whole.Hulls, {}).ToMesh());
        const auto [lettering, letters] = letteringSigns.get();
        model.Looks.push_back({"Signs", lettering, letters});
        model.Map = paintingMap.get();
        model.Looks.push_back({"Far ground", FarGround().Build(), Share(Material{.Name = "Map", .Picture = model.Map}),
                               DrawRange::Backdrop});
        // Add left these without a material, so they must get it before they are put at the front
        // of Looks.
        for (Scenery& block : blocks) block.Material = FacadeMaterial();
        model.Looks.insert(model.Looks.begin(), blocks.begin(), blocks.end());
        // The model is a member, not a local, so without the move it would be copied. The
        // assembler is spent afterwards.
        return std::move(model);
    }

private:
    /// Drawn as the far ground and by the map camera only, so its pixels go once they are on the device.
    TexturePtr SharedMap(Canvas bareIsland) const {
        Texture map = *PaintMap(std::move(bareIsland), model.Whole);
        // The recipe goes through Model() because the assembler is gone by the time it is needed.
        // It must not run before Assemble has returned, as that would enter the initialisation of
        // Model's static a second time.
        map.LetGoOnceDrawn([] { return *PaintMap(PaintBareIsland(), Model().Whole); });
        return Share(std::move(map));
    }

    /// Each site has a source of its own, so that a change to one leaves the others as they were.
    RandomSource NextRandom() { return RandomSource(++seed); }

    void Add(Site site, Vec3 origin) {
        Shape look;
        std::vector<MeshPtr> meshes;
        // `look` keeps growing, so the meshes are mass alone, mass with relief, and all three.
        // Buried faces are sought before the move, while shape and boxes still share the site's
        // own coordinates.
        for (Shape* layer : {&site.Mass, &site.Relief, &site.Trim}) {
            look.Add(WithoutBuriedFaces(std::exchange(*layer, {}), site.Boxes).Move(origin));
            meshes.push_back(look.Indices.empty() ? nullptr : look.Build());
        }
        // By now the shapes are taken out, so Whole carries none. This comes before the early
        // return so that a site with nothing to draw still brings its other data.
        model.Whole.Add(std::move(site), Spot{origin});
        if (!meshes.back()) return;
        // The full mesh is the near one; from 60 m the trim is dropped, and from 170 m the relief
        // as well.
        blocks.push_back({.Name = "Block",
                          .Mesh = meshes[2],
                          .Material = nullptr,
                          .Levels = {{TrimSeenWithin, meshes[1]}, {ReliefSeenWithin, meshes[0]}}});
    }

    void AddBlocks() {
        for (const CityBlock& block : Blocks()) {
            // Seeds are handed out in call order, starting at 1. A block inserted in the middle of
            // the list therefore shifts the seed of everything after it, outskirts and streets
            // included.
            RandomSource random = NextRandom();
            Add(Develop(block, random), AtHeight(block.Area.Center(), PavementLevel));
        }
    }

    void AddOutskirts() {
        for (const auto build : {SeasideHouses, Wharves, Parkland, Waterfront}) {
            RandomSource random = NextRandom();
            for (Site& site : build(random)) Add(std::move(site), {0, PavementLevel, 0});
        }
    }

    void AddStreets() {
        RandomSource random = NextRandom();
        std::map<std::pair<int, int>, Shape> markings;
        for (const Road& road : Roads()) {
            // Reads the driveways that the sites added so far have brought, so the streets must
            // come after the blocks and outskirts.
            Site roadside = Roadside(road, model.Whole.Driveways, random);
            // Roads are grouped by the nearest multiple of 100 m to their middle: (130, -40) gives
            // cell (1, 0). Each cell becomes one mesh that can be hidden by distance on its own.
            const Vec2 cell = road.Point(RoadLength / 2) / MarkingsCell;
            markings[{RoundToInt(cell.x), RoundToInt(cell.y)}].Add(Markings(road));
            Add(std::move(roadside), {});
        }
        // Depends on the order of the junction's arms: another first arm would move the landmark
        // to another road.
        const Road ring = JunctionAt({-250, 250}).Arms[0];
        model.Whole.Landmarks[Landmark::Straight] = {AtHeight(ring.Point(30, 1.5f * LaneWidth)), ring.Heading()};
        model.Whole.Landmarks[Landmark::LitCrossing] = {AtHeight(JunctionAt({-50, -50}).Position)};

        const MaterialPtr paint = Share(Material{.Name = "Road paint", .Decal = true});
        for (const auto& [cell, shape] : markings)
            model.Looks.push_back({"Markings", shape.Build(), paint, DrawRange::World, MarkingsSeenWithin});
    }

    void AddGround() {
        std::vector<Patch>& patches = model.Whole.Patches;
        std::ranges::copy(LandPatches(), std::back_inserter(patches));
        // Sorts the list inside the model itself, so later readers see the lower tiers first too.
        // Patches of equal tier keep the order in which they arrived.
        std::ranges::stable_sort(patches, {}, &Patch::Tier);

        std::map<std::pair<Surface, bool>, Shape> layers{{{Surface::Fine, false}, RoadsAndKerbs().Add(Banks())}};
        for (const Patch& patch : patches) {
            // Tier 3 lies at 0.15 + 3 * 0.01 = 0.18 m.
            const Vec3 level{0, PavementLevel + patch.Tier * TierLift, 0};
            // Without the cut, the floor would cover the openings of the shafts.
            for (const Outline& piece : CutAway(patch.Plan, model.Whole.Shafts))
                layers[{patch.Kind, patch.Tier > 0}].Add(Floor(piece).Move(level).Paint(patch.Tint));
        }
        for (auto& [layer, shape] : layers) {
            model.Looks.push_back(
                {"Ground", shape.MapBox({1, 1}).Build(), GroundMaterial(layer.first, layer.second), DrawRange::World});
        }
    }

    void AddSea() {
        model.Looks.push_back({"Sea", Sea().Build(), Share(Material{.Name = "Sea", .Shade = Shading::Water})});
        model.Looks.push_back({"Shallows", Shallows().Add(model.Whole.Pools).Build(),
                               Share(Material{.Name = "Shallows", .Shade = Shading::Water, .Decal = true})});
        // Their haze is painted on: the fog would turn them the colour of sand.
        model.Looks.push_back({"Islands", DistantIslands().Build(), Share(Material{.Name = "Islands", .Fogged = false}),
                               DrawRange::Backdrop});
    }

    CityModel model;
    std::vector<Scenery> blocks;  ///< Without their material until that is painted.
    std::uint64_t seed = 0;
};

}

// The static is built by the first caller, and other threads that call meanwhile wait for it.
// Nothing that Assemble waits for may call this, or neither would ever finish.
const CityModel& Model() {
    static const CityModel model = Assembler().Assemble();
    return model;
}

}
