// The stand-in art of the living room's close-up views: the hints lie on
// the screen without taking presses, every clue the views give names the
// code the game checks, and the keys come back to rest. That the controls
// can be pressed on every screen is the scene contract's (tests/scenes).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/tile_pictures.h"
#include "fixture.h"

namespace {

using livingviews::Game;

// The digits of a caption, in order.
std::string digitsOf(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

TEST(LivingViewsArt, TheHintsLieOnTheScreenAndLetPressesBy) {
    const std::pair<int, std::vector<std::string>> views[] = {
        {701, {"hint1"}},
        {702, {"hint1"}},
        {703, {"hint0", "hint1", "hint2"}},
        {704, {"hint1", "hint2", "hint3", "hint4"}}};
    for (const testgame::Screen screen : testgame::kScreens) {
        for (const auto& [code, hints] : views) {
            SCOPED_TRACE(std::to_string(code) + " on " + testgame::describe(screen));
            Game g(screen);
            g.m->mandsolved = code == 702;
            g.open(code);
            for (const std::string& hint : hints) {
                g.at(hint).setVisible(true);
                EXPECT_TRUE(g.showsLettingPressesBy(g.at(hint))) << hint;
                g.at(hint).setVisible(false);
            }
        }
    }
}

// The basket's note and the picture beside the TV give what the views test
// for, and the hints that repeat a code (the lock's, the chest's painting
// code, the TV's channel) repeat the right one. The codes the living room
// hangs on its walls are the room's tests'.
TEST(LivingViewsArt, EveryClueNamesTheCodeTheGameTests) {
    Game g;
    g.open(701);
    EXPECT_EQ(digitsOf(g.clip("hint1").text()), "869");

    g.m->mandsolved = true;
    g.m->enterScene(702);
    EXPECT_EQ(digitsOf(g.clip("mand.briefje.code").text()), game::kLadeDrawerCode);

    g.m->enterScene(703);
    EXPECT_EQ(digitsOf(g.clip("hint2").text()), "4" + std::string(game::kLadePaintingCode));
    for (int n = 1; n <= 4; ++n) {
        const std::string caption = g.clip("ladekast.ladeboven.lade.knop" + std::to_string(n)).text();
        EXPECT_EQ(digitsOf(caption), std::to_string(n)) << caption;
    }

    g.m->enterScene(704);
    EXPECT_EQ(digitsOf(g.clip("hint2").text()), std::string(game::kTvChannel314));
    EXPECT_EQ(testgame::tileCodes(g.at("doel.tegels")), game::tvSolution());
}

// Convention: a key played from frame 2 runs once and rests at frame 1.
TEST(LivingViewsArt, TheKeysComeBackToRestAfterTheirPress) {
    Game g;
    g.open(703);
    for (int n = 1; n <= 4; ++n) {
        plat::Clip& key = g.clip("ladekast.ladeboven.lade.knop" + std::to_string(n));
        key.gotoAndPlay(2);
        g.frames(2);
        EXPECT_EQ(key.currentFrame(), 1) << key.name();
        EXPECT_FALSE(key.isPlaying()) << key.name();
    }
    g.m->enterScene(704);
    std::vector<std::string> keys = {"remred"};
    for (int d = 0; d <= 9; ++d) keys.push_back("rem" + std::to_string(d));
    for (const std::string& name : keys) {
        plat::Clip& key = g.clip("remote." + name);
        key.gotoAndPlay(2);
        g.frames(2);
        EXPECT_EQ(key.currentFrame(), 1) << name;
        EXPECT_FALSE(key.isPlaying()) << name;
    }
}

}  // namespace
