// The floors' releases: a move right or down beyond the swipe distance goes
// back a floor, left or up goes on (from floors 1 and 2 once solved), and a
// tap leaves the camera alone except on floor 3, which it centres. Played on
// an odd screen, where half the width and the views' targets have fractions
// that the int fields cut toward zero.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "stairhall/fixture.h"

namespace {

using namespace stairhall;

// 1281 x 593: the swipe distance is ceil(64.05) = 65 pixels and the views'
// targets are stage width / 2 + offset x 593 / 600, cut toward zero (V4's
// -545.5 is -545).
const house::Screen kOdd{1281, 593};
constexpr int kD = 65;
const Target kOddV2{1016, 296}, kOddV3{250, -415}, kOddV4{-545, -1309}, kOddV5{-1341, -1971};

// Where the target stood before the release: on no view.
const Target kElsewhere{7, 9};

TEST(StairReleases, TheOddScreensTargetsAreCutTowardZero) {
    House h(kOdd);
    h.playIn(inStairHall);
    EXPECT_EQ(h.game().swipeafstand, kD);
    EXPECT_EQ(target(h, kV2), kOddV2);
    EXPECT_EQ(target(h, kV3), kOddV3);
    EXPECT_EQ(target(h, kV4), kOddV4);
    EXPECT_EQ(target(h, kV5), kOddV5);
}

TEST(StairReleases, EachFloorsReleaseByItsMoveAndItsSolve) {
    struct Case {
        int floor;
        bool solved;
        int dx, dy;
        std::optional<Target> to;  // none: the target stays
    };
    const Case cases[] = {
        // exactly the swipe distance is a tap, one pixel more a move
        {1, false, kD, 0, std::nullopt},
        {1, false, 0, -kD, std::nullopt},
        {1, false, kD + 1, 0, kOddV2},
        {1, false, 0, kD + 1, kOddV2},
        // onward only once solved
        {1, false, -kD - 1, 0, std::nullopt},
        {1, false, 0, -kD - 1, std::nullopt},
        {1, true, -kD - 1, 0, kOddV4},
        {1, true, 0, -kD - 1, kOddV4},
        {1, true, -kD, kD, std::nullopt},
        // right and up, or left and down, beyond it on both axes: back first
        {1, true, kD + 1, -kD - 1, kOddV2},
        {1, true, -kD - 1, kD + 1, kOddV2},
        {2, false, kD + 1, 0, kOddV3},
        {2, false, 0, -kD - 1, std::nullopt},
        {2, true, 0, -kD - 1, kOddV5},
        {2, true, 0, 0, std::nullopt},
        // floor 3: back, else centred, solved or not
        {3, false, 0, 0, kOddV5},
        {3, false, kD, -kD, kOddV5},
        {3, false, -kD - 1, 0, kOddV5},
        {3, true, 0, -kD - 1, kOddV5},
        {3, false, 0, kD + 1, kOddV4},
        {3, true, kD + 1, -kD - 1, kOddV4},
    };
    for (const Case& c : cases) {
        const Floor& f = kFloors[c.floor - 1];
        const std::string swiper = "button_puzzelswiper" + std::to_string(c.floor);
        for (const std::string& area : {hitOf(f, 6), swiper}) {
            SCOPED_TRACE("floor " + std::to_string(c.floor) + (c.solved ? " solved" : "") + ", " +
                         area + ", move " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
            House h(kOdd);
            h.playIn([&](Main& m) {
                inStairHall(m);
                if (c.solved) solvedBefore(m, c.floor + 1);
            });
            standAt(h, f.view);
            h.game().doelx = kElsewhere.x;
            h.game().doely = kElsewhere.y;
            drag(h, area, c.dx, c.dy);
            EXPECT_EQ(targetNow(h), c.to.value_or(kElsewhere));
            EXPECT_FALSE(h.game().ba1state);
        }
    }
}

TEST(StairReleases, EveryReleaseKeepsThePointerAndOneWithoutAnArmedPressMovesNothing) {
    House h(kOdd);
    h.playIn(inStairHall);
    standAt(h, kV5);
    const plat::Point p = testgame::centre(h.at("bv6"));
    h.rt().pointerDown(p);
    EXPECT_EQ(h.game().muisx1, static_cast<game::Int>(p.x));
    EXPECT_EQ(h.game().muisy1, static_cast<game::Int>(p.y));
    h.game().ba1state = false;  // as a second release handler of the same lift finds it
    h.game().doelx = kElsewhere.x;
    h.rt().pointerUp({p.x + 200, p.y + 100});
    EXPECT_EQ(h.game().doelx, kElsewhere.x);
    EXPECT_EQ(h.game().muisx1, static_cast<game::Int>(p.x + 200));
    EXPECT_EQ(h.game().muisy1, static_cast<game::Int>(p.y + 100));
}

TEST(StairReleases, APressThatLightsATileAndAMoveOnTheSameFingerBothTakeEffect) {
    House h(kOdd);
    h.playIn(inStairHall);
    standAt(h, kV3);
    drag(h, "bt1", kD + 1, 0);
    EXPECT_EQ(h.game().vloer2teller, 1);
    EXPECT_EQ(targetNow(h), kOddV2);
}

}  // namespace
