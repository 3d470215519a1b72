// The second hall: its entries, the carpet of twenty and what it saves, the
// tiles once solved, the doors, the decor, the camera and the hints.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/house.h"
#include "common/tile_pictures.h"
#include "shell/mechanics/scene_clip.h"

namespace {

using game::Main;
using house::House;

// One entry for each tile, tile n at index n - 1. An entry counts settled quarter turns from 0 to
// 3, so a carpet of zeros lies straight and needs three turns on each odd tile to reach kSolved.
const game::IntArray kStart(20, 0);
// Odd tiles at -90 degrees, even tiles straight.
const game::IntArray kSolved = {3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0};

std::string tile(int n) { return "hall.tap" + std::to_string(n); }
// The hit area takes the press while the art of the same number turns, so the tests tap hit(n) but
// read rotation and alpha from tile(n). The two also part at the solve, which hides the hit areas
// and leaves the art in view.
std::string hit(int n) { return "hall.t" + std::to_string(n); }

void inHall(Main& m) { m.kamer = 6; }
// The flag and the carpet are set together, because a solve leaves both in the record.
void inSolvedHall(Main& m) {
    m.kamer = 6;
    m.hall2done = true;
    m.tapijt2array = kSolved;
}
// One turn short of the solve on tile `n`.
auto oneTurnShort(int n) {
    // `n` is captured by value since the returned function runs later, inside play(). For tile 20,
    // whose solved entry is 0, one turn short means 3, so its last turn also covers the wrap from
    // 3 to 0.
    return [n](Main& m) {
        m.kamer = 6;
        m.tapijt2array = testgame::oneTurnShort(kSolved, n);
    };
}

TEST(Hall2, PlayResumesTheFirstEntryOrOnceSolvedTheReturnEntry) {
    struct Case {
        void (*record)(Main&);
        double start, target;
        bool open;
    };
    // The two entries mirror each other: the first glides from 700 to 500, the return from -700 to
    // -500.
    for (const Case c : {Case{inHall, 700, 500, false}, Case{inSolvedHall, -700, -500, true}}) {
        House h;
        h.play(c.record);
        EXPECT_EQ(h.game().kamer, 6);
        EXPECT_EQ(h.scene().symbolName(), "hall2");
        EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(c.start));
        EXPECT_EQ(h.game().doelx, h.target(c.target));
        EXPECT_EQ(h.plays("songHall1"), 1);
        // The record's fields were set in memory only, so an empty optional here shows that
        // entering the hall does not save by itself.
        EXPECT_FALSE(h.stored("kamer"));
        EXPECT_EQ(h.visible("hall.deurtoe"), !c.open);
        EXPECT_EQ(h.visible("hall.deurklink"), !c.open);
        for (int n = 1; n <= 20; ++n) EXPECT_EQ(h.visible(hit(n)), !c.open) << n;
        // The entry overlay lies above the overlay buttons until it is gone.
        EXPECT_FALSE(h.pressable(*h.game().spr_buttonhint));
        EXPECT_FALSE(h.pressable(*h.game().spr_buttonconfig));
        // This tap lands on the entry overlay, so hint1 has to stay hidden.
        h.tapHint();
        EXPECT_FALSE(h.visible("hall.hint1"));
        h.frames(1);
        EXPECT_DOUBLE_EQ(h.game().fadescherm->alpha(), 0.9);
        // The first glide step covers an eighth of the way: from 700 to 500 that is -25, giving
        // 675, and the return entry gives -675. The tolerance of 1 leaves room for rounding.
        EXPECT_NEAR(h.scene().x(), h.viewX(c.start + (c.target - c.start) / 8), 1);
        h.fadeIn();
        EXPECT_TRUE(h.pressable(*h.game().spr_buttonhint));
    }
}

TEST(Hall2, ThreePressesOnEachOddTileSolveTheCarpetAtTheLastSettleAndSaveIt) {
    House h;
    h.playIn(inHall);
    h.viewAt(0);
    ASSERT_EQ(h.game().tapijt2array, kStart);
    for (int n = 1; n <= 20; n += 2)
        for (int i = 0; i < 3; ++i) h.tap(hit(n));
    EXPECT_EQ(h.plays("sndTile"), 30);
    EXPECT_EQ(h.game().doelx, h.target(0));  // every press centres the carpet
    h.frames(17);
    EXPECT_FALSE(h.game().hall2done);
    h.frames(1);
    EXPECT_TRUE(h.game().hall2done);
    EXPECT_EQ(h.game().tapijt2array, kSolved);
    EXPECT_EQ(h.plays("sndHandleopen"), 1);
    EXPECT_EQ(h.game().doelx, h.target(-700));
    EXPECT_FALSE(h.visible("hall.deurklink"));
    EXPECT_FALSE(h.visible("hall.deurtoe"));
    for (int n = 1; n <= 20; ++n) EXPECT_FALSE(h.visible(hit(n))) << n;
    EXPECT_EQ(h.stored("hall2done"), plat::Value(true));
    EXPECT_EQ(h.stored("tapijt2array"), plat::Value(kSolved));
    EXPECT_EQ(h.stored("kamer"), plat::Value(6));
}

TEST(Hall2, ACarpetPassingThroughTheSolveAtAnySettleIsSolvedThereAndTakesNoMorePresses) {
    House h;
    h.playIn(oneTurnShort(20));
    h.viewAt(0);
    h.tap(hit(20));
    h.tap(hit(20));  // a second turn queued: the first settle already solves
    h.frames(6);
    ASSERT_TRUE(h.game().hall2done);
    EXPECT_EQ(h.game().tapijt2array, kSolved);
    // Twelve further frames would be enough for the queued second turn, which would leave tile 20
    // at entry 1 if it ran.
    h.frames(12);
    EXPECT_EQ(h.game().tapijt2array, kSolved);  // the queued turn never runs
    EXPECT_EQ(h.at(tile(20)).rotation(), 0);

    h.clearAudio();
    // The solve sent the camera towards the door, so it is brought back to put tile 7 on the
    // screen before the press.
    h.viewAt(0);
    h.tap(hit(7));  // a hidden hit area: the strip beneath takes the press
    h.frames(8);
    EXPECT_EQ(h.plays("sndTile"), 0);
    EXPECT_EQ(h.at(tile(7)).rotation(), -90);
}

TEST(Hall2, ATileStillTurningAtTheSolveStaysAskewUntilTheHallIsBuiltAgain) {
    House h;
    h.playIn(oneTurnShort(1));
    h.tap(hit(1));
    h.frames(2);
    h.tap(hit(2));  // a solved tile set turning
    h.frames(4);    // tile 1 settles in its 6th frame: solved
    ASSERT_TRUE(h.game().hall2done);
    // Tile 2 started two frames after tile 1 and is caught 76 degrees into its 90 degree turn, at
    // half alpha. Its entry changes only at a settle, so the array still matches kSolved and the
    // solve is not held up by it.
    EXPECT_EQ(h.at(tile(2)).rotation(), 76);
    EXPECT_EQ(h.clip(tile(2)).alpha(), 0.5);
    h.frames(10);
    EXPECT_EQ(h.at(tile(2)).rotation(), 76);
    EXPECT_EQ(h.stored("tapijt2array"), plat::Value(kSolved));

    h.restart();
    // Without a record function the fields come from what the device holds, so this also proves
    // that the solve was saved.
    h.play();
    EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(-700));  // the return entry
    EXPECT_EQ(h.at(tile(2)).rotation(), 0);
    EXPECT_EQ(h.clip(tile(2)).alpha(), 1);
}

TEST(Hall2, TheKitchenDoorLeadsBackAtOnceAndSavesTheTilesLastSettledTurns) {
    House h;
    h.playIn(inHall);
    h.viewAt(700);
    const auto press = [&](int n) {
        h.tap(hit(n));
        // A tile press sends the camera to the centre, which would carry the kitchen door away
        // before it is tapped, so the target is set back after each press.
        h.game().doelx = h.target(700);  // the camera held at the kitchen door
    };
    press(1);
    h.frames(7);  // the first turn settles
    press(1);
    // Two frames leave the second turn unfinished when the door is pressed, so the saved entry for
    // tile 1 must be 1 and not 2.
    h.frames(2);
    h.clearAudio();
    h.tap("deurkeuken");
    ASSERT_NE(h.game().fadescherm, nullptr);
    h.until([&] { return h.game().kamer != 6; }, 12);
    EXPECT_EQ(h.plays("sndVoet"), 1);
    EXPECT_EQ(h.game().kamer, 5);
    EXPECT_EQ(h.stored("kamer"), plat::Value(5));
    game::IntArray settled = kStart;
    settled[0] = 1;
    EXPECT_EQ(h.stored("tapijt2array"), plat::Value(settled));
    EXPECT_NE(h.scene().symbolName(), "hall2");
}

TEST(Hall2, TheLivingRoomDoorRattlesUntilSolvedThenLeadsToTheLivingRoom) {
    House h;
    h.playIn(inHall);
    h.viewAt(-700);
    // Moving the target away without running a frame keeps the door under the finger, and makes
    // the later check of doelx prove that the release set it.
    h.game().doelx = 0;
    h.clearAudio();
    h.tap("deurliving");
    EXPECT_EQ(h.plays("sndHandle"), 1);
    EXPECT_EQ(h.clip("hall.deurklink").currentFrame(), 2);
    EXPECT_EQ(h.game().doelx, h.target(-700));  // it armed: its release centres the door
    EXPECT_EQ(h.game().fadescherm, nullptr);
    // Longer than the 12 frames allowed for the way out below, so a departure that had begun would
    // show.
    h.frames(20);
    EXPECT_EQ(h.game().kamer, 6);

    h.game().hall2done = true;  // as the solve leaves it
    h.clearAudio();
    // The press and release are sent separately, since tap() would leave no moment between them to
    // read ba1state.
    const plat::Point door = testgame::centre(h.at("deurliving"));
    h.rt().pointerDown(door);
    EXPECT_FALSE(h.game().ba1state);  // the open door leads out without arming
    h.rt().pointerUp(door);
    h.until([&] { return h.game().kamer != 6; }, 12);
    EXPECT_EQ(h.plays("sndVoet"), 1);
    EXPECT_EQ(h.game().kamer, 7);
    EXPECT_EQ(h.stored("kamer"), plat::Value(7));
    EXPECT_EQ(h.scene().symbolName(), "living");
    EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(665));  // the living room's first entry
}

TEST(Hall2, DecorHotspotsSoundPlayTheirArtOrOnlyCentreTheirView) {
    struct Case {
        const char* hotspot;
        const char* sound;  // nullptr: no sound, no art
        const char* art;
        double view;
    };
    const Case cases[] = {
        {"button_kader", "sndKader", "hall.kader", 700},
        {"button_plant", "sndLeaves", "hall.plant", -700},
        {"deur1", nullptr, nullptr, 700},
        {"deur1n", nullptr, nullptr, 700},
        {"deur2", nullptr, nullptr, -700},
        {"deur2n", nullptr, nullptr, -700},
    };
    // One game serves all the cases. Each art clip appears in the table once, so a clip on frame 2
    // was started by its own case.
    House h;
    h.playIn(inHall);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        h.tapFromView(c.view, c.hotspot);
        EXPECT_EQ(h.game().doelx, h.target(c.view));
        if (!c.sound) {
            EXPECT_TRUE(h.plays().empty());
            continue;
        }
        // The whole list is compared, so a second sound from the same press fails as well.
        EXPECT_EQ(h.plays(), std::vector<std::string>{c.sound});
        EXPECT_EQ(h.clip(c.art).currentFrame(), 2);
        EXPECT_TRUE(h.clip(c.art).isPlaying());
    }
}

TEST(Hall2, ASwipeFromTheEntryTargetSpringsBackFromBeyondTheEnd) {
    House h;
    h.playIn(inHall);
    // The camera must be at rest first; otherwise the step measured below could belong to the
    // entry glide.
    h.until([&] { return h.scene().x() == h.game().doelx; });
    ASSERT_EQ(h.game().doelx, h.target(500));
    h.tap("deur1", 200);  // the finger to the right: +900
    // A finger travel of 200 moves the target by 400 before scaling, from 500 to 900, which lies
    // past the end at 700.
    EXPECT_EQ(h.game().doelx, h.target(500) + game::toInt(400 * h.game().scalefactor));
    const double before = h.scene().x();
    h.frames(1);
    EXPECT_GT(h.scene().x(), before);  // one step toward it, then back to the end
    EXPECT_EQ(h.game().doelx, h.target(700));
}

TEST(Hall2, EveryHotspotCanBePressedFromTheViewItsReleaseCentresOnEveryScreen) {
    std::vector<house::ViewHotspots> views = {
        {700, {"deurkeuken", "button_kader", "deur1", "deur1n"}},
        {0, {}},
        {-700, {"deur2", "deur2n", "button_plant", "deurliving"}},
    };
    // The carpet's hit areas go to index 1, the centre view, so the order of the views above
    // matters to this loop.
    for (int n = 1; n <= 20; ++n) views[1].hotspots.push_back(hit(n));
    house::expectPressableFromViews(inHall, views);
}

TEST(Hall2, CarpetHintsTakeTurnsAndTheSolvedHallPointsAtTheDoor) {
    House h;
    h.playIn(inHall);
    const auto shown = [&](const char* hint) {
        h.tapHint();
        EXPECT_TRUE(h.visible(hint)) << hint;
        EXPECT_TRUE(h.game().spr_buttonhint->visible()) << hint;
        EXPECT_EQ(h.game().doelx, h.target(0));
    };
    shown("hall.hint1");
    shown("hall.hint2");
    EXPECT_FALSE(h.visible("hall.hint1"));
    shown("hall.hint1");
    // A value of 1 means that hint2 is next, as the following test uses it to start there; showing
    // hint1 has just left it so.
    EXPECT_EQ(h.game().meerhints5, 1);
    EXPECT_EQ(h.game().meerhints1, 0);  // the first hall's turns are its own

    h.game().hall2done = true;
    h.tapHint();
    EXPECT_TRUE(h.visible("hall.hint3"));
    EXPECT_FALSE(h.visible("hall.hint1"));
    EXPECT_FALSE(h.game().spr_buttonhint->visible());
    EXPECT_EQ(h.game().doelx, h.target(-700));
}

TEST(Hall2, TheSolveHidesTheCarpetHintsAndOnceThePaintingsAreReachedNoHintIsOffered) {
    for (const char* hint : {"hall.hint1", "hall.hint2"}) {
        SCOPED_TRACE(hint);
        // Each hint needs a new game, because the solve ends the carpet's turn at hints for good.
        House h;
        h.playIn(oneTurnShort(4));
        if (std::string(hint) == "hall.hint2") h.game().meerhints5 = 1;
        h.tapHint();
        ASSERT_TRUE(h.visible(hint));
        h.tap(hit(4));
        h.frames(6);
        ASSERT_TRUE(h.game().hall2done);
        EXPECT_FALSE(h.visible(hint));
        EXPECT_TRUE(h.game().spr_buttonhint->visible());
    }

    House reached;
    reached.playIn([](Main& m) {
        inHall(m);
        m.paintingsreached = true;
    });
    EXPECT_FALSE(reached.game().spr_buttonhint->visible());
    EXPECT_TRUE(reached.game().spr_buttonconfig->visible());
}

TEST(Hall2, ACarpetOfAnotherLengthInTheRecordLoadsAsItsStart) {
    // One length is too short and one too long. The threes differ from the start's zeros, so an
    // entry carried over from the record would be noticed.
    for (const game::IntArray& saved : {game::IntArray(16, 3), game::IntArray(21, 3)}) {
        SCOPED_TRACE(saved.size());
        House h;
        {
            // The record is written straight to the store and closed before the restart, which
            // drops the running game without saving and so cannot overwrite it.
            auto store = h.rt().stores().open("tqstaat25");
            store->set("kamer", game::Int{6});
            store->set("tapijt2array", saved);
            store->close();
        }
        h.restart();
        h.playIn();
        EXPECT_EQ(h.game().tapijt2array, kStart);
        // A press that settles from 0 to 1 shows that the replaced carpet can be played, not just
        // that it has the right length.
        h.tap(hit(1));
        h.frames(6);
        EXPECT_EQ(h.game().tapijt2array[0], 1);
    }
}

TEST(Hall2, TheEraseTakesTheHallDownWhileATileTurns) {
    House h;
    h.playIn(inHall);
    h.tap(hit(1));
    h.frames(2);
    h.erase();
    EXPECT_FALSE(h.rt().hasFrameHandler("sceneHall2Checker"));
    EXPECT_FALSE(h.game().spr_buttonhint);
    // The null check comes first because scene() dereferences sceneScherm.
    EXPECT_TRUE(!h.game().sceneScherm || h.scene().symbolName() != "hall2");
    EXPECT_EQ(h.game().kamer, 1);
    // Frames are run on after the erase so that anything still stepping the removed tile would
    // come to light here.
    h.frames(40);
}

}  // namespace
