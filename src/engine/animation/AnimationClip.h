#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Keyframes.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Moves one object. Channels without keys are left alone.
struct TransformTrack {
    std::string Target;  ///< A joint of the animator's avatar, else a path below its object; empty for the object.
    Keyframes<Vec3> Position;
    Keyframes<Quat> Rotation;
    Keyframes<Vec3> Scale;
};

/// Drives one number of a component.
struct FieldTrack {
    std::string Target;  ///< As for a transform track.
    std::string Field;   ///< Tracks of the same target and field blend with each other.
    std::function<Ref<Component>(SceneObject&)> Find;
    std::function<void(Component&, float)> Write;
    Keyframes<float> Values;
};

struct ClipEvent {
    float Time;  ///< Seconds.
    std::function<void(SceneObject&)> Raise;
};

/// A movement of the animator's object, in the axes it had before the movement.
struct RootMotion {
    Vec3 Offset{0};
    float Turn = 0;  ///< Degrees to the right.

    /// This movement followed by `next`.
    RootMotion Then(const RootMotion& next) const;
};

/// Keyed movement of bones, objects and component fields.
///
///     AnimationClip clip{.Name = "DoorOpens", .Length = 0.6f};
///     clip.Track("Leaf").Rotation = {{0, Quat{}}, {0.6f, Euler(0, 80, 0), Easing::Smooth}};
///     clip.Animate("", "Open", &Door::IsOpen, {{0, 0}, {0.6f, 1, Easing::Step}});
///     clip.Call(0, &Door::Creak);
///     return Share(std::move(clip));
struct AnimationClip {
    std::string Name;
    float Length = 1;  ///< Seconds, above 0.
    bool Loops = false;
    std::vector<TransformTrack> Tracks{};
    std::vector<FieldTrack> Fields{};
    std::vector<ClipEvent> Events{};
    Keyframes<Vec3> RootPath{};   ///< Where the root has got to since the clip's start.
    Keyframes<float> RootTurn{};  ///< Degrees it has turned since then.

    /// The track of `target`, added on first use.
    TransformTrack& Track(std::string_view target = {});

    /// Drives a value of the target's component `C` through `write(C&, float)`.
    template <class C, class Writer>
    void Animate(std::string target, std::string field, Writer write, Keyframes<float> values) {
        Fields.push_back({std::move(target), std::move(field),
                          [](SceneObject& object) -> Ref<Component> { return object.Get<C>(); },
                          [write](Component& component, float value) { write(static_cast<C&>(component), value); },
                          std::move(values)});
    }

    /// Drives a float or bool field. A bool is true above one half.
    template <class C, class T>
        requires std::is_arithmetic_v<T>
    void Animate(std::string target, std::string field, T C::* member, Keyframes<float> values) {
        const auto write = [member](C& component, float value) {
            component.*member = static_cast<T>(std::is_same_v<T, bool> ? value > 0.5f : value);
        };
        Animate<C>(std::move(target), std::move(field), write, std::move(values));
    }

    /// Calls a method on the animator's object once per pass, when that object has a `C`.
    template <class C, class... Parameters, class... Arguments>
    void Call(float time, void (C::*method)(Parameters...), Arguments... arguments) {
        Events.push_back({time, [=](SceneObject& object) {
                              if (Ref<C> receiver = object.Get<C>()) ((*receiver).*method)(arguments...);
                          }});
    }

    // A phase counts passes through the clip: it wraps in a looping clip and is held within 0..1 in any other.

    float TimeAt(float phase) const;
    RootMotion RootAt(float fraction) const;
    RootMotion RootBetween(float fromPhase, float toPhase) const;

    /// Appends the events passed on the way, in order. The start counts and the end does not, unless the clip stops
    /// there.
    void EventsBetween(float fromPhase, float toPhase, std::vector<const ClipEvent*>& events) const;
};

ClipPtr Share(AnimationClip clip);

}
