#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/city/CityLayout.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"

namespace Content::City {

/// The grain of a piece of ground; its tint gives the colour.
enum class Surface { Fine, Concrete, Slabs, Setts, Planks };

/// Ground laid over other ground: a lawn, a path, a forecourt.
struct Patch {
    Outline Plan;
    Surface Kind;
    Color Tint;
    int Tier;  ///< Higher tiers lie on lower ones.
};

struct Obstacle {
    Spot Middle;
    Vec3 Size;
};

/// An object of its own: a tree, an awning, a prop.
struct Fixture {
    Template What;
    Spot Where;
    Vec3 Scale;
};

/// One line of capitals that faces the way its spot does.
struct Signboard {
    std::string Text;
    Spot Middle;
    Vec2 Room;  ///< It is as high as this, unless that would make it wider.
    Color Tint;
};

struct Building {
    std::string_view Kind;
    Outline Plan;
    float Height;
};

/// A piece of the city, described round its own origin: what is seen of it, what is solid and where things can go.
/// Sites nest, from a bench up to a block. Fronts face −z.
struct Site {
    // These three take the facade picture.
    Shape Mass;    ///< Seen from any distance.
    Shape Relief;  ///< Seen from a block or two away: cornices, chimneys, boards.
    Shape Trim;    ///< Seen from nearby only.

    Shape Pools;  ///< Still water, too shallow to swim in.
    std::vector<Patch> Patches;
    std::vector<Signboard> Signs;
    std::vector<Fixture> Fixtures;

    std::vector<Obstacle> Boxes;
    Shape Hulls;     ///< Solid, and not box-shaped.
    Shape Walkways;  ///< Solid ground above the pavement: ramps, terraces, piers.

    std::vector<Building> Buildings;
    std::vector<Outline> Driveways;  ///< Street furniture and parking keep out of these.
    std::vector<Outline> Shafts;     ///< Openings in the ground, such as stairs down: no ground lies over them.
    std::map<Landmark, Spot> Landmarks;
    std::map<SpotKind, std::vector<Spot>> Spots;

    void Add(Site part, Spot where = {});
    void Add(Site part, Vec2 position, float yaw = 0) { Add(std::move(part), Spot{AtHeight(position), yaw}); }

    /// Makes a box solid.
    void Obstruct(Bounds box);
    /// Adds a part to the trim and makes the box round it solid.
    void AddSolid(const Shape& part);
    void Pave(Outline plan, Surface kind, Color tint, int tier = 1);
    void Stand(Template what, Vec2 position, float yaw = 0, float scale = 1);
    void Offer(SpotKind kind, Vec3 position, float yaw = 0) { Spots[kind].push_back({position, yaw}); }
};

}
