#include "content/gallery/Exhibit.h"
#include "engine/render/meshes/MeshRenderer.h"

// What every scene and template gets without an exhibit of its own.
namespace Content {
namespace {

constexpr std::size_t TemplatesPerSheet = 24;

void ShowTemplates(Studio& studio) {
    if (!studio.Wants("templates")) return;
    // Building the game's scene is what makes its templates known.
    Scenes::Load("Game");
    World::Current().FinishSceneChanges();

    std::vector<Specimen> models;
    for (const Template& model : Template::AllShared()) {
        if (!model.Prototype().GetInChildren<MeshRenderer>()) continue;
        models.push_back({model.Name(), [model](SceneObject& root) { model.AddTo(root).SetActive(true); }});
    }
    for (std::size_t first = 0; first < models.size(); first += TemplatesPerSheet) {
        const std::size_t count = std::min(TemplatesPerSheet, models.size() - first);
        studio.Sheet(fmt::format("templates-{}", first / TemplatesPerSheet + 1),
                     std::span(models).subspan(first, count));
    }
}

const Exhibit wholeGame("whole", [](Studio& studio) {
    studio.Screen("menu", "Menu");
    studio.Screen("game", "Game");
    ShowTemplates(studio);
});

}
}
