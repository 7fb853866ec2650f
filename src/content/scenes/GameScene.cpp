/*
 * Gives the Game scene as an ordered list of stages, where the Menu scene is a single function.
 * SetUpGame registers the list under its name. Stages pass nothing to each other directly: each is
 * handed the scene and builds on what earlier ones left in it, so the order of the list carries
 * their dependencies.
 */
#include "content/scenes/GameScenes.h"
#include "content/scenes/Services.h"

#include "content/arena/Arena.h"
#include "content/camera/CameraRig.h"
#include "content/catalogue/Catalogue.h"
#include "content/city/CityScene.h"
#include "content/city/fixtures/Doors.h"
#include "content/cutscenes/Cutscenes.h"
#include "content/metro/Metro.h"
#include "content/enemies/Enemies.h"
#include "content/hero/Hero.h"
#include "content/people/StreetLife.h"
#include "content/quests/Quests.h"
#include "content/quests/Races.h"
#include "content/roulette/Roulette.h"
#include "content/screens/Screens.h"
#include "content/screens/controls/ControlPanels.h"
#include "content/shop/Ads.h"
#include "content/shop/Rewards.h"
#include "content/shop/Shop.h"
#include "content/sounds/Soundscape.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/mechs/Mechs.h"
#include "content/weapons/CombatScene.h"

namespace Content {

// A stage may only rely on those above it. The interface is built before the hero and joined up by
// ConnectInterface once the hero and camera stand; AddRoulette needs the interface, catalogue and
// shop. Whatever adds objects to the city belongs above AddSectors.
std::vector<Scenes::Builder> GameSceneStages() {
    return {
        // Services
        AddWorldServices,
        AddMusicPlayer,

        // The place
        AddCity,
        AddAmbience,
        AddHazards,

        // The interface
        AddInterface,
        AddControlPanels,
        AddRadio,

        // The hero
        AddHero,
        AddCameraRig,
        ConnectInterface,
        AddCombat,

        // What can be owned
        AddCatalogue,
        AddShop,
        AddUpgrades,
        AddDailyBonus,
        AddHelpOffers,
        AddRoulette,
        AddWorldAds,
        AddHints,
        AddQuests,
        AddCutscenes,
        AddMetro,
        AddDoorControls,
        Arena::AddArenaModes,
        AddTriggerVolumes,
        AddDevTools,
        // Life in the streets
        AddVehicles,
        Mechs::AddMechs,
        AddStreetLife,
        AddTraffic,
        AddRaces,
        Enemies::AddEnemies,

        // Last, as it takes stock of all that stands in the city
        AddSectors,
    };
}

}
