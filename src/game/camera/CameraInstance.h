#pragma once

#include "game/Game.h"

namespace Game {

/// The root of the camera rig, under which the camera's singletons live.
class CameraInstance {
public:
    static constexpr const char* RootName = "GameCamera";

    static SceneObject& GetCameraRoot() {
        if (!cameraRoot) cameraRoot = Scenes::FindObject(RootName);
        if (!cameraRoot) cameraRoot = SceneObject::Create(RootName);
        return *cameraRoot;
    }

    /// The rig's T, which is added as a child called `name` if there is none.
    template <class T>
    static T& CreateInstance(const char* name) {
        const Ref<T> found = GetCameraRoot().GetInChildren<T>();
        return found ? *found : GetCameraRoot().AddChild(name).Add<T>();
    }

private:
    static inline Ref<SceneObject> cameraRoot;
};

/// Marks a scene object; nothing reacts to it.
class CameraTrigger : public Component {};

}
