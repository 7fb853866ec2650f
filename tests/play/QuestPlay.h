#pragma once

#include "content/catalogue/Catalogue.h"
#include "engine/ui/text/Label.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/ui/InGameLogManager.h"
#include "support/HeroPlayTest.h"

/// The hero on the start square of the city, with its quests on the map.
class QuestPlay : public HeroPlayTest {
protected:
    using Counters = Game::PlayerInfoManager;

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
};
