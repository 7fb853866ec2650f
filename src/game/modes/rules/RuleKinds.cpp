/*
 * Holds the mode rules that act on the rest of the game: the usual pattern is that RuleBegin
 * subscribes to an event or changes a shared setting and RuleEnd undoes it. Managers are looked up
 * at the moment of use, and a step whose manager is absent is skipped. Death and leaving for the
 * menu both lead to Manager::Final, whose event stops the survival clock. The scene rules go on
 * after RuleBegin through scene events and the waiting panel. The poison rule hears of enemies
 * from the spawner and keeps its level in the shared ZombiePosionTimer.
 */
#include "game/modes/rules/RuleKinds.h"

#include <cmath>

#include "engine/scene/loading/Scene.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/GameplayUtils.h"
#include "game/core/quality/WaitingPanelController.h"
#include "game/missions/dialogs/DialogManager.h"
#include "game/modes/ArenaScores.h"
#include "game/modes/ArenaTutorial.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/MenuPanelManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/map/MiniMap.h"

namespace Game {

namespace {

// Stands in as the death routine while DeadIsEndGameInterpreter runs: it revives nobody and only
// rearms the death event a frame later. The manager is looked up after the wait because it may be
// gone by then.
Routine WaitAFrameAndListenAgain() {
    co_await NextFrame();
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) deaths->ResetDeadEventTriggered();
}

}

void DeadIsEndGameInterpreter::RuleBegin() {
    const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance();
    if (!deaths) return;
    deaths->PlayerDiedEvent.SubscribeOnce(this, &DeadIsEndGameInterpreter::PlayerDied);
    deaths->PlayerDieCoroutine = WaitAFrameAndListenAgain;
}

void DeadIsEndGameInterpreter::RuleEnd() {
    const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance();
    if (!deaths) return;
    deaths->PlayerDiedEvent.Unsubscribe(this, &DeadIsEndGameInterpreter::PlayerDied);
    deaths->PlayerDieCoroutine = nullptr;
}

void DeadIsEndGameInterpreter::PlayerDied(float) {
    Manager::Final();
}

void MenuIsEndGameInterpreter::RuleBegin() {
    if (const Ref<UIGame> hud = UIGame::Instance()) hud->OnExitInMenu.Subscribe(this, [] { Manager::Final(); });
}

void MenuIsEndGameInterpreter::RuleEnd() {
    // The subscribed lambda has no name to remove it by, so everything registered under this owner
    // is dropped.
    if (const Ref<UIGame> hud = UIGame::Instance()) hud->OnExitInMenu.UnsubscribeAll(this);
}

void MapSettingInterpreter::RuleBegin() {
    const Ref<MiniMap> map = MiniMap::Instance();
    // A second begin without an end would store this rule's own signal as the old one, and RuleEnd
    // could no longer restore the original.
    if (m_Activate || !map) return;
    m_OldSignal = map->HasSignal();
    map->SetHasSignal(m_HasSignal);
    m_Activate = true;
}

void MapSettingInterpreter::RuleEnd() {
    if (!m_Activate) return;
    if (const Ref<MiniMap> map = MiniMap::Instance()) map->SetHasSignal(m_OldSignal);
    m_Activate = false;
}

void LoadSceneInterpreter::OnActivated() {
    // The scene may have been loaded before the rule began to listen, and no event would report
    // that.
    m_loaded = Scenes::IsLoaded(m_LoadableScene);
    Scenes::Loaded().SubscribeOnce(this, &LoadSceneInterpreter::SceneLoaded);
    Scenes::Unloaded().SubscribeOnce(this, &LoadSceneInterpreter::SceneUnloaded);
}

void LoadSceneInterpreter::OnDeactivated() {
    Scenes::Loaded().UnsubscribeAll(this);
    Scenes::Unloaded().UnsubscribeAll(this);
}

void LoadSceneInterpreter::SceneLoaded(const std::string& name) {
    if (name != m_LoadableScene) return;
    m_loaded = true;
    OnLoaded();
}

void LoadSceneInterpreter::SceneUnloaded(const std::string& name) {
    if (name == m_LoadableScene) m_loaded = false;
}

bool LoadSceneInterpreter::NeedToLoad() {
    m_loaded = Scenes::IsLoaded(m_LoadableScene);
    // A finished operation whose scene is no longer there is stale; dropping it lets the scene be
    // loaded again. One still running, or finished with its scene present, blocks a second load.
    if (asyncLoadSceneOperation && asyncLoadSceneOperation->IsDone && !m_loaded) asyncLoadSceneOperation = nullptr;
    return !asyncLoadSceneOperation;
}

void LoadSceneInterpreter::StartLoad() {
    if (!NeedToLoad()) return;
    asyncLoadSceneOperation = Scenes::LoadAsync(m_LoadableScene, LoadMode::Additive);
    if (const Ref<WaitingPanelController> waiting = WaitingPanelController::Instance()) {
        // The wait ends on m_loaded, which SceneLoaded sets, so OnActivated must have subscribed
        // before the load finishes.
        waiting->StartWaiting({this, [this] { OnLoaded(); }}, [this] { return m_loaded; });
    }
}

void LoadSceneInterpreter::RuleBegin() {
    StartLoad();
}

void LoadSceneInterpreter::OnLoaded() {
    GameplayUtils::ResumeGame();
    ContinueGame();
}

void LoadSceneInterpreter::ContinueGame() {
    const Ref<WaitingPanelController> waiting = WaitingPanelController::Instance();
    // When the scene event arrives first, the panel can still be up; this call then does nothing
    // and the panel's own callback opens the HUD later.
    if (waiting && waiting->IsActivate()) return;
    const Ref<UIGame> hud = UIGame::Instance();
    if (!hud || !hud->PanelManager) return;
    // A dialog that began under the waiting panel holds the world still: opening the HUD over it would hide the
    // only card that lets it go on. The HUD comes back when the dialog ends.
    if (DialogManager::InstanceExists() && DialogManager::Instance()->IsPlaying()) {
        DialogManager::Instance()->ReturnTo(hud->GamePanel);
        return;
    }
    hud->PanelManager->OpenPanel(hud->GamePanel);
}

void LoadSceneInterpreter::RuleEnd() {
    if (m_loaded && Scenes::IsLoaded(m_LoadableScene)) {
        asyncUnloadSceneOperation = Scenes::Unload(m_LoadableScene);
        // Forgotten together with the scene, so that the next StartLoad finds no operation and
        // loads afresh.
        asyncLoadSceneOperation = nullptr;
    }
}

// Reached from begin, restart and each OnLoaded; the test for death means that a living player is
// left as he is.
void TeleportLoadSceneInterpreter::ReviveThePlayer() {
    const Ref<Player> player = PlayerManager::CurrentPlayer();
    if (player && player->IsDead()) player->Resurrect();
}

void TeleportLoadSceneInterpreter::RuleBegin() {
    StartLoad();
    ReviveThePlayer();
}

void TeleportLoadSceneInterpreter::RuleRestart() {
    ReviveThePlayer();
}

void TeleportLoadSceneInterpreter::OnLoaded() {
    LoadSceneInterpreter::OnLoaded();
    if (const Ref<WaitingPanelController> waiting = WaitingPanelController::Instance()) {
        // The callback is ContinueGame and not OnLoaded, which would start this wait anew each
        // time it ended.
        waiting->StartWaiting({this, [] { ContinueGame(); }}, 50);
    }
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        // Done here rather than in RuleBegin because the arena he is moved into exists only once
        // its scene has loaded.
        interactions->TeleportPlayerToPosition(playerPoint.position, playerPoint.rotation);
    }
    ReviveThePlayer();
}

bool TeleportLoadSceneInterpreter::PlayerInPosition() const {
    const Ref<Player> player = PlayerManager::CurrentPlayer();
    return player && Distance(player->Object().Position(), playerPoint.position) < 1;
}

const ResultTablePtr& ResultTableInterpreter::Table() {
    // Once obtained, the table is kept, so RuleEnd compares the same pointer that RuleBegin made
    // current.
    if (!m_ResultTable) m_ResultTable = DefaultResultTable.GetResultTable();
    return m_ResultTable;
}

void ResultTableInterpreter::RuleBegin() {
    PlayerInfo::CurrentTable(Table());
}

void ResultTableInterpreter::RuleEnd() {
    // Another table may have become current in the meantime, and that one must not be cleared.
    if (PlayerInfo::CurrentTable() == Table()) PlayerInfo::CurrentTable(nullptr);
}

void WaveResultTableInterpreter::OnActivated() {
    // ArenaWave's table is shared state, so an activation that finds one already there leaves it
    // in place.
    if (!ArenaWave::Table()) PlayerInfo::CurrentTable(ArenaWave::InitTable(Table()));
}

void SurvivalResultTableInterpreter::OnActivated() {
    if (!SurvivalTimer::Table()) PlayerInfo::CurrentTable(SurvivalTimer::InitTable(Table()));
}

void SurvivalTimerInterpreter::RuleBegin() {
    // The final can come before RuleEnd; stopping at the event keeps the time between the two off
    // the clock.
    Manager::OnFinal().SubscribeOnce(this, &SurvivalTimerInterpreter::StopTimer);
    SurvivalTimer::Start();
}

void SurvivalTimerInterpreter::StopTimer() {
    SurvivalTimer::Stop();
}

void SurvivalTimerInterpreter::RuleRestart() {
    SurvivalTimer::Stop();
    SurvivalTimer::Start();
}

void SurvivalTimerInterpreter::RuleEnd() {
    SurvivalTimer::Stop();
}

void TutorialInterpreter::RuleBegin() {
    if (!HasCoroutine && DialogManager::InstanceExists()) DialogManager::Instance()->Start(WaitAndShow());
    ArenaTutorial::State(ArenaTutorial::TutorialState::WinArena);
    // Can follow Start because the routine waits 2 seconds before it reads the flag. While it is
    // set, a restart, which calls RuleBegin again, does not start a second routine.
    HasCoroutine = true;
}

void TutorialInterpreter::RuleEnd() {
    // The routine runs on the dialog manager and is not stopped here; finding the flag cleared
    // after its wait, it finishes without showing the dialog.
    HasCoroutine = false;
}

Routine TutorialInterpreter::WaitAndShow() {
    if (m_DeferredCall > 0) co_await Seconds(m_DeferredCall);
    if (HasCoroutine && DialogManager::InstanceExists()) DialogManager::Instance()->StartDialog(m_TutorialDialog);
    HasCoroutine = false;
}

void ZombiePosionInterpreter::RuleBegin() {
    ZombiePosionTimer::ActivateValue = MaxTime;
    ZombiePosionTimer::Value(0);
    // Counts the start as a hit. With the default values, an idle player sees the level rise after
    // 5 seconds and reach 10 about 15 seconds in.
    LastDamageTime = Time::Now();
    if (!ZombieGenerator) return;
    ZombieGenerator->OnEntityGenerate.SubscribeOnce(this, &ZombiePosionInterpreter::GenerateHandler);
    ZombieGenerator->OnEntityDegenerate.SubscribeOnce(this, &ZombiePosionInterpreter::DegenerateHandler);
}

void ZombiePosionInterpreter::RuleProcess() {
    if (Time::Now() - LastDamageTime > IncreaseTime) {
        ZombiePosionTimer::Value(ZombiePosionTimer::Value() + Time::Delta());
    }
    if (!ZombiePosionTimer::Activate()) return;
    const Ref<Player> player = PlayerManager::CurrentPlayer();
    // A dead player is skipped, so the poison neither drains him further nor calls OnDie for him
    // again.
    if (!player || player->IsDead()) return;
    // With a maximum of 100 and a step of 0.02 seconds this takes 0.05 * 100 * 0.02 = 0.1, or 5
    // health a second.
    player->Health.Change(-(PercentDamagePerSecond * player->Health.Max * Time::Delta()));
    // A change of the stat alone would leave him standing with no health at all.
    if (player->Health.Current <= 0) player->OnDie();
}

void ZombiePosionInterpreter::RuleRestart() {
    // The spawner's clearing announces no degenerated enemies, so they are let go here. One that
    // came back from the pool with its old subscriptions would otherwise be followed twice, and
    // one hit could relieve twice.
    UnfollowAll();
    ZombiePosionTimer::Value(0);
}

void ZombiePosionInterpreter::RuleEnd() {
    UnfollowAll();
    ZombiePosionTimer::Value(0);
    LastDamageTime = Time::Now();
    if (!ZombieGenerator) return;
    ZombieGenerator->OnEntityGenerate.Unsubscribe(this, &ZombiePosionInterpreter::GenerateHandler);
    ZombieGenerator->OnEntityDegenerate.Unsubscribe(this, &ZombiePosionInterpreter::DegenerateHandler);
}

void ZombiePosionInterpreter::Follow(const Ref<HitEntity>& entity) {
    entity->DiedEvent.Subscribe(this, &ZombiePosionInterpreter::DieHandler);
    entity->DamageEvent.Subscribe(this, &ZombiePosionInterpreter::DamageHandler);
    followed.push_back(entity);
}

void ZombiePosionInterpreter::Unfollow(const Ref<HitEntity>& entity) {
    // `entity` must not refer to an element of `followed`: erasing shifts the elements, and the
    // lines below would then unsubscribe from another enemy.
    std::erase(followed, entity);
    if (!entity) return;
    entity->DiedEvent.Unsubscribe(this, &ZombiePosionInterpreter::DieHandler);
    entity->DamageEvent.Unsubscribe(this, &ZombiePosionInterpreter::DamageHandler);
}

void ZombiePosionInterpreter::UnfollowAll() {
    // Walks a copy because Unfollow erases from `followed` at each step.
    for (const Ref<HitEntity>& entity : std::vector(followed)) Unfollow(entity);
    followed.clear();
}

void ZombiePosionInterpreter::GenerateHandler(Ref<HitEntity> entity) {
    // The spawner also announces attempts for which the pool gave nothing, and those arrive as
    // null.
    if (entity) Follow(entity);
}

void ZombiePosionInterpreter::DegenerateHandler(Ref<HitEntity> entity) {
    if (entity) Unfollow(entity);
}

void ZombiePosionInterpreter::Relieve() {
    ZombiePosionTimer::Value(ZombiePosionTimer::Value() - DecreaseTime);
    // Besides lowering the level, for example from 8 to 5, a hit starts the IncreaseTime wait
    // over, so build-up pauses for another 5 seconds.
    LastDamageTime = Time::Now();
}

void ZombiePosionInterpreter::DieHandler() {
    Relieve();
}

void ZombiePosionInterpreter::DamageHandler(float, Ref<HitEntity> owner) {
    // Damage without an owner counts as the player's; only a known owner of another faction is
    // ignored.
    if (owner && owner->Faction != Faction::Player) return;
    Relieve();
}

}
