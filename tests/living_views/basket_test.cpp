// The basket's lock (701) and the open basket (702): the code with the
// press that completes it, the saves of every press, the wait that turns
// the lock into the open basket (held by a pause, under an open config
// screen), the backs, the hints, and digits that no wheel shows.
#include "rooms/hall2_living/basket.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace {

using game::Int;
using livingviews::Game;

std::string wheel(int n) { return "digit" + std::to_string(n) + ".digit"; }
std::string button(int n) { return "button_digit" + std::to_string(n); }

void press(Game& g, int wheelNumber, int times) {
    for (int i = 0; i < times; ++i) g.tap(button(wheelNumber));
}

// The lock opened at 8 6 8 by a press on the third wheel.
void solveWithTheLastPress(Game& g) {
    g.m->manddigit1 = 8;
    g.m->manddigit2 = 6;
    g.m->manddigit3 = 8;
    g.open(701);
    g.tap(button(3));
}

TEST(BasketLock, TheCodeOpensWithThePressThatCompletesItAndEveryPressSaves) {
    Game g;
    g.open(701);
    g.clearAudio();
    press(g, 3, 9);
    press(g, 2, 5);
    press(g, 1, 8);
    EXPECT_EQ(g.stored("manddigit1"), plat::Value(Int{8}));
    EXPECT_EQ(g.stored("manddigit3"), plat::Value(Int{9}));
    EXPECT_EQ(g.stored("kamer"), plat::Value(Int{701}));
    press(g, 3, 1);  // over its digit while wheel 2 is short: 8 5 0
    press(g, 3, 9);
    EXPECT_FALSE(g.m->mandsolved);
    EXPECT_EQ(g.plays("sndNumberlock"), 32);
    g.frames(1);
    EXPECT_EQ(g.clip(wheel(3)).currentLabel(), "op9");

    press(g, 2, 1);  // 8 6 9
    EXPECT_TRUE(g.m->mandsolved);
    EXPECT_EQ(g.stored("mandsolved"), plat::Value(true));
    EXPECT_EQ(g.stored("manddigit2"), plat::Value(Int{6}));
    EXPECT_EQ(g.stored("kamer"), plat::Value(Int{701}));

    // The wheels and the back are disarmed until the open basket shows.
    g.clearAudio();
    press(g, 1, 1);
    g.tap("button_back");
    EXPECT_EQ(g.m->manddigit1, 8);
    EXPECT_TRUE(g.living->returns.empty());
    g.frames(9);
    EXPECT_EQ(g.m->kamer, 701);
    EXPECT_EQ(g.plays(), std::vector<std::string>{});
    g.frames(1);
    EXPECT_EQ(g.m->kamer, 702);
    EXPECT_EQ(g.plays(), std::vector<std::string>{"sndKastclosed"});
    EXPECT_EQ(g.clip("mand").currentFrame(), 2);
    EXPECT_EQ(g.stored("kamer"), plat::Value(Int{701}));  // the switch saves nothing
    EXPECT_TRUE(g.living->returns.empty());
    EXPECT_EQ(harness::brokenInvariant(*g.m), std::nullopt);

    g.fadeIn();
    g.tap("button_back");
    EXPECT_TRUE(g.returnedOnceFrom(702));
}

// The digit before a press, the one after it: the roll plays from its
// "naar" label and rests on the new digit.
TEST(BasketLock, AWheelRollsToTheNextDigitAndNineComesRoundToNought) {
    const std::pair<Int, Int> cases[] = {{0, 1}, {4, 5}, {8, 9}, {9, 0}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        Game g;
        g.m->manddigit2 = before;
        g.open(701);
        EXPECT_EQ(g.clip(wheel(2)).currentLabel(), "op" + std::to_string(before));
        g.tap(button(2));
        EXPECT_EQ(g.m->manddigit2, after);
        EXPECT_EQ(g.clip(wheel(2)).currentLabel(), "naar" + std::to_string(after));
        g.frames(1);
        EXPECT_EQ(g.clip(wheel(2)).currentLabel(), "op" + std::to_string(after));
        EXPECT_FALSE(g.clip(wheel(2)).isPlaying());
    }
}

// A record's digit that no wheel shows (written by an older game or by hand)
// turns like a nought.
TEST(BasketLock, ADigitNoWheelShowsReadsAsNought) {
    for (Int bad : {10, -1, 42}) {
        SCOPED_TRACE(bad);
        Game g;
        g.m->manddigit1 = bad;
        g.open(701);
        EXPECT_EQ(g.clip(wheel(1)).currentLabel(), "op0");
        g.tap(button(1));
        EXPECT_EQ(g.m->manddigit1, 1);
    }
}

TEST(BasketLock, TheWaitStandsStillWhileTheAppIsAway) {
    Game g;
    solveWithTheLastPress(g);
    g.frames(4);
    g.m->handleDeactivate();
    g.frames(30);
    EXPECT_EQ(g.m->kamer, 701);
    g.m->handleActivate();
    g.frames(5);
    EXPECT_EQ(g.m->kamer, 701);
    g.frames(1);
    EXPECT_EQ(g.m->kamer, 702);
}

TEST(BasketLock, TheSwitchUnderTheConfigScreenLeavesItOnTopAndAlone) {
    Game g;
    solveWithTheLastPress(g);
    g.openConfig();
    ASSERT_TRUE(g.m->configScreen.isOpen());
    g.frames(10);
    ASSERT_EQ(g.m->kamer, 702);
    g.frames(10);  // the basket's fade-in over
    EXPECT_EQ(harness::brokenInvariant(*g.m), std::nullopt);
    // A press on the new config button reaches the config screen beneath it.
    const plat::Point config = testgame::centre(*g.m->spr_buttonconfig);
    EXPECT_TRUE(g.m->configScherm->contains(g.rt().hitTest(config)));
    g.tap(*g.m->spr_buttonconfig);
    EXPECT_EQ(harness::brokenInvariant(*g.m), std::nullopt);
    g.tap(g.m->configScherm->need("button_play"));
    EXPECT_FALSE(g.m->configScreen.isOpen());
    g.tap("button_back");
    EXPECT_TRUE(g.returnedOnceFrom(702));
}

TEST(BasketLock, TheBackSavesTheWheelsAndTheLockShowsThemAgain) {
    Game g;
    g.open(701);
    press(g, 2, 2);
    press(g, 3, 1);
    g.tap("button_back");
    EXPECT_TRUE(g.returnedOnceFrom(701));
    EXPECT_EQ(g.stored("manddigit2"), plat::Value(Int{2}));
    g.living->openView(701);
    EXPECT_EQ(g.clip(wheel(1)).currentLabel(), "op0");
    EXPECT_EQ(g.clip(wheel(2)).currentLabel(), "op2");
    EXPECT_EQ(g.clip(wheel(3)).currentLabel(), "op1");
}

// The hint button at entry by the view and the drawer; a hint shown stays
// through the view's presses.
TEST(Basket, HintButtonAndHintByViewAndDrawer) {
    struct Case {
        int view;
        bool drawerOpen;
        bool hintButton;
    };
    const Case cases[] = {{701, false, true}, {701, true, true}, {702, false, true},
                          {702, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + (c.drawerOpen ? " drawer open" : ""));
        Game g;
        g.m->mandsolved = c.view == 702;
        g.m->ladekastsolved = c.drawerOpen;
        g.open(c.view);
        EXPECT_FALSE(g.visible("hint1"));
        EXPECT_EQ(g.m->spr_buttonhint->visible(), c.hintButton);
        if (!c.hintButton) continue;
        g.tapHint();
        EXPECT_TRUE(g.visible("hint1"));
        EXPECT_FALSE(g.m->spr_buttonhint->visible());
        if (c.view == 701) {
            press(g, 1, 1);
            EXPECT_TRUE(g.visible("hint1"));
            EXPECT_FALSE(g.m->spr_buttonhint->visible());
        }
    }
}

}  // namespace
