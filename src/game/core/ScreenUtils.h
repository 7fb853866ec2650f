#pragma once

namespace Game::ScreenUtils {

inline constexpr int EthalonWidth = 1920;
inline constexpr int EthalonHeight = 1080;

/// The screen's size in pixels relative to the reference screen's.
float ScaleRatio();
/// Pixels per density-independent point; 1 when the density is unknown.
float DpxRatio();

}
