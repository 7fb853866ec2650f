#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Camera;
class Widget;
struct RayHit;
}

namespace Game {

/// Moves an orthographic camera over a picture of the city, which lies on a layer of its own far below the streets.
/// As the minimap it follows its target with north up; as the full map it is scrolled and zoomed.
class MiniMap : public Component {
public:
    static constexpr std::string_view MiniMapLayerName = "MiniMap";
    static constexpr std::string_view HorizontalScrollAxis = "Horizontal_Map";
    static constexpr std::string_view VerticalScrollAxis = "Vertical_Map";
    static constexpr std::string_view ZoomAxis = "MapZoom";
    static constexpr float AdditionalBorderSize = 1000;

    Ref<SceneObject> Target;
    Ref<SceneObject> GameCamera;  ///< Its heading turns the view cone.
    Ref<Camera> MiniMapCamera;    ///< On a child, looking down.
    Ref<Widget> WorldSpace;       ///< The map's area, lying flat; the parent of all icons.
    Ref<SceneObject> PlayerIcon;
    Ref<SceneObject> VisibleAreaImage;
    TexturePtr MapTexture;
    /// What the map camera draws into at each size; the small map is drawn in every frame, so it is small.
    TexturePtr MiniMapPicture;
    TexturePtr FullMapPicture;
    Color tintColor{1, 1, 1, 0.9f};
    Ref<SceneObject> m_NoSignalPanel;
    Ref<SceneObject> UserMark;
    Ref<SceneObject> PlayerMark;  ///< With a MarkForMiniMap; on the full map only.

    // Sizes are half the height of the view, in metres.
    float MiniMapOrthographicSize = 120;
    float FullMapOrthographicSize = 550;
    float MinOrthographicSize = 250;
    float ScrollSpeed = 2;
    float ZoomSpeed = 10;

    bool IsFullScreen = false;
    Event<bool> OnChangeSignal;

    static Ref<MiniMap> Instance() { return Scenes::FindCached(instance); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    bool HasSignal() const { return m_hasSignal; }
    /// Without a signal the map is blank and stands still.
    void SetHasSignal(bool hasSignal);

    /// The player's present body.
    Ref<SceneObject> firstTarget() const;
    void SetTarget(Ref<SceneObject> newTarget) { Target = newTarget; }
    void ResetTarget() { Target = firstTarget(); }
    void ChangeMapSize(bool fullScreen);

    // Offsets are metres from the map camera.
    void LocateUserMark(Vec3 offset);
    void MarkOnClick(Vec3 offset);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void CreateMapPlane();
    void FollowTarget();
    void ControlFullMap();
    std::optional<RayHit> LookDown(Vec3 offset) const;

    static inline Ref<MiniMap> instance;

    bool m_hasSignal = true;
};

}
