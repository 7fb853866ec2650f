#pragma once

#include "engine/input/Keyboard.h"
#include "engine/ui/DevGui.h"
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

/// In a development build, the frame rate of each second of real time at the screen's top left; with `AdvancedMode`
/// also the stick's axes and the screen's size and density.
class DebugController : public DevOverlay {
public:
    static constexpr float FontSize = 45;

    bool DebugMode = false;  ///< Set at start: whether this is a development build.
    bool AdvancedMode = false;

    /// What it shows.
    std::string Readout() const;
    void OnDevGui() override;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    float _timeFps = 0;  ///< Seconds of real time counted.
    int _framesCount = 0;
    float _fps = 0;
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

/// Places a copy of a template on each holder, or of the template of a holder's respawner, and takes the last copies
/// away again.
class PrefabsSetuper : public Component {
public:
    Template Prefab;  ///< For holders without a respawner.
    std::vector<Ref<SceneObject>> Holders;

    /// Forgets the copies that it placed before, without removing them.
    void SetMeUp();
    /// Removes the copies of the last `SetMeUp` that are still there.
    void DeleteLastCreated();

private:
    std::vector<Ref<SceneObject>> created;
};

/// Tells whether several physics steps fall into one rendered frame, for code that must act once a frame.
class OneFrameFixedUpdate {
public:
    /// True when this frame has been asked about before; otherwise it begins the count of a new frame.
    bool IsSameFrame();
    /// The same, and counts the step of a frame asked about before.
    bool IsSameFrameCountFrame();
    /// Steps counted in the frame last asked about.
    int FixedCounts() const { return _fixedCounts; }

private:
    int _fixedCounts = 1;
    std::int64_t frame = -1;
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
