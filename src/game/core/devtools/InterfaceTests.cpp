#include "game/core/devtools/InterfaceTests.h"

#include "engine/scene/loading/Scene.h"
#include "engine/ui/text/Label.h"
#include "game/progression/items/ItemsManager.h"
#include "game/ui/InGameLogManager.h"

namespace Game {

void TestUI::OnFrame() {
    if (timer <= 0 && work) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, "geeeeems");
        timer = LinePeriod;
    } else {
        timer -= Time::Delta();
    }
    if (rotate && UIObject) UIObject->Rotate(Euler({0, 0, TurnPerFrame}));
    if (rotateCanvas && UIObjectOnCanvas) UIObjectOnCanvas->Rotate(Euler({0, 0, CanvasTurnPerFrame}));
}

void TestItemSystem::ShowAllItems() {
    const ItemsManager::Catalogue& items = ItemsManager::Instance()->Items();
    Log::Info("{}", items.size());
    for (const auto& [id, item] : items) {
        if (item) Log::Info("name {} ID {}", item->Object().Name, item->ID);
    }
}

void TestItemSystem::ClearAllItems() {
    ItemsManager& catalogue = *ItemsManager::Instance();
    catalogue.Clear();
    Log::Info("{}", catalogue.Items().size());
}

void CameraSwitch::OnActivated() {
    ShowName();
}

void CameraSwitch::NextCamera() {
    if (objects.empty()) return;
    currentActiveObject = (currentActiveObject + 1) % static_cast<int>(objects.size());
    for (int index = 0; index < static_cast<int>(objects.size()); ++index) {
        if (objects[index]) objects[index]->SetActive(index == currentActiveObject);
    }
    ShowName();
}

void CameraSwitch::ShowName() {
    if (!text || currentActiveObject >= static_cast<int>(objects.size()) || !objects[currentActiveObject]) return;
    text->Text = objects[currentActiveObject]->Name;
}

void LevelReset::OnPointerClick(const PointerEvent&) {
    Scenes::LoadAsync(Scenes::Active().Name());
}

}
