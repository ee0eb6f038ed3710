#include "shell/window_placement.h"

#include "shell/splash_fade.h"

#include <gtest/gtest.h>

#include <vector>

namespace qarn::shell {
namespace {

TEST(WindowPlacement, TopOutsideTheMonitorMovesUpAndMinimizedOpensMaximized)
{
    const QRect monitor(0, 0, 1600, 900);
    struct Case {
        int top;
        int state;
        int expectedTop;
        int expectedState;
    } cases[] = {
        {100, 0, 100, 0}, {-20, 0, 0, 0}, {600, 2, 600, 2}, // exactly bottom − 300 stays
        {601, 0, 0, 0},   {50, 1, 50, 2},
    };
    for (const auto& c : cases) {
        const TWindowPlacement p = PlaceMainWindow({QRect(30, c.top, 800, 600), c.state}, monitor);
        EXPECT_EQ(p.geometry.top(), c.expectedTop) << c.top;
        EXPECT_EQ(p.geometry.left(), 30);
        EXPECT_EQ(p.geometry.size(), QSize(800, 600));
        EXPECT_EQ(p.windowState, c.expectedState) << c.top;
    }
}

// A window saved off the left or right of the screen (a title bar at -1 or past the edge) comes
// back onto it whole; one that is on the screen stays where it was.
TEST(WindowPlacement, ALeftOrRightOffTheMonitorComesBackOntoIt)
{
    const QRect monitor(0, 0, 1600, 900);
    const std::pair<int, int> cases[] = {{30, 30}, {-1, 0}, {-700, 0}, {1500, 800}, {800, 800}, {2000, 800}};
    for (auto [left, expected] : cases)
        EXPECT_EQ(PlaceMainWindow({QRect(left, 100, 800, 600), 0}, monitor).geometry.left(), expected) << left;
    // On a second monitor to the right the rule uses that monitor's edges.
    EXPECT_EQ(PlaceMainWindow({QRect(1500, 100, 800, 600), 0}, QRect(1600, 0, 1600, 900)).geometry.left(), 1600);
}

TEST(WindowPlacement, APlacementLargerThanTheMonitorIsFittedToIt)
{
    const TWindowPlacement p = PlaceMainWindow({QRect(0, 0, 1920, 1080), 0}, QRect(0, 0, 1280, 800));
    EXPECT_EQ(p.geometry.size(), QSize(1280, 800));
}

TEST(SplashFade, StepsDownByFourToZeroInSixtyFourTicks)
{
    std::vector<int> seen;
    for (int a = 255; a > 0; a = NextSplashAlpha(a))
        seen.push_back(a);
    seen.push_back(0);
    EXPECT_EQ(seen.front(), 255);
    EXPECT_EQ(seen[1], 251);
    EXPECT_EQ(seen[seen.size() - 3], 7);
    EXPECT_EQ(seen[seen.size() - 2], 3);
    EXPECT_EQ(seen.size(), 65u); // 64 ticks after the start value
}

} // namespace
} // namespace qarn::shell
