/*
 * Keeps what the running world wants drawn. Renderers sit in an unordered list, where each one's
 * slot gives its index, while cameras and lights are held as references that may have gone null.
 */
#include "engine/render/RenderScene.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/FramePlan.h"
#include "engine/scene/World.h"

namespace Engine {

RenderScene& RenderScene::Current() {
    return World::Service<RenderScene>();
}

void RenderScene::RequestScreenshot(std::filesystem::path file, int superSize) {
    // A factor of 0 or less becomes 1, the plain screen size.
    ScreenshotRequests.push_back({std::move(file), std::max(superSize, 1)});
}

FrameStats RenderScene::Measure() const {
    FramePlan plan;
    plan.Build(*this);
    return plan.Stats();
}

void RenderScene::Add(Renderer& renderer) {
    renderer.slot = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    if (renderer.slot < 0) return;
    // The last renderer fills the gap, so removal takes constant time but changes the order.
    renderers[renderer.slot] = renderers.back();
    renderers[renderer.slot]->slot = renderer.slot;
    renderers.pop_back();
    // This comes last: when the renderer was itself the final entry, the lines above have just
    // written its slot again.
    renderer.slot = -1;
}

void RenderScene::RequestPicture(Camera& camera) {
    if (std::ranges::count(requested, Ref(camera)) == 0) requested.emplace_back(camera);
}

std::vector<Ref<Camera>> RenderScene::CamerasToDraw() const {
    std::vector<Ref<Camera>> cameras = Cameras;
    for (const Ref<Camera>& camera : requested) {
        if (camera && !camera->IsLive()) cameras.push_back(camera);
    }
    // Null references must go before the sort, whose key dereferences each camera.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera || camera->IsDestroyed(); });
    // False sorts before true, so cameras with a target lead; equal depths keep their order.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& camera) { return std::pair(!camera->Target, camera->Depth); });
    return cameras;
}

}
