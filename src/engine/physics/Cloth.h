#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class DynamicMeshRenderer;

/// A hanging sheet, such as a cape or a flag. It moves the DynamicMeshRenderer on its object late in every frame.
/// Vertices that share a position move as one, so a sheet may have two faces. While it is disabled the mesh shows as
/// modelled, and it starts from there when it is enabled.
class Cloth : public Component {
public:
    /// After every script that poses bones.
    static constexpr int DefaultOrder = -EngineOrder;

    /// Shapes that it stays out of, in the space of an object that carries them.
    struct Obstacle {
        Ref<SceneObject> Carrier;
        Vec3 From{};
        Vec3 To{};
        float Radius = 0.1f;
    };

    float PinnedAbove = 0;   ///< Vertices at or above this local height stay where they are modelled.
    float AirDrag = 2.5f;    ///< Per second: how fast it takes up the speed of the air.
    float Flutter = 0.35f;   ///< Gusts, as a share of the speed at which it is carried.
    Vec3 Wind{};             ///< Metres per second, in world space.
    float MaxAirSpeed = 12;  ///< Metres per second. Carried any faster, it streams as it does at this speed.
    std::vector<Obstacle> Obstacles;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    struct Knot {
        Vec3 Modelled;  ///< In the object's space; the others are in world space.
        Vec3 Position;
        Vec3 Before;
        Vec3 Velocity;
        bool Pinned;
        int Anchor;  ///< The nearest pinned knot.
    };
    struct Thread {
        int From, To;
        float Length;
    };

    void Weave();
    void Straighten();
    void Advance(float seconds, Vec3 air);
    void Tighten();
    void KeepOutOfObstacles();
    void Show();

    Ref<DynamicMeshRenderer> renderer;
    std::vector<Knot> knots;
    std::vector<Thread> threads;
    std::vector<int> knotOfVertex;
    Vec3 lastPosition{};
    Vec3 lastDrawnPosition{};
};

}
