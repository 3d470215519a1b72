// The TV (704): the channels the remote's keys tune, the back that hides
// while channel 314's picture waits, the picture's solve with the end code
// the cupboard chose, the turns queued before it, the ball drop's entry with
// its falling tiles and refused backs, and the hints.
#include "common/tile_pictures.h"
#include "rooms/hall2_living/tv.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixture.h"

namespace {

using game::Int;
using game::IntArray;
using livingviews::Game;

constexpr int kFallen[] = {15, 16, 21, 22};

std::string tile(int n) { return "tv.p" + std::to_string(n); }

// Presses on the remote: 'R' the red key, a digit its key.
void keys(Game& g, std::string_view presses) {
    for (char k : presses) g.tap(k == 'R' ? "button_digitred" : std::string("button_digit") + k);
}

// The typed digits as the TV shows them, "-" for a hidden one.
std::string shownDigits(Game& g) {
    std::string out;
    for (int n = 1; n <= 3; ++n) {
        plat::Clip& digit = g.clip("tv.digit" + std::to_string(n));
        const std::string label = digit.needClip("digit").currentLabel();
        out += digit.visible() ? label.substr(2) : "-";
    }
    return out;
}

// The end code's labels, "-" for a hidden digit.
std::string endCode(Game& g) {
    std::string out;
    for (int n = 1; n <= 4; ++n) {
        plat::Clip& digit = g.clip("tv.enddigit" + std::to_string(n));
        out += digit.visible() ? digit.needClip("digit").currentLabel().substr(2) : "-";
    }
    return out;
}

// The picture one quarter turn short of its solution at tile `n`.
IntArray oneTurnShort(int n) { return testgame::oneTurnShort(game::tvSolution(), n); }

// Presses, then what the TV rests on, what the sequence holds and the digits shown.
TEST(Tv, TheRemoteTunesTheLastThreeDigitsTyped) {
    struct Case {
        const char* presses;
        bool paintingsReached;
        const char* sequence;
        const char* rest;
        const char* digits;
    };
    const Case cases[] = {
        {"R", false, "", "aan", "---"},
        {"R1", false, "1", "aan", "--1"},
        {"R12", false, "12", "aan", "-12"},
        {"R123", false, "123", "ch123", "123"},
        {"R1234", false, "234", "aan", "234"},
        {"R3145", false, "145", "aan", "145"},
        {"R432", false, "432", "ch432", "432"},
        {"R314", false, "314", "ch314", "314"},
        {"R242", false, "242", "aan", "242"},
        {"R242", true, "242", "ch242", "242"},
        {"R314R", false, "314", "uit", "---"},
        {"R314RR", false, "314", "ch314", "314"},
        {"12R3", false, "3", "aan", "--3"},  // keys pressed while off are not kept
        {"R31R4", false, "31", "uit", "---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.presses) + (c.paintingsReached ? ", third hall reached" : ""));
        Game g;
        g.m->paintingsreached = c.paintingsReached;
        g.open(704);
        keys(g, c.presses);
        g.frames(2);
        EXPECT_EQ(g.m->tvsekwentie, c.sequence);
        EXPECT_EQ(g.clip("tv").currentLabel(), c.rest);
        EXPECT_FALSE(g.clip("tv").isPlaying());
        EXPECT_EQ(shownDigits(g), c.digits);
    }
}

TEST(Tv, EveryKeyPlaysItsOwnKeyOnTheRemoteAndTheChannelItTypes) {
    Game g;
    g.open(704);
    g.tap("button_digitred");
    EXPECT_EQ(g.clip("remote.remred").currentFrame(), 2);
    EXPECT_EQ(g.clip("tv").currentLabel(), "naaraan");
    for (char d : std::string("0123456789")) {
        g.tap(std::string("button_digit") + d);
        EXPECT_EQ(g.clip(std::string("remote.rem") + d).currentFrame(), 2) << d;
    }
    keys(g, "314");
    EXPECT_EQ(g.clip("tv").currentLabel(), "naarch314");
    keys(g, "314");  // the same channel again plays again
    EXPECT_EQ(g.clip("tv").currentLabel(), "naarch314");
}

// The back hides exactly while the TV is on at 314 and the picture unsolved:
// as drawn at entry and after every key. The second back is always there.
TEST(Tv, TheBackHidesWhileChannel314WaitsForItsPicture) {
    struct Case {
        bool on;
        const char* sequence;
        bool solved;
        const char* presses;
        bool backShown;
    };
    const Case cases[] = {
        {true, "314", false, "", false},  {false, "314", false, "", true},
        {true, "314", true, "", true},    {true, "432", false, "", true},
        {true, "31", false, "4", false},  {true, "314", false, "5", true},
        {true, "314", false, "R", true},  {false, "314", false, "R", false},
        {true, "314", true, "314", true}, {true, "", false, "314", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.on ? "on " : "off ") + c.sequence + (c.solved ? " solved" : "") +
                     " then " + c.presses);
        Game g;
        g.m->tvaan = c.on;
        g.m->tvsekwentie = c.sequence;
        g.m->tvdone = c.solved;
        g.open(704);
        keys(g, c.presses);
        EXPECT_EQ(g.visible("button_back"), c.backShown);
        EXPECT_TRUE(g.visible("button_back2"));
    }
}

TEST(Tv, ATilePressHidesTheRemoteForTheVisitAndNothingOnceSolved) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        Game g;
        g.m->tvaan = on;
        g.open(704);
        g.clearAudio();
        g.tap(tile(8));
        EXPECT_EQ(g.plays(), std::vector<std::string>{"sndTile"});
        EXPECT_EQ(g.m->klikbut, 8);
        for (const char* path : {"remote", "button_digitred", "button_digit0", "button_digit9",
                                 "button_remote"})
            EXPECT_FALSE(g.visible(path)) << path;
        g.frames(6);
        EXPECT_EQ(g.m->kaderlivingarray[7], 1);
        g.tap("button_back2");
        g.living->openView(704);
        EXPECT_TRUE(g.visible("remote"));
    }
    Game g;
    g.m->tvdone = true;
    g.open(704);
    g.clearAudio();
    g.tap(tile(8));
    g.frames(6);
    EXPECT_EQ(g.plays(), std::vector<std::string>{});
    EXPECT_EQ(g.m->kaderlivingarray[7], 0);
    EXPECT_TRUE(g.visible("remote"));
}

// The cupboard's rows at the solve choose the end code: 4554 when they
// stand where the ordinary code would drop the ball, else 9449.
TEST(Tv, TheSolveShowsTheEndCodeTheCupboardChose) {
    struct Case {
        Int front, middle, back;
        bool alternative;
        const char* code;
    };
    const Case cases[] = {{1, 4, 1, false, "1213"}, {3, 3, 1, true, "1243"},
                          {3, 3, 2, true, "1243"},  {3, 3, 4, false, "1213"},
                          {3, 4, 1, false, "1213"}, {2, 3, 1, false, "1213"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.front) + std::to_string(c.middle) + std::to_string(c.back));
        Game g;
        g.m->livingkastopening = c.front;
        g.m->livingkastopening2 = c.middle;
        g.m->livingkastopening3 = c.back;
        g.m->tvaan = true;
        g.m->tvsekwentie = "314";
        g.m->kaderlivingarray = oneTurnShort(20);
        g.open(704);
        EXPECT_EQ(endCode(g), "----");
        EXPECT_FALSE(g.visible("button_back"));
        g.tapHint();
        ASSERT_TRUE(g.visible("hint3"));
        g.clearAudio();
        g.tap(tile(20));
        g.frames(5);
        EXPECT_FALSE(g.m->tvdone);
        g.frames(1);
        EXPECT_TRUE(g.m->tvdone);
        EXPECT_EQ(g.m->alterntvcode, c.alternative);
        EXPECT_EQ(endCode(g), c.code);
        EXPECT_EQ(g.plays(), (std::vector<std::string>{"sndTile", "sndSuccess"}));
        EXPECT_TRUE(g.visible("button_back"));
        EXPECT_FALSE(g.visible("hint3"));
        EXPECT_FALSE(g.m->spr_buttonhint->visible());
        EXPECT_EQ(g.stored("tvdone"), plat::Value(true));
        EXPECT_EQ(g.stored("alterntvcode"), plat::Value(c.alternative));
        EXPECT_EQ(g.stored("kamer"), plat::Value(Int{704}));
        EXPECT_EQ(g.m->kamer, 704);  // the view stays

        // The rows moved later change nothing: the code stands as chosen.
        g.tap("button_back");
        g.m->livingkastopening = 1;
        g.living->openView(704);
        EXPECT_EQ(endCode(g), c.code);
    }
}

// The solve sets the end code's digits and nothing else of the screen: a
// channel still tuning goes on tuning, and the typed digits stay as shown.
TEST(Tv, TheSolveLeavesTheChannelFrameAndTheTypedDigitsAlone) {
    Game g;
    g.m->tvaan = true;
    g.m->tvsekwentie = "314";
    g.m->kaderlivingarray = oneTurnShort(20);
    g.open(704);
    g.tap(tile(20));
    plat::Clip& screen = g.clip("tv");
    screen.gotoAndStop("naarch314");  // a frame no rest of the screen stops at
    g.clip("tv.digit1").setVisible(false);
    g.frames(6);
    ASSERT_TRUE(g.m->tvdone);
    EXPECT_EQ(screen.currentLabel(), "naarch314");
    EXPECT_FALSE(g.visible("tv.digit1"));
    EXPECT_EQ(endCode(g), "1213");
}

// Five presses on a tile one short before it settles: the first settle
// solves, the next three leave the solution, the fifth solves again; every
// solve repeats its effects and the picture stays solved in the record's eyes.
TEST(Tv, TurnsQueuedBeforeTheSolveRunOnAndEachSettleTestsAgain) {
    Game g;
    g.m->tvaan = true;
    g.m->tvsekwentie = "314";
    g.m->kaderlivingarray = oneTurnShort(1);
    g.open(704);
    g.clearAudio();
    for (int i = 0; i < 5; ++i) g.tap(tile(1));
    g.frames(6);
    EXPECT_TRUE(g.m->tvdone);
    g.tap(tile(2));  // refused
    g.frames(18);
    EXPECT_NE(g.m->kaderlivingarray, game::tvSolution());
    EXPECT_TRUE(g.m->tvdone);
    EXPECT_EQ(g.plays("sndSuccess"), 1);
    g.frames(6);
    EXPECT_EQ(g.m->kaderlivingarray, game::tvSolution());
    EXPECT_EQ(g.plays("sndSuccess"), 2);
    EXPECT_EQ(g.plays("sndTile"), 5);
}

// The ball drop's entry: the TV on at 314 with its end code, the remote
// gone, the four centre tiles resting 30 frames and falling 80 units in 40;
// the backs refused until they have fallen.
TEST(Tv, TheBallDropEntryDropsFourTilesWhileTheBacksWait) {
    Game g;
    g.m->tvdone = g.m->balldropped = g.m->tvaan = true;
    g.m->tvsekwentie = "314";
    g.m->kaderlivingarray = game::tvSolution();
    g.m->enterScene(7);
    g.m->enterScene(704, game::Main::Entry::BallDrop);
    EXPECT_EQ(g.m->kamer, 704);
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
    EXPECT_EQ(g.clip("tv").currentLabel(), "ch314");
    EXPECT_EQ(endCode(g), "1213");
    EXPECT_TRUE(g.visible("button_back"));
    for (const char* path : {"remote", "button_digitred", "button_digit5", "button_remote"})
        EXPECT_FALSE(g.visible(path)) << path;
    double start[4];
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(g.visible(tile(kFallen[i])));
        start[i] = g.at(tile(kFallen[i])).y();
    }
    g.frames(30);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.at(tile(kFallen[i])).y(), start[i]);
    g.tap("button_back");
    g.tap("button_back2");
    g.frames(39);
    g.tap("button_back2");
    EXPECT_EQ(g.m->kamer, 704);
    g.frames(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.at(tile(kFallen[i])).y(), start[i] + 80);
    g.frames(5);
    EXPECT_EQ(g.at(tile(15)).y(), start[0] + 80);
    g.tap("button_back");
    EXPECT_TRUE(g.returnedOnceFrom(704));

    // From now on the view shows the picture without them.
    g.living->openView(704);
    for (int n : kFallen) EXPECT_FALSE(g.visible(tile(n))) << n;
    EXPECT_TRUE(g.visible("remote"));
    EXPECT_FALSE(g.m->spr_buttonhint->visible());  // solved, third hall not reached
}

// A ball drop cut short by an erase leaves no count behind: the next game's
// first visit takes its backs at once and drops no tile.
TEST(Tv, AnEraseDuringTheBallDropLeavesNothingForTheNextGame) {
    Game g;
    g.m->tvdone = g.m->balldropped = g.m->tvaan = true;
    g.m->tvsekwentie = "314";
    g.m->enterScene(7);
    g.m->enterScene(704, game::Main::Entry::BallDrop);
    g.frames(10);
    g.m->erase();
    EXPECT_EQ(g.m->balldroppedtel, 0);

    g.m->balldroppedtel = 45;  // as if the erase had left it
    g.m->enterScene(7);
    g.living->openView(704);
    const double y = g.at(tile(15)).y();
    g.fadeIn();
    EXPECT_EQ(g.at(tile(15)).y(), y);
    g.tap("button_back");
    EXPECT_TRUE(g.returnedOnceFrom(704));
}

TEST(Tv, TheBallDropUnderTheConfigScreenLeavesItOnTop) {
    Game g;
    g.m->tvdone = g.m->balldropped = g.m->tvaan = true;
    g.m->tvsekwentie = "314";
    g.m->enterScene(7);
    g.fadeIn();
    g.openConfig();
    game::takeDownScene(*g.m, g.living->handlers());
    g.m->enterScene(704, game::Main::Entry::BallDrop);
    g.frames(20);
    EXPECT_EQ(harness::brokenInvariant(*g.m), std::nullopt);
    const plat::Point back = testgame::centre(g.at("button_back2"));
    EXPECT_TRUE(g.m->configScherm->contains(g.rt().hitTest(back)));
}

// The hint a press shows by the TV's state, and whether the button is there.
TEST(Tv, HintsByTheTvAndThePaintings) {
    struct Case {
        bool on;
        const char* sequence;
        bool solved, paintings, painting4;
        const char* hint;  // nullptr: no hint button at entry
    };
    const Case cases[] = {
        {false, "314", false, false, false, "hint1"}, {true, "31", false, false, false, "hint2"},
        {true, "314", false, false, false, "hint3"},  {true, "314", true, false, false, nullptr},
        {true, "123", true, true, false, "hint4"},    {true, "123", true, true, true, nullptr},
        {false, "", false, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.on ? "on " : "off ") + c.sequence + (c.solved ? " solved" : "") +
                     (c.paintings ? " paintings" : "") + (c.painting4 ? " painting 4" : ""));
        Game g;
        g.m->tvaan = c.on;
        g.m->tvsekwentie = c.sequence;
        g.m->tvdone = c.solved;
        g.m->paintingsreached = c.paintings;
        g.m->painting4revealed = c.painting4;
        g.open(704);
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(g.visible("hint" + std::to_string(n)));
        EXPECT_EQ(g.m->spr_buttonhint->visible(), c.hint != nullptr);
        if (!c.hint) continue;
        g.tapHint();
        for (int n = 1; n <= 4; ++n) {
            const std::string hint = "hint" + std::to_string(n);
            EXPECT_EQ(g.visible(hint), hint == c.hint) << hint;
        }
        EXPECT_FALSE(g.m->spr_buttonhint->visible());
    }
}

// The red key takes the hint to switch on away, channel 314 the hint to
// tune it; each brings the buttons back. Other keys leave a hint as it is.
TEST(Tv, TheKeysAHintAsksForTakeItAway) {
    Game g;
    g.open(704);
    g.tapHint();
    ASSERT_TRUE(g.visible("hint1"));
    keys(g, "5");
    EXPECT_TRUE(g.visible("hint1"));
    keys(g, "R");
    EXPECT_FALSE(g.visible("hint1"));
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    g.tapHint();
    ASSERT_TRUE(g.visible("hint2"));
    keys(g, "31");
    EXPECT_TRUE(g.visible("hint2"));
    keys(g, "4");
    EXPECT_FALSE(g.visible("hint2"));
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    g.tapHint();
    EXPECT_TRUE(g.visible("hint3"));
}

}  // namespace
