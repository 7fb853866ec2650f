#pragma once

#include "game/ui/marks/MarkContainer.h"

namespace Engine {
class Camera;
}

namespace Game {

/// HUD icons over things in the world. One that would leave the middle of the screen is pinned to that area's edge,
/// on its target's side.
class UIMarkManager : public Component {
public:
    Ref<Camera> m_Camera;
    MarkContainer m_StaticMark;                   ///< The main target's, with a UIMarkView.
    Rect m_RectView{{0.1f, 0.1f}, {0.9f, 0.9f}};  ///< In viewport units.
    Ref<SceneObject> m_DialogWindow;              ///< No mark shows while it does.
    MarkListBase m_MarksData;
    Ref<SceneObject> m_MarkParent;
    Template m_UIMarkSimplePrefab;  ///< With a UIMarkViewBase.

    static Ref<UIMarkManager> Instance() { return instance; }
    static bool InstanceExist() { return static_cast<bool>(instance); }

    Ref<SceneObject>& TargetStaticMark() { return m_StaticMark.Target; }
    void ActivateStaticMark(bool value) { m_StaticMark.mark->Object().SetActive(value); }
    bool IsCanViewMark() const { return !m_DialogWindow || !m_DialogWindow->IsActive(); }

    /// The mark is hidden while it has no active target.
    Ref<MarkContainer> AddDinamicMark(Ref<SceneObject> target, std::string_view typeMark);
    void RemoveDinamicMarks(Ref<MarkContainer> mark);

    /// From the player; 0 without a target.
    float GetDistance(const MarkContainer& markContainer) const;
    void ChangeSignalHandler(bool hasSignal) { SetEnabled(hasSignal); }

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnActivated() override { m_MarkParent->SetActive(true); }
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    /// Says whether the mark is shown.
    bool UpdateMark(MarkContainer& markContainer, bool wanted);
    void UpdateMarkPosition(MarkContainer& markContainer) const;
    Vec3 PinnedBehind(Vec3 target) const;

    static inline Ref<UIMarkManager> instance;

    std::vector<std::unique_ptr<MarkContainer>> m_DinamicMarks;
};

}
