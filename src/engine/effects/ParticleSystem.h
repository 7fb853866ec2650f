#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct Card;
struct View;

/// A value that each particle draws for itself.
struct Spread {
    float Min = 0;
    float Max = Min;
};

/// The built-in pictures. All particles share one sheet of them, and so mostly one draw call.
enum class ParticleLook {
    Glow,
    Puff,
    Flame,
    Spark,
    Star,
    Ring,
    Drop,
    Chip,
    Solid,  ///< Plain white: for meshes that are drawn with the particles, their shape their own.
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< Stretched along its motion: sparks, tracers.
    Ground,    ///< Lying flat: ripples, shock rings.
};

/// How particles are born, move and look.
struct ParticleStyle {
    ParticleLook Look = ParticleLook::Glow;
    ParticleFacing Facing = ParticleFacing::Camera;
    float Additive = 0;  ///< 0 covers what is behind it like smoke, 1 adds to it like light.

    float Rate = 0;   ///< Particles per second while playing.
    int Burst = 0;    ///< Particles at the start of each play, and of each loop.
    int Cluster = 1;  ///< Sprites that make up one particle, so that a single Emit can be a whole spray.

    Spread Lifetime{1};       ///< Seconds.
    Spread Speed{0};          ///< Metres per second.
    Vec3 Direction{0, 0, 1};  ///< In the object's space.
    float Cone = 0;           ///< Degrees off the direction; 180 is all round.
    float InnerCone = 0;      ///< Degrees off the direction that stay empty: a cone of 90 to 80 is a ring.
    float Radius = 0;         ///< Metres: born within this ball...
    Vec3 Box{0};              ///< ...plus within a box of this size.

    float Gravity = 0;  ///< Times the world's; below 0 rises.
    float Drag = 0;     ///< Per second: 1 leaves about a third of the speed after one.

    Spread Size{1};     ///< Metres across at birth.
    float Growth = 1;   ///< Size at death over size at birth; most of it comes early.
    float Stretch = 0;  ///< Seconds of motion that a Velocity particle is drawn over.
    Spread Spin{0};     ///< Degrees per second, either way.
    float Tilt = 180;   ///< Degrees off upright at birth, at most.

    /// Evenly spaced over the lifetime.
    std::vector<Color> Colors{{1, 1, 1, 1}, {1, 1, 1, 0}};
};

/// Emits sprites that live in world space. The object's scale scales the birthplace, and by its mean also speed and
/// size.
class ParticleSystem : public Renderer {
public:
    ParticleStyle Style;
    float Duration = 1;  ///< Seconds of one play.
    bool Looping = true;
    bool PlayOnActivation = false;
    bool EmissionEnabled = true;  ///< Off, it goes on playing but gives birth to nothing by itself.
    bool FollowsObject = false;   ///< Live particles move with the object: auras, muzzle flashes.
    int MaxSprites = 200;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleStyle style) : Style(std::move(style)) {}

    /// Does not restart a system that is already emitting.
    void Play(bool withChildren = true);

    /// Live particles finish their lives.
    void Stop(bool withChildren = true);

    /// Removes the live particles. So does deactivation, which also stops the system.
    void Clear(bool withChildren = true);

    /// Gives birth at once, playing or not. Like Play, it does nothing on an inactive object.
    void Emit(int count = 1);

    bool IsEmitting() const { return emitting; }
    bool IsPlaying() const { return emitting || !sprites.empty(); }
    int SpriteCount() const { return static_cast<int>(sprites.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class ParticleClock;

    struct LiveSprite {
        Vec3 Position;
        Vec3 Velocity;
        float Age;
        float Lifetime;
        float Size;
        float Angle;
        float Spin;
        bool Seen = false;  ///< It does not age before its first frame, so that the shortest flash is drawn.
    };

    void Advance(float seconds);
    void EmitDue(float seconds);
    void Spawn(Vec3 origin);
    void Wake();
    void Follow();
    float SizeOf(const LiveSprite& sprite) const;
    Card CardOf(const LiveSprite& sprite, const View& viewer) const;

    std::vector<LiveSprite> sprites;
    bool emitting = false;
    bool burstDue = false;
    bool awake = false;  ///< Known to the clock. An idle system costs nothing per frame.
    float playTime = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has earned so far.
    Vec3 lastPosition{0};
};

}
