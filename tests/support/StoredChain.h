#pragma once

#include "game/core/codec/Archive.h"

namespace Testing {

struct ChainPoint;

struct ChainLink {
    static constexpr bool TakesId = true;
    ChainPoint* Link = nullptr;
    float Width = 1.5f;

    void Describe(Game::Archive& archive);
};

/// Shaped like a road map, the deepest and most cyclic thing that the codec has to carry.
struct ChainPoint : Game::StoredObject {
    static constexpr std::string_view StoredType = "ChainPoint";
    Engine::Vec3 Point{};
    std::vector<ChainLink> Links;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Game::Archive& archive) override {
        archive.Member("Point", Point);
        archive.Member("Links", Links);
    }
};

inline void ChainLink::Describe(Game::Archive& archive) {
    archive.Member("Link", Link);
    archive.Member("Width", Width);
}

/// Points along x, each linked both ways with the one before.
inline std::vector<ChainPoint*> MakeChain(Game::ObjectGraph& graph, int count) {
    std::vector<ChainPoint*> points;
    for (int i = 0; i < count; ++i) {
        ChainPoint& point = graph.Make<ChainPoint>();
        point.Point.x = static_cast<float>(i);
        if (!points.empty()) {
            point.Links.push_back({points.back()});
            points.back()->Links.push_back({&point});
        }
        points.push_back(&point);
    }
    return points;
}

}
