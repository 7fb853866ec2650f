/*
 * Keeps the quests and achievements of a scene and passes game events to them. A quest moves
 * between two lists: availableQwests, with a start point and a map mark in the world, and
 * ActiveQwests once StartQwest has taken it. QwestResolved then places its followers, or the quest
 * itself if repeatable, and QwestFailed puts it back. MarkedQwest names the active quest that
 * arrow and minimap point at, and CurrentTimeQwest, while set, shuts the other quests off from
 * events. GameEvent carries each event to the current tasks, to the achievements, or to both.
 */
#include "game/missions/events/GameEventManager.h"

#include "game/core/codec/OrvanSerializier.h"
#include "game/core/music/BackgroundMusic.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "engine/platform/Settings.h"
#include "game/missions/achievements/Achievement.h"
#include "game/missions/quests/QuestList.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/quests/QwestPoints.h"
#include "game/missions/quests/QwestProfile.h"
#include "game/missions/quests/ui/DirectionArrow.h"
#include "game/progression/ads/AdsManager.h"
#include "game/progression/pickups/CollectionPickUpsManager.h"
#include "game/ui/InGameLogManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/marks/UIMarkManager.h"

namespace Game {

using GameEvent = GameEventManager::GameEvent;

namespace {

bool Contains(const std::vector<Ref<Qwest>>& list, const Qwest& qwest) {
    return std::ranges::any_of(list, [&](const Ref<Qwest>& each) { return each.Get() == &qwest; });
}

/// Removes the first entry of the quest; false when there is none.
bool RemoveFirst(std::vector<Ref<Qwest>>& list, const Qwest& qwest) {
    const auto found = std::ranges::find_if(list, [&](const Ref<Qwest>& each) { return each.Get() == &qwest; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}

void GameEventManager::OnCreated() {
    if (!instance) {
        instance = this;
        if (const Ref<UIGame> hud = UIGame::Instance()) {
            hud->OnPausePanelOpen.Subscribe(this, &GameEventManager::SaveAchievements);
            hud->OnExitInMenu.Subscribe(this, &GameEventManager::SaveAchievements);
        }
    }
    // Hidden before the quests load, because LoadQwests shows the marks of those that can be
    // started.
    if (MapMarksListTransform) {
        for (const Ref<MarkForMiniMap>& mark :
             MapMarksListTransform->GetAllInChildren<MarkForMiniMap>(Inactive::Include)) {
            mark->HideIcon();
        }
    }
    LoadQwests();
    CollectAchievements();
}

void GameEventManager::LoadQwests() {
    if (SerializedQwests.empty()) return;
    for (Qwest* qwest : ReadQuestList(SerializedQwests, qwestGraph)) allQwests.push_back(qwest);

    const auto finished = QwestProfile::QwestStatus();
    for (const Ref<Qwest>& qwest : std::vector(allQwests)) {
        // Open are the unfinished quests with no parent or a finished one. In a chain A, B, C with
        // only A finished, B is placed, and C waits until B is resolved.
        if (finished.contains(qwest->Name)) continue;
        if (qwest->ParentQwest && !finished.contains(qwest->ParentQwest->Name)) continue;
        PlaceQuestOnMap(*qwest);
    }
}

void GameEventManager::OnDestroyed() {
    // The tasks of a running quest may hold subscriptions to what outlives this scene.
    for (const Ref<Qwest>& qwest : allQwests) {
        for (BaseTask* task : qwest->TasksList) task->Release();
    }
}

void GameEventManager::CollectAchievements() {
    activeAchievements.clear();
    allAchievements.clear();
    for (const Ref<Achievement>& achievement : Object().GetAllInChildren<Achievement>()) {
        achievement->Init();
        allAchievements.push_back(achievement);
    }
    // The reset writes the state left by Init over the stored one, so it has to come before the
    // load, which would otherwise bring the old progress back.
    if (AchievmentsReset) SaveAchievements();
    LoadAchievements();
    for (const Ref<Achievement>& achievement : allAchievements) {
        if (!achievement->achiveParams.isDone) activeAchievements.push_back(achievement);
    }
}

void GameEventManager::OnAppPause(bool paused) {
    if (paused) SaveAchievements();
}

void GameEventManager::SaveAchievements() {
    const Settings::Batch batch;
    for (const Ref<Achievement>& achievement : allAchievements) achievement->SaveAchiev();
    if (const auto collections = CollectionPickUpsManager::Instance()) collections->SaveCollections();
}

bool GameEventManager::Hears(const Qwest& qwest) const {
    // With no timed quest running, every quest hears events; with one, it alone does.
    return !TimeQwestActive() || CurrentTimeQwest.Get() == &qwest;
}

void GameEventManager::PlaceQuestOnMap(Qwest& qwest) {
    availableQwests.push_back(qwest);
    GenerateQwestStartPoint(qwest);
}

void GameEventManager::GenerateQwestStartPoint(Qwest& qwest) {
    QwestStart& start = PoolManager::Instance()->GetFromPool<QwestStart>(QwestStartPrefab);
    // Runs as the start goes back to the pool, so that a reused one does not hold on to its former
    // quest.
    PoolManager::Instance()->AddBeforeReturnEvent(
        start, [](SceneObject& object) { object.Get<QwestStart>()->Qwest = nullptr; });
    start.Qwest = qwest;
    start.Object().SetParent(Object());
    start.Object().SetPosition(qwest.StartPosition);
    // The scale is the extra radius plus one: 0 keeps the normal size, 2 triples it.
    start.Object().SetLocalScale(Vec3(qwest.AdditionalStartPointRadius + 1));
    ToggleQwestMark(qwest, true);
}

void GameEventManager::ToggleQwestMark(Qwest& qwest, bool on) {
    // An id of -1 means no mark. Others index the children of the marks list, 0 to 4 for five of
    // them, and the mark found is kept on the quest for later calls.
    if (qwest.MMMarkId == -1) return;
    if (!qwest.MarkForMiniMap) {
        if (!MapMarksListTransform || qwest.MMMarkId >= MapMarksListTransform->ChildCount()) return;
        qwest.MarkForMiniMap = MapMarksListTransform->Child(qwest.MMMarkId).Get<MarkForMiniMap>();
        if (!qwest.MarkForMiniMap) return;
    }
    MarkForMiniMap& mark = *qwest.MarkForMiniMap;
    if (on) {
        mark.Object().SetPosition(qwest.StartPosition);
        mark.Object().SetActive(true);
        mark.ShowIcon();
    } else {
        mark.HideIcon();
        mark.Object().SetActive(false);
    }
}

void GameEventManager::StartQwest(Qwest& qwest) {
    if (TimeQwestActive() || !Contains(availableQwests, qwest)) return;
    // Listed before Init, because a quest that ends inside it is settled by QwestResolved, which
    // takes it off this list; its absence afterwards shows that.
    ActiveQwests.push_back(qwest);
    qwest.Init();

    // A chain can end inside Init (a teleport, an item owned already): then only the start it came from goes.
    if (!Contains(ActiveQwests, qwest)) {
        // A repeatable quest that ended has been placed again and stands here twice; one entry
        // goes, one stays, and so does its mark. One that does not repeat has a single entry, so
        // the mark is hidden.
        RemoveFirst(availableQwests, qwest);
        if (!Contains(availableQwests, qwest)) ToggleQwestMark(qwest, false);
        return;
    }

    MarkedQwest = qwest;
    RefreshQwestArrow();
    RemoveFirst(availableQwests, qwest);
    ToggleQwestMark(qwest, false);
    if (qwest.IsTimeQwest()) {
        MarkedQwest = CurrentTimeQwest = qwest;
        if (const auto music = BackgroundMusic::Instance()) music->PlayTimeQuestClip();
    }
    AdsManager::ShowFullscreenAd();
}

void GameEventManager::Unmark(Qwest& qwest) {
    RemoveFirst(ActiveQwests, qwest);
    if (MarkedQwest.Get() != &qwest) return;
    // The mark passes to the quest active longest, as new ones join at the back: with A and B
    // active, losing A marks B.
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
    RefreshQwestArrow();
}

void GameEventManager::StopTimeQwest(Qwest& qwest) {
    if (CurrentTimeQwest.Get() != &qwest) return;
    CurrentTimeQwest = nullptr;
    if (const auto music = BackgroundMusic::Instance()) music->StopTimeQuestClip();
}

void GameEventManager::QwestResolved(Qwest& qwest) {
    // A quest that ends while another's timer runs is settled all the same; the timed one runs on.
    StopTimeQwest(qwest);
    nextQuests.clear();
    const bool wasMarked = MarkedQwest.Get() == &qwest;
    RemoveFirst(ActiveQwests, qwest);

    // A repeatable quest is offered again but not recorded as finished here, and its followers are
    // not placed. Any other is recorded once under its name, which is what LoadQwests goes by on a
    // later load.
    if (qwest.RepeatableQuest) {
        nextQuests.push_back(qwest);
    } else {
        auto finished = QwestProfile::QwestStatus();
        if (!finished.contains(qwest.Name)) {
            finished[qwest.Name] = true;
            QwestProfile::QwestStatus(finished);
        }
        for (Qwest* next : qwest.QwestTree) nextQuests.push_back(next);
    }
    for (const Ref<Qwest>& next : std::vector(nextQuests)) PlaceQuestOnMap(*next);

    if (wasMarked) {
        MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
        RefreshQwestArrow();
    }
    AdsManager::ShowFullscreenAd();
}

void GameEventManager::QwestFailed(Qwest& qwest) {
    // A quest that is not active has nothing to fail; without this it could be placed on the map
    // twice.
    if (!Contains(ActiveQwests, qwest)) return;
    if (qwest.currentTask) qwest.currentTask->Finished();
    Unmark(qwest);
    PlaceQuestOnMap(qwest);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestFailed, qwest.QwestTitle);
    PointSoundManager::Instance()->PlaySoundAtPoint(Vec3{}, "QwestFailed");
    StopTimeQwest(qwest);
}

void GameEventManager::QwestCancel(Qwest& qwest) {
    if (!Contains(ActiveQwests, qwest)) return;
    if (qwest.currentTask) qwest.currentTask->Cancel();
    Unmark(qwest);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestItem, qwest.QwestTitle + " canceled");
    StopTimeQwest(qwest);
}

void GameEventManager::RefreshQwestArrow() {
    if (!UIMarkManager::InstanceExist()) return;
    UIMarkManager& marks = *UIMarkManager::Instance();
    const Ref<SceneObject> target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    // Needs both a target and the profile's arrow setting. The static mark is given its target
    // only here, so this has to run again when MarkedQwest changes.
    if (target && QwestProfile::QwestArrow()) {
        marks.TargetStaticMark() = target;
        marks.ActivateStaticMark(true);
        // The 3D arrow switches itself off while there is nothing to point at.
        if (const Ref<DirectionArrow> arrow = DirectionArrow::Instance()) arrow->Object().SetActive(true);
    } else {
        marks.ActivateStaticMark(false);
    }
}

void GameEventManager::OnFrame() {
    if (!MMMark) return;
    if (!MMMark->Object().IsActiveSelf()) MMMark->Object().SetActive(true);
    // Asked anew each frame, so the minimap mark follows a moving target and a change of
    // MarkedQwest without RefreshQwestArrow.
    const Ref<SceneObject> target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    if (target) {
        MMMark->Object().SetPosition(target->Position());
        MMMark->ShowIcon();
    } else {
        MMMark->HideIcon();
    }
}

void GameEventManager::LoadAchievements() {
    for (const Ref<Achievement>& achievement : allAchievements) achievement->LoadAchiev();
}

// A handler may start or settle quests and achievements, so both passes walk a copy.

void GameEvent::ByPass(auto handler, auto&&... arguments) {
    for (const Ref<Qwest>& qwest : std::vector(hub.ActiveQwests)) {
        // Asked for each quest in turn, as a handler may just have started or ended a timed one,
        // which changes who hears the rest of the pass.
        if (!qwest || !hub.Hears(*qwest)) continue;
        if (const Ref<BaseTask> task = qwest->GetCurrentTask()) std::invoke(handler, *task, arguments...);
    }
}

void GameEvent::ByByPass(auto handler, auto&&... arguments) {
    // Hears is not asked here: achievements go on receiving events while a timed quest runs.
    for (const Ref<Achievement>& achievement : std::vector(hub.activeAchievements)) {
        if (achievement) std::invoke(handler, *achievement, arguments...);
    }
}

void GameEvent::Broadcast(auto handler, auto&&... arguments) {
    // Not passed with std::forward, since the same arguments go to several receivers and a moved
    // one could reach the second empty.
    ByPass(handler, arguments...);
    ByByPass(handler, arguments...);
}

void GameEvent::PlayerDeadEvent(DethType dethType) {
    // Quest tasks learn only that the player died; the cause goes to achievements alone.
    ByPass(&IEvent::PlayerDeadEvent, DethType::None);
    ByByPass(&IEvent::PlayerDeadEvent, dethType);
}

void GameEvent::NpcKilledEvent(Vec3 position, Faction faction, HitEntity& victim, Ref<HitEntity> killer) {
    Broadcast(&IEvent::NpcKilledEvent, position, faction, victim, killer);
}

void GameEvent::PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) {
    Broadcast(&IEvent::PickedQwestItemEvent, position, pickupType, relatedTask);
}

void GameEvent::PointReachedEvent(Vec3 position, Ref<BaseTask> task) {
    Broadcast(&IEvent::PointReachedEvent, position, task);
}

void GameEvent::PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, DrivableVehicle& vehicle) {
    Broadcast(&IEvent::PointReachedByVehicleEvent, position, task, vehicle);
}

void GameEvent::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    Broadcast(&IEvent::GetIntoVehicleEvent, vehicle);
}
void GameEvent::GetOutVehicleEvent(DrivableVehicle& vehicle) {
    Broadcast(&IEvent::GetOutVehicleEvent, vehicle);
}

void GameEvent::PickUpCollectionEvent(std::string_view collectionName) {
    // For achievements only, like the level, shop and drawing events below; quest tasks do not
    // hear of it.
    ByByPass(&IEvent::PickUpCollectionEvent, collectionName);
}

void GameEvent::GetLevelEvent(int level) {
    ByByPass(&IEvent::GetLevelEvent, level);
}
void GameEvent::GetShopEvent() {
    ByByPass(&IEvent::GetShopEvent);
}
void GameEvent::VehicleDrawingEvent(DrivableVehicle& vehicle) {
    ByByPass(&IEvent::VehicleDrawingEvent, vehicle);
}
void GameEvent::BuyItemEvent(GameItem& item) {
    // For the current tasks of active quests only; achievements are not told.
    ByPass(&BaseTask::BuyItemEvent, item);
}

}
