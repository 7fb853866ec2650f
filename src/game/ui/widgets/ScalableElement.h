/*
 * Holds the two scales, the time between them and the flag that picks the target.
 */
#pragma once

#include "game/Game.h"

namespace Game {

/// Grows while it is selected, in real time.
class ScalableElement : public Component {
public:
    bool m_StartedSelectStatus = false;
    Vec3 m_SelectedScale{1};
    Vec3 m_UnselecredScale{1};
    float ScaleTime = 0.2f;  ///< Seconds.

    bool SelectStatus() const { return m_selectStatus; }
    // Only a change of status starts the movement; repeating the present one does nothing.
    void SetSelectStatus(bool value);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Vec3 TargetScale() const { return m_selectStatus ? m_SelectedScale : m_UnselecredScale; }

    // Scale per second on each axis, fixed in `OnCreated`; later changes to `ScaleTime` do not
    // reach it.
    Vec3 ScaleSpeed{};
    bool scaleChanging = false;
    bool m_selectStatus = false;
};

}
