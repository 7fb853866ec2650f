#pragma once

#include "game/Game.h"

namespace Game {

class MiniMap;
class Player;

/// The development build's row of buttons that give experience, health, money and gems, refill stamina, finish the
/// marked quest's task and carry the player to the map's mark. A release build hides it, so nothing reaches these.
class CheatManager : public Component {
public:
    static constexpr float TeleportHeight = 800;  ///< Metres above the map's mark that the ray starts from.

    Ref<SceneObject> cheatPanel;
    int expForAdd = 1'000'000;
    int healthForAdd = 1'000'000;  ///< Both the maximum and the value.
    int moneyForAdd = 1'000'000;
    int GemsForAdd = 10'000;
    LayerMask m_StaticMask;    ///< What the teleport may land on.
    Ref<Game::Player> player;  ///< Taken again at each cheat, as the body may have been switched.
    Ref<Game::MiniMap> miniMap;

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void AddGems();
    void GetWeapon() { AddMoney(); }
    void CompleteTask();
    void Teleport();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Game::Player& Body();
};

}
