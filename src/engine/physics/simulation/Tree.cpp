/*
 * Keeps colliders in Bullet's bounding volume tree, in leaves loose enough that small moves change
 * nothing, and prepares the data for sweeping a box through it.
 */
#include "engine/physics/simulation/Tree.h"

#include "engine/physics/geometry/Touches.h"

namespace Engine::Physics {
namespace {

constexpr int SmallTree = 64;
/// A leaf that has become this many metres too long for its collider is fitted again.
constexpr float MostSlack = 8;

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.Min), ToBullet(box.Max));
}

}

Tree::Path::Path(const Bounds& box, Vec3 direction) : Low(box.Min), High(box.Max) {
    constexpr float Never = 1e20f;
    // A zero component would give infinity, and zero times infinity is not a number; the limit
    // keeps such products at zero.
    for (int axis = 0; axis < 3; ++axis) Slowness[axis] = Clamp(1 / direction[axis], -Never, Never);
}

bool Tree::Update(Proxy& proxy, Vec3 expectedTravel) {
    const Bounds needed = Grown(proxy.Bounds, TouchMargin);
    // The leaf must hold the collider without being far too large, as one stretched for a fast
    // body becomes once it slows.
    if (proxy.Leaf && proxy.Leaf->volume.Contain(VolumeOf(needed)) &&
        LengthSquared(proxy.LeafBounds.Size() - needed.Size()) < Square(MostSlack)) {
        return false;
    }
    btDbvtVolume volume = VolumeOf(Grown(needed, room));
    // Half the slack limit, so that a freshly stretched leaf is not refitted at once.
    volume.SignedExpand(ToBullet(ClampLength(expectedTravel, MostSlack / 2)));
    if (proxy.Leaf) {
        tree.update(proxy.Leaf, volume);
    } else {
        proxy.Leaf = tree.insert(volume, &proxy);
    }
    proxy.LeafBounds = {FromBullet(volume.Mins()), FromBullet(volume.Maxs())};
    return true;
}

void Tree::Remove(Proxy& proxy) {
    if (proxy.Leaf) tree.remove(std::exchange(proxy.Leaf, nullptr));
}

void Tree::Balance() {
    // An unbalanced tree is first rebuilt at 64 leaves; after a rebuild at 100, the next waits for
    // 214.
    if (tree.m_leaves < balancedSize + balancedSize / 2 + SmallTree) return;
    constexpr int LeavesPerCluster = 4;
    tree.optimizeTopDown(LeavesPerCluster);
    balancedSize = tree.m_leaves;
}

}
