// The stair hall: its two entries and the camera on both axes, the strips'
// view stops and swipes, the press-only strips, the decor, the two doors and
// the erase.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stairhall/fixture.h"

namespace {

using namespace stairhall;

// play returns with the fade-in and the glide still ahead, so the scene stands at the entry's
// start while doelx and doely already hold its view. {580, 0} leads to V2, and {-2205, -2295} to
// V5.
TEST(StairHall, PlayResumesTheFirstEntryOrWithEveryFloorSolvedTheReturnEntry) {
    struct Case {
        const char* name;
        void (*record)(Main&);
        View start, to;
    };
    const Case cases[] = {
        {"floor 3 unsolved",
         [](Main& m) {
             inStairHall(m);
             solvedBefore(m, 3);
         },
         {580, 0}, kV2},
        {"all solved", allSolved, {-2205, -2295}, kV5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.play(c.record);
        EXPECT_EQ(h.game().kamer, 4);
        EXPECT_EQ(h.scene().symbolName(), "traphal");
        EXPECT_EQ(h.plays("songFuji"), 1);
        EXPECT_DOUBLE_EQ(h.scene().x(), game::viewX(h.game(), c.start.x));
        EXPECT_DOUBLE_EQ(h.scene().y(), game::viewY(h.game(), c.start.y));
        EXPECT_EQ(targetNow(h), target(h, c.to));
        EXPECT_FALSE(h.stored("kamer")) << "entering saves nothing";
        // 1/16 of the way a frame: 200 units on x; on y the part of a pixel
        // that the target's cut leaves is covered at once.
        const double x = h.scene().x();
        // x has to be read before the frame, since the step is a sixteenth of what was left then:
        // of 200 units the first frame covers 12.5.
        h.frames(1);
        // The cover stands at 0.9 after the same frame that moved the camera, so the glide does
        // not wait for the fade-in to end.
        EXPECT_DOUBLE_EQ(h.game().fadescherm->alpha(), 0.9);
        EXPECT_DOUBLE_EQ(h.scene().x(), x + (h.game().doelx - x) / 16);
        EXPECT_DOUBLE_EQ(h.scene().y(), h.game().doely);
    }
}

TEST(StairHall, TheCameraGlidesXThenYBySixteenthsLandsWithinAPixelAndIsNeverClamped) {
    House h;
    h.playIn(inStairHall);
    standAt(h, kV2);
    const Target far{-90000, 90000};  // a target no view has
    h.game().doelx = far.x;
    h.game().doely = far.y;
    const double x = h.scene().x(), y = h.scene().y();
    // Seen from 0, one frame would bring x to -5625 and y to 5625, a sixteenth of 90000 each way.
    // A limit on the step or on the target would show in the checks below.
    h.frames(1);
    EXPECT_DOUBLE_EQ(h.scene().x(), x + (far.x - x) / 16);
    EXPECT_DOUBLE_EQ(h.scene().y(), y + (far.y - y) / 16);
    EXPECT_EQ(targetNow(h), far);
    standAt(h, kV3);
    // Exact equality: steps of a sixteenth alone keep leaving a remainder, so a camera at rest has
    // to sit on the target itself.
    EXPECT_EQ(h.scene().x(), target(h, kV3).x);
}

// Unlike playIn, play leaves the cover up when the taps come. The cat picture sounds on every
// press once the room is open, so silence here means that the press did not reach it, while the
// hint button still answers in the same state.
TEST(StairHall, DuringTheFadeInOnlyTheOverlayButtonsTakePresses) {
    House h;
    h.play(inStairHall);
    h.frames(5);
    h.tap("button_kader");
    EXPECT_EQ(h.plays("sndKader"), 0);
    EXPECT_FALSE(h.game().ba1state);
    h.tapHint();
    EXPECT_TRUE(h.visible("hint1"));
}

// A press on a strip where nothing lies above it, at a local point of the
// scene, and its release `dx` pixels to the right.
void dragStrip(House& h, const std::string& strip, plat::Point local, double dx) {
    // Converted at the moment of the press, because the scene moves with the camera and the same
    // local point lies elsewhere on the stage at another view.
    const plat::Point p = h.scene().localToGlobal(local);
    // A failed ASSERT leaves this helper only, not the test that called it: no press is made then,
    // and the caller's own checks still run.
    ASSERT_TRUE(h.onScreen(p));
    ASSERT_EQ(h.rt().hitTest(p), &h.at(strip));
    h.rt().pointerDown(p);
    // No move is sent in between: the distance from press to release alone tells a tap from a
    // swipe.
    h.rt().pointerUp({p.x + dx, p.y});
}

// The swipe distance itself still counts as a tap: strip 1 released 64 pixels away centres V1,
// while 65 pixels to the left step from V1 to V2. The row ends at V1 and V3, where a swipe
// outwards leaves the target alone.
TEST(StairHall, AStripCentresItsViewOnATapAndAStripOrDecorSwipeStepsAlongV1V2V3Only) {
    struct Case {
        const char* name;
        View from;                  // where the camera stands
        std::optional<View> aimed;  // where the target stands, when not there
        // Added after the view is turned into a target, so -1 puts the target one pixel beside V3,
        // which is enough to stop the step.
        int nudge;                  // pixels added to the target's x
        int strip;                  // 0: the washer's close button
        int dx;
        std::optional<View> to;  // none: the target stays
    };
    const int d = 64;  // the swipe distance at 1280 x 592
    const Case cases[] = {
        {"strip 1's tap", kV1, std::nullopt, 0, 1, d, kV1},
        {"strip 2's tap", kV1, std::nullopt, 0, 2, -d, kV2},
        {"strip 3's tap", kV3, std::nullopt, 0, 3, 0, kV3},
        {"the washer's tap", kV1, std::nullopt, 0, 0, 0, kV2},
        {"V1, finger left", kV1, std::nullopt, 0, 1, -d - 1, kV2},
        {"V2, finger left", kV2, std::nullopt, 0, 2, -d - 1, kV3},
        {"V3, finger right", kV3, std::nullopt, 0, 3, d + 1, kV2},
        {"V2, finger right, on the washer", kV2, std::nullopt, 0, 0, d + 1, kV1},
        {"V1, finger right", kV1, std::nullopt, 0, 1, d + 1, std::nullopt},
        {"V3, finger left", kV3, std::nullopt, 0, 3, -d - 1, std::nullopt},
        {"the target on V4", kV3, kV4, 0, 3, d + 1, std::nullopt},
        {"the target where the kitchen's hint puts it", kV3, View{-2305, -2295}, 0, 3, -d - 1,
         std::nullopt},
        {"the target a pixel off V3", kV3, std::nullopt, -1, 3, d + 1, std::nullopt},
    };
    // Free spots of the strips: above the cat picture, right of it, above floor 1.
    const plat::Point spots[] = {{}, {-580, -250}, {-300, -250}, {600, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(inStairHall);
        // The camera stands where the strip can be pressed, and the target is set apart from it
        // below. So the cases show that the target decides the step: with the camera on V3 and the
        // target on V4 a swipe does nothing.
        standAt(h, c.from);
        const View aimed = c.aimed.value_or(c.from);
        h.game().doelx = target(h, aimed).x + c.nudge;
        h.game().doely = target(h, aimed).y;
        // Taken after the aim and the nudge, so a case without `to` expects the shifted target,
        // not the view.
        const Target before = targetNow(h);
        // The washer's button has no spot in the table and is dragged by name; spots[0] is a
        // filler that keeps the index equal to the strip's number.
        if (c.strip == 0)
            drag(h, "button_wastoe", c.dx, 0);
        else
            dragStrip(h, "button_achter" + std::to_string(c.strip), spots[c.strip], c.dx);
        EXPECT_EQ(targetNow(h), c.to ? target(h, *c.to) : before);
        EXPECT_FALSE(h.game().ba1state);
    }
}

// Strips 5 and 7 come twice, since the same press does nothing in one game and climbs in the
// other. The ways down, strips 4, 6 and 8, work with nothing solved.
TEST(StairHall, ThePressOnlyStripsSetTheirViewAtOnceTheStairsOnlyOnceTheFloorAboveIsSolved) {
    struct Case {
        int strip;
        View at;
        bool solved;
        std::optional<View> to;
    };
    const Case cases[] = {
        {4, kV3, false, kV2},        {5, kV3, false, std::nullopt}, {5, kV3, true, kV4},
        {6, kV4, false, kV3},        {7, kV4, false, std::nullopt}, {7, kV4, true, kV5},
        {8, kV5, false, kV4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("strip " + std::to_string(c.strip) + (c.solved ? ", solved" : ""));
        House h;
        h.playIn([&](Main& m) {
            inStairHall(m);
            if (c.solved) solvedBefore(m, c.strip == 5 ? 2 : 3);
        });
        standAt(h, c.at);
        const Target before = targetNow(h);
        // Taken after standAt, since the strip's place on the stage shifts with the camera.
        const plat::Point p = testgame::centre(h.at("button_achter" + std::to_string(c.strip)));
        h.rt().pointerDown(p);
        EXPECT_FALSE(h.game().ba1state) << "a press-only strip never arms";
        EXPECT_EQ(targetNow(h), c.to ? target(h, *c.to) : before);
        // 200 pixels to the left is far past the 64 of a swipe, so a strip that also acted on the
        // release would step once more here.
        h.rt().pointerUp({p.x - 200, p.y});
        EXPECT_EQ(targetNow(h), c.to ? target(h, *c.to) : before);
    }
}

TEST(StairHall, TheDecorSoundsOnlyAtRestAndPlaysFromFrame2OnEveryPress) {
    struct Case {
        const char* hotspot;
        View at;
        const char* sound;
        std::vector<const char*> plays;
    };
    const Case cases[] = {
        {"button_borstel", kV1, "sndTik", {"borstel", "emmer"}},
        {"button_stof", kV3, "sndKader", {"stofzuiger"}},
        {"button_strijk", kV4, "sndLeaves", {"strijk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        House h;
        h.playIn(inStairHall);
        standAt(h, c.at);
        // Drops what entering the room played, so that the whole list of sounds can be compared
        // below.
        h.clearAudio();
        h.tap(c.hotspot);
        // Gives the clip time to leave frame 2, so that finding it there after the second tap
        // shows a restart.
        h.frames(2);
        h.tap(c.hotspot);  // still playing: again from frame 2, silent
        EXPECT_EQ(h.plays(), std::vector<std::string>{c.sound});
        for (const char* art : c.plays) EXPECT_EQ(h.clip(art).currentFrame(), 2) << art;
        EXPECT_FALSE(h.game().ba1state);
        // Waits for the first clip only; button_borstel runs two, and both have to be back on
        // frame 1 by then.
        h.until([&] { return !h.clip(c.plays[0]).isPlaying(); }, 20);
        for (const char* art : c.plays) EXPECT_EQ(h.clip(art).currentFrame(), 1) << art;
        h.tap(c.hotspot);
        EXPECT_EQ(h.plays(c.sound), 2) << "at rest again, it sounds";
    }
    // The cat picture is tested apart because it need not be at rest: two taps with no frame
    // between them give two sounds.
    House h;
    h.playIn(inStairHall);
    standAt(h, kV2);
    h.clearAudio();
    h.tap("button_kader");
    h.tap("button_kader");
    EXPECT_EQ(h.plays("sndKader"), 2) << "the cat picture sounds on every press";
    EXPECT_EQ(h.clip("kader").currentFrame(), 2);
}

// With every floor solved the same button_achter9 leads to the kitchen; here the floors are
// unsolved and a press only rattles.
TEST(StairHall, TheLockedKitchenDoorRattlesOnEachPressArmsNothingAndSavesNothing) {
    House h;
    h.playIn(inStairHall);
    standAt(h, kV5);
    h.clearAudio();
    for (int i = 0; i < 2; ++i) {
        h.tap("button_achter9");
        EXPECT_EQ(h.clip("deurklink").currentFrame(), 2);
        // Without a frame in between, the second round could find frame 2 still there from the
        // first tap.
        h.frames(1);
    }
    EXPECT_EQ(h.plays("sndHandle"), 2);
    EXPECT_FALSE(h.game().ba1state);
    EXPECT_FALSE(h.stored("kamer"));
    // No fade screen means that no way out has begun.
    EXPECT_EQ(h.game().fadescherm, nullptr);
}

TEST(StairHall, TheDoorsFadeOutWithAFootstepThenSaveTheDestinationAndEnterIt) {
    struct Case {
        const char* name;
        void (*record)(Main&);
        View at;
        const char* door;
        const char* checker;
        game::Int kamer;
        const char* symbol;
        const char* song;
    };
    const Case cases[] = {
        {"to the bathroom", inStairHall, kV1, "button_deur1", "backtobadkamerChecker", 3,
         "badkamer", "songDowney"},
        {"to the kitchen", allSolved, kV5, "button_achter9", "traphallEndChecker", 5,
         "keuken", "songWillow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        standAt(h, c.at);
        h.clearAudio();
        h.tap(c.door);
        // The handlers change over within the tap, before any frame runs: the room's own checker
        // is gone and the door's is in place.
        EXPECT_FALSE(h.rt().hasFrameHandler("sceneTraphalChecker"));
        EXPECT_TRUE(h.rt().hasFrameHandler(c.checker));
        h.tap(c.door);  // lands on the exit overlay
        h.frames(1);
        EXPECT_EQ(h.plays("sndVoet"), 1);
        EXPECT_NEAR(h.volumes().back(), 0.9, 1e-9);
        // The first frame took a tenth of the volume; at that pace the song is silent after ten,
        // and 12 leaves a little room for the change.
        h.until([&] { return h.game().kamer == c.kamer; }, 12);
        EXPECT_EQ(h.stored("kamer"), plat::Value(c.kamer));
        EXPECT_EQ(h.volumes()[h.volumes().size() - 1], 0) << "the song went quiet before the next";
        EXPECT_EQ(h.scene().symbolName(), c.symbol);
        EXPECT_EQ(h.plays(c.song), 1);
        EXPECT_FALSE(h.rt().hasFrameHandler(c.checker));
        EXPECT_NE(h.game().spr_buttonconfig, nullptr);
    }
}

TEST(StairHall, TheBathroomDoorLeadsToTheBathroomsReturnEntry) {
    House h;
    h.playIn(inStairHall);
    standAt(h, kV1);
    h.tap("button_deur1");
    h.until([&] { return h.game().kamer == 3; }, 12);
    // The target is compared and not the scene's x, which may still be gliding there.
    EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), -600));
}

TEST(StairHall, TheEraseTakesTheRoomDown) {
    House h;
    h.playIn(inStairHall);
    h.erase();
    EXPECT_FALSE(h.rt().hasFrameHandler("sceneTraphalChecker"));
    EXPECT_TRUE(h.game().sceneFor(4)->handlers().empty());
    EXPECT_EQ(h.game().spr_buttonhint, nullptr);
    EXPECT_EQ(h.game().kamer, 1);
    EXPECT_EQ(h.stored("kamer"), plat::Value(1));
    // kamer is 1 at once, while the title screen is given 120 frames to appear.
    h.frames(120);
    EXPECT_TRUE(h.game().intitelscherm);
}

}  // namespace
