#pragma once

#include "content/modelling/Shape.h"
#include "content/vehicles/CarModels.h"

namespace Content {

/// A piece of a car, sorted by the material that draws it.
struct CarPart {
    Shape Paint;  ///< White where it takes the car's colour.
    Shape Trim;
    Shape Glass;

    CarPart& Add(const CarPart& other);
    /// Applies a change to all three.
    CarPart& Change(const std::function<void(Shape&)>& change);
};

/// A car in its own space, without wheels.
struct CarShapes {
    CarPart Body;
    CarPart RightDoor;  ///< The left one is its mirror image.
    Vec3 RightHinge;
    Shape BrakeLights;
    Shape Lettering;            ///< Mapped with the picture of the car's name.
    float LetteringHeight = 0;  ///< Of the sheets that the name is mapped on.
};

/// The panels, windows and doors. (CarPanels.cpp)
CarShapes ShapePanels(const CarModel& model);
/// Bumpers, lamps, seats and whatever the model's dress asks for. (CarFittings.cpp)
void AddFittings(const CarModel& model, CarShapes& car);
/// Centred on the origin, with its axle along x.
Shape ShapeWheel(const CarModel& model);
/// The same from afar, with the hub on both faces, so that the left wheel and the right one are one mesh.
Shape ShapeDistantWheel(const CarModel& model);
/// Where the police car's red lamp stands; the blue one is its mirror image.
Bounds RoofLampOf(const CarOutline& outline);

}
