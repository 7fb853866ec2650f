/*
 * Draws the gauge as two quads whenever the scene collects its overlay: the empty picture at full
 * size, then the full one over it, scaled to the health.
 */
#include "game/combat/effects/HealthBar.h"

#include "engine/platform/Device.h"
#include "engine/render/RenderScene.h"
#include "engine/render/frame/Overlay.h"

namespace Game {
namespace {

constexpr Vec2 BarSize{50, 200};  ///< Pixels.
constexpr float WidestGap = 5;    ///< Under the filling, in pixels.

void DrawPicture(OverlayList& overlay, const TexturePtr& picture, Vec2 low, Vec2 high) {
    overlay.AddQuad({.Picture = picture}, {{{.Position = low, .Uv = {0, 1}},
                                            {.Position = {high.x, low.y}, .Uv = {1, 1}},
                                            {.Position = high, .Uv = {1, 0}},
                                            {.Position = {low.x, high.y}, .Uv = {0, 0}}}});
}

}

void HealthBar::OnCreated() {
    instance = this;
    RenderScene::Current().CollectOverlay.Subscribe(this, &HealthBar::Draw);
}

void HealthBar::Draw(OverlayList& overlay) {
    if (!IsLive()) return;

    // Pixel heights count from the bottom, while PosY counts from the top and places the bar's
    // upper edge. With PosY 0 on a screen 1080 high, the foot is at 880.
    const Vec2 foot = Vec2{PosX, 1 - PosY} * Device::Current().ScreenSize() - Vec2{0, BarSize.y};
    const float share = health / 100;
    const float gap = health > Sliver ? WidestGap * Clamp01(1 - share) : 0;
    DrawPicture(overlay, HealthBarEmpty, foot, foot + BarSize);
    // The whole picture is squeezed into the filled part, not cropped. At 50 percent it reaches
    // from 2.5 to 100 pixels above the foot.
    DrawPicture(overlay, HealthBarFull, foot + Vec2{0, gap}, foot + BarSize * Vec2{1, share});
}

}
