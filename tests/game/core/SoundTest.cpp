/*
 * Tests the sound services through components on scene objects: pausing against the in-game flag
 * of a looping source, the toggle of a volume slider, and the pool behind one-shot sounds. The
 * tests act through GameplayUtils, the toggle and PointSoundManager, then read the outcome from
 * the state these share: source volumes, the time scale, the stored volumes and the pool's count
 * of items in use.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/GameplayUtils.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/core/sound/SoundSettings.h"
#include "support/ServicesTest.h"

namespace Game {
namespace {

using SoundTest = ServicesTest;

AudioSource& AddLoop(bool isInGameSound) {
    SceneObject& object = SceneObject::Create("Loop");
    // The object stays inactive until the flag is set and the source exists, so activation finds
    // both in place.
    object.SetActive(false);
    object.Add<BaseSoundController>().IsInGameSound = isInGameSound;
    AudioSource& source = object.Add<AudioSource>();
    object.SetActive(true);
    return source;
}

TEST_F(SoundTest, APauseSilencesTheWorldAloneAndOneResumeRestoresAll) {
    SoundManager::Instance()->SetSoundValue(0.5f);
    const AudioSource &engine = AddLoop(true), &menu = AddLoop(false);
    // This loop is gone before the pause, so pausing has to cope with a source that was already
    // destroyed.
    AddLoop(true).Object().DestroyNow();
    Time::SetScale(0.25f);

    GameplayUtils::PauseGame();
    // The second pause must not remember the paused time scale as the one to restore, since a
    // single resume has to bring back 0.25.
    GameplayUtils::PauseGame();
    EXPECT_EQ(engine.Volume, 0);
    EXPECT_EQ(menu.Volume, 0.5f);

    GameplayUtils::ResumeGame();
    EXPECT_EQ(engine.Volume, 0.5f);
    EXPECT_EQ(Time::Scale(), 0.25f);
}

TEST_F(SoundTest, AToggleComesBackFromSilenceAtHalfVolume) {
    SceneObject& row = SceneObject::Create("Row");
    SoundButtonToggle& toggle = row.Add<SoundButtonToggle>();
    toggle.ValueSlider = row.Add<Slider>();
    row.Add<SoundSliderController>();

    toggle.ToggleAction(false);
    EXPECT_EQ(toggle.ValueSlider->Value(), 0);
    toggle.ToggleAction(true);
    EXPECT_EQ(toggle.ValueSlider->Value(), 0.5f);

    RestartServices();
    EXPECT_EQ(SoundManager::Instance()->GetSoundValue(), 0.5f);
    EXPECT_EQ(SoundManager::Instance()->GetMusicValue(), 1);
}

TEST_F(SoundTest, EveryKindPlaysAndAFloodOfSoundsIsOnlyThinnedOut) {
    PointSoundManager& player = *PointSoundManager::Instance();
    for (int kind = 0; kind <= static_cast<int>(TypeOfSound::Fail); ++kind) {
        player.PlaySoundAtPoint({}, static_cast<TypeOfSound>(kind));
    }
    player.PlaySoundAtPoint({}, TypeOfSound::OpenDoorSound);
    player.PlaySoundAtPoint({}, "QwestFailed");
    // Kinds 0 to 17 make 18 sounds, and the two calls after the loop bring the count to 20. A kind
    // inserted before Fail changes this number.
    EXPECT_EQ(PoolManager::Instance()->ItemInUseCount, 20);
    ASSERT_TRUE(RunUntil([] { return PoolManager::Instance()->ItemInUseCount == 0; }));

    for (int shot = 0; shot < 120; ++shot) player.PlaySoundAtPoint({}, TypeOfSound::hit);
    // Of the 120 shots fired without a frame between them, 100 hold a pooled item and 20 are
    // dropped.
    EXPECT_EQ(PoolManager::Instance()->ItemInUseCount, 100);
}

}
}
