/*
 * Gives the gallery two models, the whole helicopter and its wreck, through an Exhibit constructed
 * during static initialisation.
 */
#include "content/gallery/Exhibit.h"
#include "content/vehicles/helicopters/Helicopters.h"

namespace Content {
namespace {

const Exhibit helicopters("helicopters", [](Studio& studio) {
    studio.Model("Osprey", [](SceneObject& root) { Helicopters::Showpiece().AddTo(root); });
    studio.Model("OspreyWreck", [](SceneObject& root) { Helicopters::Wreck().AddTo(root); });
});

}
}
