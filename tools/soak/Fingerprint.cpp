/*
 * Walks the active objects of all scenes at the end of a due frame, hashes their names and
 * positions into one 64-bit value, and prints it with the object count and a random draw. The hash
 * depends on order, so siblings that swap places change it too.
 */
#include "Fingerprint.h"

#include <bit>
#include <cmath>

using namespace Game;

namespace {

/// FNV-1a.
class Digest {
public:
    void Add(const void* data, std::size_t size) {
        for (const auto byte : std::span(static_cast<const unsigned char*>(data), size)) {
            value = (value ^ byte) * 0x100000001b3;
        }
    }
    // Takes the raw bytes, so even a difference in the last bit shows.
    void Add(float number) { Add(&number, sizeof number); }
    void Add(Vec3 point) {
        Add(point.x);
        Add(point.y);
        Add(point.z);
    }
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0xcbf29ce484222325;
};

/// Of the active objects, in the order of the tree; returns how many there were.
int AddTree(Digest& digest, const SceneObject& object) {
    // A switched-off object hides its whole subtree from both digest and count.
    if (!object.IsActive()) return 0;
    digest.Add(object.Name);
    digest.Add(object.Position());
    int count = 1;
    for (const SceneObject* child : object.Children()) count += AddTree(digest, *child);
    return count;
}

}

void Fingerprint::Run(Phase phase) {
    if (phase != Phase::FrameEnd || Period <= 0 || Time::UnscaledNow() < next) return;
    // Rounds up to the next multiple of Period: with 5, a look at 12.3 gives 15. Periods missed in
    // a long frame are skipped, not caught up.
    next = (std::floor(Time::UnscaledNow() / Period) + 1) * Period;
    Digest world;
    int objects = 0;
    for (const auto& scene : Scenes::All()) {
        world.Add(scene->Name());
        for (const SceneObject* root : scene->Roots()) objects += AddTree(world, *root);
    }
    // A copy, so that looking does not change what the game draws next.
    RandomSource rules = Random::Source();
    fmt::print("trace {:6} {:8.2f} s  world {:016x}  objects {:5}  random {:08x}\n", Time::FrameCount(),
               Time::UnscaledNow(), world.Value(), objects, std::bit_cast<std::uint32_t>(rules.Value()));
}
