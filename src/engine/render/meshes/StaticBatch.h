#pragma once

namespace Engine {

class SceneObject;

/// Replaces the rigid mesh renderers on the active objects under `root` with one on `root` for each material.
/// For scenery that never moves or hides. Renderers with detail levels or a draw distance are left alone.
void BatchStaticMeshes(SceneObject& root);

}
