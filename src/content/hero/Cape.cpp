#include "content/hero/HeroEffects.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Shape.h"
#include "engine/physics/Cloth.h"
#include "engine/render/meshes/DynamicMeshRenderer.h"
#include "game/characters/helpers/CloakResetter.h"

namespace Content {
namespace {

constexpr int Columns = 6;
constexpr int Rows = 7;  ///< The first lies on the shoulders.
constexpr float CapeLength = 0.5f;  ///< Short: to the seat, clear of the knees.
constexpr Vec3 Shoulders{0, 1.5f, -0.17f};  ///< Where it starts to hang, in the model's space.

/// It widens toward the hem, wraps a little round the back, and hangs in folds.
Vec3 CapePoint(int column, int row) {
    const float across = 2.f * column / Columns - 1;
    if (row == 0) return {across * 0.15f, 0.075f - 0.025f * std::abs(across), 0.07f + 0.1f * Square(across)};

    const float down = (row - 1.f) / (Rows - 1);
    const float fold = column % 2 ? 0.04f * down : 0;
    const float point = (1 - std::abs(across)) * 0.07f * down;
    const float wrap = Square(across) * 0.05f;
    return {across * Lerp(0.16f, 0.23f, down), -CapeLength * down - point, wrap - fold - 0.04f * std::sqrt(down)};
}

const Mesh& CapeMesh() {
    static const Mesh mesh = [] {
        Shape outside;
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                outside.AddFace({CapePoint(column, row), CapePoint(column + 1, row), CapePoint(column + 1, row + 1),
                                 CapePoint(column, row + 1)});
            }
        }
        outside.Smooth(80).Paint(Palette::Orange, Palette::Amber).Glow(0.25f);
        Shape lining = outside;
        return outside.Add(lining.InsideOut().Paint(Palette::Orange.Shaded(0.75f))).ToMesh();
    }();
    return mesh;
}

}

SceneObject& AddCape(const Humanoid& body) {
    SceneObject& cape = body.Bones[Bone::Chest].AddChild("Cape", Shoulders - RestPosition(Bone::Chest));
    cape.Tag = "Untweakable";
    cape.Add<DynamicMeshRenderer>().Geometry = CapeMesh();

    auto& cloth = cape.Add<Cloth>();
    cloth.PinnedAbove = -0.01f;
    // It takes up the air slowly and only a brisk run's worth of it, so that it hangs and sways as cloth rather than
    // standing out straight like a board.
    cloth.AirDrag = 1.6f;
    cloth.MaxAirSpeed = 5;
    // Balls this large act as walls, along the back and above the shoulders: the cape cannot whip through the body or
    // over the head.
    constexpr float Wall = 3;
    constexpr Vec3 Front{0, 0.1f, Wall - 0.17f};
    constexpr Vec3 Overhead{0, Wall + 0.24f, -0.5f};
    cloth.Obstacles = {{body.Bones[Bone::Chest], Front, Front, Wall},
                       {body.Bones[Bone::Chest], Overhead, Overhead, Wall},
                       {body.Bones[Bone::Hips], {0, -0.1f, 0}, {0, 0.15f, 0}, 0.17f}};
    for (const Side side : BothSides) {
        cloth.Obstacles.push_back({body.Bones[OnSide(Bone::LeftThigh, side)], {}, {0, -0.4f, 0}, 0.11f});
    }
    cape.Add<CloakResetter>();
    return cape;
}

}
