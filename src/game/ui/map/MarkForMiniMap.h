#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class Metro;
class MiniMap;

/// Puts its object on the map: an icon, or when that is out of the minimap's view an arrow at the edge.
class MarkForMiniMap : public Component {
public:
    static constexpr int MMLayer = 21;
    static constexpr float MarkVisibleOffset = 13;
    static constexpr float ScaleCounterReduction = 8;

    SpritePtr IconImage;
    SpritePtr ArrowImage;  ///< Points up. Optional.
    bool RotateArrow = true;
    bool FullMapArrow = true;          ///< The arrow shows at any distance.
    float NotFullMapVisibleRange = 0;  ///< Otherwise only within this many metres.
    Engine::Color Color;
    float IconScale = 20;
    float ArrowScale = 90;
    float SortLayer = 0;  ///< Higher icons cover lower ones.

    void ShowIcon() { SetDrawing(true); }
    void HideIcon() { SetDrawing(false); }
    /// Only the heading, `euler.y`, counts.
    void RotateIcon(Vec3 euler);

    virtual void MarckOnClick() {}

protected:
    void OnCreated() override { SetUp(); }
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    virtual void DrawIcon();

    Ref<SpriteRenderer> drawedIconSprite;

private:
    void SetUp();
    void SetDrawing(bool value);
    SpriteRenderer& MakeSprite(std::string name, SpritePtr sprite, float scale) const;
    Routine KeepVisibility();
    void DrawArrow(std::optional<Vec3> place);
    Vec3 OnIconPlane(Vec3 point) const { return WithY(point, iconY); }

    Ref<MiniMap> miniMap;
    Ref<SpriteRenderer> drawedArrowSprite;
    bool drawing = false;
    float iconY = 0;
    float visibleRange = 0;
};

/// On an icon with a collider: hands a tap on the full map to the icon's mark.
class MarkButton : public Component {
public:
    void Init(MarkForMiniMap& owner) { mark = owner; }
    void OnMarkClick() { mark->MarckOnClick(); }

private:
    Ref<MarkForMiniMap> mark;
};

/// A station's mark, which can be tapped and tinted.
class MetroMarkForMiniMap : public MarkForMiniMap {
public:
    static constexpr float ColliderScaleRate = 2;

    Ref<Metro> MainMetro;

    void Select() { SetTint(Colors::Green); }
    /// The station where the player is.
    void SetCurrent() { SetTint({2, 0.92156863f, 0.015686275f, 2}); }
    void DisableSelected() { SetTint(Colors::White); }
    void SetMetroSprite(SpritePtr sprite);
    void SetNormalSprite();
    void SetTint(Engine::Color tint);
    Engine::Color Tint() const;

    /// In the metro: the chosen station's mark rides there, any other is chosen.
    void MarckOnClick() override;

protected:
    void DrawIcon() override;
};

}
