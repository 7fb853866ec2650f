/*
 * Registers an exhibit that shows each motorcycle on its own, then all of them on one sheet and
 * their wrecks on another. The list of models drives it, so a new model needs no change here.
 */
#include "content/gallery/Exhibit.h"
#include "content/vehicles/motorcycles/MotorcycleModels.h"
#include "content/vehicles/motorcycles/Motorcycles.h"

namespace Content {
namespace {

const Exhibit motorcycles("motorcycles", [](Studio& studio) {
    std::vector<Specimen> all, wrecks;
    for (const MotorcycleModel& model : MotorcycleModels()) {
        const std::string name = EnumName(model.Name);
        all.push_back({name, [&](SceneObject& root) { Motorcycles::Showpiece(model.Name).AddTo(root); }});
        wrecks.push_back({name, [&](SceneObject& root) { Motorcycles::Wreck(model.Name).AddTo(root); }});
        studio.Model(name, all.back().Build);
    }
    studio.Sheet("all", all);
    studio.Sheet("wrecks", wrecks);
});

}
}
