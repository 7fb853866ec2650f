/*
 * Checks which data the generator picks for a given number when several sequences, with a cycle
 * count apiece, follow one another. Walk asks Select for a range of numbers and writes the answers
 * as letters, so that a whole run can be compared at once.
 */
#include "game/modes/rules/NPCGeneratorInterpreter.h"

#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

/// Opens up the choice of sequence.
struct Selector : NPCGeneratorInterpreter {
    using NPCGeneratorInterpreter::Select;

protected:
    // Select is called without an instance, so nothing here reaches this override.
    Generator& CurrentGenerator() override { return emptyGenerator; }
};

struct NPCGeneratorTest : WorldTest {
    GenerableDataPtr a = std::make_shared<GenerableData>(), b = std::make_shared<GenerableData>(),
                     c = std::make_shared<GenerableData>();

    // Compares by pointer, and a null result reads "none".
    std::string Name(const GenerableDataPtr& data) const {
        return data == a ? "A" : data == b ? "B" : data == c ? "C" : "none";
    }
    // Both ends of the range are included.
    std::vector<std::string> Walk(const std::vector<CycleGenerableDataArray>& arrays, int from, int to) const {
        std::vector<std::string> names;
        for (int n = from; n <= to; ++n) names.push_back(Name(Selector::Select(arrays, n)));
        return names;
    }
};

TEST_F(NPCGeneratorTest, SequencesFollowOneAnotherByTheirCyclesAndALastRunBelowOneRepeatsForEver) {
    // Two cycles of two entries cover the numbers 0 to 3, and c takes over from 4. The number -1
    // wraps back to the B before the first A.
    EXPECT_THAT(Walk({{2, {a, b}}, {0, {c}}}, -1, 7), ElementsAre("B", "A", "B", "A", "B", "C", "C", "C", "C"));
    // A single cycle of one entry covers just 0, and with no endless run behind it 1 finds
    // nothing.
    EXPECT_THAT(Walk({{1, {a}}}, 0, 1), ElementsAre("A", "none"));
    EXPECT_THAT(Walk({{1, {a}}, {-3, {b, c}}}, 0, 4), ElementsAre("A", "B", "C", "B", "C"));

    // A sequence without entries gives null and logs one error instead of dividing by its length
    // of zero.
    EXPECT_EQ(Selector::Select({{0, {}}}, 0), nullptr);
    EXPECT_EQ(TakeErrors("no sequence"), 1);
}

}
}
