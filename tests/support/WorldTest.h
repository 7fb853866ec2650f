#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"

/// A test in a fresh world. Any logged error that it did not expect fails it.
class WorldTest : public ::testing::Test, public TestWorld {
protected:
    ~WorldTest() override;
};

/// Fails the running test for each error on the record.
void ExpectNoErrors(const TestWorld& world);

/// For `EXPECT_THAT(position, IsNear({1, 2, 3}))`.
::testing::Matcher<Engine::Vec3> IsNear(Engine::Vec3 expected, float tolerance = 1e-3f);

namespace glm {
void PrintTo(const vec3& v, std::ostream* out);
}
