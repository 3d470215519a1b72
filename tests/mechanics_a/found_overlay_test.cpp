// Found overlays of the stand-in room: the find and the dismissing tap.
#include "shell/mechanics/found_overlay.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using fixture::Game;

// This find names a hint and art that disappear with it; the second gives only its flag, so both
// of those can be left out.
const game::Find kSock1{.flag = &game::Main::kous1found, .hint = "hint1", .art = {"kous1"}};
const game::Find kSock2{.flag = &game::Main::kous2found};

struct RoomWithFind {
    RoomWithFind() {
        // The hook has to be in place before `enter`, which runs the set-up. The overlay's art
        // starts out visible, so without `hide` it would stand in the room from the beginning.
        room->onSetUp = [this] { overlay.hide(); };
        room->enter();
        g.frames(10);
        g.backend().clearAudioLog();
    }

    Game g{{999, 600}};
    std::unique_ptr<fixture::Room> room = g.room();
    int followUps = 0;
    game::FoundOverlay overlay{*g.m, room->handlers(), "foundkous", [this] { ++followUps; }};
};

TEST(FoundOverlay, HiddenAtSetUp) {
    RoomWithFind r;
    EXPECT_FALSE(r.g.at("foundkous").visible());
    EXPECT_FALSE(r.overlay.showing());
}

TEST(FoundOverlay, TheFindShowsItAtTheScreensMiddleHidesTheButtonsAndSaves) {
    RoomWithFind r;
    r.g.at("hint1").setVisible(true);
    // The target lies beyond the clamp: the first frame moves the room from about 912 to 1048,
    // then the target is set back to 1059. After three frames `x` is about 1050, so the overlay
    // belongs near -551 in the room's own units, and a rest of the glide is left to move it off
    // the middle afterwards.
    r.g.m->doelx = 2000;  // the camera glides while the item is found
    r.g.frames(3);
    const double x = r.g.m->sceneScherm->x();
    r.overlay.find(kSock1);

    EXPECT_TRUE(r.g.m->kous1found);
    EXPECT_EQ(r.g.stored("kous1found"), plat::Value{true});
    EXPECT_FALSE(r.g.at("hint1").visible());
    EXPECT_FALSE(r.g.at("kous1").visible());
    EXPECT_FALSE(r.g.m->spr_buttonhint->visible());
    EXPECT_FALSE(r.g.m->spr_buttonconfig->visible());
    EXPECT_EQ(r.g.plays("sndFounditem"), 1);
    ASSERT_TRUE(r.overlay.showing());
    EXPECT_DOUBLE_EQ(r.g.at("foundkous").x(), 499.5 - x);  // s = 1
    EXPECT_DOUBLE_EQ(r.g.at("foundkous").localToGlobal({0, 0}).x, 499.5);

    // It is part of the room: it moves with it.
    r.g.frames(1);
    EXPECT_NE(r.g.at("foundkous").localToGlobal({0, 0}).x, 499.5);
}

TEST(FoundOverlay, ATapDismissesItShowsTheButtonsAndRunsTheFollowUpOnce) {
    RoomWithFind r;
    r.g.m->hideGui2();  // hidden before the find: the dismiss shows it all the same
    r.overlay.findAt(kSock2, 150);
    EXPECT_EQ(r.g.at("foundkous").x(), 150);
    r.g.tap("foundkous");
    EXPECT_FALSE(r.overlay.showing());
    EXPECT_TRUE(r.g.m->spr_buttonhint->visible());
    EXPECT_TRUE(r.g.m->spr_buttonconfig->visible());
    EXPECT_EQ(r.followUps, 1);
    // The tap's handler goes with the overlay, so a further tap cannot run the follow-up again.
    EXPECT_EQ(r.g.at("foundkous").handlerCount(), 0u);
}

TEST(FoundOverlay, ASecondFindOnTheShownOverlayMovesItAndOneTapEndsBoth) {
    RoomWithFind r;
    r.overlay.findAt(kSock1, 100);
    // The second find sets its own flag and plays its own sound, but adds no second dismissal: one
    // tap runs the follow-up once, not twice.
    r.overlay.findAt(kSock2, -100);
    EXPECT_EQ(r.g.at("foundkous").x(), -100);
    EXPECT_TRUE(r.g.m->kous1found && r.g.m->kous2found);
    EXPECT_EQ(r.g.plays("sndFounditem"), 2);
    r.g.tap("foundkous");
    EXPECT_EQ(r.followUps, 1);
    EXPECT_FALSE(r.overlay.showing());
}

TEST(FoundOverlay, WithSoundOffTheFindIsSilent) {
    RoomWithFind r;
    r.g.m->soundon = false;
    r.overlay.find(kSock2);
    EXPECT_EQ(r.g.plays("sndFounditem"), 0);
    EXPECT_TRUE(r.overlay.showing());
}

TEST(FoundOverlay, LeavingTheRoomDropsItWithoutItsFollowUp) {
    RoomWithFind r;
    r.overlay.find(kSock2);
    // Taking the room down clears `sceneScherm`, so the clip is held here to look at its handlers
    // afterwards.
    plat::ClipPtr clip = r.g.m->sceneScherm;
    r.room->room.takeDown();
    EXPECT_EQ(clip->need("foundkous").handlerCount(), 0u);
    EXPECT_EQ(r.followUps, 0);
}

}  // namespace
