/*
 * Draws a world object on the minimap as a flat sprite that follows it. Setup reads the minimap
 * once and creates the icon; each frame then moves and scales it. A mark with an arrow image also
 * runs a routine that swaps the icon for an arrow at the edge of the visible range when the object
 * is too far from the minimap's target. Metro marks add a clickable collider to the icon and pass
 * clicks on to the metro.
 */
#include "game/ui/map/MarkForMiniMap.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Widget.h"
#include "game/ui/map/MiniMap.h"
#include "game/world/metro/MetroManager.h"
#include "game/world/metro/MetroPanel.h"

namespace Game {

namespace {

constexpr float LyingFlat = 90;  ///< Degrees about x.
constexpr float IconThickness = 0.01f;

}

void MarkForMiniMap::SetUp() {
    // The icon doubles as the sign that setup is done, so repeated calls are harmless.
    if (drawedIconSprite) return;
    miniMap = MiniMap::Instance();
    // Keeps arrows inside the edge: a size of 50 with an offset of 5 gives a range of 45.
    visibleRange = miniMap->MiniMapOrthographicSize - MarkVisibleOffset;
    // A higher `SortLayer` puts the sprite higher above the map's world space.
    iconY = SortLayer + miniMap->WorldSpace->Object().Position().y + 1;
    DrawIcon();
}

SpriteRenderer& MarkForMiniMap::MakeSprite(std::string name, SpritePtr sprite, float scale) const {
    SceneObject& object = miniMap->WorldSpace->Object().AddChild(std::move(name));
    object.SetPositionAndRotation(OnIconPlane(Object().Position()), Euler(LyingFlat, 0, 0));
    object.SetLocalScale(Vec3(scale));
    object.SetLayer(MMLayer);
    SpriteRenderer& renderer = object.Add<SpriteRenderer>(std::move(sprite));
    renderer.Tint = Color;
    return renderer;
}

void MarkForMiniMap::DrawIcon() {
    drawedIconSprite = MakeSprite("MapIcon", IconImage, IconScale);
    drawing = true;
}

void MarkForMiniMap::OnActivated() {
    // Without an arrow image the routine never runs, and the icon isn't swapped however far away
    // the object is.
    if (ArrowImage) Start(KeepVisibility());
    ShowIcon();
}

void MarkForMiniMap::OnDeactivated() {
    HideIcon();
    StopAllRoutines();
}

void MarkForMiniMap::OnDestroyed() {
    // The sprites are children of the minimap's world space, not of this object, so they must be
    // destroyed explicitly.
    for (const Ref<SpriteRenderer>& sprite : {drawedIconSprite, drawedArrowSprite}) {
        if (sprite) sprite->Object().Destroy();
    }
}

void MarkForMiniMap::SetDrawing(bool value) {
    drawing = value;
    for (const Ref<SpriteRenderer>& sprite : {drawedIconSprite, drawedArrowSprite}) {
        if (!sprite) continue;
        sprite->Tint = Color.WithAlpha(drawing ? 1 : 0);
        sprite->SetEnabled(drawing);
    }
}

void MarkForMiniMap::OnFrame() {
    SceneObject& icon = drawedIconSprite->Object();
    if (drawing) icon.SetPosition(OnIconPlane(Object().Position()));
    // The full map shows a larger area, so icons grow with the camera. A camera size of 300 and a
    // reduction of 100 add 3 to `IconScale`.
    const float growth = miniMap->IsFullScreen ? miniMap->MiniMapCamera->OrthographicSize / ScaleCounterReduction : 0;
    icon.SetLocalScale(Vec3(IconScale + growth));
}

Routine MarkForMiniMap::KeepVisibility() {
    while (true) {
        co_await EndOfFrame();
        if (!miniMap->Target) continue;
        const Vec3 viewer = miniMap->Target->Position();
        // Height is dropped, so an object straight above the viewer counts as near.
        const Vec3 way = Flat(Object().Position() - viewer);
        const float distance = Length(way);
        const bool beyond = distance > visibleRange && !miniMap->IsFullScreen;
        const bool pointed = beyond && (FullMapArrow || distance < NotFullMapVisibleRange);
        // With a range of 45 and a `NotFullMapVisibleRange` of 80, an object 60 away gets an arrow
        // 45 from the viewer in its direction. One 100 away gets an arrow only with
        // `FullMapArrow`, and otherwise keeps its icon at its true place.
        DrawArrow(pointed ? std::optional(viewer + Normalized(way) * visibleRange) : std::nullopt);
    }
}

void MarkForMiniMap::DrawArrow(std::optional<Vec3> place) {
    if (!drawing) return;
    // The arrow is created the first time it is needed, so marks that stay in range never have
    // one.
    if (place && !drawedArrowSprite) drawedArrowSprite = MakeSprite("ArrowIcon", ArrowImage, ArrowScale);
    // Icon and arrow take turns: a place shows the arrow, and none brings the icon back.
    drawedIconSprite->Object().SetActive(!place);
    if (!drawedArrowSprite) return;

    SceneObject& arrow = drawedArrowSprite->Object();
    arrow.SetActive(place.has_value());
    if (!place) return;
    arrow.SetPosition(OnIconPlane(*place));
    if (RotateArrow) arrow.SetRotation(Euler(LyingFlat, Yaw(Object().Position() - *place), 0));
}

void MarkForMiniMap::RotateIcon(Vec3 euler) {
    // This may be called before the icon exists, so setup is ensured first.
    SetUp();
    drawedIconSprite->Object().SetLocalRotation(Euler(0, 180, euler.y));
}

void MetroMarkForMiniMap::DrawIcon() {
    // The base call creates the sprite whose size the collider is measured from.
    MarkForMiniMap::DrawIcon();
    const Vec2 extent = drawedIconSprite->Size() * 0.5f;
    drawedIconSprite->Object().Add<BoxCollider>(Vec3(extent * ColliderScaleRate, IconThickness));
    drawedIconSprite->Object().Add<MarkButton>().Init(*this);
}

void MetroMarkForMiniMap::SetTint(Engine::Color tint) {
    // The icon must have been drawn already; nothing here creates it.
    drawedIconSprite->Tint = tint;
}

Engine::Color MetroMarkForMiniMap::Tint() const {
    return drawedIconSprite->Tint;
}

void MetroMarkForMiniMap::MarckOnClick() {
    if (!MetroManager::InstanceExists()) return;
    MetroManager& metro = *MetroManager::Instance();
    if (!metro.InMetro || !MainMetro) return;
    // The first click on a station selects it as the terminus, and a second click on the same one
    // starts the ride.
    if (metro.TerminusMetro == MainMetro) {
        metro.TakeTheSubway();
    } else {
        metro.SetTerminus(MainMetro);
    }
    // Runs after either choice, so the panel checks the selection against the updated metro.
    if (const Ref<MetroPanel> panel = MetroPanel::Instance()) panel->CheckSelected();
}

void MetroMarkForMiniMap::SetMetroSprite(SpritePtr sprite) {
    drawedIconSprite->Sprite = std::move(sprite);
}

void MetroMarkForMiniMap::SetNormalSprite() {
    SetMetroSprite(IconImage);
    drawedIconSprite->Object().SetLocalScale(Vec3(IconScale));
    DisableSelected();
}

}
