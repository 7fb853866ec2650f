#pragma once

#include "ShopPlay.h"
#include "engine/audio/AudioSource.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/missions/achievements/Achievement.h"
#include "game/missions/events/GameEventManager.h"

/// The hero on the start square, with the city's achievements and races.
class RacePlay : public ShopPlay {
protected:
    static Game::GameEventManager& Hub() { return *Game::GameEventManager::Instance(); }
    /// The live one of that name.
    static Game::Achievement& Named(std::string_view name) {
        for (const auto& achievement : Hub().allAchievements) {
            if (achievement->achievementName == name) return *achievement;
        }
        throw std::runtime_error("no achievement " + std::string(name));
    }
    /// Whether a one-shot sound of that kind is playing anywhere.
    static bool Sounding(Game::TypeOfSound type) {
        for (const auto& sound : Game::PointSoundManager::Instance()->AudioClips) {
            if (sound.type != type) continue;
            for (const auto& source : Engine::Scenes::FindAll<Engine::AudioSource>()) {
                if (source->IsPlaying() && source->Clip() == sound.clip) return true;
            }
        }
        return false;
    }
    static bool IsActive(const Game::Achievement& achievement) {
        return std::ranges::find(Hub().activeAchievements, Engine::Ref(achievement)) != Hub().activeAchievements.end();
    }
};
