#include "content/quests/Quests.h"

#include "content/city/CityPlaces.h"
#include "content/people/People.h"
#include "content/pickups/Loot.h"
#include "content/scenes/Layers.h"
#include "content/screens/Panels.h"
#include "content/screens/Screens.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/QwestPoints.h"
#include "game/missions/quests/QwestTimerManager.h"
#include "game/missions/quests/ui/DirectionArrow.h"
#include "game/missions/quests/ui/QwestCompletePanel.h"
#include "game/missions/quests/ui/QwestPanelManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Content {

namespace {

using namespace Ui;

constexpr Color StartGlow = Palette::Amber;
constexpr Color PointGlow = Color::Hex(0x58C26B);

/// A ring on the ground with a tall sleeve of light: seen down a street, and read as "walk in here".
MeshPtr MarkerMesh() {
    constexpr float Radius = 1, Height = 1.6f;
    constexpr int Sides = 40;
    static const MeshPtr mesh =
        Loot::OnParticleSheet(Lathe({{Radius, 0}, {Radius, Height}}, Sides)
                                  .Paint(Colors::White.WithAlpha(0.4f), Colors::White.WithAlpha(0))
                                  .Add(Lathe({{Radius + 0.16f, 0.02f}, {Radius - 0.14f, 0.02f}}, Sides)));
    return mesh;
}

/// A sphere trigger of radius 1 at the root, which its user scales or resizes.
template <class Kind>
Kind& AddMarker(SceneObject& root, Color glow) {
    root.SetLayer(Layer::Zone);
    root.Add<SphereCollider>(1.0f).SetTrigger(true);
    Loot::AddLight(root, "Glow", MarkerMesh(), 0.02f, glow);
    return root.Add<Kind>();
}

Template QuestStartTemplate() {
    return Template::Shared("QuestStart", [](SceneObject& root) { AddMarker<QwestStart>(root, StartGlow); });
}

Template QuestPointTemplate() {
    return Template::Shared("QuestPoint", [](SceneObject& root) { AddMarker<QwestPoint>(root, PointGlow); });
}

/// Its trigger is resized to the task's radius; the glow keeps to the road.
Template QuestVehiclePointTemplate() {
    return Template::Shared("QuestVehiclePoint", [](SceneObject& root) {
        QwestVehiclePoint& point = AddMarker<QwestVehiclePoint>(root, PointGlow);
        point.Trigger = root.Get<SphereCollider>();
        root.Find("Glow")->SetLocalScale(Vec3(4, 1.4f, 4));
    });
}

constexpr float ArrowNose = 0.5f;  ///< Metres from the arrow's turning point to its nose.

/// A round arrow, a shaft and a head, that points ahead along its forward axis. The arrow tips its nose toward the
/// camera's view (`DirectionArrow::NoseTilt`), since a level arrow seen end on from behind the hero is only a disc.
MeshPtr ArrowMesh() {
    static const MeshPtr mesh = Rod(Axis::Forward * -0.4f, Axis::Forward * 0.04f, 0.07f, 10)
                                    .Add(Rod({}, Axis::Forward * ArrowNose, 0.2f, 0, 14))
                                    .Paint(Palette::Amber)
                                    .Glow(0.5f)
                                    .Build();
    return mesh;
}

void AddDirectionArrow(Scene& scene) {
    SceneObject& object = scene.Add("QuestArrow");
    SceneObject& model = object.AddChild("Model");
    model.Add<MeshRenderer>(ArrowMesh()).CastsShadow = false;
    DirectionArrow& arrow = object.Add<DirectionArrow>();
    arrow.Model = model;
    arrow.Shift = {0, 0.8f, 0};
    arrow.NoseReach = ArrowNose;
    arrow.AnimSpeed = 0.08f;
    // Nothing to point at yet: the hub shows it with the first target.
    object.SetActive(false);
}

void AddMarks(Scene& scene, GameEventManager& hub) {
    SceneObject& list = scene.Add("QuestStartMarks");
    for (int i = 0; i < StoryLength(); ++i) {
        SceneObject& mark = list.AddChild(fmt::format("StartMark{}", i));
        // Over the landmarks, which stand at the same corners as the first rings; the stations draw over every mark.
        AddMapMark(mark, Icon::Quest, Palette::Amber).SortLayer = 2;
        // The hub shows a quest's mark while the quest is on offer.
        mark.SetActive(false);
    }
    hub.MapMarksListTransform = list;

    SceneObject& target = scene.Add("QuestTargetMark");
    hub.MMMark = &AddMapMark(target, Icon::Pin, PointGlow, true);
    hub.MMMark->SortLayer = 1;
    target.SetActive(false);
}

/// The crane yard's owner, who comes out only when the hero is sent to clear it.
void AddBoss(Scene& scene) {
    const Spot yard = City::Nearest(SpotKind::Open, City::At(Landmark::CargoPort).Position, 1).front();
    SceneObject& point = scene.Add("QuestBosses").AddChild("HarbourKingRespawner", yard.Position, yard.Rotation());
    auto& boss = point.Add<ObjectBossRespawner>();
    boss.ObjectPrefab = People::All(Crowd::Bosses).front();
    boss.ObjectType = RespawnedObjectType::Entity;
    boss.QuestName = "CraneYard";
    boss.TaskName = "Take down eight in the crane yard";
}

void AddTimer(Scene& scene) {
    QwestTimerManager& timer = Hud(scene).Add<QwestTimerManager>();
    // Under the wanted stars and a race's position and lap, in the middle of the top edge.
    const Placement place = At(Anchor::Top, {0, -TopCentre::TimerTop}, {260, TopCentre::TimerHeight});
    timer.TimerText = Heading(Hud(scene), "QuestTimer", place, "", 64);
    timer.TimerText->Tint = Palette::Amber;
    timer.TimerText->Object().SetActive(false);
}

}

void AddQuests(Scene& scene) {
    GameEventManager& hub = *scene.Get<GameEventManager>();
    hub.SerializedQwests = Files::ReadAsset(std::string(QuestListAsset));
    hub.QwestStartPrefab = QuestStartTemplate();
    hub.QwestPointPrefab = QuestPointTemplate();
    hub.QwestVehiclePointPrefab = QuestVehiclePointTemplate();
    for (const QwestPickupType kind : EnumValues<QwestPickupType>()) hub.questPickUps.push_back(Loot::QuestItem(kind));
    AddMarks(scene, hub);
    AddDirectionArrow(scene);
    AddTimer(scene);
    AddBoss(scene);
    AddQuestScreens(scene);
}

}
