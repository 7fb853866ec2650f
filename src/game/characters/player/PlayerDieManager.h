#pragma once

#include "game/Game.h"
#include "game/characters/damage/DamageType.h"

namespace Engine {
class Animator;
class Image;
class Label;
}

namespace Game {

class MenuPanelManager;

/// Everything that follows the player's death: the fade and the message, the bill, and the return to life.
class PlayerDieManager : public Component {
public:
    using PlayerDied = Event<float>;
    using PlayerResurrect = Event<float>;

    struct UILinks {
        Ref<MenuPanelManager> MenuManager;
        Ref<Animator> DeadPanel;
        Ref<Image> BlackScreen;
        Ref<Label> DeadMessageText;
    };

    /// The corpse that one kind of damage leaves.
    struct RagdolChanger {
        DamageType LastHitDamageType{};
        Template ChangedRagdoll;
    };

    UILinks Links;
    float BlackScreenLevel = 1;  ///< The opacity that the screen fades to.
    float FadeSpeed = 0.1f;      ///< Opacity per frame; it clears twice as fast.
    std::string DeadMessage;
    float TextTypingDelay = 0.2f;  ///< Real seconds per letter.
    float WaitingTime = 1;         ///< Real seconds for which the whole message stays.
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 1000;
    Ref<SceneObject> HospitalRessurectPoint;
    Ref<SceneObject> PoliceRessurectPoint;
    std::vector<Ref<SceneObject>> Ports;  ///< For the drowned; at least one.
    std::vector<RagdolChanger> RagdolChangers;

    bool dieInCar = false;  ///< Set before OnPlayerDie for a death in a vehicle.

    // Both carry the game time.
    PlayerDied PlayerDiedEvent;
    PlayerResurrect PlayerResurrectEvent;

    /// A game mode's own death sequence, in place of the usual one. It ends with ResetDeadEventTriggered.
    std::function<Routine()> PlayerDieCoroutine;

    /// None in a scene without a player.
    static Ref<PlayerDieManager> Instance() { return Scenes::FindCached(instance); }

    /// Further reports of the same death are ignored.
    void OnPlayerDie();
    void ResetDeadEventTriggered() { deadEventTriggered = false; }
    /// Empty when that kind of damage leaves the ordinary corpse.
    Template GetSpecificRagdoll(DamageType lastDamageType) const;
    void RessurectPlayer();
    /// `answer` is true when an advertisement has paid for the revival.
    void PayRessurectCost(bool answer);
    void ResetPanel();

protected:
    void OnCreated() override { instance = this; }

private:
    Routine OnPlayerDieCoroutine();
    void OfferRevival();
    Routine FadeIn();
    Routine TypeMessage();
    Routine FadeOut();
    SceneObject& NearestPort(Vec3 position) const;

    static inline Ref<PlayerDieManager> instance;

    bool deadEventTriggered = false;
    bool respawnedInSequence = false;  ///< The body lives again while the dead panel is still up.
    bool diedAgain = false;            ///< And has died in that time.
};

}
