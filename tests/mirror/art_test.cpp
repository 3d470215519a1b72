// The stand-in art of the mirror and its detail: every feature takes its
// press on every slot, the hints let presses by, and the pupils show the
// patterns the frames are solved against. The other controls' presses on
// every screen are the scene contract's (tests/scenes).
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

TEST(MirrorArt, TheHintsOnTheSolvedFaceLetPressesBy) {
    for (const Screen screen : kScreens) {
        SCOPED_TRACE(testgame::describe(screen));
        Game g(screen);
        g.m->spiegelsolved = g.m->brilfound = g.m->paintingsreached = true;
        g.openMirror();
        for (const char* path : {"hint1", "hint2", "hint3"}) {
            plat::DisplayObject& hint = g.at(path);
            hint.setVisible(true);
            EXPECT_TRUE(g.showsLettingPressesBy(hint)) << path;
        }
    }
}

TEST(MirrorDetailArt, EachPupilPictureShowsItsPattern) {
    Game g;
    g.m->enterScene(game::kSpiegeldetail);
    for (const char* path : {"pupill", "pupilr"}) {
        plat::Clip& pupil = *g.at(path).asClip();
        ASSERT_EQ(pupil.totalFrames(), 3);
        for (int n = 1; n <= 3; ++n) {
            pupil.gotoAndStop(n);
            EXPECT_EQ(testgame::pupilCodes(pupil), *game::pupilPattern(n)) << path << " " << n;
        }
    }
}

}  // namespace
