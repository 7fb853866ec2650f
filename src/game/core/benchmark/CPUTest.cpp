/*
 * Scores the processor by how long a fixed batch of regex work takes in a physics step. Init arms
 * the test, OnPhysicsStep times one batch a step until DetectingTime is used up, and EndTesting
 * turns the mean into a score and reports it through the base class's event.
 */
#include <numeric>
#include <regex>

#include "engine/platform/WallClock.h"
#include "engine/platform/Workers.h"
#include "game/core/benchmark/PerformanceTests.h"

namespace Game {

namespace {

constexpr float PointsPerMillisecond = 2;

namespace Variants {

std::vector<std::string> variantsCopy() {
    return {"agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
            "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
            "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"};
}

}

void Substitute(std::string text) {
    static const std::pair<std::regex, const char*> Replacements[] = {
        {std::regex("tHa[Nt]"), "<4>"}, {std::regex("aND|caN|Ha[DS]|WaS"), "<3>"}, {std::regex("a[NSt]|BY"), "<2>"},
        {std::regex("<[^>]*>"), "|"},   {std::regex(R"(\|[^|][^|]*\|)"), "-"},
    };
    for (const auto& [pattern, replacement] : Replacements) text = std::regex_replace(text, pattern, replacement);
}

/// The text is empty: what is timed is the overhead of matching, handing work over and allocating.
void DoRoundOfWork() {
    // Built in the first round, so the first sample also contains the compiling of this pattern.
    static const std::regex HeadingsAndLineFeeds(">.*\n|\n");
    Workers::Run([text = std::regex_replace(std::string(), HeadingsAndLineFeeds, "")] { Substitute(text); });
    Variants::variantsCopy();
}

}

void CPUTest::Init() {
    timer = DetectingTime;
    results.clear();
    isInit = true;
}

void CPUTest::OnPhysicsStep() {
    if (!isInit || IsEnd) return;
    const WallClock::Stopwatch stopwatch;
    // A count of 100 makes 27 rounds a step.
    for (int round = 0; round < ToInt(count * point); ++round) DoRoundOfWork();
    results.push_back(stopwatch.Seconds() * 1000);

    // Counts steps and not real time, so a slow device takes as many samples as a fast one.
    timer -= Time::Step;
    if (timer > 0) return;
    isInit = false;
    EndTesting();
}

void CPUTest::EndTesting() {
    // Coming from OnPhysicsStep there is at least one sample, because a step adds its own before
    // it looks at the timer.
    const double absLeadTime = std::reduce(results.begin(), results.end()) / static_cast<double>(results.size());
    // A mean of 10 ms scores 80; above 50 ms the score is negative.
    Result = 100 - PointsPerMillisecond * static_cast<float>(absLeadTime);
    Log::Info("{} {}", Object().Name, Result);
    CallEndTestingEvent(Result, *this);
}

}
