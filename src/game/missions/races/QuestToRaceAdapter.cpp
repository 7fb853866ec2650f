#include "game/missions/races/QuestToRaceAdapter.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/races/RaceManager.h"
#include "game/ui/InGameLogManager.h"
#include "game/ui/UniversalYesNoPanel.h"

namespace Game {
namespace {

constexpr float BeforeAsking = 0.1f;  ///< Seconds.

}

Routine QuestToRaceAdapter::StartUniversalYesNoPanel(int raceNumber, Ref<Qwest> qwest) {
    co_await Seconds(BeforeAsking);
    // The robot gets into no vehicle but its own car form, so the race could never seat it in its car: the start
    // would wait for it for ever, with the city's traffic held off. The race is called off as if declined.
    const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
    if (player && player->IsTransformer) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestItem, std::string(RobotRefused));
        if (qwest) Start(Timer(delayTime, qwest));
        co_return;
    }
    const Ref<UniversalYesNoPanel> panel = UniversalYesNoPanel::Instance();
    if (!panel) co_return;
    panel->DisplayOffer(
        std::nullopt, displayText, {this, [raceNumber] { RaceManager::Instance()->InitRace(raceNumber); }},
        {this, [this, qwest] {
             if (qwest) Start(Timer(delayTime, qwest));
         }});
}

Routine QuestToRaceAdapter::Timer(int sec, Ref<Qwest> qwest) {
    GameEventManager::Instance()->QwestCancel(*qwest);
    co_await Seconds(static_cast<float>(sec));
    if (qwest) GameEventManager::Instance()->ResetQwestCancel(*qwest);
}

}
