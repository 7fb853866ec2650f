/*
 * Breaks the saved game's store in various ways (damaged, miscounted, full, too deep, not
 * openable) and checks that play goes on or stops with a clear reason. The profile tests write bad
 * text straight through Settings and read it back through BaseProfile, so one value is met at two
 * levels. Warnings are counted from a mark that the fixture keeps, so the order of the counts
 * matters. Restarts in mid-test show what truly reached the store, as opposed to memory. The last
 * tests turn to an ordered map, the navigation cache and the codec fuzzer.
 */
#include "Program.h"
#include "ShopPlay.h"
#include "content/scenes/GameScenes.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "game/core/profile/BaseProfile.h"

using namespace Game;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr int Sidearm = Content::ItemId::Of(WeaponNameList::Glock);
constexpr std::string_view DiskFull = "Progress cannot be saved: the disk is full";

// Settings takes the full key while BaseProfile is given the bare one, so a test that goes round
// the profile must add the prefix itself.
std::string Entry(std::string_view key) {
    return std::string(BaseProfile::SerializationPrefix).append(key);
}

class StoreFaultPlay : public ShopPlay {
protected:
    /// How many warnings name the text, since the last call.
    int NewWarningsAbout(std::string_view text) {
        const auto& warnings = game.Warnings();
        const int count =
            static_cast<int>(std::count_if(warnings.begin() + std::ptrdiff_t(warningsSeen), warnings.end(),
                                           [&](const std::string& line) { return line.find(text) != line.npos; }));
        // The mark moves past all warnings, also those that do not name the text. A second count
        // about another text therefore cannot find warnings that came before this one.
        warningsSeen = warnings.size();
        return count;
    }

    /// And puts it in its slot, and leaves the shop.
    void BuySidearm() {
        Counters::AddMoney(5000);
        Buy(Sidearm);
        game.Tap("WeaponSlots/Slot2");
        LeaveShop();
    }

    std::size_t warningsSeen = 0;
};

/// Counts how often it is compared, to show how a map looks keys up.
struct CountedKey {
    int Number;
    // One count for all keys, since the map compares keys of its own as well as the caller's.
    static inline int Comparisons = 0;

    bool operator==(const CountedKey& other) const {
        ++Comparisons;
        return Number == other.Number;
    }
};

}

// A specialisation of std::hash cannot be declared inside the unnamed namespace, which is
// therefore closed here and opened again below. It must also stand before the first map with this
// key.
template <>
struct std::hash<CountedKey> {
    std::size_t operator()(const CountedKey& key) const noexcept { return std::hash<int>{}(key.Number); }
};

namespace {

/// Every file below the folder, with its size and time, so that any change shows.
std::vector<std::tuple<std::string, std::uintmax_t, fs::file_time_type>> Listing(const fs::path& folder) {
    std::vector<std::tuple<std::string, std::uintmax_t, fs::file_time_type>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // A folder has no portable file size, so it is listed with 0; its time still tells of
        // entries added or removed.
        files.emplace_back(entry.path(), entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time());
    }
    // The iterator gives entries in no set order, and two listings are compared element by
    // element.
    std::ranges::sort(files);
    return files;
}

TEST_F(StoreFaultPlay, ADamagedValueGivesTheDefaultButIsKeptAndToldOfOnce) {
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"garbage", [](const std::string& entry) { Settings::SetString(entry, R"({"$content":5,"$ty)"); }},
        {"wrong kind", [](const std::string& entry) { Settings::SetString(entry, R"({"$content":"five"})"); }},
        {"out of range",
         [](const std::string& entry) {
             // Five thousand million is a sound 64-bit number but lies above 2,147,483,647, the
             // most an int holds.
             Settings::SetString(entry, R"({"$content":5000000000,"$type":"System.Int64"})");
         }},
        {"plain number", [](const std::string& entry) { Settings::SetInt(entry, 5); }},
    };
    // Moves the mark past the warnings of the start, so that the loop counts only its own.
    NewWarningsAbout("");
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        apply(Entry("Stars"));
        // Taken before the first read, which puts the default in the entry's place. The damaged
        // text must then turn up unchanged under the unreadable key.
        const std::string text = Settings::GetAsText(Entry("Stars"));

        EXPECT_EQ(BaseProfile::ResolveValue("Stars", 3), 3);
        EXPECT_EQ(BaseProfile::GetValue<int>("Stars"), 3);
        EXPECT_EQ(Settings::GetString(BaseProfile::UnreadableKey("Stars")), text);
        EXPECT_EQ(NewWarningsAbout(Entry("Stars")), 1);

        // A read that stores nothing meets the same damage each time.
        apply(Entry("Stars"));
        EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int>("Stars"), std::nullopt);
        EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int>("Stars"), std::nullopt);
        // This very text was told of in the first half of the round, so meeting it twice more adds
        // nothing. The next damage is a different text and warns anew.
        EXPECT_EQ(NewWarningsAbout(Entry("Stars")), 0);
    }
    // A missing value is no damage.
    EXPECT_EQ(BaseProfile::ResolveValue("Moons", 2), 2);
    EXPECT_EQ(NewWarningsAbout(""), 0);
}

TEST_F(StoreFaultPlay, ABadCountKeepsTheBoughtItemsAndAnEmptyArrayStaysSmall) {
    BuySidearm();
    const int bought = BaseProfile::GetValue<int>("BoughtItemsKeysLength");
    ASSERT_GT(bought, 1);
    Settings::SetString(Entry("BoughtItemsKeysLength"), OrvanSerializier::JSONSerialize(2'147'483'647));
    Settings::SetString(Entry("GemsBoughtItemsKeysLength"), OrvanSerializier::JSONSerialize(100'000));
    // Removes the items from 0 up to the first gap, so the count of 100,000 stands over an array
    // with nothing in it.
    for (int i = 0; BaseProfile::HasKey("GemsBoughtItemsKeys" + std::to_string(i)); ++i) {
        BaseProfile::ClearValue("GemsBoughtItemsKeys" + std::to_string(i));
    }
    NewWarningsAbout("");

    game.RestartInWorld();
    EXPECT_TRUE(Shop().BoughtAlredy(Sidearm));
    EXPECT_EQ(BaseProfile::GetValue<int>("BoughtItemsKeysLength"), bought);
    EXPECT_EQ(BaseProfile::GetValue<int>("GemsBoughtItemsKeysLength"), 0);
    // The last key that a count of 100,000 would reach; had loading filled the array up with
    // defaults, it would exist.
    EXPECT_FALSE(BaseProfile::HasKey("GemsBoughtItemsKeys99999"));
    // The shorter name is also the tail of GemsBoughtItemsKeysLength, so one search finds the
    // warning of each array.
    EXPECT_EQ(NewWarningsAbout("BoughtItemsKeysLength"), 2);

    // The first restart stored the mended counts, so the second has nothing to warn of.
    game.RestartInWorld();
    EXPECT_TRUE(Shop().BoughtAlredy(Sidearm));
    EXPECT_EQ(NewWarningsAbout(""), 0);
}

TEST_F(StoreFaultPlay, AFullDiskIsShownAndWhatIsPendingIsSavedOnceThereIsRoom) {
    Settings::LimitFileSize(1);
    // Enough to need pages that the file does not have.
    Settings::SetString("Ballast", std::string(256 * 1024, 'x'));
    BuySidearm();
    game.Wait(1s);
    EXPECT_TRUE(game.Shows(DiskFull));
    EXPECT_EQ(NewWarningsAbout("the disk is full"), 1);
    game.HoldStick("Move", {0, 1}, 1s);
    game.Wait(3s);
    EXPECT_TRUE(game.Shows(DiskFull));
    // Four more seconds without room bring no second warning, though the notice stays on the
    // screen.
    EXPECT_EQ(NewWarningsAbout("the disk is full"), 0);

    Settings::LimitFileSize(0);
    // Nothing is bought or stored by the test in between: the purchase must be saved from what was
    // still pending.
    game.Wait(3s);
    EXPECT_FALSE(game.Shows(DiskFull));
    game.RestartInWorld();
    EXPECT_TRUE(Shop().BoughtAlredy(Sidearm));
}

TEST_F(StoreFaultPlay, TheWriteAheadLogIsFoldedInAtASceneChangeAndAtTheEnd) {
    const fs::path log = game.DataFolder() / "settings.db-wal";
    for (int i = 0; i < 200; ++i) BaseProfile::StoreValue(std::string(1000, 'a' + i % 26), "Note" + std::to_string(i));
    // 200 notes of 1,000 characters make some 200,000 bytes. The check proves that they still lie
    // in the log, without which the small size after the scene change would mean nothing.
    ASSERT_GT(fs::file_size(log), 100'000u);

    Scenes::Load("Menu");
    ASSERT_TRUE(game.WaitForScene("Menu"));
    EXPECT_LT(fs::file_size(log), 10'000u);

    for (int i = 0; i < 200; ++i) BaseProfile::StoreValue(i, "Note" + std::to_string(i));
    game.Restart();
    // SQLite removes the log when its last connection closes cleanly, so a missing file is as good
    // as a short one.
    EXPECT_TRUE(!fs::exists(log) || fs::file_size(log) < 10'000);
    EXPECT_EQ(BaseProfile::GetValue<int>("Note199"), 199);
}

TEST_F(StoreFaultPlay, AStoreThatCannotBeOpenedIsExplainedInTheWindowWithoutATouchOfTheFiles) {
    const fs::path folder = game.DataFolder() / "player";
    // A folder with the database's own name makes opening it fail.
    fs::create_directories(folder / "settings.db");
    Files::Write(folder / "notes.txt", "mine");
    const std::string reason = fmt::format("Cannot keep the saved game in {}: a folder stands where the file should be",
                                           (folder / "settings.db").string());

    // The same size as the window of the program started below, so the place of the Quit button
    // found in this scene holds for a click there.
    game.Resize(640, 360);
    Scenes::Define("StoreProblem", [&](Scene& scene) { Content::BuildStoreProblemScene(scene, reason); });
    Scenes::Load("StoreProblem");
    ASSERT_TRUE(game.WaitForScene("StoreProblem"));
    EXPECT_TRUE(game.Shows(reason));
    const Vec2 quit = game.Find("Quit")->ScreenRect().Center();
    const auto before = Listing(folder);

    const Display display(640, 360);
    ASSERT_FALSE(display.Name().empty());
    Process program = StartGame(display.Name(), {"--data-dir", folder, "--size", "640x360"});
    ASSERT_TRUE(program.WaitForText("First frame shown", Patience)) << program.Output();
    EXPECT_THAT(program.Output(), HasSubstr(reason));
    // A single click might come before the window heeds it, so it is repeated until the program
    // ends or patience runs out.
    for (auto waited = 0s; waited < Patience && !program.Ended(); ++waited) {
        display.Click(quit);
        program.WaitForText("\n\n", 1s);
    }
    EXPECT_EQ(program.WaitForExit(), EXIT_FAILURE);
    EXPECT_EQ(Listing(folder), before);
}

TEST_F(StoreFaultPlay, AnEmptyDataFolderIsRefused) {
    Process program = StartGame("", {"--data-dir", ""});
    EXPECT_GT(program.WaitForExit(), 0);
    EXPECT_THAT(program.Output(), HasSubstr("--data-dir: the folder's name is empty"));
}

TEST_F(StoreFaultPlay, AnOversizedOrOverDeepDocumentIsRefusedWithAClearError) {
    const fs::path cameraDocument = game.DataFolder() / "Prefabs/Managers/GameCamera/Resources/Config/FlyConfig.json";
    const auto fly = [&](const std::string& document) {
        Files::Write(cameraDocument, document);
        View().SetMode(Modes::Type::Fly, false);
        game.Wait(0.1s);
        // Leaves the fly mode, so that the next call enters it afresh and meets the new document.
        View().ResetCameraMode();
    };
    std::string huge = R"({"Default":{})";
    // Well-formed JSON, so only its length can be refused. The last set, 15 bytes long, takes it
    // to 3,000,008, and the closing brace makes the 3,000,009 that the error names.
    for (int set = 0; huge.size() < 3'000'000; ++set) huge += fmt::format(R"(,"Set{}":{{}})", set);
    fly(huge + "}");
    EXPECT_GT(game.TakeErrors("FlyConfig.json is 3000009 bytes long, more than the 1048576"), 0);
    // Of the 40 brackets the seventeenth is the first beyond 16 levels, hence the position in the
    // message.
    fly(std::string(40, '[') + std::string(40, ']'));
    EXPECT_GT(game.TakeErrors("FlyConfig.json is malformed: Malformed JSON at 17: nested more than 16 levels"), 0);

    Settings::SetString(Entry("Deep"), std::string(300'000, '[') + std::string(300'000, ']'));
    EXPECT_EQ(BaseProfile::ResolveValue("Deep", 1), 1);
    EXPECT_EQ(NewWarningsAbout(Entry("Deep")), 1);
}

TEST_F(StoreFaultPlay, ABigMapFillsInLinearTime) {
    constexpr int Count = 20'000;
    OrderedMap<CountedKey, int> map;
    // Filled from the highest key down, so that the order of insertion differs from the order of
    // the numbers.
    for (int i = Count; i > 0; --i) map[{i}] = i;
    // Key 0 is new here: it goes to the end and becomes 1, while key 7 goes from 7 to 8.
    for (int i = 0; i <= Count; ++i) map[{i}] += 1;
    // The two loops make 40,001 lookups, which leaves about five comparisons for each. A scan of
    // the entries would take some 200 million for the first loop alone.
    EXPECT_LT(CountedKey::Comparisons, 10 * Count);
    ASSERT_EQ(map.size(), std::size_t{Count + 1});
    EXPECT_EQ(map.begin()->first.Number, Count);
    EXPECT_EQ(std::prev(map.end())->first.Number, 0);
    EXPECT_EQ(map.at({0}), 1);
    EXPECT_EQ(map.at({7}), 8);
    // An erasure, linear as ever, leaves the order and the index sound.
    map.erase({7});
    map[{7}] = 70;
    EXPECT_EQ(std::prev(map.end())->second, 70);
    EXPECT_EQ(map.at({8}), 9);
    // Key 7 stood at position Count - 7. Its erasure moved key 6 up into that place, and its
    // return put it at the end.
    EXPECT_EQ(std::next(map.begin(), Count - 7)->first.Number, 6);
}

TEST_F(StoreFaultPlay, ABakeThatNoLongerFitsIsRedoneInTheCacheFolderNotBesideTheProgram) {
    const fs::path program = game.DataFolder() / "program" / "yard.nav";
    Files::Write(program, "an old bake");
    const auto shipped = Listing(program.parent_path());

    SceneObject& yard = SceneObject::Create("Yard");
    // The box is 1 m thick with its centre at -0.5, so its top lies at height 0.
    yard.AddChild("Ground", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{40, 1, 40});
    const auto bake = [&] {
        NavMeshSurface& surface = yard.Add<NavMeshSurface>();
        surface.BakedFile = program;
        surface.CacheFile = Device::Current().CacheFolder / "navigation" / "yard.nav";
        surface.Mesh();
        return surface.CacheFile;
    };
    const fs::path cache = bake();
    ASSERT_TRUE(fs::exists(cache));
    const auto made = fs::last_write_time(cache);
    // A second surface with the same ground and files must take up the cache; an unchanged time
    // shows that it was not written again.
    bake();
    EXPECT_EQ(fs::last_write_time(cache), made);
    EXPECT_EQ(Listing(program.parent_path()), shipped);

    for (const Ref<NavMeshSurface>& surface : Scenes::FindAll<NavMeshSurface>()) {
        EXPECT_FALSE(surface->CacheFile.string().starts_with(Files::AssetFolder().string()));
    }
}

TEST_F(StoreFaultPlay, TheCodecFuzzerBuildsAndRunsForAMinute) {
    const fs::path script = fs::path(VARNOK_SOURCE_DIR) / "tools" / "codec_fuzzer" / "run";
    Process fuzzer({"sh", script, "60"});
    const int exit = fuzzer.WaitForExit();
    // The script's exit code 77 stands for a missing clang, which skips the test instead of
    // failing it.
    if (exit == 77) GTEST_SKIP() << "clang is not installed";
    EXPECT_EQ(exit, 0) << fuzzer.Output();
}

}
