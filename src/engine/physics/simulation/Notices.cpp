/*
 * Queues the contacts and overlaps of a step, then sends them to the objects on both sides. All
 * touching pairs between two owners are merged into one contact, so the states of every pair must
 * be up to date before the first is posted. Overlaps are queued collider by collider. Delivery
 * looks again at whether the receiver and the colliders are still there, because a receiver called
 * earlier may have changed the scene.
 */
#include "engine/physics/simulation/Notices.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Body.h"

namespace Engine::Physics {
namespace {

SceneObject& OwnerObject(const Proxy& proxy) {
    return proxy.Body ? proxy.Body->Owner.Object() : proxy.Collider.Object();
}

// A sleeping body counts as being at rest, whatever speed it has stored.
Vec3 VelocityBefore(const Proxy& proxy) {
    return proxy.Body && proxy.Body->IsAwake ? proxy.Body->VelocityBefore : Vec3{};
}

bool Listens(const SceneObject& object) {
    return object.Uses(Step::Contact) || object.Uses(Step::ContactStay) || object.Uses(Step::ContactEnd);
}

/// All the pairs between the same two owners, taken as one.
struct Meeting {
    const Pair* Speaker = nullptr;
    bool WasTouching = false;
    Vec3 Impulse{};
};

// Goes through every pair between the owners of A and B. The summed impulse is the one on A's
// side.
Meeting MeetingOf(const Pair& pair) {
    Meeting meeting;
    const auto rank = [](const Pair& one) {
        // A touching pair outranks one that has parted, then the stronger impulse wins. The ids
        // break ties: pairs 1-4 and 2-3 share the sum 5 but differ in the larger id. Each sibling
        // thus finds the same speaker, in whatever order the pairs are visited.
        return std::tuple(one.IsTouching, LengthSquared(one.Impulse), one.A->Id + one.B->Id,
                          std::max(one.A->Id, one.B->Id));
    };
    const auto include = [&](const Proxy& own) {
        for (const Pair* sibling : own.Pairs) {
            if (!(sibling->IsTouching || sibling->WasTouching) || sibling->Other(own).Owner() != pair.B->Owner())
                continue;
            meeting.WasTouching = meeting.WasTouching || sibling->WasTouching;
            // A pair stores the impulse on its first collider, so it is turned round where our
            // side comes second.
            meeting.Impulse += sibling->A == &own ? sibling->Impulse : -sibling->Impulse;
            if (!meeting.Speaker || rank(*sibling) > rank(*meeting.Speaker)) meeting.Speaker = sibling;
        }
    };
    // A collider without a body is its own owner, so its own pairs are all there is to search.
    if (!pair.A->Body) {
        include(*pair.A);
        return meeting;
    }
    for (const Proxy* own : pair.A->Body->Proxies) include(*own);
    return meeting;
}

// A collider that was switched off and on again since the notice was posted has a new id, and
// fails here.
bool IsStillLive(const Ref<Collider>& collider, std::uint64_t id) {
    return collider && collider->AsProxy() && collider->AsProxy()->Id == id;
}

/// Hands back the room that a burst took, such as a crowd that appears at once in each other's sight, once the
/// queue has needed far less for a while. `most` is the longest it has been since the last review.
template <class Notice>
void Fit(std::vector<Notice>& queue, std::size_t most) {
    constexpr std::size_t KeptRoom = 4096;
    if (queue.capacity() <= std::max(KeptRoom, 2 * most)) return;
    queue = {};
    queue.reserve(most);
}

}

void Notices::PostContact(const Pair& pair) {
    const Proxy &a = *pair.A, &b = *pair.B;
    if (!(pair.IsTouching || pair.WasTouching) || !(Listens(OwnerObject(a)) || Listens(OwnerObject(b)))) return;
    const Meeting meeting = MeetingOf(pair);
    // The other pairs of the meeting stay silent, so each side is told once.
    if (meeting.Speaker != &pair) return;

    // The speaker touches if any sibling does, so a contact ends only when the last pair has
    // parted. A box that slides from one collider of a body onto another in a single step gets
    // ContactStay, not an end and a new contact.
    const Step step = !pair.IsTouching ? Step::ContactEnd : meeting.WasTouching ? Step::ContactStay : Step::Contact;
    // A contact that has ended has no touches left, so the centre of the first collider's bounds
    // stands in for the point.
    const Gap touch = pair.IsTouching ? pair.Touches.front() : Gap{0, {}, a.Bounds.Center()};
    // This is B's velocity as seen from A; the notice to B's side turns it round, with the normal
    // and the impulse.
    const Vec3 velocity = VelocityBefore(b) - VelocityBefore(a);
    Post(step, a, b, OwnerObject(a),
         {.Point = touch.Point, .Normal = touch.Normal, .RelativeVelocity = velocity, .Impulse = meeting.Impulse});
    Post(step, b, a, OwnerObject(b),
         {.Point = touch.Point, .Normal = -touch.Normal, .RelativeVelocity = -velocity, .Impulse = -meeting.Impulse});
}

void Notices::PostVolume(const Pair& pair, Step step) {
    for (const Proxy* own : {pair.A, pair.B}) {
        const Proxy& other = pair.Other(*own);
        const auto post = [&](SceneObject& receiver) {
            if (receiver.Uses(step))
                overlaps.push_back({step, own->Id, other.Id, own->Collider, other.Collider, receiver});
        };
        SceneObject& object = own->Collider.Object();
        post(object);
        // The body's object hears of it too, but not twice when the collider sits on that same
        // object.
        if (&OwnerObject(*own) != &object) post(OwnerObject(*own));
    }
}

bool Notices::Hears(const Proxy& proxy, Step step) {
    return proxy.Collider.Object().Uses(step) || OwnerObject(proxy).Uses(step);
}

// The contact is taken by value because each side fills in its own colliders and objects.
void Notices::Post(Step step, const Proxy& own, const Proxy& other, SceneObject& receiver, Contact contact) {
    if (!receiver.Uses(step)) return;
    contact.Own = own.Collider;
    contact.Other = other.Collider;
    contact.OtherObject = OwnerObject(other);
    if (other.Body) contact.OtherBody = other.Body->Owner;
    touches.push_back({step, contact, own.Id, other.Id, receiver});
}

void Notices::Deliver() {
    constexpr int StepsPerReview = 250;
    for (const TouchNotice& notice : touches) Deliver(notice);
    for (const OverlapNotice& notice : overlaps) Deliver(notice);
    // The lengths must be read before the queues are cleared.
    mostTouches = std::max(mostTouches, touches.size());
    mostOverlaps = std::max(mostOverlaps, overlaps.size());
    touches.clear();
    overlaps.clear();
    if (++stepsSinceReview < StepsPerReview) return;
    Fit(touches, std::exchange(mostTouches, 0));
    Fit(overlaps, std::exchange(mostOverlaps, 0));
    stepsSinceReview = 0;
}

void Notices::Deliver(const TouchNotice& notice) {
    const Contact& contact = notice.About;
    // Only our own collider must be the same activation as before; the other may have been renewed
    // since.
    if (!notice.Receiver || !IsStillLive(contact.Own, notice.OwnId)) return;
    notice.Receiver->Send(notice.Kind, [&](Component& component) {
        // Asked again for each component, as the one before it may have removed the other
        // collider.
        if (!contact.Other) return;
        switch (notice.Kind) {
            case Step::Contact: return component.OnContact(contact);
            case Step::ContactStay: return component.OnContactStay(contact);
            default: return component.OnContactEnd(contact);
        }
    });
}

void Notices::Deliver(const OverlapNotice& notice) {
    // Once our own collider is no longer live, even an exit goes unheard.
    if (!notice.Receiver || !IsStillLive(notice.Own, notice.OwnId)) return;
    // A blow stays a blow when the other side is gone, but an entry would never be followed by its exit.
    if (notice.Kind != Step::VolumeExit && !IsStillLive(notice.Other, notice.OtherId)) return;
    notice.Receiver->Send(notice.Kind, [&](Component& component) {
        if (!notice.Other) return;
        switch (notice.Kind) {
            case Step::VolumeEnter: return component.OnVolumeEnter(*notice.Other);
            case Step::VolumeStay: return component.OnVolumeStay(*notice.Other);
            default: return component.OnVolumeExit(*notice.Other);
        }
    });
}

}
