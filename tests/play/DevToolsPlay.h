#pragma once

#include "ShopPlay.h"
#include "engine/platform/Device.h"

/// The hero in a game started with the developer's tools.
class DevToolsPlay : public ShopPlay {
protected:
    void SetUp() override {
        Engine::Device::Current().IsDevelopmentBuild = true;
        ShopPlay::SetUp();
    }
};
