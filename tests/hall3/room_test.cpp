// The third hall as a room: its entries, the state drawn from the record,
// the camera's ends, the decor, the painting buttons and its two doors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall3/fixture.h"
#include "shell/mechanics/fade.h"

namespace {

using namespace hall3test;

// Codes 801, 804, 9 and 10 stand for a painting view and the end scenes, yet a resumed record
// brings the player back to the hall. A record saved with 804, for instance, has `kamer` at 8 once
// Play has entered.
TEST(Hall3, PlayEntersTheHallForItsCodesTheViewsAndTheEndScenes) {
    for (int code : {8, 801, 804, 9, 10}) {
        SCOPED_TRACE(code);
        House h;
        h.play([code](Main& m) { m.kamer = code; });
        Main& m = h.game();
        EXPECT_EQ(m.kamer, 8);
        EXPECT_EQ(h.scene().symbolName(), "hall3");
        EXPECT_EQ(h.plays("songFuji"), 1);
        // The entry places the scene at view 200 but aims it at view 0, so the hall slides to its
        // centre; the wait at the end of the loop shows that it arrives.
        EXPECT_DOUBLE_EQ(h.scene().x(), game::viewX(m, 200));
        EXPECT_EQ(m.doelx, game::viewTargetX(m, 0));
        EXPECT_TRUE(m.spr_buttonhint->visible()) << "the hall always has a hint";
        // The buttons lie above the entry overlay.
        const auto& top = h.rt().stage().children();
        EXPECT_EQ(top.back(), m.spr_buttonconfig);
        h.fadeIn();
        h.until([&] { return h.scene().x() == m.doelx; });
    }
}

TEST(Hall3, TheEntrySetsThePaintingsReachedWithoutSavingIt) {
    House h;
    h.playIn(inHall);
    EXPECT_TRUE(h.game().paintingsreached);
    EXPECT_FALSE(h.stored("paintingsreached"));
    // Started again before any save: the flag is clear until the entry sets it.
    h.restart();
    h.frames(1);
    // One frame after the launch Play has not entered the hall yet, so saving now writes the flag
    // as false under its key.
    EXPECT_FALSE(h.game().paintingsreached);
    h.game().kamer = 8;
    h.game().saveStaat();
    h.restart();
    h.play();
    EXPECT_TRUE(h.game().paintingsreached);
    // The key holds the false saved above, although the entry has since set the flag in memory.
    // The next save made in the hall is what stores it as true.
    EXPECT_EQ(h.stored("paintingsreached"), plat::Value(false));
}

// `revealed` and `solved` list painting numbers from 1 to 4. `hall3done` is the flag put into the
// record, while `doorOpen` is the art expected; the two differ in the last case.
struct DrawnCase {
    const char* name;
    Numbers revealed, solved;
    bool hall3done;
    bool doorOpen;
};

TEST(Hall3, TheHallIsDrawnFromTheRecord) {
    const DrawnCase cases[] = {
        {"a new hall", {}, {}, false, false},
        {"two revealed, one solved", {1, 3}, {3}, false, false},
        {"all four solved", {1, 2, 3, 4}, {1, 2, 3, 4}, true, true},
        // Reached only by a record written elsewhere: the door's art follows
        // the paintings, its lock the flag.
        {"all four solved, the door's flag clear", {1, 2, 3, 4}, {1, 2, 3, 4}, false, true},
    };
    for (const DrawnCase& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn([&](Main& m) {
            hallWith(c.revealed, c.solved)(m);
            // Set after `hallWith`, so that the case's own value stands whatever the helper wrote.
            m.hall3done = c.hall3done;
        });
        for (int n = 1; n <= 4; ++n) {
            // A revealed painting has its cover at alpha 0 and a solved one stands on frame 2. In
            // the second case painting 1 gives 0 and frame 1, painting 2 gives 1 and frame 1,
            // painting 3 gives 0 and frame 2.
            EXPECT_DOUBLE_EQ(coverAlpha(h, hallPainting(n)), c.revealed.contains(n) ? 0 : 1) << n;
            EXPECT_EQ(h.clip(hallPainting(n)).currentFrame(), c.solved.contains(n) ? 2 : 1) << n;
        }
        EXPECT_EQ(h.visible(hallPath("deuropen1")), c.doorOpen);
        EXPECT_EQ(h.visible(hallPath("deurtoe1")), !c.doorOpen);
        EXPECT_EQ(h.visible(hallPath("deurklink")), !c.doorOpen);
        // The tiles follow the flag and not the door's art: in the last case the door is drawn
        // open while the 16 tiles can still be pressed. The next test depends on that to finish
        // the hall.
        for (int n = 1; n <= 16; ++n) EXPECT_EQ(h.visible(tileHit(n)), !c.hall3done) << n;
    }
}

// The flag is not derived when the hall is entered. It is set, saved and sounded when a turn of
// the carpet settles with the four paintings solved, even if that turn solved none of them.
TEST(Hall3, WithEveryPaintingSolvedTheNextSettledTurnOpensTheDoor) {
    House h;
    inHallFrom(h, [](Main& m) {
        hallWith({1, 2, 3, 4}, {1, 2, 3, 4})(m);
        m.hall3done = false;
    });
    h.viewAt(-560);
    h.tap("deuroutside");
    EXPECT_EQ(h.plays("sndHandle"), 1) << "locked while its flag is clear";
    h.viewAt(0);
    h.tap(tileHit(1));
    h.frames(kTurnFrames);
    EXPECT_TRUE(h.game().hall3done);
    EXPECT_EQ(h.stored("hall3done"), plat::Value(true));
    EXPECT_EQ(h.plays("sndHandleopen"), 1);
    EXPECT_EQ(h.plays("sndSuccess"), 0);
}

// A drag on the strip below the carpet, `dx` pixels.
void dragStrip(House& h, double dx) {
    // The point is local to the strip, and the hit test makes sure that no tile takes the press. A
    // failed ASSERT leaves this helper but not the calling test. No move is sent: the swipe is
    // judged from the press and the release.
    const plat::Point p = h.at(hallPath("button_achter")).localToGlobal({-300, 250});
    ASSERT_EQ(h.rt().hitTest(p), &h.at(hallPath("button_achter")));
    h.rt().pointerDown(p);
    h.rt().pointerUp({p.x + dx, p.y});
}

TEST(Hall3, SwipesStopAtTheEndStopsWithTheirSlack) {
    House h;
    inHallFrom(h, inHall);
    Main& m = h.game();
    // Turns a view position in the hall's own units into the scaled target that `doelx` holds.
    const auto at = [&](double k) { return game::viewTargetX(m, k); };
    dragStrip(h, 200);  // the finger to the right: the hall follows it
    EXPECT_EQ(m.doelx, at(400));
    h.frames(1);
    EXPECT_EQ(m.doelx, at(400)) << "within the slack";
    dragStrip(h, 200);
    // A swipe adds 400 units, so the second one aims at 800, beyond the stop at 560. The release
    // does not limit the target; the next frame does.
    EXPECT_EQ(m.doelx, game::toInt(at(400) + 400 * m.scalefactor));
    h.frames(1);
    EXPECT_EQ(m.doelx, at(560)) << "set back to the end stop";
    h.viewAt(-560);
    dragStrip(h, -200);
    const double x = h.scene().x();
    h.frames(1);
    // Within a frame the scene moves before its target is limited. From -560 the swipe aims
    // further out, the scene takes one step that way, and then the target returns to -560.
    EXPECT_LT(h.scene().x(), x) << "one step outward first";
    EXPECT_EQ(m.doelx, at(-560));
    dragStrip(h, 10);  // a tap on the strip centres the carpet
    EXPECT_EQ(m.doelx, at(0));
}

// `sounds` is the exact list expected, in order, and `art` the clip that must start, or null for
// none. `stop` serves both as the view pressed from and as the target expected afterwards.
struct DecorCase {
    const char* hotspot;
    std::vector<std::string> sounds;
    const char* art;
    double stop;
};

TEST(Hall3, TheDecorSoundsPlaysAndCentresItsView) {
    const DecorCase cases[] = {
        {"buttonplant", {"sndLeaves"}, "plant", 560},
        {"buttonkapstok", {"sndKader"}, "kapstok.tas", -560},
        {"buttonparaplu", {"sndTikStil", "sndCupdowndelay"}, "paraplu", -560},
        {"deur1", {}, nullptr, 560},
        {"deur2", {}, nullptr, -560},
    };
    for (const DecorCase& c : cases) {
        SCOPED_TRACE(c.hotspot);
        House h;
        inHallFrom(h, inHall);
        h.tapFromView(c.stop, c.hotspot);
        EXPECT_EQ(h.plays(), c.sounds);
        EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), c.stop));
        if (c.art) {
            EXPECT_TRUE(h.clip(hallPath(c.art)).isPlaying());
        }
    }
}

TEST(Hall3, TheUmbrellaSoundsOnlyFromRest) {
    House h;
    inHallFrom(h, inHall);
    h.tapFromView(-560, "buttonparaplu");
    // One frame takes the clip off its rest, so the next tap meets it still playing. Clearing the
    // log drops the first tap's sounds, which leaves the final count of 1 to the third tap.
    h.frames(1);
    h.clearAudio();
    h.tap("buttonparaplu");
    EXPECT_TRUE(h.plays().empty());
    EXPECT_EQ(h.clip(hallPath("paraplu")).currentFrame(), 2) << "played again from frame 2";
    h.until([&] { return !h.clip(hallPath("paraplu")).isPlaying(); }, 20);
    h.tap("buttonparaplu");
    EXPECT_EQ(h.plays("sndCupdowndelay"), 1);
}

TEST(Hall3, APaintingButtonOpensThePlainViewAtOnceWithoutASave) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        House h;
        inHallFrom(h, hallWith({2}));
        h.game().fadescherm.reset();
        h.tap("buttonpainting" + std::to_string(n));
        Main& m = h.game();
        EXPECT_EQ(m.kamer, painting(n).code);
        EXPECT_EQ(h.scene().symbolName(), "hall3detail");
        EXPECT_DOUBLE_EQ(h.scene().x(), game::viewX(m, painting(n).offset));
        // The hall's frame handler must be gone once the view stands, or it would go on working on
        // a scene that has been replaced.
        EXPECT_FALSE(h.rt().hasFrameHandler("sceneHall3Checker"));
        EXPECT_FALSE(h.stored("kamer"));
        EXPECT_TRUE(h.plays().empty()) << "no song change";
        // The view shows the covers as they are.
        EXPECT_DOUBLE_EQ(coverAlpha(h, "painting" + std::to_string(n)), n == 2 ? 0 : 1);
    }
}

// The hall's handler stops at the press, the fade's handler takes over, and the room changes when
// the fade is done. Unlike the painting buttons this way out saves, and so stores the
// `paintingsreached` that the entry set in memory.
TEST(Hall3, TheLivingRoomDoorFadesOutAndSavesTheWayBack) {
    House h;
    inHallFrom(h, inHall);
    h.tapFromView(560, "deurliving");
    Main& m = h.game();
    EXPECT_FALSE(h.rt().hasFrameHandler("sceneHall3Checker"));
    ASSERT_TRUE(m.fadescherm);
    EXPECT_EQ(m.fadescherm->color(), game::kFadeBlack);
    h.frames(1);
    EXPECT_EQ(h.plays("sndVoet"), 1);
    h.until([&] { return m.kamer == 7; }, 12);
    EXPECT_EQ(h.stored("kamer"), plat::Value(7));
    EXPECT_EQ(h.stored("paintingsreached"), plat::Value(true));
    EXPECT_DOUBLE_EQ(h.volumes().back(), 0);
    EXPECT_EQ(h.plays("songCherry"), 1) << "the living room's entry starts its song";
    EXPECT_FALSE(h.rt().hasFrameHandler("backtolivingChecker"));
}

// Painting 3 is revealed but unsolved, so the door stays locked. The handle and the hatch move, no
// fade starts, and the hall's handler keeps running because the player stays.
TEST(Hall3, TheFrontDoorRattlesUntilTheHallIsDone) {
    House h;
    inHallFrom(h, hallWith({1, 2, 3}, {1, 2}));
    h.tapFromView(-560, "deuroutside");
    EXPECT_EQ(h.plays(), std::vector<std::string>{"sndHandle"});
    EXPECT_TRUE(h.clip(hallPath("deurklink")).isPlaying());
    EXPECT_TRUE(h.clip(hallPath("deurtoe1.luik")).isPlaying());
    EXPECT_FALSE(h.game().fadescherm);
    EXPECT_TRUE(h.rt().hasFrameHandler("sceneHall3Checker"));
}

TEST(Hall3, TheOpenFrontDoorFadesToLightIntoTheEndSceneAndAgainAfterARestart) {
    House h;
    inHallFrom(h, hallWith({1, 2, 3, 4}, {1, 2, 3, 4}));
    // The second round starts from the record the first one saved, showing that a stored
    // `uitgespeeld` does not keep the door from leading out again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Main& m = h.game();
        h.tapFromView(-560, "deuroutside");
        ASSERT_TRUE(m.fadescherm);
        EXPECT_EQ(m.fadescherm->color(), game::kFadeLight);
        // The entry overlay lies below the buttons, but this one covers them.
        EXPECT_EQ(h.rt().stage().children().back(), m.fadescherm) << "above the buttons";
        h.frames(50);
        // The light fade takes about 100 frames: after 50 both the overlay and the volume are at
        // one half, and the wait below allows 50 more. The living room's fade is over within 12.
        EXPECT_NEAR(m.fadescherm->alpha(), 0.5, 1e-9);
        EXPECT_NEAR(h.volumes().back(), 0.5, 1e-9);
        EXPECT_EQ(h.plays("sndVoet"), 0);
        EXPECT_EQ(m.kamer, 8);
        h.until([&] { return m.kamer == 9; }, 50);
        EXPECT_TRUE(m.uitgespeeld);
        EXPECT_EQ(h.stored("uitgespeeld"), plat::Value(true));
        // The save comes before `kamer` becomes 9, so memory and store differ here. That is why
        // the restart below resumes in the hall and not in the end scene.
        EXPECT_EQ(h.stored("kamer"), plat::Value(8)) << "saved in the hall";
        EXPECT_FALSE(h.rt().hasFrameHandler("hall3EndChecker"));
        h.restart();
        h.playIn();
        ASSERT_EQ(h.scene().symbolName(), "hall3");
        EXPECT_TRUE(h.visible(hallPath("deuropen1")));
    }
}

}  // namespace
