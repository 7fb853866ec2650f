/*
 * Places the marks on the screen once a frame. OnLateFrame passes each mark through UpdateMark,
 * which hides it or has UpdateMarkPosition project its target and, if that falls outside
 * m_RectView, pin it to the edge. The manager owns the dynamic marks and hands out references to
 * them. The map's signal enables and disables the whole component, and the marks' parent object
 * follows.
 */
#include "game/ui/marks/UIMarkManager.h"

#include "engine/render/Camera.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/marks/FastMath.h"

namespace Game {

namespace {

constexpr Vec3 CenterViewPort{0.5f, 0.5f, 0};
constexpr float FarOutside = 20;  ///< Viewport units.

}

void UIMarkManager::OnStarted() {
    MiniMap::Instance()->OnChangeSignal.Subscribe(this, &UIMarkManager::ChangeSignalHandler);
}

void UIMarkManager::OnDeactivated() {
    if (m_MarkParent) m_MarkParent->SetActive(false);
}

Ref<MarkContainer> UIMarkManager::AddDinamicMark(Ref<SceneObject> target, std::string_view typeMark) {
    // Comes first, so that an unknown kind throws before a view has been created.
    const MarkDetails& details = m_MarksData.GetMarkByType(typeMark);
    UIMarkViewBase& view = *m_UIMarkSimplePrefab.Instantiate(*m_MarkParent).Get<UIMarkViewBase>();
    return *m_DinamicMarks.emplace_back(std::make_unique<MarkContainer>(view, target, details));
}

void UIMarkManager::RemoveDinamicMarks(Ref<MarkContainer> mark) {
    const auto entry = std::ranges::find(m_DinamicMarks, mark.Get(), &std::unique_ptr<MarkContainer>::get);
    // A null mark would match a slot already emptied, hence the test of mark as well as of entry.
    if (!mark || entry == m_DinamicMarks.end()) return;
    mark->FreeResources();
    // Leaves an empty slot, which OnLateFrame must sweep out before it dereferences the entries.
    entry->reset();
}

/// Late, so that the marks see the camera where it is drawn from.
void UIMarkManager::OnLateFrame() {
    // The static mark is always wanted. Without a target its distance counts as 0, which hides it
    // as long as MinDistanceView is above 0.
    if (UpdateMark(m_StaticMark, true))
        m_StaticMark.mark.As<UIMarkView>()->UpdateDistanceLabel(GetDistance(m_StaticMark));
    std::erase(m_DinamicMarks, nullptr);
    for (const auto& mark : m_DinamicMarks) UpdateMark(*mark, mark->Target && mark->Target->IsActive());
}

bool UIMarkManager::UpdateMark(MarkContainer& markContainer, bool wanted) {
    const bool shown = wanted && IsCanViewMark() && GetDistance(markContainer) >= markContainer.MinDistanceView;
    markContainer.mark->Hide(!shown);
    if (shown) UpdateMarkPosition(markContainer);
    return shown;
}

float UIMarkManager::GetDistance(const MarkContainer& markContainer) const {
    if (!markContainer.Target) return 0;
    const Vec3 viewer = PlayerInteractionsManager::HasInstance()
                            ? PlayerInteractionsManager::Instance()->GetPlayerPosition()
                            : m_Camera->ViewportToWorldPoint(Vec3(0.5f));
    return Distance(viewer, markContainer.Target->Position());
}

void UIMarkManager::UpdateMarkPosition(MarkContainer& markContainer) const {
    if (!markContainer.Target) return;
    const Vec3 target = markContainer.Target->Position();
    Vec3 viewportPos = m_Camera->WorldToViewportPoint(target + markContainer.offset);
    if (viewportPos.z < 0) {
        viewportPos = PinnedBehind(target);
    } else if (!FastMath::PointInRect(viewportPos, m_RectView)) {
        viewportPos = FastMath::LineIntersectionRect(CenterViewPort, viewportPos, m_RectView);
    }
    // Viewport units become pixels: (0.9, 0.6) on a 1920 by 1080 screen is (1728, 648).
    markContainer.mark->Object().SetPosition(Vec3(Vec2(viewportPos) * m_Camera->PixelSize(), 0));
}

Vec3 UIMarkManager::PinnedBehind(Vec3 target) const {
    // Behind the camera the projection is mirrored through the centre.
    const Vec2 mirrored(m_Camera->WorldToViewportPoint(target));
    // The mirrored point may lie inside the rectangle, where a segment to it would cross no edge,
    // so the direction is stretched to a fixed length. With the default rectangle, (0.7, 0.5)
    // gives (-20, 0) and the mark lands at (0.1, 0.5).
    const Vec3 outward = FastMath::SetVectorLength(CenterViewPort - Vec3(mirrored, 0), FarOutside);
    // A target straight behind gives no direction, so its mark goes to the middle of the bottom
    // edge.
    if (outward == Vec3{}) return {m_RectView.Center().x, m_RectView.Min.y, 0};
    return FastMath::LineIntersectionRect(CenterViewPort, CenterViewPort + outward, m_RectView);
}

}
