/*
 * Checks what rays, swept shapes and overlap tests report about colliders. Most tests query
 * straight after placing, moving, relabelling or destroying something, with no physics step in
 * between, so the answers must follow the scene at once. Expected distances and counts come from
 * the plain geometry of the shapes.
 */
#include "PhysicsTest.h"

using namespace Engine;

using QueryTest = PhysicsTest;

TEST_F(QueryTest, EveryCastFindsTheTopOfEveryShapeButNoneFromInside) {
    // The triangle faces up at y 1. The fourth point is in no triangle, so it matters only to a
    // shape that is built from the points.
    const CollisionMeshPtr slab = MakeCollisionMesh({{-1, 1, -1}, {0, 1, 2}, {1, 1, -1}, {0, -1, 0}}, {0, 1, 2});
    // Each shape has its top at y 1, and they stand 10 m apart so that a vertical cast meets just
    // one.
    const std::vector<Collider*> shapes = {&Block({0, 0, 0}, {2, 2, 2}), &At({10, 0, 0}).Add<SphereCollider>(1.f),
                                           &At({20, 0, 0}).Add<CapsuleCollider>(1.f, 5.f, Vec3{}, CapsuleAxis::X),
                                           &At({30, 0, 0}).Add<MeshCollider>(slab),
                                           &At({40, 0, 0}).Add<MeshCollider>(slab, true)};
    for (Collider* shape : shapes) {
        const Vec3 center = shape->Object().Position(), above = center + Vec3{0, 5, 0}, down{0, -1000, 0};
        SCOPED_TRACE(center.x);
        // From y 5 the top is 4 m away; the ball touches 0.5 m sooner and the box, with half
        // extents of 0.25, 0.25 m sooner. Distances are in metres although the direction is 1000
        // long.
        const std::pair<std::optional<RayHit>, float> casts[] = {
            {Physics::Raycast(above, down), 4},
            {Physics::SphereCast(above, 0.5f, down), 3.5f},
            {Physics::BoxCast(above, Vec3(0.25f), Euler(0, 30, 0), down), 3.75f}};
        for (const auto& [hit, distance] : casts) {
            ASSERT_TRUE(hit) << distance;
            EXPECT_EQ(hit->Collider, shape);
            EXPECT_NEAR(hit->Distance, distance, 0.002f);
            EXPECT_NEAR(hit->Point.y, 1, 0.002f);
            EXPECT_THAT(hit->Normal, IsNear(Axis::Up, 0.01f));
        }
        EXPECT_FALSE(Physics::Raycast(above, down, 3.9f));
        EXPECT_FALSE(Physics::Raycast(above, {}));
        EXPECT_FALSE(Physics::Raycast(center, Axis::Up));
        EXPECT_FALSE(Physics::Raycast(center + Axis::Up, down));
        // A ball centred on the top face already overlaps the shape, and such a start is no hit.
        EXPECT_FALSE(Physics::SphereCast(center + Axis::Up, 0.5f, down));
    }
}

TEST_F(QueryTest, FiltersAndOrdersHitsAndSeesChangesWhilePaused) {
    // No physics step runs at scale 0, so the queries themselves must pick up the move below.
    Time::SetScale(0);
    BoxCollider& far = Block({0, 0, 9}, {1, 1, 1});
    BoxCollider& water = Block({0, 0, 3}, {1, 1, 1});
    water.SetTrigger(true);
    RigidBody& body = Floating({50, 0, 0});
    SceneObject& part = body.Object().AddChild("Part", {0, 2, 0});
    part.Add<BoxCollider>();
    part.SetLayer(4);
    EXPECT_EQ(Physics::RaycastAll({}, Axis::Forward).size(), 2u);

    // Brings the part to z 6, between water and far, while the body's own ball stays 2 m below the
    // ray.
    body.Object().SetPosition({0, -2, 6});
    const std::vector<RayHit> hits = Physics::RaycastAll({}, Axis::Forward);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Collider, &water);
    EXPECT_EQ(&hits[1].Object(), &part);
    EXPECT_EQ(&hits[1].BodyObject(), &body.Object());
    // The mask drops the part and Triggers::Ignore drops the water, which leaves the farthest box.
    EXPECT_EQ(Physics::Linecast({}, {0, 0, 20}, {~LayerMask::Of(4), Triggers::Ignore})->Collider, &far);
}

TEST_F(QueryTest, AColliderThatChangesLayerIsFoundOnTheNewOneOnly) {
    BoxCollider& wall = Block({0, 0, 3}, {1, 1, 1});
    RigidBody& body = Floating({0, 0, 6});
    // Covers a collider without a body and one that belongs to a body.
    for (Collider* shape : std::initializer_list<Collider*>{&wall, body.Object().Get<Collider>().Get()}) {
        SCOPED_TRACE(shape->Object().Name);
        const auto seenOn = [&](int layer) {
            // Starts 2 m in front of the shape, so the ray to the body begins at z 4, behind the
            // wall.
            const auto hit = Physics::Raycast({0, 0, shape->Object().Position().z - 2}, Axis::Forward, 3,
                                              LayerMask::Of(layer));
            return hit && hit->Collider == shape;
        };
        ASSERT_TRUE(seenOn(0));
        shape->Object().SetLayer(5);
        EXPECT_FALSE(seenOn(0));
        EXPECT_TRUE(seenOn(5));
        EXPECT_EQ(Physics::OverlapSphere(shape->Object().Position(), 0.1f, LayerMask::Of(5)).size(), 1u);
        // The first change of layer is queried before a frame has run, the second is made after
        // one.
        RunFrames();
        shape->Object().SetLayer(0);
        EXPECT_TRUE(seenOn(0));
        EXPECT_FALSE(seenOn(5));
    }
}

TEST_F(QueryTest, WhatIsDestroyedIsGoneAtOnce) {
    BoxCollider& removed = Block({0, 0, 3}, {1, 1, 1});
    SceneObject& wreck = SceneObject::Create("Wreck");
    wreck.AddChild("Part", {0, 0, 6}).Add<BoxCollider>();
    BoxCollider& wall = Block({0, 0, 9}, {1, 1, 1});
    ASSERT_EQ(Physics::OverlapSphere({}, 20).size(), 3u);

    removed.Destroy();
    // Destroying the parent must take its child's collider out of the queries as well.
    wreck.Destroy();
    EXPECT_EQ(Physics::Raycast({}, Axis::Forward)->Collider, &wall);
    EXPECT_EQ(Physics::OverlapSphere({}, 20).size(), 1u);
}

TEST_F(QueryTest, OverlapsGoByExactShape) {
    BoxCollider& plank = Block({}, {10, 1, 0.2f});
    plank.Object().SetRotation(Euler(0, 45, 0));
    // Both points lie within the turned plank's bounding box, which reaches about 3.6 m along x
    // and z, but the second is over 4 m from the plank itself.
    const Vec3 onIt{3, 0, -3}, besideIt{3, 0, 3};
    for (const auto& [point, count] : {std::pair{onIt, 1u}, {besideIt, 0u}}) {
        EXPECT_EQ(Physics::OverlapSphere(point, 1).size(), count);
        EXPECT_EQ(Physics::OverlapBox(point, Vec3(0.5f), Euler(20, 0, 0)).size(), count);
        EXPECT_EQ(Physics::OverlapCapsule(point + Axis::Up * 5.f, point - Axis::Up * 5.f, 0.1f).size(), count);
    }
    // Half the thickness, 0.1, along the diagonal gives 0.0707 on each axis.
    EXPECT_THAT(plank.ClosestPoint(besideIt), IsNear({0.0707f, 0, 0.0707f}));
}

TEST_F(QueryTest, TheTrianglesOfABoxFaceOutward) {
    // With the box centred on the origin, a corner serves as the outward direction of any face it
    // belongs to.
    for (const auto& [a, b, c] : Block({}, {1, 2, 3}).WorldTriangles()) EXPECT_GT(Dot(Cross(b - a, c - a), a), 0);
}
