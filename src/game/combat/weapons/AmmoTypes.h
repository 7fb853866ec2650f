/*
 * Tells kinds of ammunition apart; None is -1, so the real kinds count from 0.
 */
#pragma once

namespace Game {

enum class AmmoTypes {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery,
};

}
