#pragma once

#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"
#include "game/core/pool/IInitable.h"
#include "game/npc/TalkingObject.h"

namespace Engine {
class Animator;
class RigidBody;
}

namespace Game {

class BaseControllerNPC;
class BaseStatusNPC;
class HitEntity;
class SmartHumanoidController;
class SpecificNPCLinks;
class WaterSensor;

/// The root of a pooled street person. Its behaviour is a second pooled object, the controller, which it swaps as its
/// mood changes. It goes back to its pool by itself outside the active sectors.
class BaseNPC : public Component, public IInitable {
public:
    enum class NPCControllerType {
        None = -1,
        Simple,      ///< Stands, or walks to one point.
        Smart,       ///< Fights or flees.
        Pedestrian,  ///< Walks the sidewalks.
    };

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        TemplateOf<BaseControllerNPC> Controller;
    };

    static constexpr int ToCheckSectorTime = 1;  ///< Seconds.

    std::vector<NPCControllerLink> Controllers;                         ///< The first link of a kind is used.
    NPCControllerType QuietControllerType = NPCControllerType::Simple;  ///< What it runs when calm.
    Ref<RigidBody> NPCRigidbody;
    Ref<Animator> NPCAnimator;
    Ref<SceneObject> RootModel;  ///< Holds the main collider and the skeleton.
    Ref<SpecificNPCLinks> SpecificNpcLinks;
    Ref<BaseStatusNPC> StatusNpc;
    Ref<TalkingObject> NPCPhrases;
    Ref<Game::WaterSensor> WaterSensor;  ///< Found among the children when none.

    Ref<BaseControllerNPC> CurrentController() const { return currentNpcController; }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }
    /// The running controller if it is the combat brain.
    Ref<SmartHumanoidController> Brain() const;

    /// Turns against the disturber, unless that is a friend.
    virtual void OnAlarm(HitEntity& disturber);
    void Init() override;
    void DeInit() override { ReleaseController(); }
    /// Gives the controller that runs afterwards. Throws for a kind without a link, and then has no controller.
    virtual Ref<BaseControllerNPC> ChangeController(NPCControllerType newControllerType);
    /// Switches to the combat brain until nothing is left to fight or flee from. None when the link is no brain.
    Ref<SmartHumanoidController> Rouse();
    void TryTalk(TalkingObject::PhraseType type) const { NPCPhrases->TalkPhraseOfType(type); }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void ReleaseController();
    void CheckSector();

    NPCControllerType currentControllerType = NPCControllerType::None;
    Ref<BaseControllerNPC> currentNpcController;
    SlowUpdateProc slowUpdateProc{[this] { CheckSector(); }, 1};
    float toCheckSectorTimer = 0;
};

class HumanoidNPC : public BaseNPC {
public:
    /// The animation event of a robot's ground smash.
    void Smash();
};

}
