#pragma once

#include "engine/animation/AnimationAssets.h"
#include "engine/audio/AudioClip.h"
#include "game/missions/races/RaceState.h"

namespace Engine {
class Animator;
class AudioSource;
class Label;
}

namespace Game {

class Racer;

/// One line of the result table.
class RaceItemView : public Component {
public:
    Ref<Label> position;
    Ref<Label> racerName;

    void SetPosition(int place);
    void SetRacerName(const std::string& name);
};

/// The finishers in the order they finished. Handing out the places is its job.
class ResultTableInfoPanel : public Component {
public:
    TemplateOf<RaceItemView> raceItemViewPrefab;
    Ref<SceneObject> raceItemViewHolder;

    /// Listeners are dropped with the panel.
    static RacerFinished& OnRacerFinished() { return *onRacerFinished; }

    /// Gives the racer the next place.
    void AddRaceItem(const Racer& racer, bool isPlayer);
    void ClearResultTable();
    int GetItemPosition() const { return itemPosition; }
    int GetPlayerPosition() const { return playerPosition; }

protected:
    void OnDestroyed() override { OnRacerFinished().Clear(); }

private:
    static inline PerRun<RacerFinished> onRacerFinished;
    int itemPosition = 0;    ///< The last place given.
    int playerPosition = 0;  ///< 0 until the player finishes.
};

/// The race on screen: the countdown, the player's position and lap, and the result table at the finish.
class UiRaceManager : public Component {
public:
    Ref<Label> racePositionView;
    Ref<Label> lapNumberView;
    Ref<ResultTableInfoPanel> resultTableInfoPanelView;
    Ref<Animator> countdown;     ///< With the bool "StartCountdown".
    ClipPtr animationCountdown;  ///< Its length is the countdown's.

    static Ref<UiRaceManager> Instance() { return instance.OrFail("UiRaceManager is not initialized"); }

    ClipPtr GetAnimationCountdown() const { return animationCountdown; }
    void AddItemToResultTable(const Racer& racer, bool isPlayer);

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;

private:
    void OnRaceStateChanged(RaceState state);
    void ShowReadouts(bool show);
    Routine Countdown();
    void Finish();

    static inline Ref<UiRaceManager> instance;
    RaceState raceState = RaceState::BeforeStart;
};

/// Called by the countdown clip's events.
class Countdown : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<Label> text;

    void SetAudio(AudioClipPtr clip);
    void SetText(std::string value);
};

}
