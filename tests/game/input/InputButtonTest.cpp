/*
 * Tests that an on-screen pad drives another button through a shared virtual button name. The
 * pad's ButtonHandler and the map's InputButton both carry "OpenMap"; fingers press the pad,
 * frames run, and the clicks of the map's Button are counted.
 */
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/controls/ButtonHandler.h"
#include "game/input/InputButton.h"
#include "support/Hands.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

class InputButtonTest : public ::testing::Test, public Hands {
protected:
    // The check runs in the destructor body, while the fixture's members and bases still exist.
    ~InputButtonTest() override { ExpectNoErrors(*this); }

    SceneObject& screen = AddCanvas(SceneObject::Create("UI"), "Canvas").Object();
};

TEST_F(InputButtonTest, AVirtualButtonClicksItsButtonOncePerPressHoweverLongItIsHeld) {
    AddWidget(screen, "Pad").Place(Anchor::Left, {}, {200, 200}).Object().Add<ButtonHandler>("OpenMap");
    SceneObject& map = AddWidget(screen, "Map").Place(Anchor::Right, {}, {200, 200}).Object();
    int clicks = 0;
    map.Add<Button>().Clicked.Subscribe([&] { ++clicks; });
    map.Add<InputButton>().InputButtonName = "OpenMap";

    Finger finger = Press("Pad");
    // Several frames pass with the finger down, so a click raised per frame held would count 5
    // instead of 1.
    RunFrames(5);
    EXPECT_EQ(clicks, 1);
    finger.Lift();
    RunFrames(2);
    EXPECT_EQ(clicks, 1);

    Tap("Pad");
    RunFrames(2);
    EXPECT_EQ(clicks, 2);
}

}
}
