/*
 * Writes one slider value to both the pedestrian and the vehicle limit, and reads it back from the
 * pedestrian limit alone; the slider created last is the one updated.
 */
#include "game/world/traffic/TrafficSlider.h"

#include "engine/ui/controls/Slider.h"
#include "game/core/quality/QualityManager.h"

namespace Game {

void TrafficSlider::OnCreated() {
    DensitySlider = Object().Get<Slider>();
}

void TrafficSlider::UpdteValue() {
    if (DensitySlider) DensitySlider->SetValue(static_cast<float>(QualityManager::CountPedestrians()));
}

void TrafficSlider::ChangeDensity(float density) {
    QualityManager::SetCountPedestrians(ToInt(density));
    QualityManager::SetCountVehicles(ToInt(density));
}

}
