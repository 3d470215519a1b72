// The stand-in art of the mirror and its detail: what the views press lies
// on the screens the game runs on and takes the press, the hints let presses
// by, and the pupils show the patterns the frames are solved against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"

namespace {

using game::IntArray;
using mirrortest::Game;
using mirrortest::Screen;

// A phone's landscape proportion, 4:3 and 21:9.
const Screen kScreens[] = {{1280, 592}, {1024, 768}, {2520, 1080}};

plat::Point centreOf(const plat::DisplayObject& obj) {
    const plat::Shape b = obj.localBounds();
    return obj.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
}

bool onScreen(Game& g, plat::Point p) {
    return p.x > 0 && p.x < g.m->stageWidth && p.y > 0 && p.y < g.m->stageHeight;
}

void expectPressable(Game& g, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const plat::Point p = centreOf(g.at(path));
        EXPECT_EQ(g.rt().hitTest(p), &g.at(path)) << path;
        EXPECT_TRUE(onScreen(g, p)) << path << " at " << p.x << ", " << p.y;
    }
}

std::string name(Screen s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

TEST(MirrorArt, EveryFeatureOnEverySlotAndTheBackArePressable) {
    for (const Screen screen : kScreens) {
        for (const IntArray& face : {mirrortest::kStartFace, mirrortest::kHomeFace}) {
            SCOPED_TRACE(name(screen));
            Game g(screen);
            g.m->gelaat = face;
            g.openMirror();
            expectPressable(g, {"oogl", "oogr", "wangl", "wangr", "mond", "button_back"});
        }
    }
}

TEST(MirrorArt, GlassesClueAndHintsOnTheSolvedFace) {
    for (const Screen screen : kScreens) {
        SCOPED_TRACE(name(screen));
        Game g(screen);
        g.m->spiegelsolved = g.m->brilfound = g.m->paintingsreached = true;
        g.openMirror();
        expectPressable(g, {"button_bril", "spiegelcode", "button_back"});
        for (const char* path : {"hint1", "hint2", "hint3"}) {
            plat::DisplayObject& hint = g.at(path);
            hint.setVisible(true);
            const plat::Shape b = hint.localBounds();
            for (plat::Point corner : {plat::Point{b.x, b.y}, plat::Point{b.x + b.w, b.y + b.h}})
                EXPECT_TRUE(onScreen(g, hint.localToGlobal(corner))) << path;
            EXPECT_FALSE(hint.contains(g.rt().hitTest(centreOf(hint)))) << path;
        }
    }
}

// The tile codes a pupil shows on its current frame, read from the turns of
// its tiles p1..p16.
IntArray codesShown(const plat::Clip& pupil, int frame) {
    const plat::DisplayObject& picture = pupil.need("patroon" + std::to_string(frame));
    IntArray codes;
    for (int n = 1; n <= 16; ++n) {
        const double angle = picture.need("p" + std::to_string(n)).rotation();
        codes.push_back(game::codeOfAngle(game::toInt(angle)).value_or(-1));
    }
    return codes;
}

TEST(MirrorDetailArt, EachPupilFrameShowsItsPatternAndTheBackIsPressable) {
    for (const Screen screen : kScreens) {
        SCOPED_TRACE(name(screen));
        Game g(screen);
        g.m->enterScene(game::kSpiegeldetail);
        g.frames(10);
        expectPressable(g, {"button_back"});
        for (const char* path : {"pupill", "pupilr"}) {
            plat::Clip& pupil = *g.at(path).asClip();
            ASSERT_EQ(pupil.totalFrames(), 3);
            for (int n = 1; n <= 3; ++n) {
                pupil.gotoAndStop(n);
                EXPECT_EQ(codesShown(pupil, n), *game::pupilPattern(n)) << path << " " << n;
            }
        }
    }
}

}  // namespace
