#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/geometry/Bullet.h"
#include "engine/physics/simulation/Proxy.h"

namespace Engine::Physics {

/// Finds colliders by place. Leaves are roomier than their colliders, so that small movements cost nothing.
class Tree {
public:
    explicit Tree(float room) : room(room) {}

    /// Enters a proxy or follows its bounds; true when its leaf changed.
    bool Update(Proxy& proxy, Vec3 expectedTravel);
    void Remove(Proxy& proxy);
    /// Builds the tree anew if it has grown much since the last time.
    void Balance();

    /// Edges that only touch count, as they do for the tree.
    static bool LeavesMeet(const Proxy& a, const Proxy& b) {
        const Bounds &one = a.LeafBounds, &other = b.LeafBounds;
        return one.Min.x <= other.Max.x && one.Max.x >= other.Min.x && one.Min.y <= other.Max.y &&
               one.Max.y >= other.Min.y && one.Min.z <= other.Max.z && one.Max.z >= other.Min.z;
    }

    template <class Visit>
    void VisitWithin(const Bounds& box, Visit&& visit) const {
        if (tree.m_root) Within(*tree.m_root, btDbvtVolume::FromMM(ToBullet(box.Min), ToBullet(box.Max)), visit);
    }

    /// What a box may meet on its way, roughly nearest first. The visitor may shorten `reach`.
    template <class Visit>
    void VisitAlong(const Bounds& box, Vec3 direction, const float& reach, Visit&& visit) const {
        const Path path(box, direction);
        if (tree.m_root && path.Entry(*tree.m_root) <= reach) Along(*tree.m_root, path, reach, visit);
    }

private:
    struct Path {
        Vec3 Low, High, Slowness;

        Path(const Bounds& box, Vec3 direction);

        /// How far the box travels before it meets the node; infinite if it never does.
        float Entry(const btDbvtNode& node) const {
            const Vec3 a = (FromBullet(node.volume.Mins()) - High) * Slowness;
            const Vec3 b = (FromBullet(node.volume.Maxs()) - Low) * Slowness;
            const Vec3 near = glm::min(a, b), far = glm::max(a, b);
            const float enter = std::max(std::max(near.x, near.y), std::max(near.z, 0.f));
            return enter <= std::min(std::min(far.x, far.y), far.z) ? enter : Infinity;
        }
    };

    template <class Visit>
    static void Within(const btDbvtNode& node, const btDbvtVolume& box, Visit& visit) {
        if (!Intersect(node.volume, box)) return;
        if (node.isleaf()) return visit(*static_cast<Proxy*>(node.data));
        Within(*node.childs[0], box, visit);
        Within(*node.childs[1], box, visit);
    }

    template <class Visit>
    static void Along(const btDbvtNode& node, const Path& path, const float& reach, Visit& visit) {
        if (node.isleaf()) return visit(*static_cast<Proxy*>(node.data));
        const float entries[] = {path.Entry(*node.childs[0]), path.Entry(*node.childs[1])};
        const int first = entries[1] < entries[0];
        for (const int child : {first, 1 - first}) {
            if (entries[child] <= reach) Along(*node.childs[child], path, reach, visit);
        }
    }

    btDbvt tree;
    float room;
    int balancedSize = 0;
};

}
