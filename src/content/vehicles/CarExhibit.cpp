/*
 * Puts up each car model for viewing under its enum name: whole cars singly and together on one
 * sheet, and their burnt wrecks on a second sheet.
 */
#include "content/gallery/Exhibit.h"
#include "content/vehicles/CarTemplates.h"
#include "content/vehicles/Cars.h"

namespace Content {
namespace {

const Exhibit cars("cars", [](Studio& studio) {
    std::vector<Specimen> all, wrecks;
    for (const CarModel& model : CarModels()) {
        const std::string name = EnumName(model.Name);
        all.push_back({name, [&](SceneObject& root) { Cars::Showpiece(model.Name).AddTo(root); }});
        wrecks.push_back({name, [&](SceneObject& root) { CarWreckTemplate(model).AddTo(root); }});
        studio.Model(name, all.back().Build);
    }
    studio.Sheet("all", all);
    studio.Sheet("wrecks", wrecks);
});

}
}
