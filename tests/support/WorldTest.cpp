#include "support/WorldTest.h"

WorldTest::~WorldTest() {
    EndWorld();
    ExpectNoErrors(*this);
}

void ExpectNoErrors(const TestWorld& world) {
    std::map<std::string, int> counts;
    for (const std::string& error : world.Errors()) ++counts[error];
    for (const auto& [error, count] : counts) ADD_FAILURE() << "Logged " << count << " time(s): " << error;
}

namespace {

MATCHER_P2(IsWithin, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    return Engine::Distance(arg, expected) <= tolerance;
}

}

::testing::Matcher<Engine::Vec3> IsNear(Engine::Vec3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
