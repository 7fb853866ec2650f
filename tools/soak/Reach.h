/*
 * Finds objects in the loaded scenes and turns goals into functions that yield a place, or nothing
 * once there is none to go to.
 */
#pragma once

#include "engine/navigation/Navigation.h"
#include "game/Game.h"
#include "game/camera/CameraManager.h"

/// What the bot's pastimes share: where things are, and the way there.
namespace Reach {

using namespace Game;

inline constexpr auto Reaction = 0.2s;

inline SceneObject& View() {
    return CameraManager::Instance()->RenderCamera->Object();
}

inline Vec2 MiddleOf(const Component& widget) {
    return widget.Object().Get<Widget>()->ScreenRect().Center();
}

// Nearest in a straight line, whatever the way there; null when nothing passes the filter.
template <class T>
Ref<T> NearestTo(Vec3 place, const std::function<bool(T&)>& wanted = {}) {
    std::vector<Ref<T>> all = Scenes::FindAll<T>();
    if (wanted) std::erase_if(all, [&](const Ref<T>& each) { return !wanted(*each); });
    const auto distance = [&](const Ref<T>& each) { return Distance(each->Object().Position(), place); };
    return all.empty() ? nullptr : std::ranges::min(all, {}, distance);
}

// Reads the position anew at each call, so a moving target is followed; yields nothing once it is
// gone or inactive.
inline std::function<std::optional<Vec3>()> Following(Ref<Component> target) {
    return [target] {
        return target && target->Object().IsActive() ? std::optional(target->Object().Position()) : std::nullopt;
    };
}

inline std::function<std::optional<Vec3>()> Towards(Vec3 goal) {
    return [goal] { return std::optional(goal); };
}

/// The next corner on the way, or the goal itself where there is no way.
inline Vec3 NextCorner(Vec3 from, Vec3 goal) {
    NavPath path;
    Navigation::CalculatePath(from, goal, {}, path);
    // Corners within 1.5, height ignored, count as reached: with corners 0, 1.2 and 6 away, the
    // last is returned. If all are that close, the goal is.
    for (Vec3 corner : path.Corners) {
        if (Length(Flat(corner - from)) > 1.5f) return corner;
    }
    return goal;
}

}
