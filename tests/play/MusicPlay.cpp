/*
 * Checks the menu's tunes, the car radio, the horn and the ambience of places by playing the game
 * and reading the audio sources. Menu and radio share the one source of BackgroundMusic, while
 * each ambience zone is found by its object's name. Waits stand between an action and its check
 * wherever a tune or a fade needs time to move on.
 */
#include "content/city/CityPlaces.h"
#include "game/core/music/AmbientSoundPoint.h"
#include "game/core/music/BackgroundMusic.h"
#include "game/core/music/RadioManager.h"
#include "game/input/Controls.h"
#include "support/PlayTest.h"

using namespace Game;
using Content::District;
using Content::Landmark;

namespace {

class MusicPlay : public PlayTest {
protected:
    // Looked up on each call, so a test holds no reference to the source across a scene load.
    static AudioSource& Music() { return BackgroundMusic::Instance()->GetAudioSource(); }

    static AudioSource& Ambience(const std::string& zone) {
        // The name is built from the zone, so "City" gives AudioSorses/City_0. That object must
        // exist with an AudioSource, as both lookups are dereferenced.
        return *Scenes::FindObject("AudioSorses/" + zone + "_0")->Get<AudioSource>();
    }
};

TEST_F(MusicPlay, TheMenuNeverRepeatsATuneAndTheStreetHasNone) {
    game.StartInMenu();
    game.Wait(0.1s);
    for (int tune = 0; tune < 12; ++tune) {
        const AudioClipPtr last = Music().Clip();
        ASSERT_TRUE(Music().IsPlaying());
        // Jumping to 0.05 s before the end lets the 0.2 s wait cross into the next tune. Only
        // neighbouring tunes are compared; an earlier one may return later.
        Music().SetPosition(last->Length() - 0.05f);
        game.Wait(0.2s);
        EXPECT_NE(Music().Clip(), last);
    }

    Scenes::Load("Game");
    game.Wait(1s);
    EXPECT_FALSE(Music().IsPlaying());

    // Leaves another clip on the shared source, so the menu must start its own music with looping
    // off.
    BackgroundMusic::Instance()->PlayTimeQuestClip();
    Scenes::Load("Menu");
    game.Wait(1s);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FALSE(Music().Loop);
}

TEST_F(MusicPlay, TheRadioChangesStationOnReleaseAndStationsPlayOnMeanwhile) {
    game.StartInWorld();
    Controls::SetControlsByType(ControlsType::Car);
    RadioManager::Instance()->EnableRadio();
    game.Wait(1s);
    const std::string station = game.TextOf("Radio/Station");
    const AudioClipPtr tune = Music().Clip();
    // From 2 s, the 1 s press, the 5 s wait and the 0.1 s hold make 8.1 s, the position expected
    // once the first station is back.
    Music().SetPosition(2);

    Hands::Finger finger = game.Press("RadioNext");
    game.Wait(1s);
    EXPECT_EQ(game.TextOf("Radio/Station"), station);
    finger.Lift();
    game.Wait(5s);
    EXPECT_NE(game.TextOf("Radio/Station"), station);

    game.Hold("RadioPrevious", 0.1s);
    EXPECT_EQ(Music().Clip(), tune);
    EXPECT_NEAR(Music().Position(), 8.1f, 0.2f);

    RadioManager::Instance()->DisableRadio();
    EXPECT_FALSE(Music().IsPlaying() || game.IsShown("Radio/Station"));
}

TEST_F(MusicPlay, OnlyACarShowsRadioButtonsAsNoOtherKindHasARadio) {
    game.StartInWorld();
    const std::pair<ControlsType, bool> panels[] = {
        {ControlsType::Car, true},     {ControlsType::Moto, false},   {ControlsType::Bike, false},
        {ControlsType::Tank, false},   {ControlsType::Copter, false}, {ControlsType::Mech, false},
    };
    for (const auto& [type, radio] : panels) {
        Controls::SetControlsByType(type);
        game.Wait(0.5s);
        SCOPED_TRACE(EnumName(type));
        EXPECT_EQ(game.CanTap("RadioNext"), radio);
        EXPECT_EQ(game.CanTap("RadioPrevious"), radio);
    }
}

TEST_F(MusicPlay, TheHornSoundsFromPressToReleaseEvenWhenTheFingerSlidesOff) {
    game.StartInWorld();
    Controls::SetControlsByType(ControlsType::Car);
    game.Wait(0.5s);
    const AudioSource& horn = *game.Find("Car/Horn")->Object().Get<AudioSource>();
    EXPECT_FALSE(horn.IsPlaying());

    Hands::Finger finger = game.Press("Car/Horn");
    EXPECT_TRUE(horn.IsPlaying());
    finger.Slide({-300, 200}, 0.3s);
    game.Wait(1s);
    EXPECT_TRUE(horn.IsPlaying());
    finger.Lift();
    EXPECT_FALSE(horn.IsPlaying());

    game.Hold("Car/Horn", 0.5s);
    EXPECT_FALSE(horn.IsPlaying());
    // The finger is still down when the controls change, so the horn must stop without a release.
    finger = game.Press("Car/Horn");
    Controls::SetControlsByType(ControlsType::Character);
    game.Wait(0.1s);
    EXPECT_FALSE(horn.IsPlaying());
    finger.Lift();
}

TEST_F(MusicPlay, ANestedZoneTakesOverFromTheCityAndAPauseSilencesBoth) {
    game.StartInWorld();
    game.Wait(8s);
    const float loud = Ambience("City").Volume;
    EXPECT_TRUE(Ambience("City").IsPlaying());
    EXPECT_FALSE(Ambience("Park").IsPlaying());

    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(6s);
    EXPECT_TRUE(Ambience("Park").IsPlaying());
    EXPECT_LT(Ambience("City").Volume, loud / 3);

    game.PressBack();
    // Read with no wait after the pause, so both volumes must drop at once and not fade.
    EXPECT_EQ(Ambience("City").Volume + Ambience("Park").Volume, 0);
    game.Wait(0.5s);
    game.PressBack();
    game.PlacePlayerAt(Landmark::StartSquare);
    game.Wait(1s);
    EXPECT_FALSE(Ambience("Park").IsPlaying());
}

TEST_F(MusicPlay, ABoxZoneFadesOutSoftlyUnlessThePlayerComesBack) {
    game.StartInWorld();
    const Vec3 docks = Content::City::CentreOf(District::Docks);
    for (int visit = 0; visit < 2; ++visit) {
        game.PlacePlayerAt(docks);
        // The last fade is over within 16 s of leaving, 1 s here and 15 s below. Staying 20 s on
        // the second visit would therefore show a fade from the first that the return had failed
        // to cancel.
        game.Wait(visit == 0 ? 4s : 20s);
        EXPECT_TRUE(Ambience("Docks").IsPlaying());
        EXPECT_GT(Ambience("Docks").Volume, 0.4f);
        game.PlacePlayerAt(Landmark::StartSquare);
        game.Wait(1s);
        EXPECT_TRUE(Ambience("Docks").IsPlaying());
    }
    game.Wait(15s);
    EXPECT_FALSE(Ambience("Docks").IsPlaying());
}

}
