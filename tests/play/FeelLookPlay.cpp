/*
 * Checks what the player sees of the hero's cape: it must keep clear of the middle of the screen
 * while he aims a sidearm, and the shop's preview must have one. The first test projects the
 * cloth's current vertices through the render camera and bounds the rectangle round them; the
 * second only looks for a cloth on the dummy.
 */
#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/weapons/Weapons.h"
#include "engine/physics/Cloth.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/DynamicMeshRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/shop/preview/PreviewDummy.h"

using namespace Game;

namespace {

/// The screen rectangle that a cape's cloth covers, in shares of the screen.
Rect OnScreen(const Cloth& cape) {
    const Camera& lens = *CameraManager::Instance()->RenderCamera;
    const Vec2 screen = lens.PixelSize();
    // Inside out to begin with, so that the first vertex sets both corners.
    Vec2 lowest{Infinity}, highest{-Infinity};
    for (const Vertex& vertex : cape.Object().Get<DynamicMeshRenderer>()->Geometry.Vertices) {
        // Vertices are local to the cape, so they go to the world first, then to pixels; dividing
        // by the screen's size makes 420 of 1000 pixels 0.42.
        const Vec2 point = Vec2(lens.WorldToScreenPoint(cape.Object().TransformPoint(vertex.Position))) / screen;
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    return {lowest, highest};
}

}

TEST_F(FeelPlay, AimingTheSidearmLeavesTheMiddleClearOfTheCape) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    game.PlacePlayerAt(Content::Landmark::Lawn);
    game.Wait(1.5s);
    WeaponController& holder = *PlayerManager::Instance()->WeaponController;
    for (const auto& item : Scenes::FindAll<GameItemWeapon>()) {
        if (item->Weapon != Content::Weapons::ForPlayer(WeaponNameList::Glock)) continue;
        // The slot is found by the weapon's own type, and the same slot is then chosen, so that
        // the sidearm is what he holds.
        const int slot = holder.WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*item->Weapon));
        holder.EquipWeapon(*item, slot);
        holder.ChooseSlot(slot);
    }
    game.Wait(0.5s);
    const Cloth& cape = *PlayerManager::Instance()->Player->Object().GetInChildren<Cloth>();

    Hands::Finger fire = game.Press("Fire");
    game.Wait(1s);
    // Measured while the finger still holds fire, since lifting it would end the pose under test.
    const Rect covered = OnScreen(cape);
    fire.Lift();
    // The bounds work together: a small rectangle could still lie on the crosshair, so its right
    // edge must also stop short of 0.5, the middle.
    EXPECT_LT(covered.Width() * covered.Height(), 0.04f);
    EXPECT_LT(covered.Max.x, 0.42f);
    EXPECT_LT(covered.Max.y, 0.5f);
}

TEST_F(FeelPlay, TheShopShowsTheHeroWithHisCape) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    game.Tap("Hud/Shop");
    game.Wait(1s);
    const Ref<PrevewAnimationController> dummy = Scenes::Find<PrevewAnimationController>();
    ASSERT_TRUE(dummy);
    EXPECT_TRUE(dummy->Object().GetInChildren<Cloth>());
}
