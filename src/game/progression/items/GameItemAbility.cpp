/*
 * Switches superpowers on and off by setting flags on the player and the animation controller and
 * by showing the matching buttons. Enable and Disable both end in Switch, so each override must
 * undo with false what it did with true. The player and controller are fetched from PlayerManager
 * at each call rather than kept.
 */
#include "game/progression/items/GameItemAbility.h"

#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/SuperKick.h"

namespace Game {

namespace {

Player& Body() {
    return *PlayerManager::Instance()->Player;
}
AnimationController& Motor() {
    return *PlayerManager::Instance()->AnimationController;
}

}

bool GameItemAbility::CanBeEquiped() const {
    return PlayerManager::Instance()->PlayerIsDefault();
}

void GameItemFly::Switch(bool on) {
    // The first flag wins: with both set, only the explosion immunity is switched. Whichever
    // variant it is, switching off also resets the motor and the move state.
    if (ExplosionInvulnerInFly) {
        Motor().SetExplosionInvulStatus(on);
    } else if (CollisionInvulnerInFly) {
        Motor().SetCollisionInvulStatus(on);
    } else {
        Motor().UseSuperFly = on;
        FlyButton->SetActive(on);
    }
    if (on) return;
    Motor().Reset();
    Body().ResetMoveState();
}

void GameItemRope::Switch(bool on) {
    if (UseInFly) {
        Motor().UseRopeWhileFlying = on;
    } else {
        Motor().UseRope = on;
        ShotRopeButton->SetActive(on);
    }
}

void GameItemSuperKick::Switch(bool on) {
    // The player's object must have a SuperKick at or below it, since the result is used
    // unchecked.
    Body().Object().GetInChildren<SuperKick>()->SetEnabled(on);
    KickButton->SetActive(on);
}

void GameItemSuperLanding::Switch(bool on) {
    if (SuperLandingExplosion) {
        Body().UseSuperLandingExplosion = on;
    } else {
        Motor().UseSuperheroLandings = on;
        Body().UpdateOnFallImpact();
    }
}

void GameItemWallClimb::Switch(bool on) {
    Motor().EnableClimbWalls = on;
    if (!on) Motor().Reset();
}

}
