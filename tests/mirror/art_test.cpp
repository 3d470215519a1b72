// The stand-in art of the mirror and its detail: what the views press lies
// on the screens the game runs on and takes the press, the hints let presses
// by, and the pupils show the patterns the frames are solved against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tile_pictures.h"
#include "fixture.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"

namespace {

using game::IntArray;
using mirrortest::Game;
using mirrortest::Screen;
using testgame::kScreens;

TEST(MirrorArt, EveryFeatureOnEverySlotAndTheBackArePressable) {
    for (const Screen screen : kScreens) {
        for (const IntArray& face : {mirrortest::kStartFace, mirrortest::kHomeFace}) {
            SCOPED_TRACE(testgame::describe(screen));
            Game g(screen);
            g.m->gelaat = face;
            g.openMirror();
            g.expectPressable({"oogl", "oogr", "wangl", "wangr", "mond", "button_back"});
        }
    }
}

TEST(MirrorArt, GlassesClueAndHintsOnTheSolvedFace) {
    for (const Screen screen : kScreens) {
        SCOPED_TRACE(testgame::describe(screen));
        Game g(screen);
        g.m->spiegelsolved = g.m->brilfound = g.m->paintingsreached = true;
        g.openMirror();
        g.expectPressable({"button_bril", "spiegelcode", "button_back"});
        for (const char* path : {"hint1", "hint2", "hint3"}) {
            plat::DisplayObject& hint = g.at(path);
            hint.setVisible(true);
            EXPECT_TRUE(g.showsLettingPressesBy(hint)) << path;
        }
    }
}

TEST(MirrorDetailArt, EachPupilFrameShowsItsPatternAndTheBackIsPressable) {
    for (const Screen screen : kScreens) {
        SCOPED_TRACE(testgame::describe(screen));
        Game g(screen);
        g.m->enterScene(game::kSpiegeldetail);
        g.frames(10);
        g.expectPressable({"button_back"});
        for (const char* path : {"pupill", "pupilr"}) {
            plat::Clip& pupil = *g.at(path).asClip();
            ASSERT_EQ(pupil.totalFrames(), 3);
            for (int n = 1; n <= 3; ++n) {
                pupil.gotoAndStop(n);
                EXPECT_EQ(testgame::pupilCodes(pupil), *game::pupilPattern(n)) << path << " " << n;
            }
        }
    }
}

}  // namespace
