/*
 * Prepares the lawn for the combat tests and supplies their shared tools: equipping, attacking,
 * and placing victims and walls. Set-up comes first, since it settles the hero on the ground and
 * levels the view that aiming depends on. The helpers let game time pass where a change needs it,
 * so callers can go on at once.
 */
#include "CombatPlay.h"

#include "content/people/People.h"
#include "content/scenes/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Content;

void CombatPlay::SetUp() {
    HeroPlayTest::SetUp();
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(1.2s);
    TiltViewTo(-1);
}

Vec3 CombatPlay::InSights(float distance) {
    // The point is taken along the crosshair's ray, with extra length for the gap between camera
    // and hero, then lowered to the height of his feet.
    return WithY(Aiming().GetCameraScreenPointToRay().At(distance + View().RenderCamera->NearClip + 3.2f), Feet().y);
}

GameItemWeapon& CombatPlay::ItemOf(WeaponNameList name) {
    for (const auto& item : Scenes::FindAll<GameItemWeapon>()) {
        if (item->Weapon == Weapons::ForPlayer(name)) return *item;
    }
    // The function has no value to return here, so Fail must not come back.
    Fail("The catalogue lacks a weapon");
}

void CombatPlay::Wield(WeaponNameList name) {
    const int slot = Holder().WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*Weapons::ForPlayer(name)));
    // Fists have no catalogue item to equip, so for them choosing the slot is enough.
    if (name != WeaponNameList::Fists) Holder().EquipWeapon(ItemOf(name), slot);
    Holder().ChooseSlot(slot);
    game.Wait(0.3s);
}

void CombatPlay::Attack(int times) {
    const Tracked listener;
    int attacks = 0;
    // The handler writes to a local variable, so the subscription is tied to a listener that ends
    // with this call.
    Holder().CurrentWeapon()->PerformAttackEvent.Subscribe(&listener, [&](Weapon&) { ++attacks; });
    Hands::Finger finger = game.Press("Fire");
    // The comparison is not strict, because a fast weapon may attack more than once between two
    // looks at the count.
    EXPECT_TRUE(game.RunUntil([&] { return attacks >= times; })) << attacks << " of " << times;
    finger.Lift();
}

void CombatPlay::ExpectNoPoolRanDry() const {
    EXPECT_THAT(game.Warnings(), testing::Not(testing::Contains(testing::HasSubstr("exceed maximum object count"))));
}

HitEntity& CombatPlay::AddDummy(Vec3 position, Faction faction) {
    SceneObject& object = SceneObject::Create("Dummy");
    object.SetPosition(position);
    object.SetLayer(Layer::Character);
    object.Add<CapsuleCollider>(0.4f, 2.f, Axis::Up);
    auto& dummy = object.Add<HitEntity>();
    dummy.Faction = faction;
    dummy.NpcShootVectorOffset = {0, 1.3f, 0};
    // The large store keeps the dummy alive through heavy fire, so Lost can show the full damage.
    dummy.Health.Setup(1e5f, 1e5f);
    return dummy;
}

SceneObject& CombatPlay::AddWall(Vec3 position) {
    SceneObject& wall = SceneObject::Create("Wall");
    // The wall takes the lawn's rotation, so its broad side faces the hero's starting direction.
    wall.SetPositionAndRotation(position, City::At(Landmark::Lawn).Rotation());
    wall.SetLayer(Layer::SimpleStaticObject);
    wall.Add<BoxCollider>(Vec3{8, 8, 0.4f});
    return wall;
}

HumanoidStatusNPC& CombatPlay::AddPerson(Vec3 position) {
    BaseNPC& person = Pool().GetFromPool(People::All(Crowd::Civilian).front(), position);
    person.ChangeController(BaseNPC::NPCControllerType::Simple);
    // The status is looked up after two frames, which give the pooled person and the new
    // controller time to start.
    game.RunFrames(2);
    return *person.Object().GetInChildren<HumanoidStatusNPC>();
}
