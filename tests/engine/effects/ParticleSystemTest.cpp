/*
 * Checks particle emission on a parent system with a child system below it. Styles are set, time
 * is stepped, and the sprite count and the bounds tell how many particles live and where. Play and
 * Stop on the parent reach the child too.
 */
#include "engine/effects/ParticleSystem.h"

#include "support/WorldTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public WorldTest {
protected:
    ParticleSystem& parent = SceneObject::Create("Parent").Add<ParticleSystem>();
    ParticleSystem& child = parent.Object().AddChild("Child").Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlayingEveryFrameDoesNotRestartAndStoppingLetsParticlesFinish) {
    child.Style = {.Rate = 20, .Burst = 5, .Lifetime = {2}};
    for (int frame = 0; frame < 32; ++frame) {
        parent.Play();
        RunFrames();
    }
    // 32 frames are 0.53 s, so a rate of 20 adds 10 to the burst of 5. A restart would have
    // repeated the burst.
    EXPECT_EQ(child.SpriteCount(), 15);

    parent.Stop();
    RunFor(1s);
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_EQ(child.SpriteCount(), 15);
    RunFor(1.1s);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, ASharedEmitterLeavesItsShotsWhereTheyWereFired) {
    // With no size, the bounds span just the two birth places, 10 apart.
    parent.Style = {.Lifetime = {0.001f}, .Size = {0}};
    parent.Emit();
    parent.Object().SetPosition({10, 0, 0});
    parent.Emit();

    RunFrames();
    EXPECT_EQ(parent.SpriteCount(), 2) << "even the shortest particle is drawn once";
    EXPECT_THAT(parent.WorldBounds().Size(), IsNear({10, 0, 0}));
    RunFrames();
    EXPECT_EQ(parent.SpriteCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyTheScaledWayOfTheirObjectAndFreezeInAPause) {
    parent.Style = {.Lifetime = {5}, .Speed = {3}};
    parent.Object().SetLocalPose({{}, Euler(0, 90, 0), Vec3{2}});
    parent.Emit();
    // Scale 2 doubles the speed of 3, so the particle is 6 away after one second of flight. That
    // takes 61 frames, as the first one shows it where it was born.
    RunFrames(61);
    Time::SetScale(0);
    RunFor(10s);
    EXPECT_THAT(parent.WorldBounds().Center(), IsNear({6, 0, 0}, 0.01f));
}

TEST_F(ParticleSystemTest, APooledOneShotEndsByItselfAndComesBackClean) {
    parent.Style = {.Burst = 500, .Lifetime = {9}};
    parent.Looping = false;
    parent.PlayOnActivation = true;
    for (int use = 0; use < 2; ++use) {
        parent.Object().SetActive(false);
        parent.Object().SetActive(true);
        EXPECT_EQ(parent.SpriteCount(), 0);
        RunFor(1.1s);
        EXPECT_FALSE(parent.IsEmitting());
        EXPECT_EQ(parent.SpriteCount(), parent.MaxSprites);
    }
}

TEST_F(ParticleSystemTest, TheEmissionSwitchHoldsBirthsAndTheGamesChanceIsLeftAlone) {
    // A copy taken now repeats the shared sequence, so equal next values prove that emission drew
    // nothing from it.
    RandomSource untouched = Random::Source();
    parent.Style = {.Rate = 100};
    parent.EmissionEnabled = false;
    parent.Play();
    RunFor(0.5s);
    EXPECT_EQ(parent.SpriteCount(), 0);

    parent.EmissionEnabled = true;
    RunFrames();
    // Births missed while switched off, about 50, are not made up. One frame at 100 a second is
    // worth 1.67, so one whole particle.
    EXPECT_EQ(parent.SpriteCount(), 1);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

}
}
