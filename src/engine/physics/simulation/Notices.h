#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/simulation/Pair.h"
#include "engine/scene/Component.h"

namespace Engine::Physics {

/// The contacts and overlaps of a step, kept until it is safe for their receivers to change the scene.
class Notices {
public:
    /// From the pair's present and previous touching state. Call it for every pair before the states move on.
    void PostContact(const Pair& pair);
    void PostVolume(const Pair& pair, Step step);
    /// Whether an overlap notice for the collider would reach anybody on its side.
    static bool Hears(const Proxy& proxy, Step step);
    void Deliver();

private:
    /// Contacts are all posted before overlaps, so two queues keep the order in which they were posted.
    struct TouchNotice {
        Step Kind;
        Contact About;
        std::uint64_t OwnId, OtherId;
        Ref<SceneObject> Receiver;
    };

    /// An overlap carries no point, normal or speed; a crowd stepping into each other's sight posts tens of thousands.
    struct OverlapNotice {
        Step Kind;
        std::uint64_t OwnId, OtherId;
        Ref<Collider> Own, Other;
        Ref<SceneObject> Receiver;
    };

    void Post(Step step, const Proxy& own, const Proxy& other, SceneObject& receiver, Contact contact);
    static void Deliver(const TouchNotice& notice);
    static void Deliver(const OverlapNotice& notice);

    std::vector<TouchNotice> touches;
    std::vector<OverlapNotice> overlaps;
    std::size_t mostTouches = 0, mostOverlaps = 0;
    int stepsSinceReview = 0;
};

}
