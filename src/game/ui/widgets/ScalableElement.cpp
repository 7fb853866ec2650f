/*
 * Moves the scale toward the target of the present selection, frame by frame, until the two agree.
 */
#include "game/ui/widgets/ScalableElement.h"

namespace Game {

void ScalableElement::OnCreated() {
    // `ScaleTime` must not be zero. Going from 1 to 1.5 in 0.2 s gives 2.5 per second.
    ScaleSpeed = (m_SelectedScale - m_UnselecredScale) / ScaleTime;
    // A status changed before creation wins over the starting one.
    if (!scaleChanging) m_selectStatus = m_StartedSelectStatus;
    Object().SetLocalScale(TargetScale());
}

void ScalableElement::SetSelectStatus(bool value) {
    if (std::exchange(m_selectStatus, value) != value) scaleChanging = true;
}

void ScalableElement::OnFrame() {
    if (!scaleChanging) return;
    Vec3 scale = Object().LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] = MoveTowards(scale[axis], TargetScale()[axis], std::abs(ScaleSpeed[axis]) * Time::UnscaledDelta());
    }
    Object().SetLocalScale(scale);
    scaleChanging = !Approximately(scale, TargetScale());
}

}
