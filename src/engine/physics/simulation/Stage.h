#pragma once

#include <array>
#include <bit>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Pair.h"
#include "engine/physics/simulation/Tree.h"
#include "engine/scene/Layers.h"

namespace Engine::Physics {

struct Link;

/// Every live collider, body and joint, and which colliders are near which.
///
/// Changes in the scene are only noted as they happen; `CatchUp` acts on them before a query or a step. So what is
/// activated in one place and then moved is never seen in the first, and what stands still costs nothing.
class Stage {
public:
    std::unique_ptr<Proxy> Add(Collider& collider);
    void Remove(Proxy& proxy);
    void Add(Body& body);
    void Remove(Body& body);
    void Add(Link& link);
    void Remove(Link& link);

    void NoteMoved(Proxy& proxy);
    void NoteAltered(Proxy& proxy);
    void NoteMoved(Body& body);
    /// Its mass, or the way it is spread, has changed.
    void NoteReshaped(Body& body);
    /// What it meets may have changed too.
    void NoteAltered(Body& body);
    void Wake(Body& body);
    /// Puts to sleep the bodies that are no longer marked awake.
    void DropSleepers();

    void CatchUp();
    /// Catches up, and pairs the colliders that have come near each other. Every pair is between two colliders that
    /// take notice of each other, and no two are between the same two.
    void FindPairs();
    void End(Pair& pair);

    /// Whether the two take any notice of each other.
    static bool Meet(const Proxy& a, const Proxy& b);

    const std::vector<Body*>& AwakeBodies() const { return awake; }
    const std::vector<Body*>& Bodies() const { return bodies; }
    const std::vector<Link*>& Links() const { return links; }
    /// Those that may touch, oldest first.
    const std::vector<std::unique_ptr<Pair>>& Pairs() const { return pairs; }

    /// Those with a trigger, oldest first, and among them those that have ended since they were last dropped.
    std::vector<Sensing>& Sensings() { return sensings; }
    void DropEndedSensings();

    /// Colliders on the `layers` whose leaves meet the box.
    template <class Visit>
    void VisitWithin(const Bounds& box, LayerMask layers, Visit&& visit) const {
        for (const Trees* trees : {&scenery, &moving}) {
            trees->ForEach(layers, [&](const Tree& tree) { tree.VisitWithin(box, visit); });
        }
    }

    /// Colliders on the `layers` that a box may meet on its way; the visitor may shorten `reach`.
    template <class Visit>
    void VisitAlong(const Bounds& box, Vec3 direction, const float& reach, LayerMask layers, Visit&& visit) const {
        for (const Trees* trees : {&scenery, &moving}) {
            trees->ForEach(layers, [&](const Tree& tree) { tree.VisitAlong(box, direction, reach, visit); });
        }
    }

    /// While this is set, poses are the simulation's own writing.
    bool IsWritingPoses = false;

private:
    /// One tree per layer, so that a search for some layers never walks through the crowds of the others.
    class Trees {
    public:
        explicit Trees(float room) : room(room) {}

        Tree& Of(int layer) {
            std::unique_ptr<Tree>& tree = trees[layer];
            if (!tree) {
                tree = std::make_unique<Tree>(room);
                used = used | LayerMask::Of(layer);
            }
            return *tree;
        }

        template <class Visit>
        void ForEach(LayerMask layers, Visit&& visit) const {
            for (std::uint32_t left = (layers & used).Bits; left != 0; left &= left - 1) {
                visit(std::as_const(*trees[std::countr_zero(left)]));
            }
        }

        void Balance() {
            for (const std::unique_ptr<Tree>& tree : trees) {
                if (tree) tree->Balance();
            }
        }

    private:
        std::array<std::unique_ptr<Tree>, LayerCount> trees;
        LayerMask used;
        float room;
    };

    Tree& TreeOf(const Proxy& proxy) { return (proxy.InMovingTree ? moving : scenery).Of(proxy.Layer); }
    void Refresh(Body& body);
    void Refresh(Proxy& proxy);
    void Reattach(Proxy& proxy);
    void Detach(Proxy& proxy);
    void WakeNeighbours(const Proxy& proxy);
    void NoteRelinked(const Link& link);
    void FindChains();
    void PairUp(Proxy& a, Proxy& b);
    /// Moves the sensing pairs of a collider that has turned solid to where touching ones are looked for.
    void Resort(Proxy& proxy);

    Trees scenery{0};
    Trees moving{0.1f};
    std::vector<Body*> bodies, awake, staleBodies;
    std::vector<Proxy*> staleProxies, seekers;
    std::vector<Link*> links;
    /// Each in order of making; a trigger that turns solid moves its pairs from the second to the first.
    std::vector<std::unique_ptr<Pair>> pairs;
    std::vector<Sensing> sensings;
    std::size_t endedSensings = 0;
    std::uint64_t lastSerial = 0;
    std::uint64_t lastId = 0;
    std::uint64_t lastMark = 0;
    bool chainsAreStale = false;
};

}
