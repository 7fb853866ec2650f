/*
 * Holds the table of achievements and builds the scene objects that carry them. Rows gives the
 * table, and BuildGameEvents puts the manager on the root and one named child under it for each
 * row. A row's Kind adds the fitting component to that child and sets what only this class has;
 * the loop then fills in the fields that all achievements share. A new achievement therefore needs
 * one more row, and a new helper only if its class has settings of its own.
 */
#include "content/quests/Achievements.h"

#include <functional>

#include "content/modelling/Palette.h"
#include "content/screens/kit/Icons.h"
#include "game/missions/achievements/CarThiefAchievement.h"
#include "game/missions/achievements/CollectionAchievements.h"
#include "game/missions/achievements/CountedAchievements.h"
#include "game/missions/achievements/SuicideAchievment.h"
#include "game/missions/achievements/TaxiDriverAchievement.h"
#include "game/missions/events/GameEventManager.h"

namespace Content {

using namespace Game;

namespace {

using DethType::Drowing, DethType::Falling, DethType::Explosion, DethType::CarAccident, DethType::Shooting;
using VehicleList::Burgess, VehicleList::Pipit, VehicleList::Drayman, VehicleList::Falchion, VehicleList::Police,
    VehicleList::Taxi;

struct AchievementRow {
    std::string Name;
    std::string Description;
    Icon Picture;
    Color Tint;
    UniversalReward Reward;
    // Adds the component to the given object and returns it as its base class, so the loop that
    // builds the children needn't know the concrete type.
    std::function<Achievement&(SceneObject&)> Kind;
};

// For classes that take no settings from the table. Their goal appears in the row only as text,
// such as the 50 people of "Menace"; nothing passes that number on, so the text and the class have
// to be kept in step by hand.
template <class Kind>
auto Plain() {
    return [](SceneObject& object) -> Achievement& { return object.Add<Kind>(); };
}

auto Stealing(std::vector<VehicleList> models) {
    // The list is captured by copy because the table keeps the function long after this call has
    // ended. It is const in there, so each build copies it and leaves it whole for the next.
    return [models](SceneObject& object) -> Achievement& {
        CarThiefAchievement& thief = object.Add<CarThiefAchievement>();
        thief.carsYouNeed = models;
        return thief;
    };
}

auto Dying(std::vector<DethType> kinds) {
    // Captured by copy for the same reason as in Stealing. The list has to be set here, while the
    // concrete type is still at hand.
    return [kinds](SceneObject& object) -> Achievement& {
        SuicideAchievment& deaths = object.Add<SuicideAchievment>();
        deaths.deathYouNeed = kinds;
        return deaths;
    };
}

// Amount first, experience second, the reverse of the fields' order. RewardInGems keeps its
// default.
UniversalReward Cash(int money, int experience) {
    return {.ExperienceReward = experience, .MoneyReward = money};
}

// Gems travel in MoneyReward too, and the flag alone tells them from cash: Gems(15, 600) is a
// MoneyReward of 15 and an experience of 600.
UniversalReward Gems(int gems, int experience) {
    return {.ExperienceReward = experience, .MoneyReward = gems, .RewardInGems = true};
}

const std::vector<AchievementRow>& Rows() {
    // Built once, on the first call, and shared by reference from then on.
    static const std::vector<AchievementRow> rows{
        {"Joyrider", "Get into a Burgess, a Pipit, a Drayman and a Falchion.", Icon::Car, Palette::Stamina,
         Cash(1500, 300), Stealing({Burgess, Pipit, Drayman, Falchion})},
        {"Borrowed Badge", "Take a police car for a spin.", Icon::Police, Palette::Blue, Cash(1000, 200),
         Stealing({Police})},
        {"Fare Dodger", "Take a taxi off its driver.", Icon::GetIn, Palette::Amber, Cash(500, 100), Stealing({Taxi})},
        {"Fleet Owner", "Drive every model in town, the police car and the taxi too.", Icon::Garage, Palette::Purple,
         Gems(15, 600), Stealing({Burgess, Pipit, Drayman, Falchion, Police, Taxi})},
        {"Night Shift", "Drive a taxi for ten minutes in all.", Icon::Clock, Palette::Amber, Cash(2500, 400),
         Plain<TaxiDriverAchievement>()},
        {"Frequent Patient", "Get sent to the hospital 20 times.", Icon::Hospital, Palette::Health, Cash(800, 200),
         Plain<DieAchievment>()},
        {"Every Way Out", "Drown, fall, blow up, crash and get shot, one of each.", Icon::Skull, Palette::Health,
         Gems(10, 500), Dying({Drowing, Falling, Explosion, CarAccident, Shooting})},
        {"Hard Landing", "Die from a fall and in a car crash.", Icon::Down, Palette::Fire, Cash(600, 150),
         Dying({Falling, CarAccident})},
        {"Sunk Cost", "Drive a tank into deep water.", Icon::Warning, Palette::Navy, Gems(20, 800),
         Plain<DrownTankAchievement>()},
        {"Menace", "Knock out 50 people yourself.", Icon::Punch, Palette::Fire, Cash(2000, 500),
         Plain<KillAchievement>()},
        {"Regular Customer", "Buy ten things in the shop.", Icon::Shop, Palette::Money, Gems(10, 300),
         Plain<GetStoreAchievement>()},
        // Levels pay in experience of their own, so this one pays none.
        {"Veteran", "Reach level 20.", Icon::Crown, Palette::Amber, Gems(25, 0), Plain<GetLevellAchievement>()},
        {"Iron Arms", "Find every flexed-arm trophy hidden in the alleys.", Icon::Bolt, Palette::Amber, Cash(3000, 600),
         Plain<GetVarnokCollectionAchievement>()},
        {"Rope Trick", "Find every coil of rope hidden in the city.", Icon::Rope, Palette::Stamina, Cash(3000, 600),
         Plain<GetSkyvaultCollectionAchievement>()},
        {"Off the Hook", "Find every grappling hook hidden in the city.", Icon::Flag, Palette::Gems, Cash(3000, 600),
         Plain<GetTessoraCollectionAchievement>()},
    };
    return rows;
}

}

void BuildGameEvents(SceneObject& root) {
    root.Add<GameEventManager>();
    for (const AchievementRow& row : Rows()) {
        // The row's name serves twice, as the child's name and as the achievement's own, so two
        // rows shouldn't share one.
        Achievement& achievement = row.Kind(root.AddChild(row.Name));
        achievement.achievementName = row.Name;
        achievement.achievementDiscription = row.Description;
        achievement.achievementPicture = Icons::Badge(row.Picture, row.Tint);
        achievement.Rewards = row.Reward;
    }
}

Template GameEventsTemplate() {
    // The builder is handed over as a function, so the template and a hub built directly come from
    // the same rows.
    return Template::Shared("GameEvents", BuildGameEvents);
}

}
