/*
 * Compares painted pixels with results known from geometry or from a second painting. Coverage is
 * judged by summing alpha, threaded painting by repeating the same strokes on one thread, and
 * tiling by reading pixels at the opposite border.
 */
#include "content/modelling/Canvas.h"

#include <gtest/gtest.h>

namespace Content {
namespace {

constexpr int Side = 64;

// A pixel half covered by an edge adds 0.5, so the sum approaches the true area. This holds for
// opaque colours on an empty canvas of Side by Side pixels.
float PaintedArea(const Canvas& canvas) {
    float area = 0;
    for (int i = 0; i < Side * Side; ++i) area += canvas.Pixel(i % Side, i / Side).A;
    return area;
}

TEST(Canvas, CoversTheTrueAreaOfAFigure) {
    const Figure bar = Figures::Box({32, 32}, {40.5f, 10.5f});
    // The five repeated circles lie 20 from the centre and about 23.5 apart, so with radius 6 they
    // do not overlap and their areas add up. The pie is three quarters of a disc, 0.75 * 400 * Pi.
    const std::tuple<const char*, Figure, float> cases[]{
        {"circle", Figures::Circle({30.3f, 31}, 20), Pi * 400},
        {"half off the canvas", Figures::Circle({0, 32}, 20), Pi * 200},
        {"turned", bar.Turned(30, {32, 32}), 40.5f * 10.5f},
        {"cut", bar - Figures::Circle({32, 32}, 4), 40.5f * 10.5f - Pi * 16},
        {"repeated", Figures::Circle({32, 12}, 6).RepeatedAround(5, {32, 32}), 5 * Pi * 36},
        {"concave", Figures::Pie({32, 32}, 20, 0, 270), Pi * 300},
    };
    for (const auto& [name, figure, area] : cases) {
        EXPECT_NEAR(PaintedArea(Canvas(Side, Side).Fill(figure, Colors::Red)), area, area * 0.01f) << name;
    }
}

TEST(Canvas, PaintingOnSeveralThreadsGivesTheSamePixelsAsOnOne) {
    // Large enough for a figure to be shared out among threads, with an odd height so that shares differ in size.
    const glm::ivec2 pixels{400, 397};
    const auto paint = [](Canvas& canvas) {
        canvas.Fill(Ink::Linear({0, 0}, Colors::Blue, {0, 100}, Colors::Green));
        canvas.Fill(Figures::Circle({50, 50}, 45), Colors::Red.WithAlpha(0.5f));
        canvas.Soft(Figures::Box({30, 70}, {40, 9}).Turned(20, {30, 70}), 4, Colors::White);
        canvas.Erase(Figures::Circle({70, 20}, 8), 2);
        canvas.Mottle(12, 0.3f, 5);
    };
    // What was painted before must come through.
    Canvas whole = Canvas(pixels, {100, 100}).Fill(Colors::Black.WithAlpha(0.25f));
    // Copied before the strokes, so that both canvases start from the same backdrop.
    Canvas shared = whole;
    paint(whole);
    shared.SharedOut(paint);

    int differing = 0;
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) differing += shared.Pixel(x, y) != whole.Pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

TEST(Canvas, AnEdgeKeepsItsColourAndTilesAcrossTheBorder) {
    // The part from -2.5 to 0 wraps round to 61.5 to 64. Column 63 is fully covered and column 61
    // half, where alpha falls to 0.5 but the red must stay pure.
    const Canvas canvas = Canvas(Side, Side).Tiling().Fill(Figures::BoxBetween({-2.5f, 10}, {4, 20}), Colors::Red);
    EXPECT_EQ(canvas.Pixel(Side - 1, 15), Colors::Red);
    EXPECT_EQ(canvas.Pixel(Side - 3, 15), Colors::Red.WithAlpha(0.5f));
}

}
}
