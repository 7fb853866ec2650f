/*
 * Settings widgets that mirror the stored quality: both redraw on activation and on updateQuality,
 * so a preset chosen through one shows in the others.
 */
#include "game/core/quality/QualityWidgets.h"

#include "engine/ui/controls/Slider.h"

namespace Game {

void QualityButton::Redraw() {
    const bool selected = QualityLvl == QualityManager::QualityLvl();
    OnStateObject->SetActive(selected);
    OffStateObject->SetActive(!selected);
}

void QualitySlider::OnCreated() {
    slider = Object().GetInChildren<Slider>();
    if (slider) slider->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
    QualityManager::updateQuality->Subscribe(this, &QualitySlider::UpdateSlider);
}

void QualitySlider::UpdateSlider() {
    if (slider) slider->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
}

void QualitySlider::ChangeValue(float value) {
    // The live path needs a QualityManager in the scene, since Instance() throws without one; the
    // other only stores the value through a static call.
    if (ApplyNow) {
        QualityManager::Instance()->ChangeCameraCliping(value);
    } else {
        QualityManager::SetFarClipPlane(ToInt(value));
    }
}

}
