/*
 * The JSON codec is tested in both directions: the exact text written for a value, and the value
 * or failure that comes from a text. Most tests go through two short helpers, while those with
 * linked objects pass an object graph to the codec as well. Two small task types, one derived from
 * the other, show how a type tag picks the object to build. The last tests feed in broken or
 * unfitting text and separate a syntax error, which throws, from a value that can't be built,
 * which gives an empty optional.
 */
#include "game/core/codec/OrvanSerializier.h"
#include "game/missions/achievements/SuicideAchievment.h"
#include "game/progression/equipment/Loadout.h"
#include "support/StoredChain.h"

#include <gtest/gtest.h>
#include <limits>

namespace Game {
namespace {

using Engine::OrderedMap;
using Testing::ChainPoint;

template <class T>
std::string Write(const T& value) {
    return OrvanSerializier::JSONSerialize(value);
}

// An empty optional means that the text didn't yield a T.
template <class T>
std::optional<T> Read(std::string_view text) {
    return OrvanSerializier::JSONDeserialize<T>(text);
}

// Builds the envelope expected around a value that has no members of its own. The content goes in
// as it stands, so a string must bring its own quotes and escapes: 5 becomes
// {"$content":5,"$type":"System.Int32"}.
std::string Wrapped(const std::string& content, const std::string& type) {
    return R"({"$content":)" + content + R"(,"$type":")" + type + R"("})";
}

struct Task : StoredObject {
    static constexpr std::string_view StoredType = "Task";
    // A link to its own kind lets a task hold a derived one, which is where the tag is needed.
    Task* Next = nullptr;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override { archive.Member("Next", Next); }
};

struct CountingTask : Task {
    static constexpr std::string_view StoredType = "CountingTask";
    // The default shows in the output when the text read doesn't mention Count.
    int Count = 7;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override {
        // Members are written in the order described, so Count comes before the inherited Next.
        archive.Member("Count", Count);
        Task::Describe(archive);
    }
};

TEST(Codec, WritesEachKindInItsStoredForm) {
    constexpr float Largest = std::numeric_limits<float>::max();
    // Numbers depend on their type: 0.7f is written as 0.7, but widened to double it shows
    // 0.699999988079071. Exponents appear below 0.0001 and from 1E+15 on. The string with a zero
    // inside is given its length of 12 bytes, as the literal would otherwise end at the zero.
    const std::pair<std::string, std::string> cases[] = {
        {Write(5), Wrapped("5", "System.Int32")},
        {Write(std::int64_t{-134'000'000'000'000'001}), Wrapped("-134000000000000001", "System.Int64")},
        {Write(true), Wrapped("true", "System.Boolean")},
        {Write(1.0f), Wrapped("1.0", "System.Single")},
        {Write(0.7f), Wrapped("0.7", "System.Single")},
        {Write(Largest), Wrapped("3.40282346638529E+38", "System.Single")},
        {Write(double{0.7f}), Wrapped("0.699999988079071", "System.Double")},
        {Write(0.0001), Wrapped("0.0001", "System.Double")},
        {Write(0.00001), Wrapped("1E-05", "System.Double")},
        {Write(1e14), Wrapped("100000000000000.0", "System.Double")},
        {Write(1e15), Wrapped("1E+15", "System.Double")},
        {Write(-std::numeric_limits<double>::infinity()), Wrapped("-Infinity", "System.Double")},
        {Write(std::string("\"\\\a\t\0/é😀", 12)), Wrapped(R"("\"\\\a\t\0/\u00e9\ud83d\ude00")", "System.String")},
        // A broken byte is replaced, but a character written in too many bytes keeps its value.
        {Write(std::string("a\xC0\xAF\xFFz")), Wrapped(R"("a/\ufffdz")", "System.String")},
        {Write(SuicideAchievment::DethType::Falling), Wrapped(R"("Falling")", "SuicideAchievment+DethType")},
        {Write(std::vector{1, 2, 3}), Wrapped("[1,2,3]", "System.Int32[]")},
        {Write<Task*>(nullptr), "null"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

    // The text holds 15 digits of the largest float, and reading must round them back to that same
    // float without overflowing.
    EXPECT_EQ(Read<float>(Write(Largest)), Largest);
    // The 19 bytes are nine single characters up to the zero, a space, then characters of two,
    // three and four bytes.
    const std::string text("\"\\\a\b\f\n\r\t\0 é€😀", 19);
    EXPECT_EQ(Read<std::string>(Write(text)), text);
}

TEST(Codec, MapsKeepOrderAndAwkwardKeysButNotReservedOnes) {
    OrderedMap<int, int> sales;
    // The larger key goes in first, so sorted output would fail the test. Keys that aren't strings
    // are written as Key and Value pairs.
    sales[9] = 20;
    sales[3] = 10;
    EXPECT_TRUE(Write(sales).starts_with(R"({"$content":[{"Key":9,"Value":20},{"Key":3,"Value":10}],"$type":)"));
    EXPECT_EQ(Write(*Read<decltype(sales)>(Write(sales))), Write(sales));

    OrderedMap<std::string, bool> quests;
    quests[R"(say "hi" \o/)"] = true;
    const std::string withoutReserved = Write(quests);
    // A key that looks like one of the format's own members doesn't survive the round trip, while
    // the quest beside it does.
    quests["$version"] = true;
    EXPECT_EQ(Write(*Read<decltype(quests)>(Write(quests))), withoutReserved);
}

TEST(Codec, LoadoutRoundTrips) {
    Loadout loadout;
    loadout.Weapons["WeaponSlot2"] = 108;
    loadout.SkinIn(SkinSlot::Face) = 4;
    // Only the last of the five entries is set; the expected text shows zeros for the ones before
    // it.
    loadout.PasiveSuperpowers[4] = 6;
    const std::string text = Write(loadout);

    EXPECT_TRUE(text.starts_with(R"({"Weapons":{"WeaponSlot2":108},"Skin":{"HeadID":0,"FaceID":4,)"));
    EXPECT_TRUE(text.ends_with(R"([0,0,0],"PasiveSuperpowers":[0,0,0,0,6],"$type":"Game.Shop.Loadout"})"));
    // Comparing the two texts covers each member that is written, without needing to compare
    // loadouts.
    EXPECT_EQ(Write(*Read<Loadout>(text)), text);
}

TEST(Codec, SharedObjectsGetIdsInTheOrderMet) {
    ObjectGraph graph;
    // The second point is first met inside the first one's link, so it is written out there and
    // the list only refers to it. An id is fixed before the object's contents are written, which
    // is why the inner link can refer to 0 although that id stands at the end of its object.
    EXPECT_EQ(Write(Testing::MakeChain(graph, 2)),
              R"({"$content":[{"Point":{"x":0.0,"y":0.0,"z":0.0},"Links":[{"Link":)"
              R"({"Point":{"x":1.0,"y":0.0,"z":0.0},"Links":[{"Link":{"$ref":"0"},"Width":1.5}],"$id":"2"},)"
              R"("Width":1.5}],"$id":"0"},{"$ref":"2"}],"$type":"ChainPoint[]"})");
}

TEST(Codec, ACycleOverAHundredThousandLevelsDeepRoundTrips) {
    // Each point opens an object, a list of links and a link, so 35,000 points nest about 105,000
    // levels. A codec that called itself once per level could run out of stack.
    constexpr int Count = 35'000;
    ObjectGraph written, read;
    const std::string text = Write(Testing::MakeChain(written, Count));
    const auto points = OrvanSerializier::JSONDeserialize<std::vector<ChainPoint*>>(text, read).value();

    ASSERT_EQ(std::ssize(points), Count);
    EXPECT_EQ(points.back()->Point.x, Count - 1);
    // The first link leads back and, where there is a next point, the second leads forward. Both
    // must reach the very objects in the list, not copies.
    EXPECT_EQ(points.back()->Links[0].Link, points[Count - 2]);
    EXPECT_EQ(points[Count - 2]->Links[1].Link, points.back());
}

TEST(Codec, TheTypeTagChoosesTheKindToBuild) {
    ObjectGraph graph;
    // Registration lets a tag name these types. ChainPoint is included to show that a known type
    // which isn't a Task is not built in a Task's place.
    graph.Register<CountingTask, ChainPoint>();
    const auto tasks = OrvanSerializier::JSONDeserialize<std::vector<Task*>>(
                           R"([{"Next":{"$type":"CountingTask","$id":"5"}}, {"$ref":"5"},
                               {"$type":"Nonsense"}, {"$type":"ChainPoint"}])",
                           graph)
                           .value();

    ASSERT_EQ(tasks.size(), 4u);
    EXPECT_EQ(tasks[0]->Next, tasks[1]);
    // The nested task carries a tag because its kind differs from the declared Task.
    EXPECT_EQ(Write(tasks[0]), R"({"Next":{"Count":7,"Next":null,"$type":"CountingTask"},"$type":"Task"})");
    // An unknown tag leaves a null entry, while a known but unrelated one falls back to the
    // declared kind.
    EXPECT_EQ(tasks[2], nullptr);
    EXPECT_EQ(tasks[3]->RuntimeType(), "Task");
}

TEST(Codec, MalformedTextRaises) {
    const std::string whole = R"({"a":[1,-2.5e3,"x\u00e9\n",true,null],"b":{}})";
    EXPECT_NO_THROW(JsonDocument{whole});
    // The outer brace closes only at the last character, so each shorter piece, the empty one
    // included, is incomplete.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(JsonDocument{whole.substr(0, length)}, JsonError) << length;
    }
    for (const char* text : {"[1,]", "[1}", "{1:2}", "1 2", R"("\q")", "99999999999999999999", "nan"}) {
        EXPECT_THROW(JsonDocument{text}, JsonError) << text;
    }
    // Extreme nesting must end in an ordinary error that can be caught.
    EXPECT_THROW(JsonDocument{std::string(100'000, '[')}, JsonError);
}

TEST(Codec, WhatCannotBeBuiltIsNone) {
    for (const char* text : {"null", "7", "[7]", R"([{"$ref":"1"}])", R"([{"$ref":"1","$id":"1"}])",
                             R"([{"Point":{"x":"left"}}])", R"([{"Links":{}}])"}) {
        // A fresh graph for each text keeps ids from one case out of the next.
        ObjectGraph graph;
        EXPECT_FALSE(OrvanSerializier::JSONDeserialize<std::vector<ChainPoint*>>(text, graph)) << text;
    }
    // The number is valid JSON but larger than the 2147483647 an int can hold.
    EXPECT_FALSE(Read<int>("3000000000"));
    EXPECT_FALSE(Read<SuicideAchievment::DethType>(R"("Boredom")"));
    EXPECT_FALSE(Read<Loadout>(R"({"$type":"Nonsense"})"));
}

}
}
