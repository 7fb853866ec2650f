#pragma once

#include <span>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/touch/PointerRouter.h"

namespace Engine {

class OverlayList;
class ScreenCanvas;

/// Knows the shown canvases, keeps their layout up to date and draws them.
class WidgetSystem : public System, public Tracked {
public:
    WidgetSystem();

    static WidgetSystem& Current() { return World::Service<WidgetSystem>(); }

    void Add(ScreenCanvas& canvas);
    void Remove(ScreenCanvas& canvas);
    /// Bottom one first.
    std::span<const Ref<ScreenCanvas>> Canvases() const { return canvases; }
    void UpdateLayout();

    void Run(Phase phase) override;

private:
    void Paint(OverlayList& overlay);

    std::vector<Ref<ScreenCanvas>> canvases;
    PointerRouter router;
};

}
