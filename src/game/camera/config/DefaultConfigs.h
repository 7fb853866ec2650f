#pragma once

#include "game/camera/config/Config.h"

namespace Game {

/// The hero on foot, on walls and in super flight.
class ThirdPersonConfigBIG : public Config {
    void BuildSets() override;
};

/// Every kind of vehicle.
class CarConfig : public Config {
    void BuildSets() override;
};

/// Gliding and flying on the rope.
class FlyConfig : public Config {
    void BuildSets() override;
};

class DeadConfig : public Config {
    void BuildSets() override;
};

class EmptyConfig : public Config {
    void BuildSets() override;
};

class CollisionConfig : public Config {
    void BuildSets() override;
};

}
