// The kitchen's picture frame: its entry from the record, the fewest presses
// that solve it, a solve while other tiles still turn, tile 5 left free, the
// back during a turn and its hint. Its erase is the scene contract's
// (tests/scenes).
#include "common/tile_pictures.h"
#include "rooms/stairhall_kitchen/kitchen_frame.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using game::IntArray;
using kitchenviews::Game;
using testgame::oneTurnShort;

const IntArray kLeftStart = {0, 1, 3, 2, 0, 0, 1, 3, 2};
const IntArray kRightStart = {2, 3, 1, 0, 0, 2, 3, 1, 0};
const IntArray kSolved = {0, 0, 1, 3, 0, 1, 3, 2, 2};

std::string left(int n) { return "p" + std::to_string(n); }
std::string right(int n) { return "pp" + std::to_string(n); }


TEST(KitchenFrame, EntryDrawsBothGridsFromTheRecord) {
    Game g;
    g.m->kader1array = {1, 2, 3, 0, 1, 2, 3, 0, 1};
    g.m->kader2array = kSolved;
    g.m->enterScene(501);
    EXPECT_EQ(g.m->kamer, 501);
    EXPECT_FALSE(g.visible("hint1"));
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    EXPECT_TRUE(g.m->fadeisthere);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(g.at(left(n)).rotation(), *game::angleOfCode(g.m->kader1array[n - 1])) << n;
        EXPECT_EQ(g.clip(left(n)).currentFrame(), 1) << n;
        EXPECT_EQ(g.at(left(n) + ".back").alpha(), 0) << n;
        EXPECT_EQ(g.at(right(n)).rotation(), *game::angleOfCode(kSolved[n - 1])) << n;
        EXPECT_EQ(g.clip(right(n)).currentFrame(), 2) << n;
        EXPECT_EQ(g.at(right(n) + ".back").alpha(), 0) << n;
    }
    EXPECT_FALSE(g.stored("kamer"));  // entering saves nothing
}

// From the start, 12 presses on each grid; the view closes at the settle of
// the last one and not before.
TEST(KitchenFrame, TheFewestPressesFromTheStartSolveIt) {
    const int leftPresses[] = {0, 3, 2, 1, 0, 1, 2, 3, 0};
    const int rightPresses[] = {2, 1, 0, 3, 0, 3, 0, 1, 2};
    Game g;
    g.open(501);
    plat::ClipPtr view = g.m->sceneScherm;
    g.clearAudio();
    int presses = 0;
    for (int n = 1; n <= 9; ++n) {
        for (int i = 0; i < leftPresses[n - 1]; ++i, ++presses) g.tap(left(n));
        for (int i = 0; i < rightPresses[n - 1]; ++i, ++presses) g.tap(right(n));
    }
    EXPECT_EQ(presses, 24);
    EXPECT_EQ(g.plays("sndTilestil"), 24);
    g.frames(3 * 6 - 1);  // three turns queued on the busiest tiles
    EXPECT_FALSE(g.m->kaderkeukensolved);
    EXPECT_TRUE(g.kitchen->returns.empty());
    g.frames(1);
    EXPECT_TRUE(g.m->kaderkeukensolved);
    EXPECT_EQ(g.m->kader1array, kSolved);
    EXPECT_EQ(g.m->kader2array, kSolved);
    EXPECT_TRUE(g.returnedOnceFrom(501));
    EXPECT_EQ(g.stored("kaderkeukensolved"), plat::Value(true));
    EXPECT_EQ(g.stored("kader1array"), plat::Value(kSolved));
    EXPECT_EQ(g.stored("kader2array"), plat::Value(kSolved));
    EXPECT_EQ(view->parent(), nullptr);
}

// Tile 5 of either grid may stand any way.
TEST(KitchenFrame, TileFiveOfEitherGridIsFree) {
    for (int leftFive = 0; leftFive < 4; ++leftFive) {
        for (int rightFive : {0, 3}) {
            SCOPED_TRACE(std::to_string(leftFive) + ", " + std::to_string(rightFive));
            Game g;
            g.m->kader1array = oneTurnShort(kSolved, 9);
            g.m->kader1array[4] = leftFive;
            g.m->kader2array = kSolved;
            g.m->kader2array[4] = rightFive;
            g.open(501);
            g.tap(left(9));
            g.frames(6);
            EXPECT_TRUE(g.m->kaderkeukensolved);
            EXPECT_TRUE(g.returnedOnceFrom(501));
        }
    }
}

// The settle of p2 solves it in a frame in which pp1, before it, settles into
// its own state, and p4 (two steps into a turn) and p9 (about to settle a
// turn away from its state) come after it: neither of those is stepped, and
// neither reaches the record.
TEST(KitchenFrame, ASolveEndsTheViewBeforeTheTilesBehindItStep) {
    Game g;
    g.m->kader1array = oneTurnShort(kSolved, 2);
    g.m->kader2array = oneTurnShort(kSolved, 1);
    g.m->kader2array = oneTurnShort(g.m->kader2array, 1);  // two turns short
    g.open(501);
    plat::ClipPtr view = g.m->sceneScherm;  // the tiles outlive the view's close
    plat::DisplayObject& p4 = g.at(left(4));
    plat::DisplayObject& p9 = g.at(left(9));
    g.tap(right(1));
    g.tap(right(1));
    g.frames(6);  // pp1 one turn short now
    EXPECT_EQ(g.m->kader2array, oneTurnShort(kSolved, 1));
    g.tap(left(2));
    g.tap(left(9));  // pp1's second turn settles together with these two
    g.frames(3);
    g.tap(left(4));
    g.frames(2);  // p4 at its second step
    const double p4Angle = p4.rotation();
    EXPECT_EQ(p4Angle, -90 + 58);
    EXPECT_FALSE(g.m->kaderkeukensolved);
    g.frames(1);  // the settle frame of p2, pp1 and p9
    EXPECT_TRUE(g.m->kaderkeukensolved);
    EXPECT_TRUE(g.returnedOnceFrom(501));
    EXPECT_EQ(p4.rotation(), p4Angle);
    EXPECT_EQ(p9.rotation(), 180 + 90 - 360);  // turned, but its settle never taken
    EXPECT_EQ(g.m->kader1array, kSolved);
    EXPECT_EQ(g.m->kader2array, kSolved);
    g.frames(12);
    EXPECT_EQ(g.m->kader1array, kSolved);
}

// Queued turns run on past the solved state until a settle finds it; with
// turns still queued behind it, that settle ends the view.
TEST(KitchenFrame, QueuedTurnsCarryATilePastItsStateUntilASettleSolves) {
    Game g;
    g.m->kader1array = kSolved;
    g.m->kader2array = oneTurnShort(kSolved, 3);
    g.m->kader2array[5] = (kSolved[5] + 1) % 4;  // pp6 three turns short
    g.open(501);
    for (int i = 0; i < 6; ++i) g.tap(right(3));  // one turn to its state, then five more
    for (int i = 0; i < 3; ++i) g.tap(right(6));
    g.frames(6);
    EXPECT_EQ(g.m->kader2array[2], kSolved[2]);
    EXPECT_FALSE(g.m->kaderkeukensolved);  // pp6 still short
    g.frames(6);
    EXPECT_EQ(g.m->kader2array[2], (kSolved[2] + 1) % 4);
    g.frames(6 * 2);  // pp6 in its state at its third settle, pp3 a turn past it
    EXPECT_EQ(g.m->kader2array[5], kSolved[5]);
    EXPECT_FALSE(g.m->kaderkeukensolved);
    g.frames(6);  // pp3 round to its state at its fifth settle, a sixth turn queued
    EXPECT_TRUE(g.m->kaderkeukensolved);
    EXPECT_TRUE(g.returnedOnceFrom(501));
    EXPECT_EQ(g.m->kader2array, kSolved);
}

TEST(KitchenFrame, BackWhileATileTurnsSavesTheSettledStates) {
    Game g;
    g.open(501);
    g.tap(left(2));
    g.frames(6);  // settled: p2 at 2
    g.tap(left(2));
    g.tap(right(7));
    g.frames(4);
    plat::ClipPtr view = g.m->sceneScherm;
    g.tap("button_back");
    IntArray left = kLeftStart;
    left[1] = 2;
    EXPECT_TRUE(g.returnedOnceFrom(501));
    EXPECT_EQ(g.m->kader1array, left);
    EXPECT_EQ(g.m->kader2array, kRightStart);
    EXPECT_EQ(g.stored("kader1array"), plat::Value(left));
    EXPECT_EQ(g.stored("kader2array"), plat::Value(kRightStart));
    EXPECT_EQ(g.stored("kaderkeukensolved"), plat::Value(false));
    EXPECT_EQ(view->parent(), nullptr);
    g.frames(10);
    EXPECT_EQ(g.m->kader1array, left);
}

TEST(KitchenFrame, TheHintShowsAndHidesTheHintButton) {
    Game g;
    g.open(501);
    g.tap(*g.m->spr_buttonhint);
    EXPECT_TRUE(g.visible("hint1"));
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
    EXPECT_TRUE(g.m->spr_buttonconfig->visible());
    g.tap(left(1));  // a tile press leaves the hint where it is
    g.frames(6);
    EXPECT_TRUE(g.visible("hint1"));
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
}

TEST(KitchenFrame, PressesDuringTheFadeInReachNoTile) {
    Game g;
    g.m->enterScene(501);
    g.frames(3);
    g.tap(left(1));
    g.tap("button_back");
    g.frames(7);
    EXPECT_FALSE(g.m->fadeisthere);
    g.frames(6);
    EXPECT_EQ(g.m->kader1array, kLeftStart);
    EXPECT_TRUE(g.kitchen->returns.empty());
}

}  // namespace
