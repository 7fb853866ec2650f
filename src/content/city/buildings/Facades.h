#pragma once

#include "content/modelling/Solids.h"
#include "engine/render/Assets.h"

namespace Content::City {

/// The rows of the one picture that all buildings share. Each is a storey of eight bays that repeats sideways.
/// Brick and shops have their own colours and glass ignores the tint; everything else is pale, to be tinted.
enum class Facade {
    Plain,  ///< White, and under the uv (0, 0) that untextured shapes have.
    Tiles,
    Ribbed,
    LoadingBays,
    Clerestory,
    Doors,
    Shutters,
    Arches,
    Siding,
    Balconies,
    Piers,
    Ribbon,
    GreenShop,
    RedShop,
    OchreShop,
    GreyShop,
    Lobby,
    BlueGlass,
    GreenGlass,
    DarkGlass,
    BrickWindows,
    Brick,
};

/// How a run of storeys looks.
struct Cladding {
    Facade Look = Facade::Plain;
    Color Tint{};
    float StoreyHeight = 3.3f;
    float BayWidth = 3.2f;  ///< Stretched so that a whole number of bays fits.
    int FirstBay = 0;
};

MaterialPtr FacadeMaterial();
/// The colour of a shop's woodwork.
Color PaintOf(Facade shop);

/// One storey's worth of the picture on a flat face, given by its corners as seen from outside.
Shape Clad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, const Cladding& cladding);
/// An upright wall, seen from outside with `left` on the left. It darkens where it meets the ground.
Shape Wall(Vec2 left, Vec2 right, float bottom, int storeys, const Cladding& cladding);
/// The walls round a plan that runs anticlockwise.
Shape Walls(const Outline& plan, float bottom, int storeys, const Cladding& cladding);

}
