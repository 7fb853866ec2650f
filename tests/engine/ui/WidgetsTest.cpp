/*
 * Plays fingers, mouse and keys against widgets on a canvas and checks what reaches buttons,
 * sliders, lists and the virtual controls. Input goes in through the Hands base, by widget name or
 * screen position, and shows up in the click counter, the widgets' own state or VirtualInput.
 * Sizes, offsets and the lengths of slides are in canvas units, while TapAt and ScreenRect use
 * pixels: a 300 by 200 button covers 200 by 133 pixels on a 1280 by 720 screen.
 */
#include "engine/input/Touches.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/controls/ButtonHandler.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/touch/KeyBinding.h"
#include "support/Hands.h"
#include "support/Screenshot.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

class Widgets : public ::testing::Test, public Hands {
protected:
    ~Widgets() override { ExpectNoErrors(*this); }

    SceneObject& Add(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
        return AddWidget(parent, std::move(name)).Place(anchor, offset, size).Object();
    }

    Button& AddCountedButton(SceneObject& parent, std::string name, Vec2 anchor) {
        Button& button = Add(parent, std::move(name), anchor, {}, {300, 200}).Add<Button>();
        button.Clicked.Subscribe([this] { ++clicks; });
        return button;
    }

    SceneObject& screen = AddCanvas(SceneObject::Create("UI"), "Canvas").Object();
    int clicks = 0;
};

TEST_F(Widgets, StayAtTheirAnchorsOnEveryScreenAndFollowTheirTransforms) {
    SceneObject& corner = Add(screen, "Corner", Anchor::TopRight, {-30, -30}, {300, 150});
    Widget& widget = *corner.Get<Widget>();

    Resize(2400, 1080);
    EXPECT_EQ(widget.ScreenRect(), (Rect{{2070, 900}, {2370, 1050}}));
    // The scale goes from 1 to 0.5 here, so the offset of 30 becomes 15 pixels and the size 150 by
    // 75: the right edge is 960 - 15 = 945 and the left 945 - 150 = 795.
    Resize(960, 720);
    EXPECT_EQ(widget.ScreenRect(), (Rect{{795, 630}, {945, 705}}));

    corner.SetPosition({480, 360, 0});
    // The anchor is at (960, 720), so the offset is (-480, -360) pixels, or twice that in canvas
    // units.
    EXPECT_EQ(widget.AnchoredPosition(), Vec2(-960, -720));

    SceneObject& box = Add(screen, "Box", Anchor::BottomLeft, {}, {1000, 800});
    corner.SetParent(box, Keep::World);
    EXPECT_EQ(widget.ScreenRect().Max, Vec2(480, 360));
    // The box covers 500 by 400 pixels, which puts the corner (-20, -40) pixels or (-40, -80)
    // units from its top right; Keep::Local carries that offset over to the screen.
    corner.SetParent(screen, Keep::Local);
    EXPECT_EQ(widget.AnchoredPosition(), Vec2(-40, -80));
}

TEST_F(Widgets, AButtonClicksOnlyWhenTheFingerIsLiftedOnItAndNothingCoversIt) {
    Button& button = AddCountedButton(screen, "Go", Anchor::Center);
    Tap("Go");
    EXPECT_EQ(clicks, 1);

    Drag("Go", {400, 0});
    button.Interactable = false;
    TapAt({640, 360});
    button.Interactable = true;
    Widget& cover = AddWidget(screen, "Cover").Stretch();
    cover.BlocksTouches = true;
    TapAt({640, 360});
    EXPECT_EQ(clicks, 1);
    // A tap by name refuses a widget that the finger cannot reach, which is why the covered tap
    // above goes by position.
    EXPECT_THROW(Tap("Go"), std::runtime_error);

    cover.Object().Add<WidgetGroup>().Alpha = 0;
    Tap("Go");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, APressAndLiftBetweenTwoFramesClickOnceAndReachTheVirtualButton) {
    SceneObject& jump = AddCountedButton(screen, "Jump", Anchor::Center).Object();
    jump.Add<ButtonHandler>("Jump");
    jump.Add<KeyButton>(std::vector<Key>{"Space"});
    FramesPerSecond = 2;

    FlickTap("Jump");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(VirtualInput::IsHeld("Jump")) << "until a physics step has seen it";
    FlickKey("Space");
    RunFrames();
    EXPECT_EQ(clicks, 2);
    RunFrames();
    EXPECT_FALSE(VirtualInput::IsHeld("Jump"));
    EXPECT_TRUE(Touches::All().empty());
}

TEST_F(Widgets, TwoFingersWorkTwoWidgetsAndLosingTheWindowLetsGoOfBoth) {
    Add(screen, "Fire", Anchor::Right, {}, {200, 200}).Add<ButtonHandler>("Fire");
    Slider& slider = Add(screen, "Volume", Anchor::Left, {}, {600, 80}).Add<Slider>();
    int changes = 0;
    slider.Changed.Subscribe([&](float) { ++changes; });
    slider.SetRange(10, 20);
    slider.SetValue(99);
    EXPECT_EQ(slider.Value(), 20);
    EXPECT_EQ(changes, 0);

    for (const auto& interrupt : {std::function([&] { LoseFocus(); }), std::function([&] { Resize(1280, 720); })}) {
        Finger thumb = Press("Volume");
        Finger trigger = Press("Fire");
        thumb.Slide({-150, 500});
        // A press at the middle sets 15, and sliding 150 of the 600 units to the left takes off a
        // quarter of the range: 15 - 2.5 = 12.5. The 500 upward leave the slider's band without
        // losing its hold.
        EXPECT_NEAR(slider.Value(), 12.5f, 1e-3f);
        EXPECT_TRUE(VirtualInput::IsHeld("Fire"));

        interrupt();
        RunFrames(3);
        // For the test both fingers are still down, but the engine has already let go of them, so
        // these moves must change nothing.
        thumb.Slide({300, 0});
        trigger.Lift();
        EXPECT_NEAR(slider.Value(), 12.5f, 1e-3f);
        EXPECT_FALSE(VirtualInput::IsHeld("Fire"));
        EXPECT_TRUE(Touches::All().empty());
    }
}

TEST_F(Widgets, AButtonUnderTwoFingersStaysHeldUntilTheLastIsLifted) {
    Add(screen, "Fire", Anchor::Right, {}, {200, 200}).Add<ButtonHandler>("Fire");
    Finger first = Press("Fire");
    Finger second = Press("Fire");
    first.Lift();
    // Gives a physics step time to read the press, so that the second finger, not an unread press,
    // is what holds the button.
    Wait(0.1s);
    EXPECT_TRUE(VirtualInput::IsHeld("Fire"));
    second.Lift();
    EXPECT_FALSE(VirtualInput::IsHeld("Fire"));
}

TEST_F(Widgets, DraggingAListScrollsItWithoutClickingAndClippedRowsCannotBeTouched) {
    SceneObject& view = Add(screen, "List", Anchor::Center, {}, {300, 400});
    view.Add<ClipArea>();
    ScrollView& list = view.Add<ScrollView>();
    SceneObject& content = Add(view, "Content", Anchor::Top, {}, {300, 0});
    list.Content = content.Get<Widget>();
    content.Add<StackLayout>().FitsContent = true;
    for (const char* name : {"A", "B", "Hidden", "C"}) AddCountedButton(content, name, Anchor::Center);
    content.Find("Hidden")->SetActive(false);
    EXPECT_FALSE(CanTap("C"));

    Drag("B", {0, 150});
    EXPECT_EQ(clicks, 0);
    Wait(2s);
    // Three shown rows of 200 make 600 in a view of 400, so the list ends at 200; it coasts there
    // from the 150 dragged.
    EXPECT_FLOAT_EQ(list.Offset(), 200);
    Tap("C");
    EXPECT_EQ(clicks, 1);

    TurnWheel({640, 360}, 5);
    EXPECT_FLOAT_EQ(list.Offset(), 0);
}

TEST_F(Widgets, AKeyWorksItsControlOnlyWhileThatIsShownAndUncovered) {
    SceneObject& jump = AddCountedButton(screen, "Jump", Anchor::Center).Object();
    jump.Add<ButtonHandler>("Jump");
    jump.Add<KeyButton>(std::vector<Key>{"Space"});
    TapKey("Space");
    EXPECT_EQ(clicks, 1);

    KeyDown("Space");
    Wait(0.2s);
    EXPECT_TRUE(VirtualInput::IsHeld("Jump"));
    jump.SetActive(false);
    EXPECT_FALSE(VirtualInput::IsHeld("Jump"));
    KeyUp("Space");
    TapKey("Space");

    jump.SetActive(true);
    // Added later in the same place, it lies on top of the jump button and blocks its key as it
    // would a finger.
    AddCountedButton(screen, "Dialog", Anchor::Center);
    TapKey("Space");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ACrossFadeWaitsWhileHiddenOrPausedAndEndsExactlyOnItsGoal) {
    Image& image = AddWidget(screen, "Banner").Object().Add<Image>();
    image.CrossFadeAlpha(0.1f, 1);
    Wait(0.5s);
    image.Object().SetActive(false);
    Wait(1s);
    image.Object().SetActive(true);
    Time::SetScale(0);
    Wait(1s);
    // Half of the one second has counted: 1 - 0.9 * 0.5 = 0.55. The hidden and the paused second
    // add nothing.
    EXPECT_NEAR(image.Tint.A, 0.55f, 0.02f);

    Time::SetScale(1);
    Wait(0.6s);
    EXPECT_EQ(image.Tint.A, 0.1f);
}

TEST_F(Widgets, ADeveloperWindowIsDrawnAndTakesTheMouseFromTheWidgetsUnderIt) {
    struct Tuner : DevOverlay {
        bool Wireframe = false;
        void OnDevGui() override {
            DevGui::Window("Tuner", {}, {200, 120}, [&] { DevGui::Toggle("Wireframe", Wireframe); });
        }
    };
    AddCountedButton(screen, "Corner", Anchor::TopLeft);
    Tuner& tuner = screen.Add<Tuner>();
    // Windows are laid out from the top and the screen from the bottom, hence 36 down from 720.
    const Vec2 checkBox(16, 720 - 36);
    TurnWheel(checkBox, 0);
    RunFrames(2);
    TapAt(checkBox);
    EXPECT_TRUE(tuner.Wireframe);
    EXPECT_EQ(clicks, 0);
    // A tap that begins and ends between two frames works the window too.
    FlickTapAt(checkBox);
    RunFrames();
    EXPECT_FALSE(tuner.Wireframe);
    FlickTapAt(checkBox);
    RunFrames();
    EXPECT_TRUE(tuner.Wireframe);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(TakeScreenshot().At(100, 8).B, 50);

    // A finger has no hover: the next one that lands beside the window is the widgets', though the last was over it.
    // The button is two thirds of its size on this screen.
    TapAt({150, 720 - 125});
    // The window ends 120 pixels down and the button at 133, so 125 falls in the strip between.
    EXPECT_EQ(clicks, 1);

    tuner.SetEnabled(false);
    RunFrames();
    TapAt(checkBox);
    EXPECT_EQ(clicks, 2);
}

}
