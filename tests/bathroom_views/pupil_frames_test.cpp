// The left and right pupil frames: entry, turns, the solved test against the
// chosen pupils, a solve while another tile turns, back and hints.
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using bathviews::Game;
using bathviews::oneTurnShort;
using game::IntArray;
using game::Main;

struct Frame {
    int code;
    IntArray Main::*tiles;
    bool Main::*solved;
    game::Int Main::*selector;
    const char* pupil;  // the hint's pupil picture
};
const Frame kFrames[] = {
    {303, &Main::kaderlinksarray, &Main::pupillinkssolved, &Main::pupilgekozenl, "hint1.pupill"},
    {304, &Main::kaderrechtsarray, &Main::pupilrechtssolved, &Main::pupilgekozenr, "hint1.pupilr"},
};

std::string tile(int n) { return "kader.p" + std::to_string(n); }

const IntArray& pattern(int n) { return *game::pupilPattern(n); }

TEST(PupilPatterns, AreTheThreePatternsAndNoOther) {
    EXPECT_EQ(pattern(1), (IntArray{3, 1, 2, 0, 1, 3, 0, 2, 0, 2, 1, 3, 2, 0, 3, 1}));
    EXPECT_EQ(pattern(2), (IntArray{3, 1, 2, 0, 1, 1, 2, 2, 0, 0, 3, 3, 2, 0, 3, 1}));
    EXPECT_EQ(pattern(3), (IntArray{3, 2, 1, 0, 0, 3, 0, 3, 1, 2, 1, 2, 2, 3, 0, 1}));
    for (int n : {0, 4, -1}) EXPECT_EQ(game::pupilPattern(n), nullptr) << n;
}

TEST(PupilFrames, EntryDrawsTheFrameFromItsArray) {
    for (const Frame& f : kFrames) {
        for (bool chosen : {false, true}) {
            SCOPED_TRACE(std::to_string(f.code) + (chosen ? " chosen" : " not chosen"));
            Game g;
            g.m->pupillengekozen = chosen;
            (*g.m).*f.tiles = pattern(3);
            g.m->enterScene(f.code);
            EXPECT_EQ(g.m->kamer, f.code);
            EXPECT_EQ(g.m->sceneScherm->symbolName(), f.code == 303 ? "kaderlinks" : "kaderrechts");
            EXPECT_EQ(g.m->fadescherm->alpha(), 1);
            EXPECT_EQ(g.rt().stage().children().back(), g.m->fadescherm);  // above the buttons
            EXPECT_EQ(g.m->spr_buttonhint->visible(), chosen);
            EXPECT_FALSE(g.at("hint1").visible());
            for (int n = 1; n <= 16; ++n) {
                EXPECT_EQ(g.at(tile(n)).rotation(), *game::angleOfCode(pattern(3)[n - 1])) << n;
                EXPECT_EQ(g.at(tile(n) + ".back").alpha(), 0) << n;
            }
            EXPECT_TRUE(g.rt().hasFrameHandler(f.code == 303 ? "sceneKaderlinksChecker"
                                                             : "sceneKaderrechtsChecker"));
        }
    }
}

// A frame one press short of a pattern, with a pupil chosen or not: the press's
// settle solves it only against its own chosen pattern.
TEST(PupilFrames, ASettleSolvesTheFrameOnlyOnItsChosenPupil) {
    struct Case {
        bool chosen;
        int selector;
        int shown;  // the pattern the settle leaves
        bool solves;
    };
    const Case cases[] = {
        // the chosen pupil solves, the others do not
        {true, 1, 1, true},
        {true, 2, 2, true},
        {true, 3, 3, true},
        {true, 1, 2, false},
        {true, 2, 3, false},
        {true, 3, 1, false},
        // before the choice nothing solves
        {false, 1, 1, false},
        {false, 0, 1, false},
        // a selector that names no pattern never solves
        {true, 0, 1, false},
        {true, 7, 1, false},
    };
    for (const Frame& f : kFrames) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(f.code) + " selector " + std::to_string(c.selector) +
                         " shows " + std::to_string(c.shown) + (c.chosen ? "" : " unchosen"));
            Game g;
            g.m->pupillengekozen = c.chosen;
            (*g.m).*f.selector = c.selector;
            (*g.m).*f.tiles = oneTurnShort(pattern(c.shown), 6);
            g.open(f.code);
            g.tap(tile(6));
            EXPECT_EQ(g.plays("sndTilestil"), 1);
            EXPECT_EQ(g.m->klikbut, 6);
            g.frames(5);
            EXPECT_EQ(g.m->kamer, f.code);  // settles on the 6th frame
            g.frames(1);
            EXPECT_EQ((*g.m).*f.tiles, pattern(c.shown));
            EXPECT_EQ((*g.m).*f.solved, c.solves);
            if (c.solves) {
                ASSERT_EQ(g.bathroom->returns.size(), 1u);
                EXPECT_EQ(g.bathroom->returns[0].view, f.code);
                EXPECT_EQ(g.bathroom->returns[0].kamerFound, f.code);  // the room sets it
                EXPECT_EQ(g.stored("kamer"), plat::Value(f.code));
                EXPECT_EQ(g.stored(f.code == 303 ? "pupillinkssolved" : "pupilrechtssolved"),
                          plat::Value(true));
                EXPECT_EQ(g.stored(f.code == 303 ? "kaderlinksarray" : "kaderrechtsarray"),
                          plat::Value(pattern(c.shown)));
            } else {
                EXPECT_TRUE(g.bathroom->returns.empty());
                EXPECT_EQ(g.m->kamer, f.code);
                EXPECT_FALSE(g.stored("kamer"));  // turns save nothing
            }
        }
    }
}

TEST(PupilFrames, AnArrangementAlreadyShownSolvesOnlyAtTheNextSettle) {
    Game g;
    g.m->pupillengekozen = true;
    g.m->pupilgekozenl = 2;
    g.m->kaderlinksarray = pattern(2);
    g.open(303);
    g.frames(30);
    EXPECT_FALSE(g.m->pupillinkssolved);
    g.tap(tile(1));  // four turns bring tile 1 back
    g.tap(tile(1));
    g.tap(tile(1));
    g.frames(18);
    EXPECT_FALSE(g.m->pupillinkssolved);
    g.tap(tile(1));
    g.frames(6);
    EXPECT_TRUE(g.m->pupillinkssolved);
    EXPECT_EQ(g.bathroom->returns.size(), 1u);
}

// The settle of tile 1 solves the frame while tile 2 is three steps into a
// turn: the view closes within that step, tile 2's turn is lost and its old
// clip is not stepped again.
TEST(PupilFrames, ASolveWhileAnotherTileTurnsClosesTheViewAtOnce) {
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.code);
        Game g;
        g.m->pupillengekozen = true;
        (*g.m).*f.selector = 1;
        (*g.m).*f.tiles = oneTurnShort(pattern(1), 1);
        g.open(f.code);
        g.tap(tile(1));
        g.frames(3);
        g.tap(tile(2));
        plat::ClipPtr view = g.m->sceneScherm;
        plat::DisplayObject& second = g.at(tile(2));
        g.frames(3);
        EXPECT_TRUE((*g.m).*f.solved);
        ASSERT_EQ(g.bathroom->returns.size(), 1u);
        EXPECT_EQ(g.m->kamer, 3);
        EXPECT_NE(g.m->sceneScherm, view);
        EXPECT_EQ(view->parent(), nullptr);
        EXPECT_EQ(second.rotation(), 90 + 58);  // two steps in, the third never drawn
        EXPECT_EQ((*g.m).*f.tiles, pattern(1));
        EXPECT_EQ(g.stored(f.code == 303 ? "kaderlinksarray" : "kaderrechtsarray"),
                  plat::Value(pattern(1)));
        g.frames(10);  // nothing of the view runs on
        EXPECT_EQ((*g.m).*f.tiles, pattern(1));
        EXPECT_EQ(g.bathroom->returns.size(), 1u);
    }
}

TEST(PupilFrames, BackWhileATileTurnsLeavesAtOnceAndSavesNothing) {
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.code);
        Game g;
        const IntArray start = (*g.m).*f.tiles;
        g.open(f.code);
        g.tap(tile(4));
        g.frames(6);
        g.tap(tile(4));
        g.frames(2);
        g.tap("button_back");
        ASSERT_EQ(g.bathroom->returns.size(), 1u);
        EXPECT_EQ(g.bathroom->returns[0].view, f.code);
        EXPECT_EQ(g.bathroom->returns[0].kamerFound, f.code);
        EXPECT_EQ(((*g.m).*f.tiles)[3], (start[3] + 1) % 4);  // the settled turn only
        EXPECT_FALSE(g.stored("kamer"));
        EXPECT_FALSE(g.rt().hasFrameHandler(f.code == 303 ? "sceneKaderlinksChecker"
                                                          : "sceneKaderrechtsChecker"));
    }
}

TEST(PupilFrames, TheHintShowsTheChosenPupilWithoutItsArrow) {
    for (const Frame& f : kFrames) {
        for (int selector : {1, 2, 3, 0}) {
            SCOPED_TRACE(std::to_string(f.code) + " selector " + std::to_string(selector));
            Game g;
            g.m->pupillengekozen = true;
            (*g.m).*f.selector = selector;
            g.open(f.code);
            g.tap(*g.m->spr_buttonhint);
            EXPECT_TRUE(g.at("hint1").visible());
            EXPECT_FALSE(g.at("hint1.pijl").visible());
            // A selector that names no pattern leaves the picture at its first frame.
            EXPECT_EQ(g.m->sceneScherm->needClip(f.pupil).currentFrame(),
                      selector == 0 ? 1 : selector);
            EXPECT_FALSE(g.m->spr_buttonhint->visible());
            EXPECT_TRUE(g.m->spr_buttonconfig->visible());
            g.tap(tile(1));  // a turn keeps the hint and the button as they are
            g.frames(6);
            EXPECT_TRUE(g.at("hint1").visible());
            EXPECT_FALSE(g.m->spr_buttonhint->visible());
        }
    }
}

}  // namespace
