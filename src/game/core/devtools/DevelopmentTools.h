#pragma once

#include "engine/input/Keyboard.h"
#include "game/Game.h"
#include "game/characters/damage/HitEntity.h"

namespace Engine {
class Label;
}

// Small tools for the game's developers. The game's own code calls none of them; the development build places them.
namespace Game {

/// Shows the frame rate, measured over half seconds of real time, in the label on its object.
class FPSCounter : public Component {
protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    static constexpr float fpsMeasurePeriod = 0.5f;  ///< Seconds.
    static constexpr std::string_view display = "{0} FPS";

    int fpsAccumulator = 0;
    float fpsNextPeriod = 0;
    int currentFps = 0;
    Ref<Label> text;
};

/// Kills the player, by its button or by its key.
class PlayerKiller : public Component {
public:
    Ref<SceneObject> KillButton;  ///< Shown only in a development build.
    Key KillKey = Keys::KeypadMinus;

    void KillPlayer();

protected:
    void OnCreated() override;
    void OnFrame() override;
};

/// Wipes the whole settings store, progress and settings alike, and starts over from the first run.
class ClearPrefsButton : public Component {
public:
    void Click();
};

/// Switches the player's body to another and back.
class PlayerSwitchTest : public Component {
public:
    Template NewPlayerPref;

    void StartTest();
    void StopTest();
};

/// A target that sums the damage it takes and logs it, with its rate, once every `time` seconds after the first hit.
/// It loses no health and never dies.
class DPSMeter : public HitEntity {
public:
    float time = 10;  ///< Seconds of each window.
    bool TimerStarted = false;

    /// In the present window.
    float Damage() const { return curDmg; }

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;

protected:
    void OnPhysicsStep() override;

private:
    float curDmg = 0;
    float timer = 0;
};

}
