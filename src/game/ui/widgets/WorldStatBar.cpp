/*
 * Scales the front sprite to the stat's share of its maximum, writes that share as text and gives
 * the bar the camera's rotation. `FindParts` runs before each update and looks again for whatever
 * is still missing.
 */
#include "game/ui/widgets/WorldStatBar.h"

#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/WorldText.h"

namespace Game {

void WorldStatBar::FindParts() {
    if (!CamTrf && Camera::Main()) CamTrf = Camera::Main()->Object();
    if (!TextMesh) TextMesh = Object().GetInChildren<WorldText>();
    if (!Children.empty()) return;
    for (SceneObject* child : Object().Children()) {
        // Children that are off at this moment are left out, so `SetShown` never switches them on.
        if (child->IsActiveSelf()) Children.push_back(child);
    }
}

void WorldStatBar::UpdateDisplayValue() {
    // The stat reports as soon as it is set up, which may be before this has started.
    FindParts();
    // Being strictly between the two also keeps `max` above zero for the division: 30 of 120 gives
    // a scale of 0.25 and the number 25.
    SetShown(current > 0 && current < max);
    if (!isSetActive) return;

    const float percentage = current / max;
    const Vec3 scale = SpriteFrontTrf->LocalScale();
    SpriteFrontTrf->SetLocalScale({percentage, scale.y, scale.z});
    TextMesh->Text = Format::Fixed(percentage * 100) + ofHundredString;
    if (CamTrf) Object().SetRotation(CamTrf->Rotation());
}

void WorldStatBar::SetShown(bool shown) {
    if (std::exchange(isSetActive, shown) == shown) return;
    for (const Ref<SceneObject>& child : Children) child->SetActive(shown);
}

}
