/*
 * Plays the game frame by frame, samples the time of simulation, physics and some drawings, and
 * tracks the heaviest geometry on High and Low. Low is counted last, so the timed drawings run on
 * Low, and so does the simulation of the next frame.
 */
#include "Meter.h"

#include "CallList.h"

#include "engine/physics/Cost.h"
#include "engine/render/RenderScene.h"
#include "game/core/quality/QualityManager.h"
#include "support/Screenshot.h"

using namespace Game;

namespace {

constexpr int FramesPerDrawing = 4;

/// A frame that sets a new worst in calls (or, on Low, in triangles) replaces the listing.
void CountAt(QualityLvls preset, FrameStats& worst, std::string* listing) {
    QualityManager::ChangeQuality(preset, true);
    const RenderScene& scene = RenderScene::Current();
    const FrameStats stats = scene.Measure();
    const bool isWorst =
        preset == QualityLvls::Low ? stats.Triangles > worst.Triangles : stats.DrawCalls > worst.DrawCalls;
    if (listing && isWorst)
        *listing = fmt::format("{} calls, {} triangles\n{}", stats.DrawCalls, stats.Triangles, ListDrawCalls(scene));
    // Raised only after the comparison above, which needs the old values. The two maxima are kept
    // apart and may come from different frames.
    worst.DrawCalls = std::max(worst.DrawCalls, stats.DrawCalls);
    worst.Triangles = std::max(worst.Triangles, stats.Triangles);
}

}

double Meter::Samples::Percentile(double share) const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    // Picks one sample and never averages: of 101 samples, a share of 0.5 reads index 50, the
    // middle one.
    return sorted.at(ToInt(share * static_cast<double>(sorted.size() - 1)));
}

void Meter::Play(GameDriver::Duration duration) {
    for (int frame = 0; frame < duration.count() * game.FramesPerSecond; ++frame) {
        const double physicsBefore = Engine::Physics::SecondsSpent();
        const double simulation = TimeFrame();
        Simulation.Add(simulation);
        // SecondsSpent is a running total, so the frame's part is the difference. The same time is
        // also inside the simulation sample.
        Physics.Add(Engine::Physics::SecondsSpent() - physicsBefore);

        CountAt(QualityLvls::High, WorstHigh, ListCalls ? &WorstHighCalls : nullptr);
        CountAt(QualityLvls::Low, WorstLow, ListCalls ? &WorstLowCalls : nullptr);
        // Frames 0, 4, 8 and so on are drawn, each drawing added to the simulation time of its own
        // frame.
        if (frame % FramesPerDrawing == 0) WholeFrameLow.Add(simulation + TimeDrawing());
        // Low would otherwise thin out the streets.
        QualityManager::SetCountVehicles(QualityManager::MaxCountVehicles);
        QualityManager::SetCountPedestrians(QualityManager::MaxCountPedestrians);
    }
}

double Meter::TimeFrame() {
    const WallClock::Stopwatch watch;
    game.RunFrames();
    return watch.Seconds();
}

double Meter::TimeDrawing() {
    const WallClock::Stopwatch watch;
    OffscreenGraphics().Draw();
    OffscreenGraphics().Finish();
    return watch.Seconds();
}
