#include "content/city/maps/RoadMaps.h"

#include <map>

#include "content/city/CityLayout.h"
#include "game/world/roads/RoadMapPreprocessor.h"

namespace Content::City {
namespace {

constexpr float TownSpeed = 30;  ///< km/h, at junctions and among the gardens.
/// Drivers steer for the far end of a link, so one that ends just past a crossing keeps their turn off the kerb.
constexpr float ApproachLength = 16;
constexpr float SidewalkSpacing = 20;
constexpr int SidewalkLanes = 2;
constexpr float SidewalkSpacer = 0.2f;

Node& AddNode(SceneObject& root, const char* name, Vec3 position, int lanes, float speedLimit = Infinity) {
    Node& node = root.AddChild(name, position).Add<Node>();
    node.LineCount = lanes;
    node.SpeedLimit = speedLimit;
    return node;
}

void Link(Node& from, Node& to, float spacer) {
    from.NodeLinks.push_back({to, spacer});
}

/// The nodes at which a junction's arms end, in the order of the arms.
std::vector<Ref<Node>> AddJunction(SceneObject& root, const Junction& junction) {
    if (!junction.IsBend()) {
        const float limit = junction.IsCrossing() ? TownSpeed : Infinity;
        return {junction.Arms.size(), AddNode(root, "Crossing", AtHeight(junction.Position), junction.Lanes(), limit)};
    }
    const Vec2 first = junction.Arms[0].Direction(), second = junction.Arms[1].Direction();
    std::vector<Ref<Node>> arc;
    for (float degrees : {22.5f, 45.f, 67.5f}) {
        const Vec2 turn = CornerSetback - Outlines::OnCircle(degrees, CornerSetback);
        Node& node = AddNode(root, "Bend", AtHeight(junction.Position + second * turn.x + first * turn.y),
                             junction.Lanes(), TownSpeed);
        if (!arc.empty()) Link(*arc.back(), node, 0);
        arc.push_back(node);
    }
    return {arc.front(), arc.back()};
}

/// Adds an arm's nodes up to the middle of its road and returns the last. A street gains a turning lane before an
/// avenue, because drivers take their lane from the node ahead.
Node& AddArm(SceneObject& root, const Junction& junction, const Road& arm, Node& start) {
    const bool quiet =
        arm.Kind == RoadKind::Street && DistrictAt(AtHeight(arm.Point(RoadLength / 2))) == District::Gardens;
    Node& approach = AddNode(root, "Approach", AtHeight(arm.Point(ApproachLength)), junction.Lanes(), start.SpeedLimit);
    Node& open =
        AddNode(root, "Road", AtHeight(arm.Point(TurningLaneLength)), arm.Lanes(), quiet ? TownSpeed : Infinity);
    Link(start, approach, arm.Spacer());
    Link(approach, open, arm.Spacer());
    return open;
}

void BuildRoadNodes(SceneObject& root) {
    std::map<std::pair<float, float>, Ref<Node>> firstHalves;
    for (const Junction& junction : Junctions()) {
        const std::vector<Ref<Node>> starts = AddJunction(root, junction);
        for (size_t i = 0; i < junction.Arms.size(); ++i) {
            const Road& arm = junction.Arms[i];
            Node& end = AddArm(root, junction, arm, *starts[i]);
            const Vec2 middle = arm.Point(RoadLength / 2);
            const auto [other, isFirst] = firstHalves.try_emplace({middle.x, middle.y}, end);
            if (!isFirst) Link(*other->second, end, arm.Spacer());
        }
    }
    RoadMapPreprocessor::CureNodes(root.GetAllInChildren<Node>());
}

/// A street corner gets one point, the outside of a bend several.
Outline WalkAround(const Outline& loop) {
    constexpr int Steps = 4;
    const Outline line = Alongside(loop, WalkingLine, Steps);
    Outline walk;
    for (size_t first = 0; first < line.size(); first += Steps + 1) {
        const Vec2 end = line[first + Steps], next = line[(first + Steps + 1) % line.size()];
        if (Distance(line[first], end) < CornerSetback) {
            walk.push_back(line[first + Steps / 2]);
        } else {
            walk.insert(walk.end(), &line[first], &line[first + Steps] + 1);
        }
        const int spans = RoundToInt(Distance(end, next) / SidewalkSpacing);
        for (int i = 1; i < spans; ++i) walk.push_back(Lerp(end, next, static_cast<float>(i) / spans));
    }
    return walk;
}

void BuildSidewalkNodes(SceneObject& root) {
    for (const Outline& loop : RoadLoops()) {
        std::vector<Ref<Node>> nodes;
        for (Vec2 point : WalkAround(loop))
            nodes.push_back(AddNode(root, "Sidewalk", AtHeight(point, PavementLevel), SidewalkLanes));
        for (size_t i = 0; i < nodes.size(); ++i) Link(*nodes[i], *nodes[(i + 1) % nodes.size()], SidewalkSpacer);
    }
    RoadMapPreprocessor::CureNodes(root.GetAllInChildren<Node>());
}

std::string Bake(const Template& nodes) {
    return RoadMapPreprocessor().PrebuildRoadPoints(nodes.Prototype().GetAllInChildren<Node>());
}

}

Template RoadNodes() {
    return Template::Shared("RoadNodes", BuildRoadNodes);
}

const std::string& RoadMap() {
    static const std::string text = Bake(RoadNodes());
    return text;
}

const std::string& SidewalkMap() {
    static const std::string text = Bake(Template::Shared("SidewalkNodes", BuildSidewalkNodes));
    return text;
}

}
