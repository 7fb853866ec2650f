/*
 * Adds a renderer to the current scene on activation and removes it on deactivation.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"

namespace Engine {

void Renderer::OnActivated() {
    RenderScene::Current().Add(*this);
}

void Renderer::OnDeactivated() {
    RenderScene::Current().Remove(*this);
}

}
