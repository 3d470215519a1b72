// The stand-in art of the frame and cupboard views: every tile and the back
// button can be pressed on the screens the game runs on, the hints lie on
// the screen without taking presses, and their pictures show what the views
// are solved against.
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
using testgame::Reach;
using testgame::tileCodes;

struct View {
    int code;
    const char* tiles;  // the container of the tiles p1..pN
    int count;
};
const View kViews[] = {{303, "kader", 16}, {304, "kader", 16}, {305, "kast", 12}};

TEST(BathroomViewsArt, TilesAndBackArePressableAndHintsLieOnTheScreen) {
    for (const Screen screen : testgame::kScreens) {
        for (const View& v : kViews) {
            SCOPED_TRACE(std::to_string(v.code) + " on " + testgame::describe(screen));
            Game g(screen);
            g.open(v.code);
            std::vector<std::string> tiles;
            for (int n = 1; n <= v.count; ++n)
                tiles.push_back(std::string(v.tiles) + ".p" + std::to_string(n));
            g.expectPressable(tiles, Reach::ItOrItsArt);
            g.expectPressable({"button_back"});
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
