/*
 * Looks up kinds of mark by name and applies one to a view and its container.
 */
#include "game/ui/marks/MarkContainer.h"

namespace Game {

int MarkListBase::GetIndexByType(std::string_view type) const {
    // If two kinds share a name, the first is found.
    const auto found = std::ranges::find(m_Details, type, &MarkDetails::markType);
    return found == m_Details.end() ? -1 : static_cast<int>(found - m_Details.begin());
}

const MarkDetails& MarkListBase::GetMarkByType(std::string_view type) const {
    const int index = GetIndexByType(type);
    if (index < 0) Fail(fmt::format("No kind of mark is called \"{}\"", type));
    return m_Details[index];
}

MarkContainer::MarkContainer(UIMarkViewBase& view, Ref<SceneObject> target, const MarkDetails& details)
    : mark(view), Target(target) {
    SetupMark(details);
}

void MarkContainer::SetupMark(const MarkDetails& details) {
    mark->SetIconSprite(details.icon);
    mark->IconColor() = details.color;
    mark->Object().SetLocalScale(details.scale);
    // Replaces the default of 3, so a kind that leaves hideDistance at 0 shows at any distance.
    MinDistanceView = details.hideDistance;
    offset = Vec3(details.offset, 0);
}

void MarkContainer::FreeResources() {
    // Only the target and the view go; the container itself stays until its owner deletes it.
    Target = nullptr;
    if (mark) mark->Object().Destroy();
}

}
