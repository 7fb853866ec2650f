#pragma once

#include "game/core/quality/QualityManager.h"

namespace Engine {
class Slider;
}

namespace Game {

/// One preset's button in the settings.
class QualityButton : public Component {
public:
    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    Ref<SceneObject> OnStateObject;
    Ref<SceneObject> OffStateObject;

    void SetQualityLvl() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

protected:
    void OnCreated() override { QualityManager::updateQuality->Subscribe(this, &QualityButton::Redraw); }
    void OnActivated() override { Redraw(); }

private:
    void Redraw();
};

/// Ties the slider on or below its object to the view distance.
class QualitySlider : public Component {
public:
    bool ApplyNow = false;

    void UpdateSlider();
    void ChangeValue(float value);

protected:
    void OnCreated() override;
    void OnActivated() override { UpdateSlider(); }

private:
    Ref<Slider> slider;
};

}
