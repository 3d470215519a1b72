// The stand-in art of the kitchen's views: the hints lie on the screen
// without taking presses, the frame's picture shows the arrangement that
// solves it, and the piles' clips carry every label a move plays, coming to
// rest within a move. That the controls can be pressed on every screen is
// the scene contract's (tests/scenes).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/tile_pictures.h"
#include "fixture.h"

namespace {

using game::IntArray;
using kitchenviews::Game;

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n) out.push_back(prefix + std::to_string(n));
    return out;
}

TEST(KitchenViewsArt, TheHintsLieOnTheScreenAndLetPressesBy) {
    const std::pair<int, std::vector<std::string>> views[] = {
        {501, {"hint1"}}, {502, {"hint1", "hint2"}}, {503, {"hint1"}}, {504, {"hint1"}}};
    for (const testgame::Screen screen : testgame::kScreens) {
        for (const auto& [code, hints] : views) {
            SCOPED_TRACE(std::to_string(code) + " on " + testgame::describe(screen));
            Game g(screen);
            g.open(code);
            for (const std::string& hint : hints) {
                g.at(hint).setVisible(true);
                EXPECT_TRUE(g.showsLettingPressesBy(g.at(hint))) << hint;
                g.at(hint).setVisible(false);
            }
        }
    }
}

TEST(KitchenViewsArt, TheFramesPictureShowsTheSolvedArrangement) {
    Game g;
    g.m->enterScene(501);
    IntArray shown = testgame::tileCodes(g.at("doel"));
    ASSERT_EQ(shown.size(), 9u);
    shown[4] = 0;  // the free tile
    EXPECT_TRUE(game::kitchenFrameSolved(shown));
}

// Every label a move plays is on the clips, and a lift or a set-back, which
// end without a redraw, rest by the end of their six frames: up in the
// lifted place, or at rest in the slot.
TEST(KitchenViewsArt, ThePilesClipsCarryEveryMoveAndRestWithinIt) {
    for (int view : {502, 503}) {
        SCOPED_TRACE(view);
        const std::string item = view == 502 ? "kom" : "tas";
        Game g;
        g.m->enterScene(view);
        for (char pile : std::string("abc")) {
            for (int s = 1; s <= 3; ++s) {
                plat::Clip& slot = g.clip(item + pile + std::to_string(s));
                slot.gotoAndPlay("goup");
                g.frames(6);
                EXPECT_FALSE(slot.isPlaying()) << slot.name();
                EXPECT_NE(slot.currentLabel(), "down") << slot.name();
                slot.gotoAndPlay("godown");
                g.frames(6);
                EXPECT_FALSE(slot.isPlaying()) << slot.name();
                EXPECT_EQ(slot.currentLabel(), "down") << slot.name();
                EXPECT_EQ(slot.needClip(item).totalFrames(), 3) << slot.name();
            }
            plat::Clip& flying = g.clip(item + pile + "4");
            EXPECT_EQ(flying.needClip(item).totalFrames(), 3);
            for (char to : std::string("abc")) {
                if (to == pile) continue;
                for (int s = 1; s <= 3; ++s) {
                    const std::string label = std::string("go") + to + std::to_string(s);
                    EXPECT_NO_THROW(flying.gotoAndPlay(label)) << flying.name() << " " << label;
                }
            }
        }
    }
    Game g;
    g.m->enterScene(504);
    for (const std::string& cup : numbered("cup", 6)) EXPECT_EQ(g.clip(cup).totalFrames(), 4);
}

}  // namespace
