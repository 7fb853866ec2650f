/*
 * Puts the tank and its wreck in the gallery, each filled in from its own template.
 */
#include "content/gallery/Exhibit.h"
#include "content/vehicles/tanks/Tanks.h"

namespace Content {
namespace {

const Exhibit tanks("tanks", [](Studio& studio) {
    studio.Model("Bulwark", [](SceneObject& root) { Tanks::Showpiece().AddTo(root); });
    studio.Model("BulwarkWreck", [](SceneObject& root) { Tanks::Wreck().AddTo(root); });
});

}
}
