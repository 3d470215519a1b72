// The first hall: its entries, the carpet's solve and what it saves, the
// tiles once solved, the doors, the decor and the hints.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/house.h"
#include "shell/mechanics/scene_clip.h"

namespace {

using game::Main;
using house::House;

// Entry n - 1 is tile n's code, counted in quarter turns from 0 to 3. The tests below pin two of
// the drawn angles: code 1 stands at 90 and code 3 at -90.
const game::IntArray kStart = {2, 1, 2, 1, 3, 0, 3, 0, 2, 1, 2, 1, 3, 0, 3, 0};
// Each code here is the start code plus that tile's presses, modulo 4: tile 1 goes 2 + 3 = 5, so
// 1, and tile 13 goes 3 + 3 = 6, so 2. A change to this array or to the start needs new press
// counts.
const game::IntArray kSolved = {1, 3, 1, 3, 3, 1, 3, 1, 0, 2, 0, 2, 2, 0, 2, 0};
// Presses on tiles 1 to 16 that solve the carpet from the start: 24 in all.
const std::vector<int> kPresses = {3, 2, 3, 2, 0, 1, 0, 1, 2, 1, 2, 1, 3, 0, 3, 0};

// The drawn tile and its hit area are separate clips: the solve hides the second, while the first
// stays and carries the angle and the dimming.
std::string tile(int n) { return "hall.tap" + std::to_string(n); }
std::string hit(int n) { return "hall.t" + std::to_string(n); }

void inHall(Main& m) { m.kamer = 2; }
// The array is set along with the flag because the solve saves both; the flag alone would leave
// the tiles at their start codes.
void inSolvedHall(Main& m) {
    m.kamer = 2;
    m.hall1done = true;
    m.tapijt1array = kSolved;
}

TEST(Hall1, PlayResumesTheFirstEntryOrOnceSolvedTheReturnEntry) {
    struct Case {
        void (*record)(Main&);
        double start, target;
    };
    for (const Case c : {Case{inHall, 560, 360}, Case{inSolvedHall, -560, -360}}) {
        House h;
        h.play(c.record);
        EXPECT_EQ(h.game().kamer, 2);
        EXPECT_EQ(h.scene().symbolName(), "hall1");
        EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(c.start));
        EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), c.target));
        h.frames(1);
        EXPECT_DOUBLE_EQ(h.game().fadescherm->alpha(), 0.9);
        // The first frame covers an eighth of the way to the target: from 560 towards 360 that is
        // 560 - 200 / 8 = 535, and the return entry mirrors it at -535.
        EXPECT_NEAR(h.scene().x(), h.viewX(c.start + (c.target - c.start) / 8), 1);
    }
}

// The carpet's 24 solving presses, tile by tile or round the carpet, all
// before the first frame.
void pressSolution(House& h, bool tileByTile) {
    if (tileByTile) {
        // Presses on one tile queue up behind its turn under way, so a tile's whole count can be
        // tapped without a frame between.
        for (int n = 1; n <= 16; ++n)
            for (int i = 0; i < kPresses[n - 1]; ++i) h.tap(hit(n));
        return;
    }
    // Three rounds, as the highest count is 3. A tile is tapped in the rounds below its count,
    // which gives 12, 8 and 4 taps, again 24.
    for (int round = 0; round < 3; ++round)
        for (int n = 1; n <= 16; ++n)
            if (kPresses[n - 1] > round) h.tap(hit(n));
}

TEST(Hall1, TwentyFourPressesFromTheStartSolveTheCarpetAtTheLastSettleAndSaveIt) {
    // Both orders must solve in the same frame: each tile works off its own queue alongside the
    // others, so the longest queue sets the time, not the order of the taps.
    for (bool tileByTile : {true, false}) {
        SCOPED_TRACE(tileByTile ? "tile by tile" : "round the carpet");
        House h;
        h.playIn(inHall);
        ASSERT_EQ(h.game().tapijt1array, kStart);
        pressSolution(h, tileByTile);
        EXPECT_EQ(h.plays("sndTile"), 24);
        EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), 0));  // every press centres the carpet
        h.frames(17);                                         // three queued turns take 18 frames
        EXPECT_FALSE(h.game().hall1done);
        // Compared with true, not with an empty store, so a record that already holds false passes
        // too.
        EXPECT_NE(h.stored("hall1done"), plat::Value(true));
        h.frames(1);
        EXPECT_TRUE(h.game().hall1done);
        EXPECT_EQ(h.game().tapijt1array, kSolved);
        EXPECT_EQ(h.plays("sndHandleopen"), 1);
        EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), -560));
        for (const char* open : {"hall.deurklink", "hall.deurtoe"})
            EXPECT_FALSE(h.at(open).visible()) << open;
        for (int n = 1; n <= 16; ++n) EXPECT_FALSE(h.at(hit(n)).visible()) << n;
        EXPECT_EQ(h.stored("hall1done"), plat::Value(true));
        EXPECT_EQ(h.stored("tapijt1array"), plat::Value(kSolved));
        EXPECT_EQ(h.stored("kamer"), plat::Value(2));
    }
}

TEST(Hall1, FourMorePressesOnATileBringItBackToItsCode) {
    House h;
    h.playIn(inHall);
    // Four turns of six frames take 24. The code runs 1, 2, 3, 0, 1, and the angle must come back
    // as exactly 90, not as 450.
    for (int i = 0; i < 4; ++i) h.tap(hit(2));
    h.frames(23);
    EXPECT_EQ(h.game().tapijt1array[1], 0);  // the third turn has settled: 1 + 3
    EXPECT_LT(h.clip(tile(2)).alpha(), 1);
    h.frames(1);
    EXPECT_EQ(h.game().tapijt1array, kStart);
    EXPECT_EQ(h.at(tile(2)).rotation(), 90);
    EXPECT_EQ(h.clip(tile(2)).alpha(), 1);
    EXPECT_FALSE(h.stored("tapijt1array"));  // a turn reaches the store with the next save
}

TEST(Hall1, OnceSolvedTheCarpetTakesNoPressesAndIsDrawnSolvedAgain) {
    House h;
    h.playIn(inSolvedHall);
    for (int n = 1; n <= 16; ++n) EXPECT_FALSE(h.at(hit(n)).visible()) << n;
    // The return entry heads for -360, so the carpet has to be brought into view before the tap.
    h.viewAt(0);
    h.tap(hit(6));  // a hidden hit area: the strip beneath takes the press
    // Eight frames outlast one turn of six, so a turn started by the tap would have shown in the
    // angle or the code.
    h.frames(8);
    EXPECT_EQ(h.plays("sndTile"), 0);
    EXPECT_EQ(h.at(tile(6)).rotation(), 90);
    EXPECT_EQ(h.game().tapijt1array, kSolved);
}

TEST(Hall1, ATileStillTurningAtTheSolveStaysAskewAndDimmedButCountsAsSolved) {
    House h;
    h.playIn([](Main& m) {
        m.kamer = 2;
        m.tapijt1array = kSolved;
        m.tapijt1array[0] = 0;  // one turn short
    });
    h.tap(hit(1));
    h.frames(2);
    h.tap(hit(2));  // a solved tile set turning
    h.frames(4);    // tile 1 settles in its 6th frame: solved
    ASSERT_TRUE(h.game().hall1done);
    // Three steps in from -90 (code 3); tile 1 settled first in that frame.
    EXPECT_EQ(h.at(tile(2)).rotation(), -90 + 76);
    EXPECT_EQ(h.clip(tile(2)).alpha(), 0.5);
    // Long enough for the rest of the turn; the unchanged angle shows that the solve stopped it
    // for good.
    h.frames(10);
    EXPECT_EQ(h.at(tile(2)).rotation(), -90 + 76);
    EXPECT_EQ(h.clip(tile(2)).alpha(), 0.5);
    // A code changes only when its turn settles, so tile 2 still counts as 3 although it is drawn
    // at -14. The restart then draws it from that code, square and undimmed.
    EXPECT_EQ(h.stored("tapijt1array"), plat::Value(kSolved));

    h.restart();
    h.play();
    EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(-560));  // the return entry
    EXPECT_EQ(h.at(tile(2)).rotation(), -90);
    EXPECT_EQ(h.clip(tile(2)).alpha(), 1);
}

TEST(Hall1, TheBathroomDoorRattlesUntilSolvedThenLeadsToTheBathroom) {
    House h;
    h.playIn(inHall);
    h.viewAt(-560);
    h.tap("deurbadkamer");
    EXPECT_EQ(h.plays("sndHandle"), 1);
    EXPECT_EQ(h.clip("hall.deurklink").currentFrame(), 2);
    EXPECT_TRUE(h.clip("hall.deurklink").isPlaying());
    // A door that leads on brings its light with the tap itself, so no light here means no way out
    // was started. The 20 frames after it exceed the 12 that a real passage is allowed.
    EXPECT_EQ(h.game().fadescherm, nullptr);
    h.frames(20);
    EXPECT_EQ(h.game().kamer, 2);

    h.game().hall1done = true;  // as the solve leaves it
    h.tap("deurbadkamer");
    // The door reads the flag at the press: setting it after the scene was built is enough to open
    // the way.
    h.until([&] { return h.game().kamer != 2; }, 12);
    EXPECT_EQ(h.plays("sndVoet"), 1);
    EXPECT_EQ(h.game().kamer, 3);
    EXPECT_EQ(h.stored("kamer"), plat::Value(3));
    EXPECT_EQ(h.scene().symbolName(), "badkamer");
    EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(1050));  // the bathroom's first entry
}

TEST(Hall1, TheBedroomDoorAlwaysLeadsBackToTheBedroomsReturnEntry) {
    House h;
    h.playIn(inHall);
    h.viewAt(560);
    h.tap("deurslaapkamer");
    ASSERT_NE(h.game().fadescherm, nullptr);
    h.until([&] { return h.game().kamer != 2; }, 12);
    EXPECT_EQ(h.plays("sndVoet"), 1);
    EXPECT_EQ(h.game().kamer, 1);
    EXPECT_EQ(h.stored("kamer"), plat::Value(1));
    ASSERT_TRUE(h.game().sceneScherm);
    EXPECT_NE(h.scene().symbolName(), "hall1");
}

TEST(Hall1, DecorHotspotsSoundPlayTheirArtAndCentreTheirView) {
    struct Case {
        const char* hotspot;
        const char* sound;
        const char* art;
        double view;
    };
    const Case cases[] = {
        {"button_kaderboom", "sndKader", "hall.kader", 560},
        {"button_plant", "sndLeaves", "hall.plant", 560},
        {"button_plant2", "sndLeaves", "hall.plant2", -560},
    };
    House h;
    h.playIn(inHall);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        h.tapFromView(c.view, c.hotspot);
        EXPECT_EQ(h.plays(), std::vector<std::string>{c.sound});
        EXPECT_EQ(h.clip(c.art).currentFrame(), 2);
        EXPECT_TRUE(h.clip(c.art).isPlaying());
        EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), c.view));
    }
}

TEST(Hall1, CarpetHintsTakeTurnsAcrossVisitsAndTheSolvedHallPointsAtTheDoor) {
    House h;
    h.playIn(inHall);
    // Valid for the two carpet hints only: they leave the hint button shown, whereas the door's
    // hint takes it away.
    const auto shown = [&](const char* hint) {
        h.tapHint();
        EXPECT_TRUE(h.at(hint).visible()) << hint;
        EXPECT_TRUE(h.game().spr_buttonhint->visible()) << hint;
        EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), 0));
    };
    shown("hall.hint1");
    shown("hall.hint2");
    EXPECT_FALSE(h.at("hall.hint1").visible());
    shown("hall.hint1");

    // Through the bedroom door and back: the next hint is the second.
    h.tap("deurslaapkamer");
    h.until([&] { return h.game().kamer == 1; }, 12);
    // Swaps the scenes directly, without playing the bedroom. Since hint 1 came last before
    // leaving, hint 2 must follow, so the turn is kept outside the hall's own clips.
    h.game().currentScene().tearDown(1);
    h.game().enterScene(2);  // as the bedroom's door does
    h.fadeIn();
    EXPECT_FALSE(h.at("hall.hint1").visible());
    shown("hall.hint2");

    h.game().hall1done = true;
    h.tapHint();
    EXPECT_TRUE(h.at("hall.hint3").visible());
    EXPECT_FALSE(h.at("hall.hint2").visible());
    EXPECT_FALSE(h.game().spr_buttonhint->visible());
    EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), -560));
}

TEST(Hall1, TheSolveHidesTheCarpetHintsAndOnceThePaintingsAreReachedNoHintIsOffered) {
    House h;
    h.playIn([](Main& m) {
        m.kamer = 2;
        m.tapijt1array = kSolved;
        // Tile 16's solved code is 0, so from 3 a single turn wraps round to it and solves the
        // carpet.
        m.tapijt1array[15] = 3;
    });
    h.tapHint();
    ASSERT_TRUE(h.at("hall.hint1").visible());
    h.tap(hit(16));
    h.frames(6);
    ASSERT_TRUE(h.game().hall1done);
    EXPECT_FALSE(h.at("hall.hint1").visible());
    // The button outlasts the solve because the hint pointing at the door is still to be given.
    EXPECT_TRUE(h.game().spr_buttonhint->visible());

    // A second game, with the carpet unsolved: `paintingsreached` alone withdraws the hint button,
    // and the config button stays.
    House reached;
    reached.playIn([](Main& m) {
        inHall(m);
        m.paintingsreached = true;
    });
    EXPECT_FALSE(reached.game().spr_buttonhint->visible());
    EXPECT_TRUE(reached.game().spr_buttonconfig->visible());
}

}  // namespace
