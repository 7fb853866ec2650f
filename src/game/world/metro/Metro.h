#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class CutsceneManager;
class MetroMarkForMiniMap;

/// One station: walked into from the street or entered by the button, left by its exit cutscene.
class Metro : public Component {
public:
    static constexpr float MetroHight = -2;  ///< Below the origin, the player has walked down into the station.

    Ref<SceneObject> EnterPoint;  ///< Where an arriving player is put.
    Ref<CutsceneManager> MainEnterCutsceneManager;
    Ref<CutsceneManager> MainExitCutsceneManager;
    Ref<MetroMarkForMiniMap> MetroMark;  ///< Looked for below the station when none.
    Bounds DeathBox;                     ///< In the station's own space: kept free of vehicles while the player walks.
    std::vector<Ref<RigidBody>> m_ObstructiveRigids;

    void EnterInMetro(Callback<> callback);
    /// The arrival here.
    void ExitFromMetro();
    void ExitMetroCallback();
    void RemoveObstructive();

protected:
    void OnStarted() override;
    void OnVolumeEnter(Collider& other) override;
};

}
