/*
 * Emits particles, moves and ages them, and draws each as a card that faces the camera, stretches
 * along its motion or lies flat. Play and Emit wake a system, which puts it on the clock's list;
 * the clock advances it in the presentation phase and drops it once it neither emits nor has
 * sprites. Advance carries sprites along with the object, emits what is due, then moves and ages.
 * lastPosition links these steps: it tells both how far to carry live sprites and where a trail
 * begins.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/effects/ParticleSheet.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/scene/time/Time.h"

namespace Engine {

/// Advances the systems that are playing, once everything has moved for this frame.
class ParticleClock : public System {
public:
    static ParticleClock& Current() { return World::Service<ParticleClock>(); }

    // One generator with a fixed seed serves all systems, so an extra draw in one shifts the
    // numbers that the others get.
    RandomSource Dice{1};
    std::vector<Ref<ParticleSystem>> Awake;

    void Run(Phase phase) override {
        if (phase != Phase::Presentation) return;
        // The predicate does the frame's work while the list is being compacted. Nothing that
        // Advance calls may wake a system, because adding to the list here would invalidate the
        // iteration.
        std::erase_if(Awake, [](const Ref<ParticleSystem>& system) {
            if (!system) return true;
            if (system->IsLive()) system->Advance(Time::Delta());
            // The flag must match membership of the list. Left true after removal, it would make
            // Wake return early and the system would never advance again.
            system->awake = system->IsPlaying();
            return !system->awake;
        });
    }
};

namespace {

constexpr float EarthGravity = 9.81f;
/// An emitter that moved farther than this in one frame was put there, and leaves no particles along the way.
constexpr float LongestStride = 8;

float Draw(Spread spread, RandomSource& dice) {
    return dice.Range(spread.Min, spread.Max);
}

Vec3 WithinCone(Vec3 axis, float inner, float outer, RandomSource& dice) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the sphere instead
    // of crowding them at the axis. Cones 0 to 180 give -1..1, the whole sphere.
    const float along = dice.Range(std::cos(outer * DegToRad), std::cos(inner * DegToRad));
    const float across = std::sqrt(std::max(1 - Square(along), 0.f));
    const float turn = dice.Range(0.f, 2 * Pi);
    return LookRotation(axis) * Vec3{across * std::cos(turn), across * std::sin(turn), along};
}

Color ColorAt(std::span<const Color> colors, float life) {
    if (colors.empty()) return {};
    // With three colours, life 0.75 gives place 1.5: halfway between the second and the third. At
    // life 1 both indices are held at the last colour.
    const float place = life * static_cast<float>(colors.size() - 1);
    const std::size_t index = std::min<std::size_t>(ToInt(place), colors.size() - 1);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

void ForFamily(ParticleSystem& head, bool withChildren, auto action) {
    if (!withChildren) return action(head);
    for (const Ref<ParticleSystem>& system : head.Object().GetAllInChildren<ParticleSystem>()) action(*system);
}

}

void ParticleSystem::Play(bool withChildren) {
    ForFamily(*this, withChildren, [](ParticleSystem& system) {
        if (system.emitting || !system.Object().IsActive()) return;
        system.Wake();
        system.emitting = true;
        system.burstDue = true;
        system.playTime = 0;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForFamily(*this, withChildren, [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForFamily(*this, withChildren, [](ParticleSystem& system) { system.sprites.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (!Object().IsActive()) return;
    Wake();
    // Live sprites must catch up with the object before new ones are born at its current position.
    // Otherwise the next Follow would shift the newborn by a movement that came before their
    // birth.
    Follow();
    for (int i = 0; i < count; ++i) Spawn(Object().Position());
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (PlayOnActivation) Play(false);
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    Stop(false);
    Clear(false);
}

void ParticleSystem::Wake() {
    // Gives a system one entry in the list at most. The position is taken only when it was asleep,
    // so the way it went while idle leaves no trail.
    if (std::exchange(awake, true)) return;
    lastPosition = Object().Position();
    ParticleClock::Current().Awake.emplace_back(this);
}

void ParticleSystem::Follow() {
    if (!FollowsObject) return;
    for (LiveSprite& sprite : sprites) sprite.Position += Object().Position() - lastPosition;
    lastPosition = Object().Position();
}

void ParticleSystem::Advance(float seconds) {
    Follow();
    // At a time step of 0 nothing is emitted, and a burst that is due stays due.
    if (emitting && seconds > 0) EmitDue(seconds);
    // Set after EmitDue, which needs the old position as the start of the trail. With
    // FollowsObject, Follow has updated it already, so new sprites are all born at the object.
    lastPosition = Object().Position();

    // Exponential, so that drag slows alike at any frame rate: two steps of 0.1 s multiply to the
    // same factor as one of 0.2 s.
    const float damping = std::exp(-Style.Drag * seconds);
    for (LiveSprite& sprite : sprites) {
        // Sprites born in EmitDue just above are only marked in this pass; they start to move and
        // age in the next one.
        if (!std::exchange(sprite.Seen, true)) continue;
        sprite.Age += seconds;
        sprite.Velocity = sprite.Velocity * damping + Axis::Down * (Style.Gravity * EarthGravity * seconds);
        sprite.Position += sprite.Velocity * seconds;
        sprite.Angle += sprite.Spin * seconds;
    }
    // Survivors have an age below their lifetime, which keeps the life fraction used for size and
    // colour below 1.
    std::erase_if(sprites, [](const LiveSprite& sprite) { return sprite.Age >= sprite.Lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec3 position = Object().Position();
    // The burst is used up even while emission is disabled, so enabling it later does not bring
    // the burst back.
    const int burst = std::exchange(burstDue, false) ? Style.Burst : 0;
    if (EmissionEnabled) {
        for (int i = 0; i < burst; ++i) Spawn(position);

        // Spread along the way it came, so that a fast emitter leaves a trail and not a row of clumps.
        const Vec3 from = Distance(lastPosition, position) < LongestStride ? lastPosition : position;
        // At a rate of 24 and frames of 1/16 s, each frame earns 1.5: the first bears one and
        // keeps 0.5, the second bears two and keeps nothing.
        owed += Style.Rate * seconds;
        const int due = ToInt(owed);
        owed -= static_cast<float>(due);
        // Four due land at 1/4, 1/2, 3/4 and all of the way. The start is left out, as the frame
        // before ended there.
        for (int i = 1; i <= due; ++i) Spawn(Lerp(from, position, static_cast<float>(i) / due));
    }

    playTime += seconds;
    if (playTime < Duration) return;
    playTime = 0;
    // A loop arms the next burst. Without looping, emission ends here and the live sprites finish
    // their lives.
    emitting = burstDue = Looping;
}

void ParticleSystem::Spawn(Vec3 origin) {
    RandomSource& dice = ParticleClock::Current().Dice;
    const Pose& pose = Object().WorldPose();
    // Scale (1, 2, 3) gives 2. The absolute values keep size and speed positive on a mirrored
    // object.
    const float scale = Dot(glm::abs(pose.Scale), Vec3{1}) / 3;
    // The limit is checked for each sprite, so a full system drops newborns and may cut a cluster
    // short.
    for (int i = 0; i < Style.Cluster && SpriteCount() < MaxSprites; ++i) {
        const Vec3 inBox = Style.Box * (Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f);
        sprites.push_back({
            .Position = origin + pose.Rotation * (pose.Scale * (dice.InUnitSphere() * Style.Radius + inBox)),
            .Velocity = WithinCone(pose.Rotation * Style.Direction, Style.InnerCone, Style.Cone, dice),
            .Age = 0,
            .Lifetime = std::max(Draw(Style.Lifetime, dice), 1e-3f),
            .Size = Draw(Style.Size, dice) * scale,
            .Angle = dice.Range(-Style.Tilt, Style.Tilt),
            .Spin = Draw(Style.Spin, dice),
        });
        sprites.back().Velocity *= Draw(Style.Speed, dice) * scale;
        if (dice.Chance(0.5f)) sprites.back().Spin *= -1;
    }
}

float ParticleSystem::SizeOf(const LiveSprite& sprite) const {
    // With Growth 3, half a life gives Lerp(3, 1, 0.25) = 2.5 times the birth size.
    return sprite.Size * Lerp(Style.Growth, 1, Square(1 - sprite.Age / sprite.Lifetime));
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const LiveSprite& sprite : sprites) {
        const float reach = SizeOf(sprite) + Length(sprite.Velocity) * Style.Stretch;
        bounds.Add(Bounds::FromCenter(sprite.Position, Vec3{2 * reach}));
    }
    return bounds;
}

Card ParticleSystem::CardOf(const LiveSprite& sprite, const View& viewer) const {
    const Rect cell = ParticleCell(Style.Look);
    const Color tint = ColorAt(Style.Colors, sprite.Age / sprite.Lifetime) * Tint;
    const float half = SizeOf(sprite) / 2;
    Card card{sprite.Position, {}, {}, tint, cell.Min, cell.Max, Style.Additive};

    // Zero for a sprite that is at rest or moves along the line of sight. It then has no side to
    // stretch across, and is drawn facing the camera further down.
    const Vec3 side = Normalized(Cross(Normalized(viewer.ToViewer(sprite.Position)), sprite.Velocity));
    if (Style.Facing == ParticleFacing::Velocity && side != Vec3{}) {
        // The tail never reaches back past the birthplace.
        const Vec3 halfTail = sprite.Velocity * (std::min(Style.Stretch, sprite.Age) / 2);
        // Moving the centre back by half the tail while lengthening the card by as much keeps the
        // front in place. A tail of 1 m puts the centre 0.5 m back, and only the rear end moves.
        card.Center -= halfTail;
        card.HalfRight = side * half;
        card.HalfUp = Normalized(sprite.Velocity) * half + halfTail;
        return card;
    }

    const bool flat = Style.Facing == ParticleFacing::Ground;
    const Vec3 right = flat ? Axis::Right : viewer.Right();
    const Vec3 up = flat ? Axis::Forward : viewer.Up();
    const Vec2 turn = Vec2{std::cos(sprite.Angle * DegToRad), std::sin(sprite.Angle * DegToRad)} * half;
    card.HalfRight = right * turn.x + up * turn.y;
    card.HalfUp = up * turn.x - right * turn.y;
    if (flat || viewer.Orthographic) return card;

    // Brought nearer and shrunk to match, it looks the same but is not sliced by the surface it was born on.
    const float distance = std::max(Distance(viewer.Position, sprite.Position), ShortestDirection);
    // Pulls the card in by 1.5 half sizes, at most halfway to the viewer. With half 1 at distance
    // 6 the factor is 0.75: distance 4.5 and half 0.75 keep the ratio of 1 to 6.
    const float nearer = 1 - std::min(1.5f * half / distance, 0.5f);
    card.Center = Lerp(viewer.Position, card.Center, nearer);
    card.HalfRight *= nearer;
    card.HalfUp *= nearer;
    // One that would fill the screen fades instead: it hides the action, and its pixels are dear.
    card.Tint.A *= InverseLerp(1.2f * half, 2.6f * half, distance);
    return card;
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    const Material& material = *ParticleMaterial();
    const Vec3 position = Object().Position();
    const Vec3 shift = FollowsObject ? queue.Poses().Carry(Object(), position) - position : Vec3{};
    for (const LiveSprite& sprite : sprites) {
        Card card = CardOf(sprite, queue.Context().Viewer);
        card.Center += shift;
        if (card.Tint.A > 0) queue.AddCard(material, material.Picture, card);
    }
}

}
