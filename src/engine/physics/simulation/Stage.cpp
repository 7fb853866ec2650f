/*
 * Tracks colliders, bodies and links, and works out which colliders should be paired. A change
 * merely flags an object and queues it once; CatchUp then refreshes bodies, next their colliders
 * and tree leaves, and last the masses. Colliders whose leaf or nature changed become seekers, and
 * FindPairs searches around those alone. Ending a pair blanks its two ends at once, but its
 * storage stays until FindPairs or DropEndedSensings sweeps it out.
 */
#include "engine/physics/simulation/Stage.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Link.h"
#include "engine/scene/time/Time.h"

namespace Engine::Physics {
namespace {

/// A leaf has room for this many seconds of its body's movement.
constexpr float Foresight = 0.15f;
/// A script that moves a body no farther than this in a physics step is drawn as movement, not as a jump.
constexpr float LongestGlide = 3;

bool RidesOn(const Body& rider, const Body& carrier) {
    return rider.IsKinematic && rider.Owner.Object().IsUnder(carrier.Owner.Object());
}

bool Ignores(const Proxy& a, const Proxy& b) {
    return std::ranges::find(a.Ignored, b.Id) != a.Ignored.end();
}

/// The newest entries are the likeliest to leave.
template <class T>
bool EraseNewest(std::vector<T*>& list, const T* item) {
    const auto found = std::find(list.rbegin(), list.rend(), item);
    if (found == list.rend()) return false;
    // The base of a reverse iterator lies one past its element, hence the extra step before
    // converting.
    list.erase(std::next(found).base());
    return true;
}

/// Takes the pair out of the collider's sensings and their partners alike.
bool EraseNewestSensing(Proxy& proxy, const Pair* pair) {
    const auto found = std::find(proxy.Sensings.rbegin(), proxy.Sensings.rend(), pair);
    if (found == proxy.Sensings.rend()) return false;
    // The two lists run in parallel, so one index serves both.
    const auto index = std::distance(proxy.Sensings.begin(), std::next(found).base());
    proxy.Sensings.erase(proxy.Sensings.begin() + index);
    proxy.SensingPartners.erase(proxy.SensingPartners.begin() + index);
    return true;
}

}

// Nothing is placed or paired yet; CatchUp does that. The stage keeps the proxy's address from
// here on, so it must go through Remove before it is destroyed.
std::unique_ptr<Proxy> Stage::Add(Collider& collider) {
    auto proxy = std::make_unique<Proxy>(collider);
    proxy->Id = ++lastId;
    NoteAltered(*proxy);
    return proxy;
}

void Stage::Remove(Proxy& proxy) {
    // The neighbours are found through the pairs, so they have to be woken before those end. What
    // leaned on this collider can then move.
    WakeNeighbours(proxy);
    while (!proxy.Pairs.empty()) End(*proxy.Pairs.back());
    while (!proxy.Sensings.empty()) End(*proxy.Sensings.back());
    Detach(proxy);
    TreeOf(proxy).Remove(proxy);
    // The flags tell which queues hold the proxy; an address left in one would dangle.
    if (proxy.IsStale) EraseNewest(staleProxies, &proxy);
    if (proxy.SeeksPairs) EraseNewest(seekers, &proxy);
}

void Stage::Add(Body& body) {
    body.IsLive = true;
    body.Lags = false;
    body.Seen.Scale = {};  // Like no real pose, so the object's is read anew.
    bodies.push_back(&body);
    NoteAltered(body);
    chainsAreStale = chainsAreStale || !links.empty();
    // These colliders may have had no body or another one until now, so each has to look up its
    // owner again.
    for (const Ref<Collider>& collider : body.Owner.Object().GetAllInChildren<Collider>()) {
        if (Proxy* proxy = collider->AsProxy()) NoteAltered(*proxy);
    }
}

void Stage::Remove(Body& body) {
    for (Proxy* proxy : std::exchange(body.Proxies, {})) {
        proxy->Body = nullptr;
        NoteAltered(*proxy);
    }
    EraseNewest(bodies, &body);
    if (body.IsAwake) EraseNewest(awake, &body);
    if (body.IsStale) EraseNewest(staleBodies, &body);
    chainsAreStale = chainsAreStale || body.Chain;
    body.Chain = nullptr;
    // Cleared last, because the lines above use the flags to know which lists to search.
    body.IsLive = body.IsAwake = body.IsStale = false;
    body.Stop();
}

void Stage::Add(Link& link) {
    links.push_back(&link);
    NoteRelinked(link);
}

void Stage::Remove(Link& link) {
    EraseNewest(links, &link);
    NoteRelinked(link);
}

// Solid colliders on one chain do not meet, so a joint that comes or goes changes what both bodies
// may collide with.
void Stage::NoteRelinked(const Link& link) {
    chainsAreStale = true;
    if (!link.Holds()) return;
    NoteAltered(link.Own());
    NoteAltered(link.Connected());
}

void Stage::NoteMoved(Proxy& proxy) {
    if (!std::exchange(proxy.IsStale, true)) staleProxies.push_back(&proxy);
    // Without this check, writing back the pose of a moving body would wake whatever it touches in
    // each step.
    if (!IsWritingPoses) WakeNeighbours(proxy);
}

// Goes further than a move: Refresh will also read the layer, trigger state and owner again, and
// seek pairs even if the leaf still fits.
void Stage::NoteAltered(Proxy& proxy) {
    proxy.IsAltered = true;
    NoteMoved(proxy);
}

void Stage::NoteMoved(Body& body) {
    if (body.IsLive && !std::exchange(body.IsStale, true)) staleBodies.push_back(&body);
}

// The mass is only marked, so several changes before the next CatchUp cost one calculation.
void Stage::NoteReshaped(Body& body) {
    body.MassIsStale = true;
    NoteMoved(body);
    Wake(body);
}

void Stage::NoteAltered(Body& body) {
    NoteReshaped(body);
    for (Proxy* proxy : body.Proxies) NoteAltered(*proxy);
}

// The rest clock starts over even for a body already awake, while the exchange keeps it from being
// listed twice.
void Stage::Wake(Body& body) {
    body.StillTime = 0;
    if (!body.IsLive || std::exchange(body.IsAwake, true)) return;
    body.Island = &body;
    awake.push_back(&body);
}

void Stage::WakeNeighbours(const Proxy& proxy) {
    // Most of a crowd's pairs do not touch, and their other collider need not be read at all.
    for (const Pair* pair : proxy.Pairs) {
        if (!pair->IsTouching) continue;
        Body* neighbour = pair->Other(proxy).Body;
        if (IsDynamic(neighbour) && !neighbour->IsAwake) Wake(*neighbour);
    }
}

// A body whose flag was cleared stays listed until this runs; waking it in between would list it a
// second time.
void Stage::DropSleepers() {
    std::erase_if(awake, [](const Body* body) { return !body->IsAwake; });
}

void Stage::CatchUp() {
    if (staleBodies.empty() && staleProxies.empty()) return;
    // An index stays valid if refreshing a body makes the queue grow, which an iterator would not.
    for (std::size_t i = 0; i < staleBodies.size(); ++i) Refresh(*staleBodies[i]);
    for (Proxy* proxy : staleProxies) Refresh(*proxy);
    // Masses wait for the colliders, since Reattach may give a body new ones and add it to this
    // queue.
    for (Body* body : staleBodies) {
        if (body->MassIsStale) body->UpdateMass();
        body->IsStale = false;
    }
    staleBodies.clear();
    staleProxies.clear();
    scenery.Balance();
}

void Stage::Refresh(Body& body) {
    SceneObject& object = body.Owner.Object();
    if (!IsFinite(object.Position()) || !IsFinite(object.Rotation())) {
        Log::Error("The pose of the body {} is not finite", object.Path());
        object.SetPositionAndRotation(body.Seen.Position, body.Seen.Rotation);
    }
    const Pose& pose = object.WorldPose();
    if (pose == body.Seen || !IsFinite(pose.Position)) return;

    const bool glides = Time::InPhysicsStep() && !body.IsKinematic && pose.Scale == body.Seen.Scale &&
                        Distance(pose.Position, body.Seen.Position) < LongestGlide;
    // A dynamic body moved 2 m within a physics step glides, so Settled stays behind. One moved 5
    // m, rescaled, or moved outside a step jumps, and Settled follows at once.
    if (!glides) body.Settled = pose;
    body.MassIsStale = body.MassIsStale || pose.Scale != body.Seen.Scale;
    body.PlaceAt(pose);
    if (!body.IsKinematic) Wake(body);
}

void Stage::Refresh(Proxy& proxy) {
    const bool altered = proxy.IsAltered;
    // Read before Reattach, which takes the leaf away when the layer has changed.
    const bool placed = proxy.Leaf != nullptr;
    if (altered) Reattach(proxy);
    proxy.IsStale = proxy.IsAltered = false;
    if (altered) ++proxy.Alterations;

    const Form form = proxy.Collider.WorldForm();
    const Bounds bounds = BoundsOf(form);
    // The last good form and bounds stay in use.
    if (!IsFinite(bounds.Size())) {
        return Log::Error("The pose or size of the collider {} is not finite", proxy.Collider.Object().Path());
    }
    // Measured against the old form, so it has to precede the next line.
    proxy.Travel += Shift(proxy.Form, form);
    proxy.Form = form;
    proxy.Bounds = bounds;
    ++proxy.Version;

    // What has moved once is likely to move again.
    const bool moves = proxy.Body || (placed && (proxy.InMovingTree || !altered));
    // The leaf must be removed while InMovingTree still names the tree that holds it. A collider
    // without a body starts in the scenery, and its first plain move brings it to the moving tree,
    // where it stays.
    if (moves != proxy.InMovingTree) TreeOf(proxy).Remove(proxy);
    proxy.InMovingTree = moves;
    const bool leftItsLeaf = TreeOf(proxy).Update(proxy, proxy.Body ? proxy.Body->Velocity * Foresight : Vec3{});
    // While a collider stays inside its leaf, the pairs found for that leaf still cover it, so no
    // search is needed.
    if ((leftItsLeaf || altered) && !std::exchange(proxy.SeeksPairs, true)) seekers.push_back(&proxy);
}

void Stage::Reattach(Proxy& proxy) {
    const bool wasSolid = !proxy.IsTrigger;
    const int layer = proxy.Collider.Object().Layer();
    // Each layer has a tree of its own.
    if (layer != proxy.Layer) TreeOf(proxy).Remove(proxy);
    proxy.Layer = layer;
    proxy.IsTrigger = proxy.Collider.IsTrigger();
    // A trigger that turns solid may already be sensing other solids; those pairs must now be
    // solved as contacts.
    if (!wasSolid && !proxy.IsTrigger) Resort(proxy);

    const Ref<RigidBody> owner = proxy.Collider.Body();
    // A body that is not live counts as none, which makes its colliders scenery.
    Body* body = owner && owner->AsBody().IsLive ? &owner->AsBody() : nullptr;
    if (body != proxy.Body) {
        Detach(proxy);
        proxy.Body = body;
        if (body) body->Proxies.push_back(&proxy);
    }
    // A collider that was and is a trigger adds no mass, so the body is left alone.
    if (body && (wasSolid || !proxy.IsTrigger)) NoteReshaped(*body);
}

void Stage::Detach(Proxy& proxy) {
    Body* body = std::exchange(proxy.Body, nullptr);
    if (!body) return;
    std::erase(body->Proxies, &proxy);
    if (!proxy.IsTrigger) NoteReshaped(*body);
}

// Joins linked bodies by letting the leader of one group follow the leader of the other. Bodies
// without a holding link keep a null Chain, which Meet takes as no chain.
void Stage::FindChains() {
    chainsAreStale = false;
    for (Body* body : bodies) {
        body->Chain = nullptr;
        body->Island = body;
    }
    for (const Link* link : links) {
        if (link->Holds()) link->Own().IslandLeader().Island = &link->Connected().IslandLeader();
    }
    // Leaders are final only after all links are joined. With links A to B and B to C, A first
    // follows B, then B follows C, so all three get C as their chain.
    for (const Link* link : links) {
        if (link->Holds()) link->Own().Chain = link->Connected().Chain = &link->Own().IslandLeader();
    }
}

void Stage::FindPairs() {
    CatchUp();
    // Has to precede the search, because Meet compares chains.
    if (chainsAreStale) FindChains();
    std::erase_if(pairs, [](const auto& pair) { return !pair->A; });
    for (Proxy* seeker : seekers) {
        // Its partners are marked first, so that telling whether a neighbour is one costs the same in any crowd.
        const std::uint64_t mark = ++lastMark;
        // If two seekers are near each other, the first makes the pair and the second finds it in
        // its own list here, so it is not made twice.
        for (const Pair* pair : seeker->Pairs) pair->Other(*seeker).PairedMark = mark;
        for (Proxy* partner : seeker->SensingPartners) partner->PairedMark = mark;
        VisitWithin(seeker->LeafBounds, LayersMet(seeker->Layer), [&](Proxy& other) {
            if (other.PairedMark != mark) PairUp(*seeker, other);
        });
        seeker->SeeksPairs = false;
    }
    seekers.clear();
}

void Stage::PairUp(Proxy& a, Proxy& b) {
    const bool solid = !a.IsTrigger && !b.IsTrigger;
    if (!Meet(a, b)) return;
    auto made = std::make_unique<Pair>(&a, &b);
    Pair* pair = made.get();
    // Serials rise with each pair, so appending keeps both lists oldest first.
    pair->Serial = ++lastSerial;
    if (solid) {
        pairs.push_back(std::move(made));
    } else {
        pair->SensingIndex = sensings.size();
        sensings.push_back({.A = &a, .B = &b, .Owned = std::move(made), .Serial = pair->Serial});
    }
    (solid ? a.Pairs : a.Sensings).push_back(pair);
    (solid ? b.Pairs : b.Sensings).push_back(pair);
    if (solid) return;
    a.SensingPartners.push_back(&b);
    b.SensingPartners.push_back(&a);
}

void Stage::Resort(Proxy& proxy) {
    for (std::size_t i = 0; i < proxy.Sensings.size();) {
        Pair* pair = proxy.Sensings[i];
        Proxy& other = pair->Other(proxy);
        // The index advances only past pairs that stay, since erasing moves the next one into the
        // same slot.
        if (other.IsTrigger) {
            ++i;
            continue;
        }
        proxy.Sensings.erase(proxy.Sensings.begin() + static_cast<std::ptrdiff_t>(i));
        proxy.SensingPartners.erase(proxy.SensingPartners.begin() + static_cast<std::ptrdiff_t>(i));
        EraseNewestSensing(other, pair);
        proxy.Pairs.push_back(pair);
        other.Pairs.push_back(pair);
        Sensing& entry = sensings[std::exchange(pair->SensingIndex, Pair::None)];
        // The overlap state moves along, so the change does not look like a new meeting.
        pair->IsOverlapping = entry.IsOverlapping;
        pair->SeenVersions = entry.SeenVersions;
        const auto bySerial = [](const std::unique_ptr<Pair>& one) { return one->Serial; };
        // Inserted by serial to keep the order: a pair with serial 5 goes between 4 and 8.
        pairs.insert(std::ranges::upper_bound(pairs, pair->Serial, {}, bySerial), std::move(entry.Owned));
        entry.A = entry.B = nullptr;
        ++endedSensings;
    }
}

// The pair must not have ended before, as both ends are followed here. The object itself lives on
// with a null A, which marks it for the later sweep.
void Stage::End(Pair& pair) {
    if (pair.SensingIndex != Pair::None) {
        Sensing& entry = sensings[std::exchange(pair.SensingIndex, Pair::None)];
        entry.A = entry.B = nullptr;
        ++endedSensings;
    }
    for (Proxy* proxy : {std::exchange(pair.A, nullptr), std::exchange(pair.B, nullptr)}) {
        if (!EraseNewest(proxy->Pairs, &pair)) EraseNewestSensing(*proxy, &pair);
    }
}

bool Stage::Meet(const Proxy& a, const Proxy& b) {
    // A search also finds the seeker itself, and the owner test turns that away.
    if (a.Owner() == b.Owner() || !LayersMet(a.Layer).Has(b.Layer)) return false;
    const bool solid = !a.IsTrigger && !b.IsTrigger;
    // Two solids that cannot be pushed need no contact, but a trigger still senses either kind.
    if (solid && !IsDynamic(a.Body) && !IsDynamic(b.Body)) return false;
    if (a.Body && b.Body) {
        if (solid && a.Body->Chain && a.Body->Chain == b.Body->Chain) return false;
        if (RidesOn(*a.Body, *b.Body) || RidesOn(*b.Body, *a.Body)) return false;
    }
    return !Ignores(a, b) && !Ignores(b, a);
}

// Of 100 entries, 24 ended ones are left alone and 25 start the sweep.
void Stage::DropEndedSensings() {
    // Seldom enough that it costs little for each that ends; the pairs that stay must be told where they went.
    if (endedSensings * 4 < sensings.size()) return;
    std::size_t kept = 0;
    for (Sensing& entry : sensings) {
        if (!entry.A) continue;
        // Has to be set before the entry is moved, as Owned goes with it.
        entry.Owned->SensingIndex = kept;
        if (&sensings[kept] != &entry) sensings[kept] = std::move(entry);
        ++kept;
    }
    sensings.resize(kept);
    endedSensings = 0;
}

}
