// The bathroom cupboard: its coupling with the mirror through `kastrichtingR`,
// its saves per settled turn until the mirror is solved, its solve (also
// while another tile turns), back and hints.
#include "rooms/bedroom_hall1_bathroom/bathroom_cupboard.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "fixture.h"

namespace {

using bathviews::Game;
using bathviews::oneTurnShort;
using game::IntArray;

const IntArray kStart = {0, 1, 3, 2, 3, 2, 0, 1, 0, 1, 3, 2};
const IntArray kA = {3, 1, 3, 1, 1, 3, 1, 3, 3, 1, 3, 1};
const IntArray kA2 = {1, 3, 1, 3, 3, 1, 3, 1, 1, 3, 1, 3};
const IntArray kB = {0, 2, 0, 2, 2, 0, 2, 0, 0, 2, 0, 2};
const IntArray kB2 = {2, 0, 2, 0, 0, 2, 0, 2, 2, 0, 2, 0};

std::string tile(int n) { return "kast.p" + std::to_string(n); }

// The cupboard one press short of `board`, pressed and settled.
void turnInto(Game& g, const IntArray& board) {
    g.m->kastarray = oneTurnShort(board, 5);
    g.open(305);
    g.tap(tile(5));
    g.frames(6);
    ASSERT_EQ(g.m->kastarray, board);
}

// The phase (mirror solved or not), the flag as it stands, the board a
// settle leaves: the flag after it, whether the cupboard opens, whether the
// settle saved.
TEST(BathroomCupboard, TheMirrorAndTheFlagDecideWhatASettleDoes) {
    struct Case {
        const char* name;
        bool mirrorSolved;
        bool richtingR;
        IntArray board;
        bool richtingAfter;
        bool opens;
        bool saves;
    };
    const IntArray offA = oneTurnShort(kA, 12);
    const Case cases[] = {
        // before the face: every settle records whether the 3/1 board shows, and saves
        {"A", false, false, kA, true, false, true},
        {"A'", false, false, kA2, true, false, true},
        {"B", false, true, kB, false, false, true},
        {"B'", false, false, kB2, false, false, true},
        {"one off A", false, true, offA, false, false, true},
        {"start", false, false, kStart, false, false, true},
        // after it: the board that the mirror shows opens, the flag stays
        {"A, mirror 3/1", true, false, kA, false, true, true},
        {"A', mirror 3/1", true, false, kA2, false, true, true},
        {"B, mirror 3/1", true, false, kB, false, false, false},
        {"B', mirror 3/1", true, false, kB2, false, false, false},
        {"B, mirror 0/2", true, true, kB, true, true, true},
        {"B', mirror 0/2", true, true, kB2, true, true, true},
        {"A, mirror 0/2", true, true, kA, true, false, false},
        {"A', mirror 0/2", true, true, kA2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.m->spiegelsolved = c.mirrorSolved;
        g.m->kastrichtingR = c.richtingR;
        turnInto(g, c.board);
        EXPECT_EQ(g.m->kastrichtingR, c.richtingAfter);
        EXPECT_EQ(g.m->kastsolved, c.opens);
        EXPECT_EQ(g.plays("sndKastopen"), c.opens ? 1 : 0);
        EXPECT_EQ(g.bathroom->returns.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(g.bathroom->returns[0].view, 305);
            EXPECT_EQ(g.bathroom->returns[0].kamerFound, 305);
            EXPECT_EQ(g.stored("kastsolved"), plat::Value(true));
        } else {
            EXPECT_EQ(g.m->kamer, 305);
        }
        ASSERT_EQ(g.stored("kastarray").has_value(), c.saves);
        if (c.saves) {
            EXPECT_EQ(g.stored("kastarray"), plat::Value(c.board));
            EXPECT_EQ(g.stored("kastrichtingR"), plat::Value(c.richtingAfter));
        }
    }
}

TEST(BathroomCupboard, EachSettledTurnSavesUntilTheMirrorIsSolved) {
    Game g;
    g.open(305);
    for (int i = 0; i < 3; ++i) g.tap(tile(1));  // three turns back to back
    IntArray expected = kStart;
    for (int turn = 1; turn <= 3; ++turn) {
        g.frames(6);
        expected[0] = turn;
        EXPECT_EQ(g.stored("kastarray"), plat::Value(expected)) << turn;
        EXPECT_EQ(g.stored("kamer"), plat::Value(305));  // Play resumes in the bathroom
    }
    // Once the face is solved a turn reaches the device only with the next save.
    g.m->spiegelsolved = true;
    g.tap(tile(7));
    g.frames(6);
    EXPECT_EQ(g.m->kastarray[6], 1);
    EXPECT_EQ(g.stored("kastarray"), plat::Value(expected));
}

TEST(BathroomCupboard, OneTurnAwayFromTheBoardClearsTheFlagAgain) {
    Game g;
    turnInto(g, kA);
    EXPECT_EQ(g.stored("kastrichtingR"), plat::Value(true));
    g.tap(tile(5));
    g.frames(6);
    EXPECT_FALSE(g.m->kastrichtingR);
    EXPECT_EQ(g.stored("kastrichtingR"), plat::Value(false));
    EXPECT_FALSE(g.m->kastsolved);
}

// The settle of tile 5 opens the cupboard while tile 6 is two steps into a
// turn: the view closes within that step, and tile 6's turn is lost.
TEST(BathroomCupboard, ASolveWhileAnotherTileTurnsClosesTheViewAtOnce) {
    Game g;
    g.m->spiegelsolved = true;
    g.m->kastarray = oneTurnShort(kA, 5);
    g.open(305);
    g.tap(tile(5));
    g.frames(3);
    g.tap(tile(6));
    plat::ClipPtr view = g.m->sceneScherm;
    plat::DisplayObject& sixth = g.at(tile(6));
    g.frames(3);
    EXPECT_TRUE(g.m->kastsolved);
    ASSERT_EQ(g.bathroom->returns.size(), 1u);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(sixth.rotation(), -90 + 58);  // two steps in, the third never drawn
    EXPECT_EQ(g.m->kastarray, kA);
    EXPECT_EQ(g.stored("kastarray"), plat::Value(kA));
    g.frames(10);
    EXPECT_EQ(g.m->kastarray, kA);
}

TEST(BathroomCupboard, EntryShowsTheHintButtonOnlyOnceTheMirrorIsSolved) {
    struct Case {
        bool mirrorSolved, cupboardSolved, hintButton;
    };
    for (const Case c :
         {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        Game g;
        g.m->spiegelsolved = c.mirrorSolved;
        g.m->kastsolved = c.cupboardSolved;
        g.m->kastarray = kB;
        g.m->enterScene(305);
        EXPECT_EQ(g.m->kamer, 305);
        EXPECT_EQ(g.m->spr_buttonhint->visible(), c.hintButton);
        EXPECT_FALSE(g.at("hint1").visible());
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(g.at(tile(n)).rotation(), *game::angleOfCode(kB[n - 1])) << n;
            EXPECT_EQ(g.at(tile(n) + ".back").alpha(), 0) << n;
        }
    }
}

// Set to its frame in both states: a clip that does not stand at its first
// frame (the art's timeline, a frame left by a former hint) shows board A all the same.
TEST(BathroomCupboard, TheHintShowsTheBoardTheMirrorShows) {
    for (auto [richtingR, before] : {std::pair{false, 1}, std::pair{false, 2},
                                     std::pair{true, 1}, std::pair{true, 2}}) {
        SCOPED_TRACE(std::to_string(richtingR) + " from frame " + std::to_string(before));
        Game g;
        g.m->spiegelsolved = true;
        g.m->kastrichtingR = richtingR;
        g.open(305);
        g.m->sceneScherm->needClip("hint1").gotoAndStop(before);
        g.tap(*g.m->spr_buttonhint);
        EXPECT_TRUE(g.at("hint1").visible());
        EXPECT_EQ(g.m->sceneScherm->needClip("hint1").currentFrame(), richtingR ? 2 : 1);
        EXPECT_FALSE(g.m->spr_buttonhint->visible());
    }
}

TEST(BathroomCupboard, BackWhileATileTurnsLeavesAtOnceAndSavesNothing) {
    Game g;
    g.m->spiegelsolved = true;
    g.open(305);
    g.tap(tile(3));
    g.frames(2);
    g.tap("button_back");
    ASSERT_EQ(g.bathroom->returns.size(), 1u);
    EXPECT_EQ(g.bathroom->returns[0].view, 305);
    EXPECT_EQ(g.bathroom->returns[0].kamerFound, 305);
    EXPECT_EQ(g.m->kastarray, kStart);
    EXPECT_FALSE(g.stored("kamer"));
    EXPECT_FALSE(g.rt().hasFrameHandler("sceneBadkamerKastChecker"));
}

}  // namespace
