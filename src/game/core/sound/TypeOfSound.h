/*
 * Kinds by which sound entries are chosen; values run on from Explosion at 0 to Fail at 17, so
 * inserting a name shifts those after it up to OpenDoorSound.
 */
#pragma once

namespace Game {

enum class TypeOfSound {
    None = -1,
    Explosion = 0,
    hit,
    CarHit,
    CarHitHuman,
    CarHitCar,
    Klaxon,
    StrongCarHit,
    KickHumen,
    KickCar,
    KickObj,
    NormalLanding,
    HardLanding,
    RopeShoot,
    Mech,
    TransformationMain,
    GetAchievment,
    GetCollectionItem,
    Fail,
    OpenDoorSound = 100,
};

}
