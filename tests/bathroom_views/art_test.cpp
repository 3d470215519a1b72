// The stand-in art of the frame and cupboard views: every tile and the back
// button can be pressed on the screens the game runs on, the hints lie on
// the screen without taking presses, and their pictures show what the views
// are solved against.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

namespace {

using bathviews::Game;
using bathviews::Screen;
using game::IntArray;

struct View {
    int code;
    const char* tiles;  // the container of the tiles p1..pN
    int count;
};
const View kViews[] = {{303, "kader", 16}, {304, "kader", 16}, {305, "kast", 12}};

// A phone's landscape proportion, 4:3 and 21:9.
const Screen kScreens[] = {{1280, 592}, {1024, 768}, {2520, 1080}};

plat::Point centreOf(const plat::DisplayObject& obj) {
    const plat::Shape b = obj.localBounds();
    return obj.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
}

bool onScreen(Game& g, plat::Point p) {
    return p.x > 0 && p.x < g.m->stageWidth && p.y > 0 && p.y < g.m->stageHeight;
}

TEST(BathroomViewsArt, TilesAndBackArePressableAndHintsLieOnTheScreen) {
    for (const Screen screen : kScreens) {
        for (const View& v : kViews) {
            SCOPED_TRACE(std::to_string(v.code) + " on " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            Game g(screen);
            g.open(v.code);
            std::vector<std::string> pressable = {"button_back"};
            for (int n = 1; n <= v.count; ++n)
                pressable.push_back(std::string(v.tiles) + ".p" + std::to_string(n));
            for (const std::string& path : pressable) {
                const plat::Point p = centreOf(g.at(path));
                EXPECT_TRUE(g.at(path).contains(g.rt().hitTest(p))) << path;  // or its art
                EXPECT_TRUE(onScreen(g, p)) << path << " at " << p.x << ", " << p.y;
            }
            plat::DisplayObject& hint = g.at("hint1");
            hint.setVisible(true);
            const plat::Shape b = hint.localBounds();
            for (plat::Point corner : {plat::Point{b.x, b.y}, plat::Point{b.x + b.w, b.y + b.h}})
                EXPECT_TRUE(onScreen(g, hint.localToGlobal(corner)));
            EXPECT_FALSE(hint.contains(g.rt().hitTest(centreOf(hint))));
        }
    }
}

// The tile codes a picture shows on its current frame, read from the turns
// of its small tiles.
IntArray codesShown(const plat::Clip& picture) {
    IntArray codes;
    for (const auto& t : picture.children())
        codes.push_back(game::codeOfAngle(game::toInt(t->rotation())).value_or(-1));
    return codes;
}

TEST(BathroomViewsArt, TheHintPicturesShowThePatternsTheViewsAreSolvedAgainst) {
    for (const auto& [code, path] : {std::pair{303, "hint1.pupill"}, {304, "hint1.pupilr"}}) {
        Game g;
        g.m->enterScene(code);
        plat::Clip& pupil = g.m->sceneScherm->needClip(path);
        ASSERT_EQ(pupil.totalFrames(), 3);
        for (int n = 1; n <= 3; ++n) {
            pupil.gotoAndStop(n);
            EXPECT_EQ(codesShown(pupil), *game::pupilPattern(n)) << path << " frame " << n;
        }
    }
    Game g;
    g.m->enterScene(305);
    plat::Clip& board = g.m->sceneScherm->needClip("hint1");
    ASSERT_EQ(board.totalFrames(), 2);
    EXPECT_EQ(codesShown(board), (IntArray{3, 1, 3, 1, 1, 3, 1, 3, 3, 1, 3, 1}));
    board.gotoAndStop(2);
    EXPECT_EQ(codesShown(board), (IntArray{0, 2, 0, 2, 2, 0, 2, 0, 0, 2, 0, 2}));
}

}  // namespace
