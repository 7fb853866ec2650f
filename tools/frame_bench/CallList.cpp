/*
 * Turns the scene as it stands into two text tables: totals for each pass, then rows by pass,
 * owner, mesh and material. It builds a frame plan and, for each camera, submits the renderers
 * again one by one to learn which owner goes with which mesh and material. Each call in the
 * camera's queues is then looked up there and added to both its row and its pass.
 */
#include "CallList.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/FramePlan.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

struct Tally {
    int Calls = 0;
    int Triangles = 0;
    int Instances = 0;
    // Starts at infinity so that the first call's distance always replaces it.
    float Nearest = Infinity;  ///< Metres from the camera; blended calls count from their centres.
};

/// The two outermost objects above it, which name a model in a folder of the scene.
std::string OwnerName(const SceneObject& object) {
    // Runs from the object up to its root, so the root is last. For a door under City/Block/House
    // the name is "City/Block"; an object without a parent gives just its own name.
    std::vector<const SceneObject*> chain{&object};
    while (const Ref<SceneObject> parent = chain.back()->Parent()) chain.push_back(parent.Get());
    const std::string root = chain.back()->Name;
    return chain.size() < 2 ? root : root + "/" + chain[chain.size() - 2]->Name;
}

using OwnerKey = std::pair<const Mesh*, const Material*>;

OwnerKey KeyOf(const DrawCall& call) {
    // Compares addresses, not names. Calls without a shape all have a null mesh, so only their
    // material tells them apart.
    return {call.Shape ? call.Shape->get() : nullptr, call.Surface};
}

/// What each renderer submits on its own, so that the calls of the frame can be traced back to it. The first
/// renderer found names a mesh and material that many share.
std::map<OwnerKey, std::string> Owners(const RenderScene& scene, const CameraPlan& camera) {
    std::map<OwnerKey, std::string> owners;
    DrawQueue scratch;
    // The sky is not asked for here, so a sky call finds an owner only if its mesh and material
    // also turn up in one of these passes.
    for (const DrawPass pass : {DrawPass::Shadow, DrawPass::World, DrawPass::Backdrop}) {
        for (const Renderer* renderer : scene.Renderers()) {
            if (renderer->IsDestroyed()) continue;
            const Bounds bounds = renderer->WorldBounds();
            if (bounds.IsEmpty()) continue;
            // One renderer to each Begin and Finish, so that every call read from the queue below
            // can be put down to it.
            scratch.Begin(pass, camera.Context);
            scratch.Add(*renderer, bounds);
            scratch.Finish();
            const std::string owner = OwnerName(renderer->Object()) + " " + renderer->Object().Name;
            for (const auto calls : {scratch.Opaque(), scratch.Blended()}) {
                for (const DrawCall& call : calls) owners.try_emplace(KeyOf(call), owner);
            }
        }
    }
    return owners;
}

}

std::string ListDrawCalls(const RenderScene& scene) {
    FramePlan plan;
    plan.Build(scene);
    std::map<OwnerKey, std::string> owners;

    using Key = std::tuple<std::string, std::string, std::string, std::string>;  // Pass, owner, mesh, material.
    std::map<Key, Tally> tallies;
    std::map<std::string, Tally> passes;
    const auto count = [&](const std::string& pass, const DrawCall& call) {
        const Mesh* mesh = call.Shape ? call.Shape->get() : nullptr;
        const auto owner = owners.find(KeyOf(call));
        // A call that no renderer accounts for is listed under "-", and one without a mesh as
        // "(loose)". The material must be set, because its name is read for every call.
        const Key key{pass, owner != owners.end() ? owner->second : "-", mesh ? mesh->Name : "(loose)",
                      call.Surface->Name};
        // Three indices make a triangle, and every copy counts: 36 indices drawn in 10 copies are
        // 12 * 10 = 120 triangles, yet still one call.
        const int triangles = static_cast<int>(call.Part.IndexCount / 3) * call.InstanceCount;
        for (Tally* tally : {&tallies[key], &passes[pass]}) {
            ++tally->Calls;
            tally->Triangles += triangles;
            tally->Instances += call.InstanceCount;
            tally->Nearest = std::min(tally->Nearest, call.Distance);
        }
    };

    for (const CameraPlan& camera : plan.Cameras()) {
        // The name becomes part of the key, so cameras of the same name share their rows and
        // totals.
        const std::string name = camera.Source ? camera.Source->Object().Name : "?";
        // Renewed for each camera, since renderers are submitted with that camera's context. The
        // lambda above reads this map by reference, so it must be filled before the queues are
        // counted.
        owners = Owners(scene, camera);
        const std::pair<const char*, const DrawQueue*> queues[] = {
            {"shadow", &camera.Shadow}, {"world", &camera.World}, {"backdrop", &camera.Backdrop}, {"sky", &camera.Sky}};
        for (const auto& [pass, queue] : queues) {
            for (const auto calls : {queue->Opaque(), queue->Blended()}) {
                for (const DrawCall& call : calls) count(name + "/" + pass, call);
            }
        }
    }
    // The overlay belongs to no camera and is known only by its batches and indices, so it shows
    // in the pass totals but has no rows below.
    passes["overlay"].Calls = static_cast<int>(plan.Overlay().Batches().size());
    passes["overlay"].Triangles = static_cast<int>(plan.Overlay().Indices().size() / 3);

    std::vector<std::pair<Key, Tally>> rows(tallies.begin(), tallies.end());
    // Calls come first and triangles only break ties: 5 calls with 10 triangles stand above 4
    // calls with 9000. Rows equal in both keep the map's order by key.
    std::ranges::stable_sort(rows, std::greater{},
                             [](const auto& row) { return std::pair(row.second.Calls, row.second.Triangles); });

    std::string text = fmt::format("{:<24} {:>6} {:>9}\n", "pass", "calls", "triangles");
    for (const auto& [pass, tally] : passes)
        text += fmt::format("{:<24} {:>6} {:>9}\n", pass, tally.Calls, tally.Triangles);
    text += fmt::format("\n{:>6} {:>9} {:>6} {:>7}  {:<20} {:<44} {:<12} {}\n", "calls", "triangles", "copies",
                        "nearest", "pass", "owner and object", "mesh", "material");
    for (const auto& [key, tally] : rows) {
        const auto& [pass, owner, mesh, material] = key;
        // A row with no finite distance prints -1.
        const float nearest = std::isfinite(tally.Nearest) ? tally.Nearest : -1;
        text += fmt::format("{:>6} {:>9} {:>6} {:>7.1f}  {:<20} {:<44} {:<12} {}\n", tally.Calls, tally.Triangles,
                            tally.Instances, nearest, pass, owner, mesh, material);
    }
    return text;
}
