#pragma once

#include "game/ui/marks/UIMarkView.h"

namespace Game {

/// One kind of target mark.
struct MarkDetails {
    std::string markType;
    SpritePtr icon;
    Color color;
    Vec3 scale{1};
    Vec2 offset{};           ///< Metres along the world's x and y.
    float hideDistance = 0;  ///< Metres; 0 never hides it.
};

struct MarkListBase {
    std::vector<MarkDetails> m_Details;

    int Count() const { return static_cast<int>(m_Details.size()); }
    const MarkDetails& operator[](int index) const { return m_Details.at(index); }
    /// -1 for an unknown kind.
    int GetIndexByType(std::string_view type) const;
    /// Throws for an unknown kind.
    const MarkDetails& GetMarkByType(std::string_view type) const;
};

/// A mark's view and what it points at. Its owner may change or clear the target at any time.
class MarkContainer : public Tracked {
public:
    Ref<UIMarkViewBase> mark;
    Ref<SceneObject> Target;
    float MinDistanceView = 3;  ///< Hidden while the player is nearer.
    Vec3 offset{};

    MarkContainer() = default;
    MarkContainer(UIMarkViewBase& view, Ref<SceneObject> target, const MarkDetails& details);

    void SetupMark(const MarkDetails& details);
    void FreeResources();
};

}
