#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/city/fixtures/Props.h"
#include "content/people/People.h"
#include "content/weapons/Weapons.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "game/camera/CameraManager.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Game;
using Content::Landmark;
namespace City = Content::City;

namespace {

WeaponController& Holder() {
    return *PlayerManager::Instance()->WeaponController;
}

/// (right, up, ahead) of the hero on the lawn, who faces the way the view looks.
Vec3 OnLawn(Vec3 offset) {
    return City::At(Landmark::Lawn).Offset(offset);
}

void OnTheLawn(GameDriver& game) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(1.2s);
}

/// A passer-by who keeps to his place until something happens to him.
HumanoidStatusNPC& AddPerson(GameDriver& game, Vec3 position, float yaw = 0) {
    BaseNPC& person = PoolManager::Instance()->GetFromPool(Content::People::All(Content::Crowd::Civilian).front(),
                                                          position, Euler(0, yaw, 0));
    person.ChangeController(BaseNPC::NPCControllerType::Simple);
    game.RunFrames(2);
    return *person.Object().GetInChildren<HumanoidStatusNPC>();
}

float Lost(const HitEntity& entity) {
    return entity.Health.Max - entity.Health.Current;
}

void Wield(GameDriver& game, WeaponNameList name) {
    for (const auto& item : Scenes::FindAll<GameItemWeapon>()) {
        if (item->Weapon != Content::Weapons::ForPlayer(name)) continue;
        const int slot = Holder().WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*item->Weapon));
        Holder().EquipWeapon(*item, slot);
        Holder().ChooseSlot(slot);
    }
    game.Wait(0.3s);
}

/// Holds the fire button until the weapon in hand has attacked that often.
void Attack(GameDriver& game, int times) {
    const Tracked listener;
    int attacks = 0;
    Holder().CurrentWeapon()->PerformAttackEvent.Subscribe(&listener, [&](Weapon&) { ++attacks; });
    Hands::Finger finger = game.Press("Fire");
    EXPECT_TRUE(game.RunUntil([&] { return attacks >= times; }, 10s)) << attacks << " of " << times;
    finger.Lift();
}

}

TEST_F(FeelPlay, APunchAtAPersonWithinReachLandsEvenBesideTheHero) {
    OnTheLawn(game);
    // Straight ahead and half to the side; each faces the hero. Whichever fist the blow is thrown with, it lands.
    for (const Vec3& place : {Vec3{0, 0, 1.3f}, Vec3{0.8f, 0, 1.1f}, Vec3{-0.7f, 0, 1.1f}}) {
        game.PlacePlayerAt(Landmark::Lawn);
        HumanoidStatusNPC& person = AddPerson(game, OnLawn(place), City::At(Landmark::Lawn).Yaw + Yaw(-place));
        Attack(game, 1);
        game.Wait(1.2s);
        EXPECT_GT(Lost(person), 0) << "at " << place.x << ", " << place.z;
        PoolManager::Instance()->ReturnToPool(person.Object().Root());
        game.Wait(0.5s);
    }
}

// A person of the start square, struck where the blow reaches, stays in the world and in one piece while he runs off:
// he is not sent back to his pool, his body keeps drawing where he stands, and he never jumps. Slow devices draw 10
// frames a second.
TEST_F(FeelPlay, APersonStruckOnTheSquareRunsOffInPlainSight) {
    constexpr float Fastest = 8;  // m/s; a fleeing person sprints at about 5.
    for (const float rate : {60.f, 10.f}) {
        SCOPED_TRACE(rate);
        game.FramesPerSecond = rate;
        game.RestartInWorld();
        const Vec3 start = PlayerManager::Instance()->Player->Object().Position();
        Ref<BaseNPC> person;
        for (const Ref<BaseNPC>& npc : Scenes::FindAll<BaseNPC>()) {
            const auto away = [&](const Ref<BaseNPC>& one) { return Distance(one->Object().Position(), start); };
            if (npc->Object().IsActive() && (!person || away(npc) < away(person))) person = npc;
        }
        ASSERT_TRUE(person);
        SceneObject& body = person->Object();
        const Vec3 stood = body.Position();
        game.PlacePlayerAt(stood - Vec3{std::sin(30 * DegToRad), 0, std::cos(30 * DegToRad)} * 1.1f, 0);
        game.Wait(0.5s);
        const HumanoidStatusNPC& status = *body.GetInChildren<HumanoidStatusNPC>();
        const Ref<SkinnedMeshRenderer> skin = body.GetInChildren<SkinnedMeshRenderer>();
        ASSERT_TRUE(skin);

        Attack(game, 1);
        Vec3 last = body.Position();
        for (int frame = 0; frame < 2 * rate; ++frame) {
            game.RunFrames(1);
            ASSERT_TRUE(body.IsActive() && skin->IsLive()) << "frame " << frame;
            EXPECT_LT(Distance(skin->WorldBounds().Center(), body.Position()), 1.5f) << "frame " << frame;
            EXPECT_LT(Distance(body.Position(), last), Fastest / rate) << "frame " << frame;
            last = body.Position();
        }
        EXPECT_GT(Lost(status), 0);
        EXPECT_GT(Distance(body.Position(), stood), 3);
    }
}

TEST_F(FeelPlay, AutoAimMarksThePersonAndNotTheLampBeforeHim) {
    OnTheLawn(game);
    Wield(game, WeaponNameList::Glock);
    // Both stand on the line of the crosshair, the lamp post nearer.
    const Ray sight = TargetManager::Instance()->GetCameraScreenPointToRay();
    const float ground = PlayerManager::Instance()->Player->Object().Position().y;
    PoolManager::Instance()->GetFromPool(City::PropTemplate(City::Prop::StreetLamp), WithY(sight.At(6), ground));
    HumanoidStatusNPC& person = AddPerson(game, WithY(sight.At(10), ground), Yaw(-sight.Direction));
    game.Wait(1s);
    EXPECT_EQ(TargetManager::Instance()->AutoAimTarget, &person.Object().Root());
    EXPECT_EQ(TargetManager::Instance()->CrosshairImage->Tint, Colors::Red);
}

TEST_F(FeelPlay, AFirstCrimeShowsPlainlyOnThePoliceGauge) {
    OnTheLawn(game);
    HumanoidStatusNPC& person = AddPerson(game, OnLawn({0, 0, 1.3f}), City::At(Landmark::Lawn).Yaw + 180);
    const Slider& attention = *FactionsManager::Instance()->CopRelationSubSlider;
    const Rect plate = game.Find("Police")->ScreenRect();
    Attack(game, 1);
    float brightest = 0;
    ASSERT_TRUE(game.RunUntil([&] {
        if (const Ref<Widget> glow = game.Find("Police/Glow")) brightest = std::max(brightest, glow->Object().Get<Image>()->Tint.A);
        return Lost(person) > 0 && attention.Value() > 0;
    }, 3s));
    game.RunFrames(3);
    if (const Ref<Widget> glow = game.Find("Police/Glow")) brightest = std::max(brightest, glow->Object().Get<Image>()->Tint.A);

    // One crime is a fifth of the gauge, and fills a good part of the first star from top to bottom.
    EXPECT_EQ(FactionsManager::Instance()->CopRelationSlider->Value(), 0);
    const Rect shown = attention.Fill->ScreenRect();
    EXPECT_GT(shown.Height(), 0.5f * plate.Height());
    EXPECT_GT(shown.Width(), 0.05f * plate.Width());
    EXPECT_GT(brightest, 0.5f);
}

// Pressing fire switches the view to the aiming set, whose pivot stands further over the shoulder and whose field is
// narrower. A person under the crosshair at 7 m must stay under it while the view changes, and the first shots land.
TEST_F(FeelPlay, HoldingFireKeepsAPersonUnderTheCrosshairWhileTheViewChangesToAim) {
    OnTheLawn(game);
    Wield(game, WeaponNameList::Glock);
    const Ray sight = TargetManager::Instance()->GetCameraScreenPointToRay();
    const float ground = Hero().Object().Position().y;
    constexpr float CameraBehindHero = 3.8f;  ///< The default set's distance.
    HumanoidStatusNPC& person =
        AddPerson(game, WithY(sight.At(7 + CameraBehindHero), ground), Yaw(-sight.Direction));
    person.Health.Setup(1000, 1000);
    game.Wait(1s);
    const float home = TargetManager::Instance()->CrosshairStart->Position().x;
    const auto offCrosshair = [&] {
        const Vec3 chest = person.Object().Position() + person.NPCShootVectorOffset();
        return std::abs(Engine::Camera::Main()->WorldToScreenPoint(chest).x - home);
    };
    ASSERT_LT(offCrosshair(), 5);

    const Tracked listener;
    int shots = 0;
    Holder().CurrentWeapon()->PerformAttackEvent.Subscribe(&listener, [&](Weapon&) { ++shots; });
    Hands::Finger finger = game.Press("Fire");
    // A hit person runs; until he does (about a third of a second) only the view can move him on the screen.
    float worst = 0;
    for (int frame = 0; frame < 20; ++frame) {
        game.RunFrames(1);
        worst = std::max(worst, offCrosshair());
    }
    finger.Lift();
    // A man is some 40 pixels wide there, on a screen 1280 wide.
    EXPECT_LT(worst, 15);
    EXPECT_GE(shots, 1);
    EXPECT_GE(Lost(person), shots * 0.5f * Holder().CurrentWeapon()->Damage) << shots << " shots";
}
