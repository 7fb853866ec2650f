#pragma once

#include "content/city/buildings/Facades.h"
#include "content/city/streets/Site.h"

namespace Content::City {

/// The ground that a building may cover: centred on x = 0, from its front at z = 0 back to its depth.
struct Lot {
    float Width;
    float Depth;
    bool OnCorner = false;  ///< There is a street on its left too.
    int Number = 0;         ///< Counts along the street, so that neighbours can differ.

    Rect Area() const { return {{-Width / 2, 0}, {Width / 2, Depth}}; }
};

enum class Side { South, West, North, East };

/// The middle of one side of an area round the origin, turned so that a front placed there faces outwards.
Spot Frontage(Vec2 size, Side side);

/// Raises a building on a plan, one run of storeys on another.
class Shell {
public:
    Shell(Site& site, std::string_view kind, Outline plan);

    float Height() const { return height; }
    const Outline& Plan() const { return plan; }

    Shell& Storeys(int count, const Cladding& cladding);
    /// One storey with its own look towards the street: on the front, and on the left of a corner lot.
    Shell& StreetStorey(const Cladding& street, const Cladding& elsewhere, bool onCorner);
    /// A moulding round the walls at the present height.
    Shell& Belt(Color colour, float thickness = 0.25f, float reach = 0.15f);
    /// Roofs what stands so far, and goes on with a smaller plan.
    Shell& StepBack(float distance, Color parapet);

    /// Ends with a parapet and the usual things on the roof, leaving its middle free.
    void FlatRoof(Color parapet, RandomSource& random);
    /// Ends with a bare roof that something else will stand on.
    void Deck(Color parapet);
    /// Ends with two slopes. Their ridge runs along x, or along z to show the street a gable.
    void PitchedRoof(float rise, Color tiles, Color gable, bool gableToStreet, Facade covering = Facade::Tiles);
    /// Ends with slopes all round that meet in a ridge or a point.
    void HippedRoof(float rise, Color tiles);

private:
    Rect Area() const;
    void MakeSolid();

    Site& site;
    size_t record;
    Outline plan;
    float height = 0;
    float solidUpTo = 0;
};

}
