#pragma once

#include "game/core/SlowUpdateProc.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Game {

class BaseNPC;
class SimpleHumanoidController;

/// Sets its person walking whenever he would stand about, and keeps him out while he is near the player: he comes
/// back out of the player's sight, or far enough down the street to be a speck, when he has walked away or out of
/// the live sectors, so that the streets round a player who stays put do not empty, and those far off cost nothing.
/// A player who comes from beyond the live radius finds him out at once, wherever he looks: walking in, that happens
/// at the live radius, where nobody can see him appear; flying, driving fast or carried across town, the camera is near
/// before it could have watched the home being peopled.
/// Traffic brings its pedestrians late and from far away; these are there already.
class WalkerRespawner : public ObjectRespawner {
public:
    /// A closed round of straight, clear legs. Without one he takes to the sidewalk lanes, once traffic has set up.
    std::vector<Vec3> Round;
    /// He walks the round only until traffic has set up, and then takes to the sidewalk lanes.
    bool LanesLater = false;
    float UnseenDistance = 25;  ///< Metres from the camera, at least, for him to come back.
    /// Metres from the camera beyond which he may come back in view: he is a few pixels tall there.
    float SpeckDistance = 60;
    /// Metres from the camera within which he is out. Beyond it, and a margin, he leaves when unseen.
    float LiveRadius = Infinity;

    /// His person, while he is out.
    Ref<SceneObject> Walker() const { return controlledObject; }

protected:
    void OnCreated() override;
    // A step later, so that at the start of the scene only those whose sectors are live take a person from the pool.
    void OnActivated() override { After(Time::Step, &WalkerRespawner::SpawnIfLive); }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void KeepWalking();
    /// Sets him on the sidewalk lanes the way he is walking.
    void TakeToTheLanes(BaseNPC& npc);
    void FollowRound(SimpleHumanoidController& walker);
    void SpawnIfLive();
    void ComeBackUnseen();
    /// While his sector is switched off, nothing else would send him home.
    void LeaveWhileAway();
    /// True when he has gone.
    bool LeaveUnseen(const BaseNPC& npc);

    SlowUpdateProc slowUpdateProc{[this] { KeepWalking(); }, 0.1f};
    std::size_t goal = 0;
    bool backwards = false;
    float stayingTime = 0;
    /// The home was left empty while the camera was beyond the live radius.
    bool awaitsArrival = false;
};

}
