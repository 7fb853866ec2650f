#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/frame/DrawQueue.h"
#include "engine/render/frame/FrameStats.h"
#include "engine/render/frame/Overlay.h"
#include "engine/scene/Ref.h"

namespace Engine {

class RenderScene;

/// All that one camera draws in one frame.
struct CameraPlan {
    Ref<Camera> Source;
    DrawContext Context;
    std::optional<View> SunView;  ///< With sun shadows.
    View BackdropView;            ///< From the far clip to the horizon.
    View SkyView;

    DrawQueue Shadow;
    DrawQueue World;
    DrawQueue Backdrop;
    DrawQueue Sky;
};

/// A frame, culled, sorted and batched, and ready for the device. One plan is reused so that frames allocate little.
class FramePlan {
public:
    void Build(const RenderScene& scene);

    std::span<const CameraPlan> Cameras() const { return cameras; }
    const OverlayList& Overlay() const { return overlay; }
    FrameStats Stats() const;

private:
    void SetUp(CameraPlan& plan, Camera& camera, const RenderScene& scene) const;

    DrawnPoses poses;
    std::vector<CameraPlan> cameras;
    OverlayList overlay;
};

}
