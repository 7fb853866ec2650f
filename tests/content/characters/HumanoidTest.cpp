/*
 * Checks built human figures in three ways: the triangle counts of street people, the fit of
 * clothes and accessories on a changeable hero, and how kicked ragdolls settle. The ragdoll test
 * lays its own ground, throws four looks one after another and inspects their joints once they lie
 * still.
 */
#include "content/characters/Looks.h"
#include "content/characters/Ragdoll.h"
#include "content/characters/Wardrobe.h"
#include "content/characters/body/BodyParts.h"
#include "content/clips/Movement.h"
#include "content/scenes/Layers.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Physics.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/characters/player/StuffHelper.h"
#include "support/WorldTest.h"

using namespace Content;

namespace {

using HumanoidTest = WorldTest;

TEST_F(HumanoidTest, StreetPeopleKeepToTheTriangleBudget) {
    for (const auto group : {Looks::Civilians(), Looks::Police(), Looks::RedGang(), Looks::PurpleGang()}) {
        for (const Look& look : group) {
            EXPECT_THAT(BodyMesh(look)->TriangleCount(), testing::AllOf(testing::Ge(600), testing::Le(1500)))
                << look.Name;
        }
    }
}

TEST_F(HumanoidTest, TheWardrobeFitsAChangeableBody) {
    SceneObject& root = SceneObject::Create("Hero");
    const StuffHelper& helper = AddStuffHelper(root, BuildHumanoid(root, Looks::Hero(), Dress::Changeable));
    for (const Wardrobe::Garment& garment : Wardrobe::Defaults()) {
        // Looks at the first slot a garment names, so the other slots of a garment with several
        // are not compared.
        EXPECT_EQ(helper.SlotRenderers.GetRenderer(garment.Slots.front())->Mesh, garment.Mesh) << garment.Name;
    }
    for (const Wardrobe::Garment& garment : Wardrobe::Garments()) EXPECT_TRUE(garment.Mesh) << garment.Name;
    for (const Wardrobe::Accessory& accessory : Wardrobe::Accessories())
        EXPECT_TRUE(helper.GetPlaceholder(accessory.Slot)) << accessory.Name;
}

TEST_F(HumanoidTest, AKickedRagdollStaysWholeAndComesToRest) {
    SetUpLayers();
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(Layer::Terrain);
    // The box is 4 thick and centred 2 below the origin, so its top lies at height 0, which the
    // height check at the end of the loop relies on.
    ground.Add<BoxCollider>(Vec3{400, 4, 400}, Vec3{0, -2, 0});

    const std::pair<Look, Vec3> throws[] = {{Looks::Hero(), {0, 25, 65}},
                                            {Looks::Civilians()[1], {-30, 0, 0}},
                                            {Looks::Brute(), {0, 10, -40}},
                                            {Looks::Police()[0], {}}};
    for (const auto& [look, kick] : throws) {
        SCOPED_TRACE(look.Name);
        SceneObject& ragdoll = RagdollTemplate(look).Instantiate();
        Rig(ragdoll, HumanoidAvatar()).Apply(*Clips::Loitering(), 0);
        const auto bodies = ragdoll.GetAllInChildren<RigidBody>();
        ASSERT_EQ(bodies.size(), 11u);
        // A velocity change ignores mass, so a kick gives the same speed to a heavy look as to a
        // light one. The last kick is zero, and that ragdoll just drops.
        bodies.front()->AddForce(kick, ForceMode::VelocityChange);
        // An unkicked ragdoll starts out still and could meet the rest condition at once, so it is
        // given a second to fall.
        RunFor(1s);
        EXPECT_TRUE(RunUntil(
            [&] {
                return std::ranges::all_of(bodies, [](const auto& body) { return Length(body->Velocity()) < 0.3f; });
            },
            5s));

        for (const Bone bone : {Bone::LeftForearm, Bone::RightForearm, Bone::LeftShin, Bone::RightShin}) {
            const SceneObject& limb = *ragdoll.FindDeep(SpecOf(bone).Name);
            const float bend = SignedAngle(Axis::Up, limb.LocalRotation() * Axis::Up, Axis::Right);
            EXPECT_THAT(limb.LocalPosition(), IsNear(RestOffset(bone), 0.03f)) << limb.Name;
            // Forearms and shins bend in opposite senses about the right axis, so the sign is
            // turned for bones that come before the left thigh in the enumeration. Up to 8 degrees
            // the wrong way are tolerated.
            EXPECT_GT(bone < Bone::LeftThigh ? -bend : bend, -8) << limb.Name << " bends the wrong way";
        }
        EXPECT_NEAR(bodies.front()->Object().Position().y, 0.15f * look.Scale, 0.15f);
        ragdoll.DestroyNow();
    }
}

}
