/*
 * Gives the drawing tests a world with one configured camera, short ways to place a mesh and make
 * a plain material, and a count of what the scene costs to draw.
 */
#pragma once

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/Primitives.h"
#include "support/WorldTest.h"

namespace Engine {

/// A small screen, and a camera at the origin that looks along +z at black, with a right angle of view and no shadows.
class RenderTest : public WorldTest {
protected:
    RenderTest() {
        Device::Current().ScreenWidth = 200;
        Device::Current().ScreenHeight = 100;
        RenderSettings::Current().QualityLevel = RenderSettings::LowestQuality;
        camera.FieldOfView = 90;
        camera.FarClip = 100;
        camera.Clear = CameraClear::Color;
    }

    static MeshRenderer& Place(MeshPtr mesh, Vec3 position, MaterialPtr material = {}, float scale = 1) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetLocalPose({position, {}, Vec3{scale}});
        return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    }

    static MaterialPtr Unlit(Color color) {
        // Unlit and unfogged, so a pixel shows the tint itself and tests can compare the two
        // directly.
        return Share(Material{.Shade = Shading::Unlit, .Tint = color, .Fogged = false});
    }
    static FrameStats Cost() { return RenderScene::Current().Measure(); }

    // Made by its initializer before the constructor's body runs, which is why the body can set it
    // up.
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

}
