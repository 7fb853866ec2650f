#include "content/metro/Metro.h"

#include "content/camera/CameraRig.h"
#include "content/city/CityPlaces.h"
#include "content/cutscenes/Cutscenes.h"
#include "content/scenes/Layers.h"
#include "content/screens/hud/HudParts.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/missions/cutscenes/CutsceneParts.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/map/MiniMap.h"
#include "game/world/metro/MetroManager.h"
#include "game/world/metro/MetroPanel.h"

namespace Content {

using namespace Ui;

namespace {

// In a station's own space: the street lies at y 0 and the entrance faces −z, the stairs going down toward +z.
constexpr Vec3 LandingPoint{0, -2.75f, 5.4f};
constexpr Vec3 StreetPoint{0, 0, -3.5f};
constexpr Vec3 CameraPoint{4.5f, 4, -7};
constexpr float WalkSeconds = 8;  ///< The frame's limit; the walk takes about half.
constexpr float FadeSeconds = 0.7f;

constexpr Landmark Stations[] = {Landmark::MetroSquare, Landmark::MetroDowntown, Landmark::MetroGardens};

SpritePtr StationIcon(Color disc) {
    return OnMap(Icons::Badge(Icon::Metro, disc));
}

SceneObject& AddPoint(SceneObject& station, std::string name, Vec3 local, float yaw = 0) {
    SceneObject& point = station.AddChild(std::move(name), local, Euler(0, yaw, 0));
    return point;
}

/// Holds the camera in front of the entrance while the hero walks to a point, as the frame's main action.
Game::CutsceneManager::Frame& AddWalkFrame(Game::CutsceneManager& manager, SceneObject& station, Vec3 to) {
    SceneObject& parts = manager.Object();
    auto& camera = parts.AddChild("Camera").Add<Game::CustscenCameraControl>();
    camera.CameraMode = CutsceneCameraModeTemplate();
    camera.CameraPosition = AddPoint(station, "CameraPoint", CameraPoint);
    auto& walk = parts.AddChild("Walk").Add<Game::CutscenePlayerMoveToPoint>();
    walk.EndPosition = AddPoint(station, "WalkTo", to);
    walk.IsMainAction = true;
    manager.Scenes.push_back({.Name = "Walk", .Scenes = {camera, walk}, .Time = WalkSeconds, .EndMainAction = true});
    return manager.Scenes.back();
}

void AddStation(SceneObject& parent, Landmark place) {
    const Spot front = City::At(place);
    // The landmark stands before the entrance and faces away from it.
    const Vec3 origin = front.Offset({0, 0, -2});
    SceneObject& station = parent.AddChild(std::string(EnumName(place)), origin, Euler(0, front.Yaw + 180, 0));
    station.SetLayer(Layer::Zone);
    Game::Metro& metro = station.Add<Game::Metro>();

    // Round the entrance at street level, for the button; and on the landing, for the way down.
    station.Add<BoxCollider>(Vec3{7, 4, 11}, Vec3{0, 1.5f, 1}).SetTrigger(true);
    station.Add<BoxCollider>(Vec3{3.4f, 1.2f, 1.4f}, LandingPoint + Vec3{0, 0.6f, 0}).SetTrigger(true);
    metro.EnterPoint = AddPoint(station, "EnterPoint", LandingPoint, 180);
    metro.DeathBox = Bounds::FromCenter({0, 1.5f, -4}, {8, 3, 8});

    auto& mark = station.AddChild("MapMark").Add<Game::MetroMarkForMiniMap>();
    mark.IconImage = StationIcon(Palette::Teal);
    mark.IconScale = MapIconScale();
    mark.Color = Colors::White;
    // Over the hero's arrow and every other mark: on the metro map the stations are what is tapped, and the tint of
    // the one he stands at is what says where he is.
    mark.SortLayer = 4;
    metro.MetroMark = mark;

    Game::CutsceneManager& enter = AddCutsceneManager(station, "EnterCutscene");
    AddWalkFrame(enter, station, LandingPoint);
    AddFadeFrame(enter, Transparent, Blackout, FadeSeconds);
    metro.MainEnterCutsceneManager = enter;

    Game::CutsceneManager& exit = AddCutsceneManager(station, "ExitCutscene");
    AddFadeFrame(exit, Blackout, Transparent, FadeSeconds);
    AddWalkFrame(exit, station, StreetPoint);
    metro.MainExitCutsceneManager = exit;
}

void AddMetroPanel(Scene& scene, Game::MetroManager& manager) {
    UIGame& game = *scene.Get<UIGame>();
    Animator& panel = AddGamePanel(scene, "Metro");
    SceneObject& card = AddCard(panel.Object(), "Metro", {1440, 1000});
    AddFullMapView(card, scene.Get<MiniMap>()->FullMapPicture);

    Game::MetroPanel& map = panel.Object().Add<Game::MetroPanel>();
    map.MetroPaneleAnimator = panel;
    map.MenuManager = game.PanelManager;
    map.MenuMapSprite = StationIcon(Palette::Teal);
    map.MetroMapSprite = StationIcon(Palette::Panel);
    map.NormalScale = MapIconScale();
    manager.MetroPanel = map;

    const char* help = "Tap a station to choose it, and tap it again to ride there.";
    Paragraph(card, "Help", At(Anchor::TopLeft, {56, -150}, {380, 200}), help, 34, Anchor::TopLeft);
    SceneObject& legend = Group(card, "Legend", At(Anchor::TopLeft, {56, -380}, {380, 150}));
    const std::pair<const char*, Color> rows[] = {{"You are here", {1, 0.92f, 0.02f, 1}}, {"Your choice", Colors::Green}};
    for (int i = 0; i < 2; ++i) {
        SceneObject& row = Group(legend, rows[i].first, At(Anchor::TopLeft, {0, -75.f * i}, {380, 64}));
        Picture(row, "Icon", At(Anchor::Left, {}, {60, 60}), Icons::Badge(Icon::Metro, Palette::Panel), rows[i].second);
        Text(row, "Text", Fill({82, 0, 0, 0}), rows[i].first, 34, Anchor::Left);
    }
    Button& leave =
        TextButton(card, "Leave", At(Anchor::BottomLeft, {56, 40}, {370, 120}), "LEAVE", Style::Primary, Icon::Back);
    WithBackKey(leave).Clicked.Subscribe(&manager, &Game::MetroManager::ExitMetro);
}

}

void AddMetro(Scene& scene) {
    SceneObject& root = scene.Add("Metro");
    Game::MetroManager& manager = root.Add<Game::MetroManager>();
    for (const Landmark place : Stations) AddStation(root, place);
    AddMetroPanel(scene, manager);

    Button& button = *InterfacePart(scene, "GetInMetro").Get<Button>();
    button.Clicked.Subscribe(&manager, &Game::MetroManager::GetInMetro);
    scene.Get<Game::PlayerInteractionsManager>()->GetInMetroButton = button;
}

}
