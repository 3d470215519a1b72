// The cup dials (view 504): the four states of a cup, the solve within the
// press that completes it, the back that saves the cups as they stand, the
// entry from the record and the hint.
#include "rooms/stairhall_kitchen/cup_dials.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fixture.h"

namespace {

using game::IntArray;
using kitchenviews::Game;

std::string cup(int n) { return "cup" + std::to_string(n); }
std::string button(int n) { return "button" + std::to_string(n); }

TEST(CupDials, EachPressStepsItsCupRoundFourStates) {
    Game g;
    g.m->cups = {4, 1, 2, 3, 4, 1};
    g.open(504);
    g.tap(button(1));
    EXPECT_EQ(g.m->cups, (IntArray{1, 1, 2, 3, 4, 1}));
    EXPECT_EQ(g.clip(cup(1)).currentFrame(), 1);
    for (int n = 2; n <= 6; ++n) {
        for (int press = 1; press <= 4; ++press) {
            g.tap(button(n));
            const int expected = (std::array<int, 6>{4, 1, 2, 3, 4, 1}[n - 1] + press - 1) % 4 + 1;
            EXPECT_EQ(g.m->cups[n - 1], expected) << n << " after " << press;
            EXPECT_EQ(g.clip(cup(n)).currentFrame(), expected) << n << " after " << press;
        }
    }
    EXPECT_EQ(g.m->cups, (IntArray{1, 1, 2, 3, 4, 1}));
    EXPECT_EQ(g.plays("sndCup2"), 21);
    EXPECT_EQ(g.plays().size(), 21u);
    EXPECT_FALSE(g.stored("kamer"));  // the presses save nothing
}

// From the start, ten presses; the tenth closes the view within its press.
TEST(CupDials, TheShortestSolutionClosesTheViewWithinItsLastPress) {
    const int presses[] = {1, 2, 2, 3, 3, 3, 4, 6, 6, 6};
    Game g;
    g.open(504);
    g.clearAudio();
    plat::ClipPtr view = g.m->sceneScherm;
    for (int n : presses) {
        EXPECT_EQ(g.m->kamer, 504);
        g.tap(button(n));
    }
    EXPECT_EQ(g.m->cups, (IntArray{2, 3, 4, 2, 1, 4}));
    EXPECT_TRUE(g.m->keukenkast3solved);
    EXPECT_TRUE(g.returnedOnceFrom(504));
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(view->needClip(cup(6)).currentFrame(), 4);  // drawn before it closed
    EXPECT_EQ(g.plays(), std::vector<std::string>(10, "sndCup2"));
    EXPECT_EQ(g.stored("keukenkast3solved"), plat::Value(true));
    EXPECT_EQ(g.stored("cups"), plat::Value(IntArray{2, 3, 4, 2, 1, 4}));
}

TEST(CupDials, TheBackSavesTheCupsAndTheViewShowsThemAgain) {
    Game g;
    g.open(504);
    g.tap(button(3));
    g.tap(button(3));
    g.tap(button(5));
    g.tap("button_back");
    const IntArray cups = {1, 1, 3, 1, 2, 1};
    EXPECT_TRUE(g.returnedOnceFrom(504));
    EXPECT_EQ(g.stored("cups"), plat::Value(cups));
    EXPECT_EQ(g.stored("keukenkast3solved"), plat::Value(false));
    g.m->enterScene(504);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(g.clip(cup(n)).currentFrame(), cups[n - 1]) << n;
}

TEST(CupDials, EntryOpensTheCupboardAndTheHintHidesTheButton) {
    Game g;
    g.m->cups = {4, 3, 2, 1, 2, 3};
    g.m->enterScene(504);
    EXPECT_EQ(g.m->kamer, 504);
    EXPECT_EQ(g.clip("deur5").currentLabel(), "open");
    EXPECT_EQ(g.clip("deur6").currentLabel(), "open");
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(g.clip(cup(n)).currentFrame(), g.m->cups[n - 1]) << n;
    EXPECT_FALSE(g.visible("hint1"));
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    g.tap(button(1));  // the fade-in takes it
    EXPECT_EQ(g.m->cups[0], 4);
    g.fadeIn();
    g.tap(*g.m->spr_buttonhint);
    EXPECT_TRUE(g.visible("hint1"));
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
    g.tap(button(1));  // a cup press leaves the hint
    EXPECT_TRUE(g.visible("hint1"));
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
}

}  // namespace
