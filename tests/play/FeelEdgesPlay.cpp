#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "engine/platform/Device.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/core/GameplayUtils.h"
#include "game/core/profile/BaseProfile.h"
#include "game/missions/dialogs/DialogManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/ItemsManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/tutorial/TrainingManager.h"

using namespace Content;
using namespace Engine;
using testing::ElementsAre;

namespace {

/// In screen pixels.
Rect RectOf(const GameDriver& game, std::string_view widget) {
    return game.Find(widget)->ScreenRect();
}

/// What the player reads or taps on the game screen besides the hint itself: every shown button with its key cap,
/// and the counters, bars, stars, minimap and radio. In screen pixels.
std::vector<std::pair<std::string, Rect>> ShownControls(const GameDriver& game) {
    std::vector<std::pair<std::string, Rect>> shown;
    const auto bounds = [](SceneObject& root) {
        Rect rect = root.Get<Widget>()->ScreenRect();
        for (const Ref<Widget>& part : root.GetAllInChildren<Widget>()) {
            if (!part->Object().IsActive() || part->ScreenRect().Width() <= 0) continue;
            rect = {glm::min(rect.Min, part->ScreenRect().Min), glm::max(rect.Max, part->ScreenRect().Max)};
        }
        return rect;
    };
    const Ref<Widget> hint = game.Find("Hint");
    for (const Ref<Button>& button : Game::UIGame::Instance()->Object().GetAllInChildren<Button>()) {
        SceneObject& object = button->Object();
        if (!object.IsActive() || (hint && object.IsUnder(hint->Object()))) continue;
        shown.emplace_back(object.Name, bounds(object));
    }
    for (const char* readout : {"Minimap", "Status", "Police", "Money", "Gems", "Move/Base", "Wheel"}) {
        if (const Ref<Widget> widget = game.Find(readout)) shown.emplace_back(readout, widget->ScreenRect());
    }
    if (const Ref<Widget> station = game.Find("Radio/Station"))
        shown.emplace_back("Radio", station->Object().Parent()->Get<Widget>()->ScreenRect());
    return shown;
}

/// The note of the hint on screen stands next to the frame round its control, clear of the middle of the screen and
/// of every other control and counter, at 16:9 and at the wider and narrower screens.
void ExpectBesideItsControl(GameDriver& game, const char* hint) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", hint, width, height));
        game.Resize(width, height);
        game.RunFrames(2);
        const Vec2 screen = Device::Current().ScreenSize();
        const Rect middle = Rect::FromCenter(screen / 2.f, screen * 0.4f);
        const Rect note = RectOf(game, "Hint/Note"), frame = RectOf(game, "Hint/Shape");
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(note.Min, Vec2{0})) &&
                    glm::all(glm::lessThanEqual(note.Max, screen)))
            << "off the screen";
        EXPECT_FALSE(note.Intersects(middle));
        EXPECT_FALSE(note.Intersects(frame));
        const Vec2 gap = glm::max(glm::max(frame.Min - note.Max, note.Min - frame.Max), Vec2{0});
        EXPECT_LT(Length(gap), 0.2f * screen.y) << "from the control";
        for (const auto& [name, rect] : ShownControls(game))
            EXPECT_FALSE(note.Intersects(rect)) << "it covers " << name;
        const Widget& message = *game.Find("Hint/Note/Message");
        EXPECT_LE(message.Object().Get<Label>()->PreferredSize().y, message.Size().y) << "the text is drawn smaller";
        if (const char* folder = std::getenv("HINT_PICTURES"))
            game.Screenshot(std::filesystem::path(folder) / fmt::format("hint-{}-{}x{}.png", hint, width, height));
    }
    game.Resize(1280, 720);
    game.RunFrames(2);
}

Game::Qwest& QuestNamed(std::string_view name) {
    for (const Ref<Game::Qwest>& quest : Game::GameEventManager::Instance()->allQwests) {
        if (quest->Name == name) return *quest;
    }
    throw std::runtime_error(fmt::format("No quest {}", name));
}

/// The business on the full-screen advertisement in view, or nothing.
std::string AdvertiserShown(const GameDriver& game) {
    for (const char* brand : {"GULL CABS", "HARBOUR FM", "CRATER & SONS", "VARNOK CITY"}) {
        if (game.Shows(brand)) return brand;
    }
    return {};
}

}

// Each hint's note sits beside the control it explains and leaves the middle of the screen to the hero; the flight
// hint is worked by flying, and does not hold him still in the air.
TEST_F(FeelPlay, AHintStandsBesideItsControlAndTheFlightHintLetsTheHeroFly) {
    Game::HelpfullAdsManager::Instance()->HelpTimerLength = Infinity;
    Game::BaseProfile::SetSkipTraining(false);
    game.RestartInWorld();
    const auto waitFor = [&](std::string_view text) { return game.RunUntil([&] { return game.Shows(text); }, 8s); };
    ASSERT_TRUE(waitFor("Push the stick"));
    ExpectBesideItsControl(game, "move");
    game.HoldStick("Move", {0, 1}, 2.2s);
    ASSERT_TRUE(waitFor("look around"));
    ExpectBesideItsControl(game, "look");
    game.Drag("Look", {200, 0}, 1s);
    ASSERT_TRUE(waitFor("Jump."));
    ExpectBesideItsControl(game, "jump");
    game.TapAt(Device::Current().ScreenSize() / 2.f);
    ASSERT_TRUE(waitFor("Hold to attack"));
    ExpectBesideItsControl(game, "fire");
    game.Tap("Skip");

    // With hints on again, the shop's hint and the flight hint are left to show.
    Game::BaseProfile::SetSkipTraining(false);
    game.RestartInWorld();
    ASSERT_TRUE(waitFor("free in the shop"));
    ExpectBesideItsControl(game, "shop");
    game.TapAt(Device::Current().ScreenSize() / 2.f);
    for (const auto& [id, item] : Game::ItemsManager::Instance()->Items()) {
        if (const auto fly = item.template As<Game::GameItemFly>()) Game::PlayerAbilityManager::AddAbility(*fly, 0);
    }
    game.Wait(1.1s);
    game.Tap("Fly");
    ASSERT_TRUE(waitFor("You fly where you look"));
    ExpectBesideItsControl(game, "flight");
    EXPECT_FALSE(Game::GameplayUtils::OnPause());
    const Vec3 before = game.PlayerPosition();
    game.Hold("FlightControls/Sprint", 1.5s);
    EXPECT_GT(Distance(game.PlayerPosition(), before), 10);
    EXPECT_FALSE(game.IsShown("Hint"));

    // The car's hints are the last of the first hour: the one at its door and the one at the wheel.
    Game::BaseProfile::SetSkipTraining(false);
    game.RestartInWorld();
    game.Wait(1.1s);
    game.PlacePlayerAt(Landmark::StartCar, {2.1f, 0.2f, 0});
    ASSERT_TRUE(waitFor("Tap here to get in"));
    ExpectBesideItsControl(game, "get in");
    game.TapAt(Device::Current().ScreenSize() / 2.f);
    game.Wait(0.2s);
    game.Tap("GetInButton");
    ASSERT_TRUE(waitFor("Hold the pedal"));
    ExpectBesideItsControl(game, "drive");
}

// Once the jump hint of a new player's first minute is tapped away, the hero answers the forward key and the stick at
// once: held through the tap or pressed after it, or after a tap on the framed jump button itself, at 60 and at 20
// frames a second.
TEST_F(FeelPlay, TheHeroWalksAsSoonAsTheJumpHintIsTappedAway) {
    Game::HelpfullAdsManager::Instance()->HelpTimerLength = Infinity;
    enum class Walk { KeyHeldThroughTheTap, KeyPressedAfter, StickPushedAfter, KeyAfterATapOnTheButton };
    constexpr const char* Ways[] = {"key held through the tap", "key pressed after", "stick pushed after",
                                    "key after a tap on the button"};
    for (const float rate : {60.f, 20.f}) {
        for (const Walk walk : {Walk::KeyHeldThroughTheTap, Walk::KeyPressedAfter, Walk::StickPushedAfter,
                                Walk::KeyAfterATapOnTheButton}) {
            SCOPED_TRACE(fmt::format("{} frames a second, {}", rate, Ways[static_cast<int>(walk)]));
            game.FramesPerSecond = rate;
            Game::BaseProfile::SetSkipTraining(false);
            Game::TrainingManager::ClearCompletedTrainingsInfo();
            game.RestartInWorld();
            const auto waitFor = [&](std::string_view text) {
                return game.RunUntil([&] { return game.Shows(text); }, 8s);
            };
            ASSERT_TRUE(waitFor("Push the stick"));
            game.HoldStick("Move", {0, 1}, 2.2s);
            ASSERT_TRUE(waitFor("look around"));
            game.Drag("Look", {200, 0}, 1s);
            ASSERT_TRUE(waitFor("Jump."));
            game.Wait(0.5s);

            // A tap as a hand gives it: the finger rests a little before it lifts.
            if (walk == Walk::KeyHeldThroughTheTap) game.KeyDown("W");
            auto finger = walk == Walk::KeyAfterATapOnTheButton ? game.Press("OnGroundControls/Jump")
                                                                : game.PressAt(Device::Current().ScreenSize() / 2.f);
            game.Wait(0.15s);
            finger.Lift();
            ASSERT_FALSE(game.Shows("Jump.")) << "the tap leaves the hint up";
            EXPECT_FALSE(Game::GameplayUtils::OnPause());

            const Vec3 before = game.PlayerPosition();
            if (walk == Walk::StickPushedAfter) {
                game.HoldStick("Move", {0, 1}, 1s);
            } else {
                if (walk != Walk::KeyHeldThroughTheTap) game.KeyDown("W");
                game.Wait(1s);
                game.KeyUp("W");
            }
            const Vec3 step = game.PlayerPosition() - before;
            EXPECT_GT(Length(Vec2(step.x, step.z)), 1) << "the hero stands still";
        }
    }
}

// The advertisement between quests, at the first two rings and at the first quest's end, is each time the next of the
// city's posters rather than the same taxi poster.
TEST_F(FeelPlay, TheAdvertisementsAtTheFirstQuestsShowTheCitysPostersInTurn) {
    Game::HelpfullAdsManager::Instance()->HelpTimerLength = Infinity;
    std::vector<std::string> advertisers;
    // Reads the advertisement through, then the dialog, and leaves a minute for the next advertisement to be due.
    const auto readThrough = [&] {
        ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("CloseAd"); }, 3s));
        advertisers.push_back(AdvertiserShown(game));
        game.Tap("CloseAd");
        for (int tap = 0; tap < 20 && Game::DialogManager::Instance()->IsPlaying(); ++tap) {
            game.Tap("Continue");
            game.Wait(0.05s);
        }
        if (game.RunUntil([&] { return game.IsShown("Collect"); }, 2s)) game.Tap("Collect");
        game.Wait(61s);
    };
    const auto walkInto = [&](const Game::Qwest& quest) {
        game.PlacePlayerAt(quest.StartPosition - Vec3{0, 0, 4}, 0);
        game.HoldStick("Move", {0, 1}, 1.4s);
    };

    game.Wait(61s);
    walkInto(QuestNamed("FirstSteps"));
    readThrough();
    game.PlacePlayerAt(Landmark::Hospital);
    readThrough();
    walkInto(QuestNamed("DoctorsKit"));
    readThrough();
    EXPECT_THAT(advertisers, ElementsAre("GULL CABS", "HARBOUR FM", "CRATER & SONS"));
}
