/*
 * Writes a shine to the `Graphic` on the same object every frame and clears it on deactivation.
 * `ShineAnimation` moves the position along its curve, and `UIColorShine` passes it on with width
 * and emission.
 */
#include "game/ui/widgets/UIColorShine.h"

#include "engine/ui/Graphic.h"

namespace Game {

void UISpriteColorBase::OnActivated() {
    uispriteRenderer = Object().Get<Graphic>();
    if (uispriteRenderer) return;
    Log::Warning("'{0}' without UISpriteRenderer, disabled.", Class().Name);
    SetEnabled(false);
}

void UISpriteColorBase::OnDeactivated() {
    if (uispriteRenderer) uispriteRenderer->Shine.reset();
}

void UISpriteColorBase::OnFrame() {
    if (!uispriteRenderer) uispriteRenderer = Object().Get<Graphic>();
    if (uispriteRenderer) UpdateShader();
}

void UIColorShine::UpdateShader() {
    uispriteRenderer->Shine = Vec3(shinePositon, shineWidth, shineEmission);
}

void ShineAnimation::OnActivated() {
    // Each activation starts the sweep again from the beginning of the curve.
    t = 0;
    m_UIColorShine = Object().Get<UIColorShine>();
}

void ShineAnimation::OnFrame() {
    // Time is not wrapped here, so a repeating sweep has to come from the curve.
    t += speed * Time::UnscaledDelta();
    m_UIColorShine->shinePositon = animCurve.Evaluate(t);
}

}
