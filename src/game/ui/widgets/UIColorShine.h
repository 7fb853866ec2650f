#pragma once

#include "engine/math/Curve.h"
#include "game/Game.h"

namespace Engine {
class Graphic;
}

namespace Game {

/// An effect on the picture beside it, for as long as it is enabled.
class UISpriteColorBase : public Component {
protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    virtual void UpdateShader() = 0;

    Ref<Graphic> uispriteRenderer;
};

/// A bright diagonal band.
class UIColorShine : public UISpriteColorBase {
public:
    float shinePositon = 0;  ///< 0..1 across the picture.
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

private:
    void UpdateShader() override;
};

/// Sweeps the shine beside it along a curve, in real time.
class ShineAnimation : public Component {
public:
    Curve animCurve;
    float speed = 1;

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    float t = 0;
    Ref<UIColorShine> m_UIColorShine;
};

}
