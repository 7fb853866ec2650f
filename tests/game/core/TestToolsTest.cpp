/*
 * Tests two developer tools on small scenes: TransformTweaker, which copies transforms from one
 * hierarchy to another, and TestsHelper, which hurts a chosen body. The tweaker test builds two
 * chains of the same child names and runs one tweaker through a series of option changes, so each
 * step starts from what the steps before it left behind. Bad setups show up as warnings for the
 * tweaker and as std::logic_error for the helper.
 */
#include "game/characters/damage/HitEntity.h"
#include "game/core/devtools/TestTools.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

using TestToolsTest = WorldTest;

/// Root "A" with "B" under it, "C" under that and "D" under "C"; each placed at `offset` times its depth.
SceneObject& Chain(std::string_view prefix, Vec3 offset) {
    SceneObject& root = SceneObject::Create(std::string(prefix));
    SceneObject* last = &root;
    // Moving `last` to the child just made nests the names instead of making them siblings, which
    // gives the paths "B", "B/C" and "B/C/D".
    for (const char* name : {"B", "C", "D"}) last = &last->AddChild(name, offset);
    return root;
}

TEST_F(TestToolsTest, TheTweakerCopiesChildrenByNameNoDeeperThanAskedAndOnlyWhatIsChosen) {
    SceneObject& model = Chain("Model", {1, 0, 0});
    model.SetLocalScale(Vec3{2});
    // "Stray" exists only in the model and "Lone" only in the copy, so names that fail to match
    // are covered on both sides.
    model.Find("B")->AddChild("Stray", {5, 0, 0});
    SceneObject& copy = Chain("Copy", {0, 0, 0});
    copy.Find("B")->AddChild("Lone");

    TransformTweaker& tweaker = copy.Add<TransformTweaker>();
    tweaker.TargetTransform = model;
    tweaker.ChangeableTransform = copy;
    tweaker.Tweak();
    EXPECT_THAT(Warnings(), ElementsAre("At least one option should be selected in 'what to copy'"));

    tweaker.copyPosition = tweaker.copyLocalValue = tweaker.recursive = true;
    // Depth 0 reaches "B" alone, 1 adds "C" and 2 adds "D". The counter ends one above the depth
    // asked for, at 1, 2 and 3.
    for (const auto& [depth, movedC, movedD] : {std::tuple{0, false, false}, {1, true, false}, {2, true, true}}) {
        // Positions go back to zero before each pass, or a child moved by an earlier pass would
        // look as if this one had moved it.
        for (const char* path : {"B", "B/C", "B/C/D"}) copy.Find(path)->SetLocalPosition({});
        tweaker.howDeep = depth;
        tweaker.Tweak();
        EXPECT_FLOAT_EQ(copy.Find("B")->LocalPosition().x, 1) << depth;
        EXPECT_EQ(copy.Find("B/C")->LocalPosition().x == 1, movedC) << depth;
        EXPECT_EQ(copy.Find("B/C/D")->LocalPosition().x == 1, movedD) << depth;
        EXPECT_EQ(tweaker.counterDepth, std::min(depth + 1, 3)) << depth;
    }
    // A child without a namesake keeps its place, and the scale stays unless chosen.
    EXPECT_EQ(copy.Find("B/Lone")->LocalPosition(), Vec3{});
    EXPECT_EQ(copy.LocalScale(), Vec3{1});
    tweaker.copyScale = true;
    tweaker.Tweak();
    EXPECT_EQ(copy.LocalScale(), Vec3{2});

    // World positions follow the model's world, whatever the parents of the copy.
    copy.SetPosition({0, 10, 0});
    tweaker.copyLocalValue = false;
    tweaker.Tweak();
    // The model's scale of 2 doubles both offsets of 1, so its "B/C" stands at x 4 in the world.
    // Copying local values would not make up for a parent placed elsewhere.
    EXPECT_THAT(copy.Find("B/C")->Position(), IsNear(model.Find("B/C")->Position()));

    tweaker.ChangeableTransform = nullptr;
    tweaker.Tweak();
    EXPECT_EQ(Warnings().back(), "Not set target transform or changable transform");
}

TEST_F(TestToolsTest, TheHelperRefusesWithoutABodyAndHurtsThroughTheDamageRule) {
    TestsHelper& helper = SceneObject::Create("Helper").Add<TestsHelper>();
    EXPECT_THAT([&] { helper.SetDamage(); }, ThrowsMessage<std::logic_error>("Don't have hit entity for set damage"));
    EXPECT_THAT([&] { helper.ChangeOnRagdoll(); },
                ThrowsMessage<std::logic_error>("Don't have hit entity for change on ragdoll"));

    HitEntity& crate = SceneObject::Create("Crate").Add<HitEntity>();
    // Half of the hit is taken by the defence and 250 falls to 200, so the helper deals 100 before
    // defence.
    crate.Health.Max = crate.Health.Current = 250;
    crate.Defence.SetValue(DamageType::Instant, 0.5f);
    helper.CurrentHitEntity = crate;
    helper.SetDamage();
    EXPECT_FLOAT_EQ(crate.Health.Current, 200) << "its defence against instant hits takes half";
    // With a body set the refusal has another cause and another message: a plain HitEntity cannot
    // be turned into a ragdoll.
    EXPECT_THAT([&] { helper.ChangeOnRagdoll(); }, ThrowsMessage<std::logic_error>("Can't change on ragdoll"));
}

}
}
