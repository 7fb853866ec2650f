/*
 * Builds the world's interface as one object tree under "UI" and joins it to the camera and the
 * player. AddInterface creates the canvas, the overlay and the UIGame, then the parts.
 * ConnectInterface has to run afterwards, because it dereferences the MiniMap and other objects
 * that must be in the scene by then. The helpers find objects by path or name, so a renamed object
 * breaks them at run time, not at compile time.
 */
#include "content/screens/hud/HudParts.h"
#include "game/camera/CameraManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/quality/QualityManager.h"
#include "game/ui/UniversalYesNoPanel.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/marks/UIMarkManager.h"

namespace Content {

void AddInterface(Scene& scene) {
    SceneObject& root = scene.Add("UI");
    SceneObject& canvas = AddCanvas(root, "Canvas").Object();
    SceneObject& overlay = AddCanvas(root, "Overlay", OverlayOrder).Object();

    UIGame& game = root.Add<UIGame>();
    game.PanelManager = AddPanelSwitcher(canvas);
    // FirstOpen and GamePanel are the same panel, the one that ReturnsToGame reopens later.
    game.PanelManager->FirstOpen = game.GamePanel = AddPanel(canvas, "Game");
    game.GamePanel->Object().SetActive(true);

    AddTargetMarks(scene);
    // Has to exist before the parts are added, since Hud looks it up by the path
    // UI/Canvas/Game/Hud.
    Ui::Group(game.GamePanel->Object(), "Hud");
    AddStatus(scene);
    AddWantedLevel(scene);
    AddMessages(scene);
    // Goes before the pause menu, whose MAP button looks up the minimap's button by name.
    AddMap(scene);
    AddPauseMenu(scene, game);
    AddLevelEndings(scene, game);

    AddWeaponChoice(scene, overlay);
    AddPopUps(overlay, game);
    AddYesNoDialog(overlay);
    AddWaitingPanel(overlay);
    AddStoryPanels(scene, game);
}

void ConnectInterface(Scene& scene) {
    const Ref<Camera> camera = scene.Get<CameraManager>()->RenderCamera;
    scene.Add("Quality").Add<QualityManager>();

    MiniMap& map = *scene.Get<MiniMap>();
    map.GameCamera = camera->Object();
    map.Target = scene.Get<Player>()->Object();

    UIMarkManager& marks = *scene.Get<UIMarkManager>();
    marks.m_Camera = camera;
    marks.m_DialogWindow = scene.Get<UniversalYesNoPanel>()->Content;
}

SceneObject& InterfacePart(const Scene& scene, std::string_view name) {
    return *scene.Find("UI")->FindDeep(name).OrFail(fmt::format("The interface has no \"{}\"", name));
}

SceneObject& Hud(const Scene& scene) {
    return *scene.Find("UI/Canvas/Game/Hud");
}

Animator& AddGamePanel(const Scene& scene, std::string name) {
    return AddPanel(*scene.Find("UI/Canvas"), std::move(name));
}

void OpensPaused(Button& button, Animator& panel) {
    button.Clicked.Subscribe(&panel, [&panel] {
        UIGame::Instance()->PanelManager->OpenPanel(panel);
        UIGame::Instance()->Pause();
    });
}

void ReturnsToGame(Button& button) {
    WithBackKey(button).Clicked.Subscribe([] {
        UIGame& game = *UIGame::Instance();
        game.PanelManager->OpenPanel(game.GamePanel);
        game.Resume();
    });
}

}
