/*
 * Adds one studio picture of the game screen for each control type, switching the controls to that
 * type.
 */
#include "content/gallery/Exhibit.h"
#include "game/input/Controls.h"

namespace Content {

namespace {

const Exhibit controls("controls", [](Studio& studio) {
    using enum ControlsType;
    for (ControlsType panel : {Character, Car, Moto, Bike, Tank, Copter, Mech}) {
        studio.Screen(EnumName(panel), "Game", [panel] { Controls::SetControlsByType(panel); });
    }
});

}

}
