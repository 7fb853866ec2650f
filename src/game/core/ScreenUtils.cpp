/*
 * Relates the current screen to a reference: 1280 by 720 gives a ScaleRatio of 2000 / 3000, about
 * 0.67, and a density of 320 gives a DpxRatio of 2.
 */
#include "game/core/ScreenUtils.h"

#include "engine/platform/Device.h"

namespace Game::ScreenUtils {

float ScaleRatio() {
    const Engine::Device& device = Engine::Device::Current();
    return static_cast<float>(device.ScreenHeight + device.ScreenWidth) / (EthalonHeight + EthalonWidth);
}

float DpxRatio() {
    constexpr float PointsPerInch = 160;
    const float density = Engine::Device::Current().ScreenDensity;
    return density == 0 ? 1 : density / PointsPerInch;
}

}
