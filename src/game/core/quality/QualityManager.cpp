/*
 * Turns a quality preset into a render level, a far clip distance, fog and traffic limits, and
 * keeps these in the profile. Preset changes end in SetQuality, which applies the picture if
 * asked, stores the values and then calls `updateQuality`. The getters read the profile each time,
 * and reading a missing value stores its default. Fog is derived from the stored level and
 * distance, so both must be up to date before it is refreshed.
 */
#include "game/core/quality/QualityManager.h"

#include "engine/render/RenderSettings.h"
#include "game/camera/CameraManager.h"
#include "game/core/GameplayUtils.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/quality/WaitingPanelController.h"
#include "game/world/traffic/TrafficManager.h"
#include "game/world/traffic/TrafficSlider.h"

namespace Game {

namespace {

// Indexed by preset, the lowest first. A preset without a distance here is ignored by
// ChangeQuality.
constexpr std::array PresetFarClips{150, 200, 450, 650};
constexpr int DefaultFarClip = 50;
constexpr int DefaultTraffic = 5;
constexpr int LowQualityTraffic = 6;
constexpr int FramesBehindWaitingPanel = 30;
constexpr std::string_view VehiclesKey = "MaxCountVehicles";
constexpr std::string_view PedestriansKey = "MaxCountPedestrians";

// Presets count from 0 and levels from LowQualityLevelIndex, so the level two above that index is
// preset number 2. A level outside the known range is treated as Low.
QualityLvls PresetOf(int level) {
    const bool known = level >= QualityManager::LowQualityLevelIndex && level <= QualityManager::UltraQualityLevelIndex;
    return known ? static_cast<QualityLvls>(level - QualityManager::LowQualityLevelIndex) : QualityLvls::Low;
}

// The fog closes at the far clip distance, which hides the edge where drawing stops. It begins at
// a quarter of it, rounded down: 450 gives 112 to 450. The lowest level has no fog even when it is
// wanted.
void SetFog(bool wanted, int level, int farClip) {
    RenderSettings& settings = RenderSettings::Current();
    settings.Fog = wanted && level != QualityManager::LowQualityLevelIndex;
    if (!settings.Fog) return;
    settings.FogStart = static_cast<float>(farClip / 4);
    settings.FogEnd = static_cast<float>(farClip);
}

void SetCameraFarClip(int farClip) {
    CameraManager::Instance()->RenderCamera->FarClip = static_cast<float>(farClip);
}

void Apply(int level, int farClip) {
    RenderSettings::Current().QualityLevel = level;
    SetFog(true, level, farClip);
    SetCameraFarClip(farClip);
}

}

int QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::QualityLevel), LowQualityLevelIndex);
}

int QualityManager::FarClipPlane() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::FarClipPlane), DefaultFarClip);
}

void QualityManager::SetFarClipPlane(int farClip) {
    BaseProfile::StoreValue(farClip, EnumName(SystemSettingsList::FarClipPlane));
}

int QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue(VehiclesKey, DefaultTraffic);
}

int QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue(PedestriansKey, DefaultTraffic);
}

QualityLvls QualityManager::QualityLvl() {
    return PresetOf(QualityLevel());
}

void QualityManager::ChangeQuality(QualityLvls preset, bool setNow) {
    const auto index = static_cast<std::size_t>(preset);
    if (index < PresetFarClips.size()) SetQuality(LowQualityLevelIndex + ToInt(index), PresetFarClips[index], setNow);
}

void QualityManager::ChangeQuality(int level, bool setNow) {
    ChangeQuality(PresetOf(level), setNow);
}

// `change` governs only the picture. The level, the distance and the traffic counts are stored and
// `updateQuality` is called either way.
void QualityManager::SetQuality(int level, int farClip, bool change) {
    if (change && GameplayUtils::OnPause()) {
        // The level and the distance are captured by copy, as the panel may run this after the
        // method has returned.
        WaitingPanelController::Instance()->StartWaiting([=] { Apply(level, farClip); }, FramesBehindWaitingPanel);
    } else if (change) {
        Apply(level, farClip);
    }

    const Settings::Batch batch;
    // The level is passed along because the profile still holds the previous one at this point.
    ChangeTrafficDensity(level);
    BaseProfile::StoreValue(level, EnumName(SystemSettingsList::QualityLevel));
    SetFarClipPlane(farClip);
    (*updateQuality)();
}

// Lifting the ban does not force fog on: the lowest level still goes without.
void QualityManager::ChangeFog(bool disable) {
    SetFog(!disable, QualityLevel(), FarClipPlane());
}

void QualityManager::ChangeCameraCliping(float farClip) {
    SetCameraFarClip(ToInt(farClip));
    // Stored before the fog is refreshed, since ChangeFog reads the distance back from the
    // profile.
    SetFarClipPlane(ToInt(farClip));
    ChangeFog(false);
}

// The lowest level sets both counts to 6, overwriting what was stored. Other levels store the
// present counts again, so going from the lowest level to a higher one keeps 6 until someone
// changes it.
void QualityManager::ChangeTrafficDensity(int qualityLevel) {
    const bool low = qualityLevel == LowQualityLevelIndex;
    SetCountPedestrians(low ? LowQualityTraffic : CountPedestrians());
    SetCountVehicles(low ? LowQualityTraffic : CountVehicles());
}

void QualityManager::SetCountPedestrians(int count) {
    BaseProfile::StoreValue(std::clamp(count, MinCountPedestrians, MaxCountPedestrians), PedestriansKey);
    TrafficSlider::UpdteValue();
    if (TrafficManager::HasInstance()) TrafficManager::Instance()->MaxCountPedestrians = count;
}

void QualityManager::SetCountVehicles(int count) {
    BaseProfile::StoreValue(std::clamp(count, MinCountVehicles, MaxCountVehicles), VehiclesKey);
    TrafficSlider::UpdteValue();
    // There may be no traffic manager at this point, and the count then waits in the profile.
    if (TrafficManager::HasInstance()) TrafficManager::Instance()->MaxCountVehicles = count;
}

}
