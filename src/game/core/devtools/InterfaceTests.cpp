/*
 * Exercises interface objects, developer windows, the item catalogue and scene objects by hand so
 * that their behaviour can be watched. TestUI works from the frame callback and its toggles,
 * SkinTest draws its windows from one shared set of fields, and the others act on single calls.
 * CameraSwitch keeps an index into its objects, which NextCamera advances and ShowName reads.
 */
#include "game/core/devtools/InterfaceTests.h"

#include "engine/scene/loading/Scene.h"
#include "engine/ui/text/Label.h"
#include "game/progression/items/ItemsManager.h"
#include "game/ui/InGameLogManager.h"

namespace Game {

void TestUI::OnFrame() {
    // The timer also runs down while work is off, so switching it on after a second's pause sends
    // a line on the next frame.
    if (timer <= 0 && work) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, "geeeeems");
        timer = LinePeriod;
    } else {
        timer -= Time::Delta();
    }
    // The turn is per frame and not scaled by time: at 15 degrees a full circle takes 24 frames.
    if (rotate && UIObject) UIObject->Rotate(Euler({0, 0, TurnPerFrame}));
    if (rotateCanvas && UIObjectOnCanvas) UIObjectOnCanvas->Rotate(Euler({0, 0, CanvasTurnPerFrame}));
}

namespace {

/// Where each window first appears, and its size, in pixels: x, y, width, height.
constexpr Vec4 WindowRects[] = {{20, 20, 320, 400}, {260, 30, 320, 420}, {260, 30, 320, 200}, {360, 20, 320, 400}};

Vec2 Place(int window) {
    return {WindowRects[window].x, WindowRects[window].y};
}

Vec2 Size(int window) {
    return {WindowRects[window].z, WindowRects[window].w};
}

}

void SkinTest::OnDevGui() {
    DevGui::Window("Orange##0", Place(0), Size(0), thisOrangeGUISkin, [this] { Sampler(); });
    DevGui::Window("Metal##1", Place(1), Size(1), thisMetalGUISkin, [this] { SettingsSampler(); });
    DevGui::Window("Metal list##2", Place(2), Size(2), thisMetalGUISkin, [this] { ListWindow(); });
    DevGui::Window("Retro##3", Place(3), Size(3), thisAmigaGUISkin, [this] { Sampler(); });
}

void SkinTest::Sampler() {
    constexpr float SliderLength = 128, VerticalSlider = 50, VerticalScrollbar = 90;
    constexpr float Range = 1.1f, Thumb = 0.1f;
    DevGui::Text("Im a Label");
    DevGui::Space(8);
    DevGui::Button("Im a Button");
    DevGui::TextField("##field", textFieldString);
    DevGui::TextArea("##area", textAreaString, 4);
    DevGui::Toggle("Im a Toggle button", toggleValue);
    DevGui::Slider("##hslider", hSliderValue, 0, Range, SliderLength, false);
    DevGui::SameLine();
    // Both sliders edit the same value, so dragging one moves the other; the scrollbars below
    // share theirs likewise.
    DevGui::Slider("##vslider", hSliderValue, 0, Range, VerticalSlider, true);
    DevGui::Scrollbar("##hscroll", hScrollbarValue, Thumb, 0, Range, SliderLength, false);
    DevGui::SameLine();
    DevGui::Scrollbar("##vscroll", hScrollbarValue, Thumb, 0, Range, VerticalScrollbar, true);
    DevGui::Box("Im\na\ntest\nBox");
}

void SkinTest::SettingsSampler() {
    DevGui::Text("3D Graphics Settings");
    DevGui::Toggle("Soft Shadows", softShadows);
    DevGui::SameLine();
    DevGui::Toggle("Particle Effects", particleEffects);
    DevGui::Toggle("Enemy Shadows", enemyShadows);
    DevGui::SameLine();
    DevGui::Toggle("Object Glow", objectGlow);
    Sampler();
}

void SkinTest::ListWindow() {
    constexpr Vec2 ListSize{160, 130};
    DevGui::List("##list", ListSize, [this] {
        for (int row = 0; row < ListRows; ++row) {
            DevGui::Text("I'm listItem number " + std::to_string(row));
            DevGui::SameLine();
            // The row number keeps the labels distinct, while the one bool makes all rows switch
            // together.
            DevGui::Toggle("##item" + std::to_string(row), listItem);
        }
    });
}

void TestItemSystem::ShowAllItems() {
    const ItemsManager::Catalogue& items = ItemsManager::Instance()->Items();
    Log::Info("{}", items.size());
    for (const auto& [id, item] : items) {
        // The size logged above also counts empty entries, which are skipped here.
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
    // With three objects, index 2 goes to 3 % 3 = 0. An empty list has returned already, as a
    // remainder by zero is undefined.
    currentActiveObject = (currentActiveObject + 1) % static_cast<int>(objects.size());
    for (int index = 0; index < static_cast<int>(objects.size()); ++index) {
        // An empty slot still takes its turn, and then none of the objects is active.
        if (objects[index]) objects[index]->SetActive(index == currentActiveObject);
    }
    ShowName();
}

void CameraSwitch::ShowName() {
    // Checks the index as well, because OnActivated comes here even with an empty list.
    if (!text || currentActiveObject >= static_cast<int>(objects.size()) || !objects[currentActiveObject]) return;
    text->Text = objects[currentActiveObject]->Name;
}

void LevelReset::OnPointerClick(const PointerEvent&) {
    Scenes::LoadAsync(Scenes::Active().Name());
}

}
