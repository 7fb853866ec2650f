/*
 * Stored profile values are checked through their whole life: reading and converting them, keeping
 * arrays, clearing them for a new game and moving an old profile to the current version. Some
 * tests write raw text into the settings and read it through the profile, so the key prefix and
 * the stored form matter. Restarting the world within a test shows what is really in storage. The
 * fixture's helper runs the migration in a fresh scene and returns the text it reports.
 */
#include "engine/ui/text/Label.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/profile/SyncStoredData.h"
#include "game/missions/achievements/SuicideAchievment.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ProfileTest : WorldTest {
    /// Starts the game again as far as the migration, and gives its report.
    std::string Migrate() {
        // What was stored stays across the restart, so calling this twice in a test acts like two
        // launches of the game.
        Restart();
        SceneObject::Create("Counters").Add<PlayerInfoManager>();
        SceneObject& menu = SceneObject::Create("Menu");
        menu.Add<PlayerStoreProfile>();
        SyncStoredData& migration = menu.Add<SyncStoredData>();
        migration.work = true;
        migration.VersionKey = "1.3";
        migration.MoneyExchangeRate = 0.1f;
        migration.Panel = menu.AddChild("Panel");
        migration.debug = migration.Panel->Add<Label>();
        // The migration does its work as the frame runs and leaves its report in the label, so the
        // text is read afterwards.
        RunFrames();
        return migration.debug->Text;
    }
};

TEST_F(ProfileTest, AnIntIsConvertedFromWhateverFitsAndOtherwiseReplacedByTheDefault) {
    constexpr int Default = 6;
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text is converted if it
    // holds a number, even after a space, and a bare 9 needs no envelope. Values that are too
    // large, of an unfitting kind, cut short or empty give the default.
    const std::pair<const char*, int> cases[] = {
        {R"({"$content":2.5,"$type":"System.Double"})", 2},
        {R"({"$content":3.5,"$type":"System.Single"})", 4},
        {R"({"$content":true,"$type":"System.Boolean"})", 1},
        {R"({"$content":" 12","$type":"System.String"})", 12},
        {"9", 9},
        {R"({"$content":"abc","$type":"System.String"})", Default},
        {R"({"$content":5000000000,"$type":"System.Int64"})", Default},
        {R"({"$content":[1],"$type":"System.Int32[]"})", Default},
        {R"({"$content":1,"$type":"Nonsense"})", Default},
        {R"({"$content":1)", Default},
        {"null", Default},
        {"", Default},
    };
    for (const auto& [text, expected] : cases) {
        // The profile puts v1_3_ before its keys, so text written directly must use the full name.
        Settings::SetString("v1_3_Key", text);
        EXPECT_EQ(BaseProfile::ResolveValue("Key", Default), expected) << text;
        // A value that could be converted keeps its stored text, while one that couldn't is
        // overwritten with the default.
        EXPECT_EQ(Settings::GetString("v1_3_Key"),
                  expected == Default ? R"({"$content":6,"$type":"System.Int32"})" : text);
    }
    EXPECT_THROW(BaseProfile::GetValue<int>("Missing"), BaseProfile::NullValueStoredExeption);
    EXPECT_FALSE(BaseProfile::ResolveValueWitoutDefault<int>("Missing"));
    // Neither of the failed reads above may create the key.
    EXPECT_FALSE(BaseProfile::HasKey("Missing"));
}

TEST_F(ProfileTest, AMapIsKnownByItsArgumentsAlone) {
    // The outer type name is a foreign one; the string and boolean arguments are enough to
    // recognise the map. Asking for integers doesn't match them and throws.
    Settings::SetString("v1_3_Done", R"({"a":true,"$type":"Other.Table`2[[System.String, x],[System.Boolean, x]]"})");
    EXPECT_TRUE((BaseProfile::GetValue<OrderedMap<std::string, bool>>("Done").at("a")));
    EXPECT_THROW((BaseProfile::GetValue<OrderedMap<int, int>>("Done")), BaseProfile::NullValueStoredExeption);
}

TEST_F(ProfileTest, ArraysAreReadThroughTheirCount) {
    using enum SuicideAchievment::DethType;
    BaseProfile::StoreArray(std::vector{Falling, Drowing, Explosion}, "Deaths");
    // The shorter array replaces the longer one, and the elements beyond its count must not come
    // back.
    BaseProfile::StoreArray(std::vector{Shooting}, "Deaths");
    // Appends one element and raises the count from 1 to 2.
    BaseProfile::StoreLastElementOfArray(CarAccident, "Deaths");
    Restart();
    EXPECT_THAT(BaseProfile::ResolveArray<SuicideAchievment::DethType>("Deaths"), ElementsAre(Shooting, CarAccident));

    // Only the element's own key is cleared. The count is still 2, so the gap reads as None and
    // the next element keeps its place.
    BaseProfile::ClearValue("Deaths0");
    EXPECT_THAT(BaseProfile::ResolveArray<SuicideAchievment::DethType>("Deaths"), ElementsAre(None, CarAccident));
    BaseProfile::ClearArray("Deaths");
    EXPECT_FALSE(BaseProfile::HasKey("Deaths1"));
    // Clearing an array removes its elements but keeps a stored count of zero.
    EXPECT_EQ(BaseProfile::GetValue<int>("DeathsLength"), 0);

    // A huge count with no elements behind it must give an empty array, not two billion defaults.
    BaseProfile::StoreValue(2'000'000'000, "DeathsLength");
    EXPECT_THAT(BaseProfile::ResolveArray<int>("Deaths"), IsEmpty());
}

TEST_F(ProfileTest, ANewGameForgetsProgressAndKeepsSettings) {
    const auto forgotten = {"Health", "BodyArmorPickupChance", "Minigun", "QwestStatus", "SkipTraining", "Loadout"};
    const auto kept = {"SoundVolume", "QualityLevel", "PPConfirmed", "BonusIndex"};
    const auto emptied = {"CompletedTrainingsArray", "BoughtItemsKeys", "GemsBoughtItemsKeys", "PlayerRelationsValues"};
    for (const auto& keys : {forgotten, kept}) {
        for (const char* key : keys) BaseProfile::StoreValue(1, key);
    }
    for (const char* key : emptied) BaseProfile::StoreArray(std::vector{1}, key);
    // These keys are written straight to the settings, without the profile's prefix, so clearing
    // has to handle them by their plain names.
    for (const char* key : {"ChipsWave", "ChipsCheetSurvival", "ArenaTutorial", "WaveKey"}) Settings::SetInt(key, 1);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();

    for (const char* key : forgotten) EXPECT_FALSE(BaseProfile::HasKey(key)) << key;
    for (const char* key : kept) EXPECT_TRUE(BaseProfile::HasKey(key)) << key;
    for (const char* key : emptied) EXPECT_THAT(BaseProfile::ResolveArray<int>(key), IsEmpty()) << key;
    for (const char* key : {"ChipsWave", "ChipsCheetSurvival", "ArenaTutorial"})
        EXPECT_FALSE(Settings::Has(key)) << key;
    // WaveKey is stored in the same way as the three keys above but outlives a new game.
    EXPECT_TRUE(Settings::Has("WaveKey"));
}

TEST_F(ProfileTest, AnOldProfileIsConvertedOnce) {
    BaseProfile::StoreValue(true, "Axe");
    BaseProfile::StoreValue(true, "Minigun");
    // No money was stored, only two owned items, so the 6000 comes from them. The rate of 0.1
    // turns it into 600.
    EXPECT_EQ(Migrate(), "old money 6000, new money 600 \n old exp 0, new exp 0");
    // The first run left its version behind, so the second changes nothing and the money stays at
    // 600.
    EXPECT_EQ(Migrate(), "User already have version actual key");
    EXPECT_EQ(PlayerInfoManager::Money(), 600);
}

TEST_F(ProfileTest, AFreshProfileIsNeverMistakenForAnOldOne) {
    // Even with nothing to convert, this run marks the profile as current. Without the mark, the
    // second run would take the 500 added next for old money and turn it into 50.
    Migrate();
    PlayerInfoManager::AddMoney(500);
    Migrate();
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
}

}
}
