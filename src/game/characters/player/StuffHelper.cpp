/*
 * Turns a skin slot into the part of the body it dresses. Slots that replace a piece of the body
 * go through SlotRenderer, slots that hang something on it through StuffHelper. No slot is in both
 * switches, so Hat gives HatPlaceholder from the one and null from the other.
 */
#include "game/characters/player/StuffHelper.h"

namespace Game {

Ref<SkinnedMeshRenderer> SlotRenderer::GetRenderer(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Head: return HeadRenderer;
        case SkinSlot::Face: return FaceRenderer;
        case SkinSlot::Body: return BodyRenderer;
        case SkinSlot::Arms: return ArmsRenderer;
        case SkinSlot::Forearms: return ForearmsRenderer;
        case SkinSlot::Hands: return HandsRenderer;
        case SkinSlot::Thighs: return ThighsRenderer;
        case SkinSlot::Shins: return ShinsRenderer;
        case SkinSlot::Foots: return FootsRenderer;
        case SkinSlot::ExternalBody: return ExternalBodyRenderer;
        case SkinSlot::ExternalFoots: return ExternalFootsRenderer;
        // Also catches a slot newly added to SkinSlot, which stays without a renderer until it
        // gets a case above.
        default: return nullptr;
    }
}

Ref<SceneObject> StuffHelper::GetPlaceholder(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Hat: return HatPlaceholder;
        case SkinSlot::Glass: return GlassPlaceholder;
        case SkinSlot::Mask: return MaskPlaceholder;
        case SkinSlot::LeftBracelet: return LeftBraceletPlaceholder;
        case SkinSlot::RightBracelet: return RightBraceletPlaceholder;
        case SkinSlot::LeftHuckle: return LeftHucklePlaceholder;
        case SkinSlot::RightHuckle: return RightHucklePlaceholder;
        case SkinSlot::LeftPalm: return LeftPalmPlaceholder;
        case SkinSlot::RightPalm: return RightPalmPlaceholder;
        case SkinSlot::LeftToe: return LeftToePlaceholder;
        case SkinSlot::RightToe: return RightToePlaceholder;
        // Null can equally come from a case above whose field is empty.
        default: return nullptr;
    }
}

}
