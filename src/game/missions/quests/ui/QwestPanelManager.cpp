/*
 * Lists the hub's active quests and turns clicks into marking a quest or giving it up.
 * ReloadRecords binds quests to lines and then has ReviewRecords paint the backgrounds; the marked
 * quest itself is kept by the hub. The arrow toggle stores its setting in the profile and has the
 * hub refresh the arrow.
 */
#include "game/missions/quests/ui/QwestPanelManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/quests/QwestProfile.h"
#include "game/missions/quests/QwestTimerManager.h"

namespace Game {

void QwestUIRecord::RecordClick() {
    if (!Qwest) return;
    GameEventManager& hub = *GameEventManager::Instance();
    if (!hub.TaskSelectionAvailable()) return;
    hub.MarkedQwest = Qwest;
    hub.RefreshQwestArrow();
}

void QwestUIRecord::CancelQwest() {
    if (!Qwest) return;
    // ReloadRecords rewrites the member, so the quest being given up is kept in a local.
    const Ref<Game::Qwest> qwest = Qwest;
    QwestTimerManager& timer = *QwestTimerManager::Instance();
    // The countdown may belong to another quest, which must keep its time.
    if (timer.TimedQwest() == qwest) timer.EndCountdown();
    GameEventManager::Instance()->QwestFailed(*qwest);
    // The list stays open under the finger: without this the line of a quest given up would stay until it is reopened.
    if (const Ref<QwestPanelManager> list = Object().GetInParents<QwestPanelManager>()) list->ReloadRecords();
}

void QwestPanelManager::ReloadRecords() {
    if (!GameEventManager::HasInstance()) return;
    const GameEventManager& hub = *GameEventManager::Instance();
    for (const Ref<QwestUIRecord>& record : Records) {
        record->Object().SetActive(false);
        record->Qwest = nullptr;
    }
    // Quest i goes to record i + 1. With 4 records, quests 0 to 2 are shown and further ones are
    // left out; with no records the loop does not run.
    for (std::size_t i = 0; i < hub.ActiveQwests.size() && i + 1 < Records.size(); ++i) {
        QwestUIRecord& record = *Records[i + 1];
        record.Object().SetActive(true);
        record.Qwest = hub.ActiveQwests[i];
        if (const Ref<Label> text = record.Object().GetInChildren<Label>()) {
            text->Text = hub.ActiveQwests[i]->GetQwestStatus();
        }
    }
    if (!Records.empty()) Records.front()->Object().SetActive(hub.ActiveQwests.empty());
    ReviewRecords();
}

void QwestPanelManager::ReviewRecords() {
    const Ref<Qwest> marked = GameEventManager::Instance()->MarkedQwest;
    for (const Ref<QwestUIRecord>& record : Records) {
        // Lines without a quest, record 0 among them, keep the background they have.
        if (!record->Qwest) continue;
        if (const Ref<Image> background = record->Object().Get<Image>()) {
            background->Sprite = record->Qwest == marked ? markSprite : defaultSprite;
        }
    }
}

void QwestArrowToggle::OnCreated() {
    const Ref<Engine::Toggle> toggle = Object().Get<Engine::Toggle>();
    if (!toggle) return;
    // Set before subscribing, so that showing the stored setting does not call Toggle and write it
    // back.
    toggle->SetOn(QwestProfile::QwestArrow());
    toggle->Changed.Subscribe(this, &QwestArrowToggle::Toggle);
}

void QwestArrowToggle::Toggle(bool isChecked) {
    QwestProfile::QwestArrow(isChecked);
    // Without a hub the setting is still stored.
    if (GameEventManager::HasInstance()) GameEventManager::Instance()->RefreshQwestArrow();
}

}
