#pragma once

#include "game/progression/items/GameItem.h"

namespace Game {

class GameItemSkin;

/// A superpower. It works on the current body while it stands in an ability slot.
class GameItemAbility : public GameItem {
public:
    std::vector<Ref<GameItemSkin>> RelatedSkins;  ///< Put on with it.
    bool IsActive = false;                        ///< Takes an active slot rather than a passive one.

    /// Not while a power-up has changed the body.
    bool CanBeEquiped() const override;
    bool SameParametrWithOther(const ItemParameters&) const override { return true; }

    virtual void Enable() { Switch(true); }
    virtual void Disable() { Switch(false); }

protected:
    virtual void Switch(bool /*on*/) {}
};

/// Super flight, or one of the two immunities in flight.
class GameItemFly : public GameItemAbility {
public:
    Ref<SceneObject> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

protected:
    void Switch(bool on) override;
};

/// The rope, or its use in flight.
class GameItemRope : public GameItemAbility {
public:
    Ref<SceneObject> ShotRopeButton;
    bool UseInFly = false;

protected:
    void Switch(bool on) override;
};

class GameItemSuperKick : public GameItemAbility {
public:
    Ref<SceneObject> KickButton;

protected:
    void Switch(bool on) override;
};

/// Superhero landings, or the blast that goes with them.
class GameItemSuperLanding : public GameItemAbility {
public:
    bool SuperLandingExplosion = false;

protected:
    void Switch(bool on) override;
};

class GameItemWallClimb : public GameItemAbility {
protected:
    void Switch(bool on) override;
};

}
