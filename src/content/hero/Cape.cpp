#include "content/hero/HeroEffects.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Shape.h"
#include "engine/physics/Cloth.h"
#include "engine/render/DynamicMeshRenderer.h"
#include "game/characters/helpers/CloakResetter.h"

namespace Content {
namespace {

constexpr int Columns = 6;
constexpr int Rows = 7;
constexpr float CapeLength = 0.76f;
constexpr float ShoulderSlope = 0.04f;      ///< Metres from the nape down to a corner.
constexpr Vec3 Collar{0, 1.575f, -0.075f};  ///< In the model's space.

/// It follows the slope of the shoulders, widens toward the hem, and hangs in folds.
Vec3 CapePoint(int column, int row) {
    const float across = 2.f * column / Columns - 1;
    const float down = static_cast<float>(row) / Rows;
    const float fold = column % 2 ? 0.03f * down : 0;
    const float point = (1 - std::abs(across)) * 0.1f * down;
    const float wrap = Square(Square(across)) * 0.045f;
    const float slope = std::abs(across) * ShoulderSlope;
    return {across * Lerp(0.195f, 0.31f, down), -CapeLength * down - point - slope,
            wrap - fold - 0.17f * std::pow(down, 0.3f)};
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
    SceneObject& cape = body.Bones[Bone::Chest].AddChild("Cape", Collar - RestPosition(Bone::Chest));
    cape.Tag = "Untweakable";
    cape.Add<DynamicMeshRenderer>().Geometry = CapeMesh();

    auto& cloth = cape.Add<Cloth>();
    cloth.PinnedAbove = -ShoulderSlope - 0.01f;
    cloth.MaxAirSpeed = 9;
    cloth.Obstacles = {{body.Bones[Bone::Chest], {-0.2f, 0.14f, 0}, {0.2f, 0.14f, 0}, 0.165f},
                       {body.Bones[Bone::Chest], {-0.14f, 0, 0}, {0.14f, 0, 0}, 0.17f},
                       {body.Bones[Bone::Spine], {-0.1f, 0.02f, 0}, {0.1f, 0.02f, 0}, 0.16f},
                       {body.Bones[Bone::Hips], {-0.1f, -0.04f, 0}, {0.1f, -0.04f, 0}, 0.17f}};
    for (const Side side : BothSides) {
        cloth.Obstacles.push_back({body.Bones[OnSide(Bone::LeftThigh, side)], {}, {0, -0.4f, 0}, 0.11f});
    }
    cape.Add<CloakResetter>();
    return cape;
}

}
