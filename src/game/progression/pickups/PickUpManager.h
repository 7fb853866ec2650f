#pragma once

#include "game/Game.h"

namespace Game {

class GameItem;

/// Knows what can be picked up in the streets.
class PickUpManager : public Component {
public:
    Ref<GameItem> HealthKitGameItem;
    Ref<GameItem> BodyArmorGameItem;

    static Ref<PickUpManager> Instance() { return instance; }

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<PickUpManager> instance;
};

}
