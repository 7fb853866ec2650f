/*
 * Enters the light in the current scene's list on activation and erases it on deactivation.
 */
#include "engine/render/PointLight.h"

#include "engine/render/RenderScene.h"

namespace Engine {

void PointLight::OnActivated() {
    RenderScene::Current().Lights.emplace_back(this);
}

void PointLight::OnDeactivated() {
    std::erase(RenderScene::Current().Lights, Ref(this));
}

}
