#include "content/people/StreetLife.h"

#include "content/city/CityLayout.h"
#include "content/city/CityPlaces.h"
#include "content/people/Controllers.h"
#include "content/people/People.h"
#include "content/pickups/Loot.h"
#include "game/core/pool/PoolLimit.h"
#include "game/world/respawners/WalkerRespawner.h"

namespace Content {
namespace {

using Size = PickUpManager::HealthPackType;
using Set = CollectionPickUpsManager::CollectionTypes;

/// Hands out the city's free spots, far apart and each only once, and keeps the landmarks clear.
class SpotDealer {
public:
    SpotDealer() {
        for (const Landmark landmark : EnumValues<Landmark>()) landmarks.push_back(City::At(landmark).Position);
    }

    std::vector<Spot> Deal(std::vector<Spot> spots, int count, float fromLandmarks = 16) {
        constexpr float Elbowroom = 8;
        std::erase_if(spots, [&](const Spot& spot) {
            return IsNearAny(spot, landmarks, fromLandmarks) || IsNearAny(spot, dealt, Elbowroom) || IsKept(spot);
        });
        spots = City::Spread(std::move(spots), count);
        for (const Spot& spot : spots) dealt.push_back(spot.Position);
        return spots;
    }

    /// Deals nothing more within `radius` of the place.
    void Keep(Vec3 place, float radius) { kept.push_back({place, radius}); }

private:
    struct Ground {
        Vec3 Middle;
        float Radius;
    };

    static bool IsNearAny(const Spot& spot, std::span<const Vec3> places, float distance) {
        return std::ranges::any_of(places, [&](Vec3 place) { return Distance(place, spot.Position) < distance; });
    }
    bool IsKept(const Spot& spot) const {
        return std::ranges::any_of(
            kept, [&](const Ground& ground) { return Distance(ground.Middle, spot.Position) < ground.Radius; });
    }

    std::vector<Vec3> landmarks;
    std::vector<Vec3> dealt;
    std::vector<Ground> kept;
};

std::vector<Spot> SpotsOf(std::initializer_list<SpotKind> kinds, District district) {
    std::vector<Spot> spots;
    for (const SpotKind kind : kinds) std::ranges::copy(City::Spots(kind, district), std::back_inserter(spots));
    return spots;
}

template <class Kind = ObjectRespawner>
Kind& AddRespawner(SceneObject& parent, const Template& what, const Spot& spot, RespawnedObjectType type) {
    auto& respawner = parent.AddChild(what.Name() + "Respawner", spot.Position, spot.Rotation()).Add<Kind>();
    respawner.ObjectPrefab = what;
    respawner.ObjectType = type;
    return respawner;
}

ObjectRespawner& AddPerson(SceneObject& parent, const Template& who, const Spot& spot) {
    return AddRespawner(parent, who, spot, RespawnedObjectType::Entity);
}

WalkerRespawner& AddWalker(SceneObject& parent, const Template& who, const Spot& spot) {
    return AddRespawner<WalkerRespawner>(parent, who, spot, RespawnedObjectType::Entity);
}

/// `turn` counts through the crowd's looks.
Template NextOf(Crowd crowd, std::size_t& turn) {
    const std::vector<TemplateOf<BaseNPC>> members = People::All(crowd);
    return members[turn++ % members.size()];
}

float DistanceToLine(Vec2 point, const Outline& line) {
    float nearest = Infinity;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 from = line[i], along = line[(i + 1) % line.size()] - from;
        const float share = std::clamp(Dot(point - from, along) / std::max(Dot(along, along), 1e-6f), 0.f, 1.f);
        nearest = std::min(nearest, Distance(point, from + along * share));
    }
    return nearest;
}

/// The walking line round a block, on the inner or the outer half of the walk, so that those who go one way pass
/// those who go the other.
std::vector<Vec3> WalkRound(const Outline& loop, bool otherWay) {
    constexpr float HalfLane = 0.5f;
    std::vector<Vec3> round;
    for (Vec2 point : City::Alongside(loop, City::WalkingLine + (otherWay ? HalfLane : -HalfLane))) {
        round.push_back(City::AtHeight(point, City::PavementLevel));
    }
    if (otherWay) std::ranges::reverse(round);
    return round;
}

/// Round the block whose sidewalk is nearest.
std::vector<Vec3> RoundTheBlock(Vec3 place, bool otherWay) {
    const std::vector<Outline> loops = City::RoadLoops();
    const auto nearest = std::ranges::min_element(loops, {}, [&](const Outline& loop) {
        return DistanceToLine(City::OnPlan(place), City::Alongside(loop, City::WalkingLine));
    });
    return WalkRound(*nearest, otherWay);
}

/// Walks round his block from the first second, and takes to the sidewalk lanes once traffic has set up.
void AddSidewalkWalker(SceneObject& parent, const Template& who, const Spot& spot, bool otherWay) {
    WalkerRespawner& walker = AddWalker(parent, who, spot);
    walker.Round = RoundTheBlock(spot.Position, otherWay);
    walker.LanesLater = true;
}

/// Metres of sidewalk, counting both ways, for each walker.
float SidewalkShare(District district) {
    switch (district) {
        case District::OldTown: return 20;
        case District::Downtown: return 20;
        case District::Gardens: return 24;
        case District::Docks: return 26;
        case District::Park: return 24;
    }
    return 60;
}

/// Walkers spaced evenly round every block, both ways, and more of them where the district is busier. The square
/// keeps its own, composed crowd.
void AddSidewalkWalkers(SceneObject& parent) {
    constexpr float FromSquare = 45, FromLandmarks = 10;
    // Farther off, a block's walk is hidden behind others, and a person is a speck.
    constexpr float LiveRadius = 90;
    const Vec3 square = City::At(Landmark::StartSquare).Position;
    const auto isClear = [&](Vec3 place) {
        if (Distance(place, square) < FromSquare) return false;
        return std::ranges::none_of(EnumValues<Landmark>(), [&](Landmark landmark) {
            return Distance(place, City::At(landmark).Position) < FromLandmarks;
        });
    };
    std::size_t turn = 0;
    for (const Outline& loop : City::RoadLoops()) {
        for (const bool otherWay : {false, true}) {
            const std::vector<Vec3> round = WalkRound(loop, otherWay);
            float walked = 0, due = otherWay ? SidewalkShare(City::DistrictAt(round[0])) : 0;
            for (std::size_t i = 0; i < round.size(); ++i) {
                const Vec3 from = round[i], to = round[(i + 1) % round.size()];
                const float leg = Distance(from, to);
                for (; due < walked + leg; due += 2 * SidewalkShare(City::DistrictAt(from))) {
                    const Vec3 place = Lerp(from, to, (due - walked) / leg);
                    if (!isClear(place)) continue;
                    WalkerRespawner& walker = AddWalker(parent, NextOf(Crowd::Civilian, turn), {place, Yaw(to - from)});
                    walker.Round = round;
                    walker.LanesLater = true;
                    walker.LiveRadius = LiveRadius;
                }
                walked += leg;
            }
        }
    }
}

/// Starts at the round's point `first`, facing the next.
void AddStroller(SceneObject& parent, std::string_view look, const std::vector<Vec3>& round, std::size_t first) {
    const Vec3 onward = round[(first + 1) % round.size()] - round[first];
    AddWalker(parent, People::Named(look), {round[first], Yaw(onward)}).Round = round;
}

void AddLoot(SceneObject& parent, const Template& what, Vec3 position) {
    AddRespawner(parent, what, {position}, RespawnedObjectType::Pickup);
}

/// `count` of a crowd in a ring, facing each other.
std::vector<Ref<ObjectRespawner>> AddCircle(SceneObject& parent, Crowd crowd, int count, const Spot& centre,
                                            std::size_t& turn) {
    const float radius = 0.3f + 0.2f * count;
    std::vector<Ref<ObjectRespawner>> respawners;
    for (int i = 0; i < count; ++i) {
        Spot place{centre.Position, centre.Yaw + 360.f * i / count};
        place.Position = place.Offset({0, 0, -radius});
        respawners.push_back(AddPerson(parent, NextOf(crowd, turn), place));
    }
    return respawners;
}

/// Three people stroll round the fountain, and an officer paces before it.
void AddSquareWalkers(SceneObject& parent, const Spot& start) {
    constexpr Vec3 Fountain{-0.2f, 0, 27.1f};
    constexpr float Radius = 8.7f;
    constexpr int Corners = 16;

    std::vector<Vec3> ring;
    for (int i = 0; i < Corners; ++i) {
        ring.push_back(start.Offset(Fountain + Euler(0, 360.f * i / Corners, 0) * Vec3{0, 0, -Radius}));
    }
    AddStroller(parent, "Skater", ring, 15);
    AddStroller(parent, "Shopper", ring, 10);
    AddStroller(parent, "Pensioner", ring, 4);
    AddStroller(parent, "Officer", {start.Offset({-1, 0, 17}), start.Offset({1.8f, 0, 8})}, 0);
}

/// The first view of a new game.
void AddSquare(SceneObject& parent) {
    struct Extra {
        const char* Look;
        float Right, Ahead, Turn;  ///< From where the hero stands.
    };
    // clang-format off
    constexpr Extra Extras[] = {
        {"Painter", -7, 11.1f, 150},  {"Shopper", -5.4f, 8, -25},  {"Docker", -10.8f, 9.1f, 150}, {"Pensioner", -9, 6, -35},
        {"Student", 3.6f, 6.4f, 75},  {"Jogger", 4.8f, 6.7f, 245},
        {"Tourist", -2.6f, 20.5f, 15}, {"Clerk", -7.2f, 19.4f, 120},  {"Manager", -6.1f, 18.8f, 300},
    };
    // clang-format on
    const Spot start = City::At(Landmark::StartSquare);
    for (const Extra& extra : Extras) {
        AddPerson(parent, People::Named(extra.Look),
                  {start.Offset({extra.Right, 0, extra.Ahead}), start.Yaw + extra.Turn});
    }
    AddSquareWalkers(parent, start);
    AddLoot(parent, Loot::Money(), start.Offset({-3.3f, 0, 5.5f}));
    AddLoot(parent, Loot::HealthPack(Size::Small), start.Offset({7.5f, 0, 18}));
    AddLoot(parent, Loot::HealthPack(Size::Large), City::At(Landmark::Hospital).Offset({5, 0, 0}));
    AddLoot(parent, Loot::BodyArmor(), City::At(Landmark::PoliceStation).Offset({5, 0, 0}));
}

void AddLocals(SceneObject& parent, SpotDealer& dealer) {
    using enum District;
    struct Haunt {
        District Where;
        Crowd Who;
        SpotKind Kind;
        int Groups, Size;  ///< One who is alone walks the sidewalks.
    };
    // clang-format off
    constexpr Haunt Haunts[] = {
        {OldTown,  Crowd::RedGang,    SpotKind::Alley,     2, 3},
        {OldTown,  Crowd::Civilian,   SpotKind::Sidewalk,  6, 2},
        {OldTown,  Crowd::Police,     SpotKind::Sidewalk,  3, 1},
        {Downtown, Crowd::PurpleGang, SpotKind::Open,      1, 3},
        {Downtown, Crowd::Civilian,   SpotKind::Open,      2, 2},
        {Downtown, Crowd::Civilian,   SpotKind::Sidewalk,  5, 2},
        {Downtown, Crowd::Police,     SpotKind::Sidewalk,  2, 1},
        {Gardens,  Crowd::Civilian,   SpotKind::Sidewalk,  3, 2},
        {Docks,    Crowd::PurpleGang, SpotKind::Open,      1, 2},
        {Docks,    Crowd::Civilian,   SpotKind::Sidewalk,  2, 2},
        {Park,     Crowd::Civilian,   SpotKind::Open,      2, 3},
    };
    // clang-format on
    std::size_t turn = 0;
    for (const Haunt& haunt : Haunts) {
        for (const Spot& spot : dealer.Deal(City::Spots(haunt.Kind, haunt.Where), haunt.Groups)) {
            if (haunt.Size == 1 && haunt.Kind == SpotKind::Sidewalk) {
                AddSidewalkWalker(parent, NextOf(haunt.Who, turn), spot, turn % 2 == 0);
            } else if (haunt.Size == 1) {
                AddWalker(parent, NextOf(haunt.Who, turn), spot);
            } else {
                AddCircle(parent, haunt.Who, haunt.Size, spot, turn);
            }
        }
    }
}

/// Armed thugs round a prize in the docks, and a madman's haunt in an alley, out of sight of every landmark. He
/// attacks whoever he notices, so he waits in the middle of the inner yard that the alley leads to, out of reach of
/// the walkers' lanes round the block, and no people or loot are dealt near him: only a player who walks in meets him.
void AddHideouts(SceneObject& parent, SpotDealer& dealer) {
    constexpr float OutOfSight = 35;
    constexpr int Guards = 4;
    // His sight, and room for those dealt round him to mill about unnoticed.
    constexpr float HisGround = SightRadius + 5;
    std::size_t turn = 0;
    for (const Spot& yard : dealer.Deal(SpotsOf({SpotKind::Open, SpotKind::Alley}, District::Docks), 1, OutOfSight)) {
        for (const Ref<ObjectRespawner>& guard : AddCircle(parent, Crowd::Thugs, Guards, yard, turn)) {
            guard->SpawnGuardNpc = true;
        }
        AddLoot(parent, Loot::WeaponItem(WeaponNameList::Uzi), yard.Position);
    }
    for (const Spot& haunt : dealer.Deal(City::Spots(SpotKind::Alley, District::OldTown), 1, OutOfSight)) {
        const Spot lair = City::Nearest(SpotKind::Yard, haunt.Position, 1).front();
        dealer.Keep(lair.Position, HisGround);
        ObjectRespawner& maniac = AddPerson(parent, People::All(Crowd::Thugs).front(), lair);
        maniac.SpawnGuardNpc = maniac.SpawnManiacNpc = true;
    }
}

void AddDistrictLoot(SceneObject& parent, SpotDealer& dealer) {
    const Template finds[] = {Loot::Money(),
                              Loot::HealthPack(Size::Medium),
                              Loot::Bullets(AmmoTypes::mm9),
                              Loot::Money(),
                              Loot::Energy(),
                              Loot::HealthPack(Size::Small),
                              Loot::Money(),
                              Loot::Bullets(AmmoTypes::NATO556mm)};
    for (const District district : EnumValues<District>()) {
        const std::vector<Spot> free = SpotsOf({SpotKind::Alley, SpotKind::Open, SpotKind::Sidewalk}, district);
        const std::vector<Spot> spots = dealer.Deal(free, std::ssize(finds));
        for (std::size_t i = 0; i < spots.size(); ++i) AddLoot(parent, finds[i], spots[i].Position);
    }
    for (const Spot& spot : dealer.Deal(City::Spots(SpotKind::Sidewalk, District::Park), 1)) {
        AddLoot(parent, Loot::WeaponItem(WeaponNameList::Bat), spot.Position);
    }
}

/// The profile remembers finds by their order here, and forgets them all when their number changes.
void AddCollectibles(Scene& scene, SpotDealer& dealer) {
    SceneObject& container = scene.Add("Collections");
    const auto hide = [&](const Template& what, std::vector<Spot> spots, int count) {
        for (const Spot& spot : dealer.Deal(std::move(spots), count)) {
            AddRespawner(container, what, spot, RespawnedObjectType::CollectionItem);
        }
    };
    const std::vector<Spot>& roofs = City::Spots(SpotKind::Roof);
    const std::vector<Spot>& alleys = City::Spots(SpotKind::Alley);
    // The first lies near the start, where its beam invites a climb.
    hide(Loot::Collectible(Set::Rope), City::Nearest(SpotKind::Roof, City::At(Landmark::ClimbingWall).Position, 4), 1);
    hide(Loot::Collectible(Set::Rope), roofs, 7);
    hide(Loot::Collectible(Set::Hook), roofs, 8);
    hide(Loot::Collectible(Set::Biceps), alleys, 7);
    hide(Loot::Collectible(Set::Biceps), SpotsOf({SpotKind::Open, SpotKind::Sidewalk}, District::Park), 1);
    hide(Loot::WeaponItem(WeaponNameList::Shotgun), roofs, 1);
    hide(Loot::WeaponItem(WeaponNameList::Axe), alleys, 1);
    container.Add<CollectionPickUpsManager>().collectionsContainer = container;
}

}

void AddStreetLife(Scene& scene) {
    Loot::AddManager(scene);
    SpotDealer dealer;
    AddCollectibles(scene, dealer);
    SceneObject& respawners = scene.Add("StreetLife");
    // Every respawner spawns once at load, and all their people draw on the same controllers.
    constexpr int MostPeople = 300;
    for (const auto& link : ControllerLinks()) respawners.Add<PoolLimit>(link.Controller, MostPeople);
    AddSquare(respawners);
    AddHideouts(respawners, dealer);
    AddLocals(respawners, dealer);
    AddSidewalkWalkers(respawners);
    AddDistrictLoot(respawners, dealer);
}

}
