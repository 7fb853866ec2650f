#include "engine/scene/ComponentOrder.h"

#include "content/scenes/GameScenes.h"

namespace Content {

void SetUpComponentOrder() {
    // clang-format off
    const auto first = ComponentOrder::Kinds<
    >();
    const auto last = ComponentOrder::Kinds<
    >();
    // clang-format on
    ComponentOrder::Set(first, last);
}

}
