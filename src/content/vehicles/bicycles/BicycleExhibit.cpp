/*
 * Registers the gallery's bicycle exhibit, which shows the bicycle's showpiece as a single model.
 */
#include "content/gallery/Exhibit.h"
#include "content/vehicles/bicycles/Bicycles.h"

namespace Content {
namespace {

const Exhibit bicycles("bicycles", [](Studio& studio) {
    studio.Model("Bicycle", [](SceneObject& root) { Bicycles::Showpiece().AddTo(root); });
});

}
}
