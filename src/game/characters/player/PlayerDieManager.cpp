/*
 * Plays the sequence that follows the player's death: the screen darkens, the player is revived
 * and moved in the dark, a message is typed, and the earlier panel returns. `deadEventTriggered`
 * lets one death start only one sequence. `respawnedInSequence` marks the stretch after the
 * revival, when a new death is put off until the sequence has given the screen back. The cause is
 * settled at the start but reported to quests only after a last delay.
 */
#include "game/characters/player/PlayerDieManager.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/DontGoThroughThings.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/input/Controls.h"
#include "game/missions/cutscenes/CutscenePanel.h"
#include "game/missions/events/GameEventManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/ui/InGameLogManager.h"
#include "game/ui/MenuPanelManager.h"
#include "game/ui/UniversalYesNoPanel.h"

namespace Game {
namespace {

constexpr float DeadEventDelay = 2;  ///< Seconds from the end of the sequence until quests hear of the death.
constexpr float ClearAroundRadius = 160;

Player& CurrentPlayer() {
    return *PlayerManager::Instance()->Player;
}

DethType CauseOfDeath(DamageType lastDamage) {
    switch (lastDamage) {
        case DamageType::Water: return DethType::Drowing;
        case DamageType::Explosion: return DethType::Explosion;
        case DamageType::Collision: return DethType::Falling;
        case DamageType::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

}

void PlayerDieManager::OnPlayerDie() {
    // Before the revival a repeated call is dropped as the same death. After it the body lives
    // again, so the call is a new death and is kept for the end of the sequence.
    if (respawnedInSequence) diedAgain = true;
    if (respawnedInSequence || std::exchange(deadEventTriggered, true)) return;

    // FadeIn counts up from the present alpha, so the screen has to be clear before it starts.
    ResetPanel();
    PlayerDiedEvent(Time::Now());
    PlayerInteractionsManager::Instance()->SwitchInOutVehicleButtons(false, false, false);
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, Relations::Neutral);
    FactionsManager::Instance()->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    Start(PlayerDieCoroutine ? PlayerDieCoroutine() : OnPlayerDieCoroutine());
}

Routine PlayerDieManager::OnPlayerDieCoroutine() {
    // Read before the first wait, since a later hit could change LastDamageType. The exchange also
    // clears dieInCar, so the next death is not blamed on a car.
    const DethType cause =
        std::exchange(dieInCar, false) ? DethType::CarAccident : CauseOfDeath(CurrentPlayer().LastDamageType);
    // Has to be asked for before DeadPanel opens and becomes the current one.
    const Ref<Animator> previousPanel = Links.MenuManager->GetCurrentPanel();
    Links.MenuManager->OpenPanel(Links.DeadPanel);
    co_await FadeIn();

    // Runs while the body still lies where it died; RessurectPlayer moves it away a few lines on.
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(CurrentPlayer().Object().Position(),
                                                                 ClearAroundRadius);
    UniversalYesNoPanel::CanShow = false;
    OfferRevival();
    RessurectPlayer();
    respawnedInSequence = true;
    co_await TypeMessage();

    UniversalYesNoPanel::CanShow = true;
    // Deaths during the fade are still put off, because respawnedInSequence stays true until the
    // panel is back.
    deadEventTriggered = false;
    co_await FadeOut();

    // A cutscene that held the screen at the death and has ended since hands it back to the HUD, not to its bars.
    Ref<Animator> shown = previousPanel;
    if (const Ref<CutscenePanel> cutscenes = CutscenePanel::Instance();
        cutscenes && shown == cutscenes->CutsceneAnimator && !cutscenes->IsOpen())
        shown = cutscenes->mainAnimator;
    Links.MenuManager->OpenPanel(shown);
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    // Lowered before the call below, or OnPlayerDie would only note the death once more and start
    // nothing.
    respawnedInSequence = false;
    if (std::exchange(diedAgain, false)) OnPlayerDie();

    // Goes on even if a second sequence has just started, so quests hear of this death with its
    // own cause.
    co_await Seconds(DeadEventDelay);
    GameEventManager::Instance()->Event.PlayerDeadEvent(cause);
}

void PlayerDieManager::OfferRevival() {
    // With no one to make the offer, it counts as declined and the cost is taken at once.
    if (!HelpfullAdsManager::HasInstance()) return PayRessurectCost(false);
    HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Ressurect,
                                                    {this, &PlayerDieManager::PayRessurectCost});
}

Routine PlayerDieManager::FadeIn() {
    while (Links.BlackScreen->Tint.A < BlackScreenLevel) {
        // A fixed amount per frame, so the time depends on the frame rate: with a level of 1 and a
        // FadeSpeed of 0.02 it takes about 50 frames. FadeOut goes twice as fast.
        Links.BlackScreen->Tint.A += FadeSpeed;
        co_await EndOfFrame();
    }
}

Routine PlayerDieManager::FadeOut() {
    while (Links.BlackScreen->Tint.A > 0) {
        Links.BlackScreen->Tint.A = std::max(0.f, Links.BlackScreen->Tint.A - 2 * FadeSpeed);
        co_await EndOfFrame();
    }
}

Routine PlayerDieManager::TypeMessage() {
    for (std::size_t length = 1; length <= DeadMessage.size(); ++length) {
        Links.DeadMessageText->Text = DeadMessage.substr(0, length);
        // Real time keeps the typing going at any time scale. Ten letters with a delay of 0.1 take
        // 1 second to type and half a second to erase.
        co_await RealSeconds(TextTypingDelay);
    }
    co_await RealSeconds(WaitingTime);
    for (std::size_t length = DeadMessage.size(); length > 0; --length) {
        Links.DeadMessageText->Text = DeadMessage.substr(0, length - 1);
        co_await RealSeconds(TextTypingDelay / 2);
    }
}

void PlayerDieManager::ResetPanel() {
    Links.BlackScreen->Tint = Colors::Clear;
    Links.DeadMessageText->Text = "";
}

Template PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    const auto changer = std::ranges::find(RagdolChangers, lastDamageType, &RagdolChanger::LastHitDamageType);
    // An empty template means that this kind of damage has no ragdoll of its own.
    return changer == RagdolChangers.end() ? Template{} : changer->ChangedRagdoll;
}

void PlayerDieManager::RessurectPlayer() {
    Player& player = CurrentPlayer();
    player.Resurrect();

    const bool drowned = player.LastDamageType == DamageType::Water;
    const bool arrested = player.LastHitOwner && player.LastHitOwner->Faction == Faction::Police;
    // Chosen before the body is moved, as the nearest port is measured from the place of death.
    // Drowning is tested first and wins even when the last hit came from the police.
    const SceneObject& place = drowned    ? NearestPort(player.Object().Position())
                               : arrested ? *PoliceRessurectPoint
                                          : *HospitalRessurectPoint;
    // Those who wake up at the hospital keep their weapon.
    if ((drowned || arrested) && LostWeaponAfterDead) player.LostCurrentWeapon();

    // The offset is needed because previousPosition holds the traced point and not the feet.
    // Without this line, an airborne first step would trace all the way from the place of death.
    player.Object().Get<DontGoThroughThings>()->previousPosition = place.Position() + DontGoThroughThings::offset;
    player.Object().SetPositionAndRotation(place.Position(), place.Rotation());
    PlayerResurrectEvent(Time::Now());
}

SceneObject& PlayerDieManager::NearestPort(Vec3 position) const {
    // Taking the minimum of an empty range is undefined, so an empty list has to end here.
    if (Ports.empty()) Fail("No port to bring the drowned ashore at");
    return *std::ranges::min(Ports, {}, [&](const auto& port) { return Distance(port->Position(), position); });
}

void PlayerDieManager::PayRessurectCost(bool answer) {
    GameManager::DebugLog("PayRessurectCost");
    // Never more than the player has: 30 in hand against a cost of 100 takes 30. An accepted offer
    // or an empty purse costs nothing and logs no payment.
    const int cost = std::min(PlayerInfoManager::Money(), HospitalRessurectCost);
    if (answer || cost <= 0) return;
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::NegativeMoney, fmt::format("-{}", cost));
    PlayerInfoManager::AddMoney(-cost);
}

}
