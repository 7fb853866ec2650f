/*
 * Compares in each late frame the form that is needed with the one last set, and changes size,
 * position and children only when they differ.
 */
#include "game/ui/widgets/GivesWay.h"

#include "engine/ui/Widget.h"

#include <algorithm>

namespace Game {

void GivesWay::OnLateFrame() {
    const bool needed = std::ranges::any_of(
        Controls, [](const Ref<SceneObject>& control) { return control && control->IsActiveSelf(); });
    // An unset form equals neither value, so the first late frame after activation applies one.
    if (narrow == needed) return;
    narrow = needed;
    Widget& panel = *Object().Get<Widget>();
    panel.SetSize(needed ? NarrowSize : WideSize);
    panel.SetAnchoredPosition(needed ? NarrowAt : WideAt);
    if (Wide) Wide->SetActive(!needed);
    if (Narrow) Narrow->SetActive(needed);
}

}
