#pragma once

namespace Game {

/// The device-wide settings. A member's name is its profile key.
enum class SystemSettingsList { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };

}
