/*
 * Keeps the gallery's list of exhibits, which add themselves as they are constructed, and wraps
 * templates and meshes as builders for the studio.
 */
#include "content/gallery/Exhibit.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/World.h"

namespace Content {
namespace {

// A local static, so that it exists by the first registration, in whatever order the source files
// initialise their exhibits.
std::vector<const Exhibit*>& Registry() {
    static std::vector<const Exhibit*> exhibits;
    return exhibits;
}

}

void Studio::Model(const Template& model) {
    Model(model.Name(), [model](SceneObject& root) { model.AddTo(root).SetActive(true); });
}

void Studio::Model(const std::string& name, const MeshPtr& mesh) {
    Model(name, [&](SceneObject& root) { root.Add<MeshRenderer>(mesh); });
}

void RunWorld(float seconds) {
    constexpr float Frame = 1.f / 60;
    for (float time = 0; time < seconds; time += Frame) World::Current().RunFrame(Frame);
}

Exhibit::Exhibit(const char* name, void (*show)(Studio&)) : Name(name), Show(show) {
    Registry().push_back(this);
}

std::span<const Exhibit* const> Exhibit::All() {
    return Registry();
}

}
