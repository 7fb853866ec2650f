/*
 * Adds the manager objects that the other builders count on, so these calls open a scene's
 * construction. AddServices is the common base: the benchmark scene uses it as it is, while the
 * menu and world variants call it first and then add their own objects.
 */
#include "content/scenes/Services.h"

#include "content/quests/Achievements.h"
#include "content/screens/kit/Ui.h"
#include "content/sounds/PointSounds.h"
#include "content/weapons/CombatScene.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/core/GameManager.h"
#include "game/core/MainThreadExecuter.h"
#include "game/core/SkyboxRotate.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/profile/SyncStoredData.h"
#include "game/core/sound/SoundSettings.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/stats/LevelManager.h"

namespace Content {

namespace {

void AddFactions(Scene& scene) {
    using enum Faction;
    // The hostile factions start exactly at the threshold that PlayerRelations defines, so they
    // follow it if it is changed; the others start at 0.
    constexpr float Hostile = PlayerRelations::HostileRelationsTreshold;
    FactionsManager& factions = scene.Add("Factions").Add<FactionsManager>();
    factions.PlayerDefaultRelations = {
        {Civilian, 0}, {Police, 0},     {Military, 0},          {Rednecks, 0},   {Mafia, 0},
        {Yakuza, 0},   {Gang, Hostile}, {Transformer, Hostile}, {Boss, Hostile}, {Zombie, Hostile},
    };
    // The police are listed as their own friends: that is what makes an attack on one of them a crime.
    for (const Faction lawful : {Civilian, Military, Police}) {
        factions.NpcRelationsList.push_back({Police, lawful, Relations::Friendly});
    }
    // Each pair gets a single row, with Police first; no mirrored row is added.
    for (const Faction outlaw : {Gang, Rednecks, Mafia, Yakuza, Transformer, Zombie}) {
        factions.NpcRelationsList.push_back({Police, outlaw, Relations::Hostile});
    }
    factions.NpcRelationsList.push_back({Mafia, Yakuza, Relations::Hostile});
}

void AddMigration(Scene& scene) {
    SceneObject& root = scene.Add("SyncStoredData");
    root.Add<ScreenCanvas>();
    SceneObject& panel = Ui::Panel(root, "Migration", Ui::At(Anchor::Top, {0, -Ui::Margin}, {760, 140}));

    SyncStoredData& migration = root.Add<SyncStoredData>();
    // No release has written the older layout, so there is nothing to convert yet.
    migration.work = false;
    migration.VersionKey = "1.3";
    migration.MoneyExchangeRate = 0.5f;
    migration.ExpExchangeRate = 0.25f;
    // The report fills the panel but for 16 on each side, which leaves 728 by 108 of its 760 by
    // 140.
    migration.debug = Ui::Paragraph(panel, "Report", Ui::Fill(Insets::All(16)), "", 32);
    migration.Panel = panel;
    // Visibility follows the flag, so the empty panel stays hidden while there is nothing to
    // convert. Keep this after the assignment of work.
    panel.SetActive(migration.work);
}

}

void AddServices(Scene& scene) {
    scene.Add("MainThreadExecuter").Add<MainThreadExecuter>();
    scene.Add("PlayerInfo").Add<PlayerInfoManager>();
    scene.Add("PlayerStoreProfile").Add<PlayerStoreProfile>();
    scene.Add("Pool").Add<PoolManager>();
    scene.Add("GameManager").Add<GameManager>();

    // The sound manager and the point sounds share one object, unlike the managers above, which
    // have one each.
    SceneObject& sounds = scene.Add("Sounds");
    sounds.Add<LocalSoundManager>();
    AddPointSounds(sounds);
}

void AddMenuServices(Scene& scene) {
    AddServices(scene);
    AddMigration(scene);
}

void AddWorldServices(Scene& scene) {
    AddServices(scene);
    // AddMenuServices adds no such object, and the achievement list outside the world is given a
    // template of the events instead.
    BuildGameEvents(scene.Add("GameEvents"));
    scene.Add("Levels").Add<LevelManager>();
    scene.Add("Sky").Add<SkyboxRotate>();
    AddFactions(scene);
    AddCombatEffects(scene);
}

}
