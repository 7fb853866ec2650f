/*
 * Keeps a list of canvases, lays them out in the presentation phase, and paints them when the
 * render scene collects its overlay. Painting follows the sequence left by the last layout pass,
 * with DevGui painted last, over the canvases.
 */
#include "engine/ui/WidgetSystem.h"

#include <algorithm>

#include "engine/render/RenderScene.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScreenCanvas.h"

namespace Engine {

WidgetSystem::WidgetSystem() {
    RenderScene::Current().CollectOverlay.Subscribe(this, &WidgetSystem::Paint);
}

void WidgetSystem::Add(ScreenCanvas& canvas) {
    canvases.push_back(canvas);
}

void WidgetSystem::Remove(ScreenCanvas& canvas) {
    std::erase(canvases, Ref(canvas));
}

void WidgetSystem::UpdateLayout() {
    // Empty references have to go first, since the sort and the loop dereference each entry.
    std::erase(canvases, nullptr);
    const auto order = [](const Ref<ScreenCanvas>& canvas) { return canvas->Order; };
    // A stable sort keeps canvases of equal Order from swapping places.
    if (!std::ranges::is_sorted(canvases, {}, order)) std::ranges::stable_sort(canvases, {}, order);
    for (const Ref<ScreenCanvas>& canvas : canvases) canvas->Guarded([&] { canvas->UpdateLayout(); });
}

void WidgetSystem::Run(Phase phase) {
    if (phase == Phase::Presentation) UpdateLayout();
}

void WidgetSystem::Paint(OverlayList& overlay) {
    Painter painter(overlay);
    for (const Ref<ScreenCanvas>& canvas : canvases) {
        if (canvas) painter.PaintTree(canvas->Object());
    }
    DevGui::Paint(overlay);
}

}
