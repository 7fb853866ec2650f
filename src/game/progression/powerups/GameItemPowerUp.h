#pragma once

#include "game/progression/items/GameItem.h"

namespace Game {

/// An item that works for a while when equipped, and then has to recharge. Its time survives a restart.
class GameItemPowerUp : public GameItem {
public:
    static constexpr int updateCD = 3;  ///< Seconds per step of the countdown.
    static constexpr std::string_view durationStorePrefix = "duration";
    static constexpr std::string_view cdStartStorePrefix = "cdStart";

    int Duration = 60;            ///< Seconds per unit owned.
    std::int64_t Cooldawn = 600;  ///< Seconds on the wall clock.
    bool Paused = false;
    int RemainingDuration = 0;
    int RemainingCooldawn = 0;  ///< As of the last `UpdateItem`.
    bool isActive = false;

    bool CanBeEquiped() const override;
    /// Reads the stored times, and refills when the cooldown is over.
    void UpdateItem() override;
    void OnBuy() override;

    virtual void Activate();
    /// Starts the cooldown, whatever time is left.
    virtual void Deactivate();
    void ResetDuration();
    void Pause() { Paused = true; }
    void Continue() { Paused = false; }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    std::string Key(std::string_view prefix) const { return std::string(prefix) + std::to_string(ID); }
    void SetRemainingDuration(int seconds);
    void SetCooldownStart(std::int64_t moment);

    std::int64_t cdStartTime = 0;
    float remainingUpdateCD = updateCD;
};

/// Puts another body in the hero's place.
class GameItemPlayerChanger : public GameItemPowerUp {
public:
    Template NewPlayerPrefab;
    Vec3 ModelSizeVector{1, 2, 1};  ///< The room that it needs to the side, upwards and forwards.

    bool CanBeEquiped() const override;
    bool SameParametrWithOther(const ItemParameters& parameters) const override {
        return BeginsWith(parameters, NewPlayerPrefab);
    }
    void Activate() override;
    void Deactivate() override;

private:
    bool HasRoom() const;
};

}
