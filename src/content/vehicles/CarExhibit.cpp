#include "content/gallery/Exhibit.h"
#include "content/vehicles/CarMeshes.h"
#include "engine/render/MeshRenderer.h"
namespace Content {
namespace {
const Exhibit cars("cars", [](Studio& studio) {
    std::vector<Specimen> all;
    for (const CarModel& model : CarModels()) {
        auto b = [&](SceneObject& root) {
            auto& m = CarMeshes::Of(model);
            m.AddPainted(root, m.Whole);
            m.AddLettering(root);
            for (float s : {-1.f, 1.f})
                for (bool f : {true, false}) root.AddChild("w", model.Hub(s, f)).Add<MeshRenderer>(m.Wheel(s));
        };
        studio.Model(EnumName(model.Name), b);
        all.push_back({EnumName(model.Name), b});
    }
    studio.Sheet("all", all);
});
}
}
