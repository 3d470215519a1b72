// The stand-in art of the frame and cupboard views: the hints lie on the
// screen without taking presses, and their pictures show what the views are
// solved against. That the tiles and the back can be pressed on every screen
// is the scene contract's (tests/scenes).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/tile_pictures.h"
#include "fixture.h"

namespace {

using bathviews::Game;
using bathviews::Screen;
using game::IntArray;
using testgame::pupilCodes;
using testgame::tileCodes;

TEST(BathroomViewsArt, TheHintLiesOnTheScreenAndLetsPressesBy) {
    for (const Screen screen : testgame::kScreens) {
        for (int code : {303, 304, 305}) {
            SCOPED_TRACE(std::to_string(code) + " on " + testgame::describe(screen));
            Game g(screen);
            g.open(code);
            plat::DisplayObject& hint = g.at("hint1");
            hint.setVisible(true);
            EXPECT_TRUE(g.showsLettingPressesBy(hint));
        }
    }
}

TEST(BathroomViewsArt, TheHintPicturesShowThePatternsTheViewsAreSolvedAgainst) {
    for (const auto& [code, path] : {std::pair{303, "hint1.pupill"}, {304, "hint1.pupilr"}}) {
        Game g;
        g.m->enterScene(code);
        plat::Clip& pupil = g.m->sceneScherm->needClip(path);
        ASSERT_EQ(pupil.totalFrames(), 3);
        for (int n = 1; n <= 3; ++n) {
            pupil.gotoAndStop(n);
            EXPECT_EQ(pupilCodes(pupil), *game::pupilPattern(n)) << path << " frame " << n;
        }
    }
    Game g;
    g.m->enterScene(305);
    plat::Clip& board = g.m->sceneScherm->needClip("hint1");
    ASSERT_EQ(board.totalFrames(), 2);
    EXPECT_EQ(tileCodes(board), (IntArray{3, 1, 3, 1, 1, 3, 1, 3, 3, 1, 3, 1}));
    board.gotoAndStop(2);
    EXPECT_EQ(tileCodes(board), (IntArray{0, 2, 0, 2, 2, 0, 2, 0, 0, 2, 0, 2}));
}

}  // namespace
