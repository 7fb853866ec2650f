/*
 * Builds a Site out of smaller ones. What a piece holds is described round its own origin, and Add
 * turns and moves it all into the frame of the site that takes it, so nested pieces are carried
 * along at every level. The other methods append single items in the site's own frame.
 */
#include "content/city/streets/Site.h"

namespace Content::City {

void Site::Add(Site part, Spot where) {
    const auto placed = [&](Spot spot) { return Spot{where.Offset(spot.Position), spot.Yaw + where.Yaw}; };
    const auto place = [&](Outline& plan) {
        for (Vec2& point : plan) point = OnPlan(where.Offset(AtHeight(point)));
    };
    const auto take = [](auto& into, auto& from, auto adjust) {
        for (auto& item : from) adjust(into.emplace_back(std::move(item)));
    };

    for (Shape Site::* shape : {&Site::Mass, &Site::Relief, &Site::Trim, &Site::Pools, &Site::Hulls, &Site::Walkways}) {
        (this->*shape).Add((part.*shape).Place(where.Position, where.Yaw));
    }
    take(Patches, part.Patches, [&](Patch& patch) { place(patch.Plan); });
    take(Signs, part.Signs, [&](Signboard& sign) { sign.Middle = placed(sign.Middle); });
    take(Fixtures, part.Fixtures, [&](Fixture& fixture) { fixture.Where = placed(fixture.Where); });
    take(Boxes, part.Boxes, [&](Obstacle& box) { box.Middle = placed(box.Middle); });
    take(Buildings, part.Buildings, [&](Building& building) { place(building.Plan); });
    take(Driveways, part.Driveways, place);
    take(Shafts, part.Shafts, place);
    // A landmark that the site already has is overwritten, whereas spots of one kind pile up.
    for (const auto& [landmark, spot] : part.Landmarks) Landmarks[landmark] = placed(spot);
    for (auto& [kind, spots] : part.Spots) take(Spots[kind], spots, [&](Spot& spot) { spot = placed(spot); });
}

void Site::Obstruct(Bounds box) {
    // The box has no yaw yet; it gets one when this site is added to another at an angle.
    Boxes.push_back({{box.Center()}, box.Size()});
}

void Site::AddSolid(const Shape& part) {
    Trim.Add(part);
    // One box goes round the whole part, so gaps within it become solid too.
    Obstruct(part.Extent());
}

void Site::Pave(Outline plan, Surface kind, Color tint, int tier) {
    Patches.push_back({std::move(plan), kind, tint, tier});
}

void Site::Stand(Template what, Vec2 position, float yaw, float scale) {
    Fixtures.push_back({std::move(what), {AtHeight(position), yaw}, Vec3{scale}});
}

}
