#pragma once

#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"
#include "game/world/metro/Metro.h"

namespace Game {

class MetroPanel;

/// Fast travel: the way down into a station, the choice on the map, and the ride.
class MetroManager : public Component {
public:
    static constexpr float MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7;
    static constexpr float SlowUpdateProcTime = 2;

    bool InMetro = false;  ///< From the start of the way down to the end of the way up.
    Ref<Metro> CurrentMetro;
    Ref<Metro> TerminusMetro;
    Ref<Game::MetroPanel> MetroPanel;
    std::vector<Ref<Metro>> Metros;

    static Ref<MetroManager> Instance() { return instance.OrFail("Metro Manager not find"); }
    static bool InstanceExists() { return static_cast<bool>(instance); }

    void RegisterMetro(Metro& station);
    /// The get-in button, and a station's threshold.
    void GetInMetro();
    void SetTerminus(Ref<Metro> station) { TerminusMetro = station; }
    void TakeTheSubway();
    /// Back up where the player came in.
    void ExitMetro();
    void ChangePoliceRelationOnEnter();
    void CheckDistance();
    /// The sensor finds the player in a station's volume.
    void ShowGetInButton(Metro& station);
    /// Off for one in a station's volume who cannot walk down from where he is.
    void HideGetInButton();

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnPhysicsStep() override { slowUpdate.ProceedOnFixedUpdate(); }

private:
    void Arrive();

    static inline Ref<MetroManager> instance;

    SlowUpdateProc slowUpdate{[this] { CheckDistance(); }, SlowUpdateProcTime};
    Ref<SceneObject> getInButton;
};

}
