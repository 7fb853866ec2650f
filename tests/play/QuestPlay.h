#pragma once

#include "content/catalogue/Catalogue.h"
#include "engine/ui/text/Label.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/missions/dialogs/DialogManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/quests/QwestProfile.h"
#include "game/missions/quests/QwestTimerManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/ui/InGameLogManager.h"
#include "support/HeroPlayTest.h"

/// The hero on the start square of the city, with its quests on the map.
class QuestPlay : public HeroPlayTest {
protected:
    using Counters = Game::PlayerInfoManager;

    static Game::GameEventManager& Hub() { return *Game::GameEventManager::Instance(); }
    static Game::QwestTimerManager& Timer() { return *Game::QwestTimerManager::Instance(); }
    static Game::Qwest& Quest(std::string_view name) {
        for (const auto& quest : Hub().allQwests) {
            if (quest->Name == name) return *quest;
        }
        throw std::runtime_error("No quest " + std::string(name));
    }
    static bool IsOffered(std::string_view name) { return Contains(Hub().availableQwests, name); }
    static bool IsRunning(std::string_view name) { return Contains(Hub().ActiveQwests, name); }
    static bool IsFinished(std::string_view name) {
        return Game::QwestProfile::QwestStatus().contains(std::string(name));
    }
    static std::string TaskOf(std::string_view name) { return Quest(name).GetCurrentTask()->TaskText; }

    static Game::GameItem& Item(int id) { return *Game::ItemsManager::Instance()->GetItem(id); }
    static bool Owns(int id) { return Game::ShopManager::Instance()->BoughtAlredy(Item(id)); }
    static float Standing(Game::Faction faction) {
        return Game::FactionsManager::Instance()->GetPlayerRelationsValue(faction);
    }

    /// Every line of the message log, shown or still waiting, oldest first.
    static std::vector<std::string> LoggedLines() {
        std::vector<std::string> lines;
        const Game::InGameLogManager& log = *Game::InGameLogManager::Instance();
        for (const auto& label : log.InGameLogPanel->GetAllInChildren<Engine::Label>(Engine::Inactive::Include)) {
            lines.push_back(label->Text);
        }
        return lines;
    }
    static bool Logged(std::string_view line) { return std::ranges::count(LoggedLines(), line) > 0; }

    /// Starts a new run in which these quests were finished before.
    void AfterFinishing(std::initializer_list<const char*> names) {
        Game::QwestProfile::FinishedSet finished;
        for (const char* name : names) finished[name] = true;
        Game::QwestProfile::QwestStatus(finished);
        game.RestartInWorld();
        Game::HelpfullAdsManager::Instance()->HelpTimerLength = Engine::Infinity;
    }

    /// Walks the last few metres into a ring on the ground.
    void WalkInto(Engine::Vec3 point) {
        CloseAds();
        game.PlacePlayerAt(point - Engine::Vec3{0, 0, 4}, 0);
        game.HoldStick("Move", {0, 1}, 1.4s);
    }
    /// A quest's start and end ask for an interstitial.
    void CloseAds() {
        if (game.IsShown("CloseAd")) game.Tap("CloseAd");
    }
    /// Taps through every line of every dialog that is up.
    void ReadDialogs() {
        CloseAds();
        for (int tap = 0; tap < 60 && Game::DialogManager::Instance()->IsPlaying(); ++tap) {
            game.Tap("Continue");
            game.Wait(0.05s);
        }
        ASSERT_FALSE(Game::DialogManager::Instance()->IsPlaying());
    }
    /// Walks into the quest's start ring and reads what its people say.
    void Begin(std::string_view name) {
        WalkInto(Quest(name).StartPosition);
        ReadDialogs();
        ASSERT_TRUE(IsRunning(name)) << name;
    }
    /// Closes the completion panel by its button.
    void Collect() {
        CloseAds();
        game.Tap("Collect");
        game.Wait(0.1s);
    }

private:
    static bool Contains(const std::vector<Engine::Ref<Game::Qwest>>& list, std::string_view name) {
        return std::ranges::any_of(list, [&](const auto& quest) { return quest && quest->Name == name; });
    }
};
