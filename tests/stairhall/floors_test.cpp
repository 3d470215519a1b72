// The stair hall's three floors: each path solves its floor and what the
// solve shows, a wrong press unlights the floor, every press on an unsolved
// floor saves and none on a solved one, and the floors drawn from the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stairhall/fixture.h"

namespace {

using namespace stairhall;

// The floor's view, the audio log cleared.
void atFloor(House& h, const Floor& f, void (*record)(Main&) = inStairHall) {
    // The order matters: the view's hit areas can be tapped once the camera has glided there, and
    // the audio log is cleared last, so that the sound counts in the tests start with their own
    // presses.
    h.playIn(record);
    standAt(h, f.view);
    h.clearAudio();
}

void press(House& h, const Floor& f, int tile) { h.tap(hitOf(f, tile)); }

// A saved field changed behind the game's back: whether the next press
// saved shows in the store.
void markUnsaved(House& h) { h.game().wcrolteller = 7; }
bool savedSinceMark(House& h) { return h.stored("wcrolteller") == plat::Value(7); }

// Floor 1's path, for one, runs 1, 2, 10, 12, 4, 3, 15, 13, 9, 11, 7, 5, 8, 6, 14, 16: each press
// must light its tile, raise the saved count by one and leave the floor unsolved until the last.
TEST(StairFloors, EachFloorsPathLightsItAndItsSixteenthTileSolvesItInThatPress) {
    for (const Floor& f : kFloors) {
        SCOPED_TRACE("floor " + std::to_string(f.number));
        House h;
        atFloor(h, f);
        const std::vector<int> path = pathOf(f);
        // `pathOf` stops early when no tile names the last one as its predecessor, so a gap in a
        // table ends the test here instead of indexing past the path below.
        ASSERT_EQ(path.size(), 16u);
        const Target before = targetNow(h);
        for (size_t i = 0; i < path.size(); ++i) {
            // Read before the press: with `i` at 15 the floor must still be unsolved after fifteen
            // tiles, which pins the solve to the sixteenth press.
            EXPECT_FALSE(h.game().*f.solved) << "after " << i << " tiles";
            press(h, f, path[i]);
            EXPECT_EQ(h.clip(tileOf(f, path[i])).currentFrame(), 2) << path[i];
            // The stored count already includes the tile just pressed, so the save has to come
            // after the press has updated the record.
            EXPECT_EQ(h.stored(f.countKey), plat::Value(static_cast<game::Int>(i + 1)));
        }
        EXPECT_TRUE(h.game().*f.solved);
        EXPECT_EQ(h.game().*f.frames, game::IntArray(16, 2));
        EXPECT_EQ(h.game().*f.last, path.back());
        EXPECT_EQ(h.plays("sndBip"), 16);
        EXPECT_EQ(targetNow(h), before) << "a solve moves no camera";
        EXPECT_EQ(h.plays("sndHandleopen"), f.number == 3 ? 1 : 0);
        // Floors 1 and 2 answer their solve with a staircase whose `tredes` clip starts playing;
        // floor 3 has none and takes away `deurtoe` and `deurklink` instead, with the one
        // sndHandleopen.
        if (f.number < 3) {
            const std::string stairs = "trap" + std::to_string(f.number);
            EXPECT_TRUE(h.visible(stairs));
            EXPECT_TRUE(h.clip(stairs + ".tredes").isPlaying());
        } else {
            EXPECT_FALSE(h.visible("deurtoe"));
            EXPECT_FALSE(h.visible("deurklink"));
            EXPECT_EQ(h.stored("trapvloer3solved"), plat::Value(true));
        }
        EXPECT_EQ(h.stored("kamer"), plat::Value(4));
    }
}

TEST(StairFloors, OnlyTile1StartsAPathYetEveryPressOnAnEmptyFloorSoundsAndSaves) {
    const Floor& f = kFloors[0];
    House h;
    atFloor(h, f);
    // Tile 10 follows tile 2 on this path, yet neither counts, because tile 1 has not been lit;
    // `klikbut` still takes the number of each pressed tile.
    for (int tile : {2, 16, 10}) {
        markUnsaved(h);
        press(h, f, tile);
        EXPECT_TRUE(savedSinceMark(h)) << tile;
        EXPECT_EQ(h.game().*f.count, 0);
        EXPECT_EQ(h.game().klikbut, tile);
    }
    EXPECT_EQ(h.plays("sndBip"), 3);
    EXPECT_EQ(h.game().*f.frames, game::IntArray(16, 1));
    // The three refused presses leave nothing behind that blocks the start: tile 1 is counted as
    // the first.
    press(h, f, 1);
    EXPECT_EQ(h.game().*f.count, 1);
    EXPECT_EQ(h.game().*f.last, 1);
}

TEST(StairFloors, ALitTilePressedAgainChangesNothingButStillSaves) {
    const Floor& f = kFloors[1];
    House h;
    atFloor(h, f);
    const std::vector<int> path = pathOf(f);
    for (int i = 0; i < 3; ++i) press(h, f, path[i]);
    const game::IntArray lit = h.game().*f.frames;
    // With 1, 13 and 16 lit, this presses the first tile and the last one again. Neither follows
    // 16, so a lit tile must be passed over before the predecessor is compared, or the floor would
    // go dark.
    for (int tile : {1, path[2]}) {
        markUnsaved(h);
        press(h, f, tile);
        EXPECT_EQ(h.game().*f.frames, lit) << tile;
        EXPECT_EQ(h.game().*f.count, 3);
        EXPECT_EQ(h.game().*f.last, path[2]);
        EXPECT_TRUE(savedSinceMark(h));
    }
}

// After fifteen tiles the one unlit tile is the sixteenth, which follows the
// fifteenth: the last wrong press a path can meet comes after fourteen.
TEST(StairFloors, AWrongPressUnlightsTheWholePathAndTile1MustStartAgain) {
    const Floor& f = kFloors[2];
    House h;
    atFloor(h, f);
    const std::vector<int> path = pathOf(f);
    // Fourteen presses end on tile 8, whose follower is 11. `path[15]` is tile 14, which is still
    // unlit and needs 11 before it, so this press breaks the path.
    for (int i = 0; i < 14; ++i) press(h, f, path[i]);
    press(h, f, path[15]);
    EXPECT_EQ(h.game().*f.count, 0);
    EXPECT_EQ(h.game().*f.last, 0);
    EXPECT_EQ(h.game().*f.frames, game::IntArray(16, 1));
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(h.clip(tileOf(f, n)).currentFrame(), 1) << n;
    EXPECT_EQ(h.stored(f.countKey), plat::Value(0));
    // Tile 7 follows tile 1, which was lit before the reset. The count staying 0 shows that the
    // reset forgot it.
    press(h, f, path[1]);
    EXPECT_EQ(h.game().*f.count, 0) << "the path starts at tile 1 again";
    press(h, f, 1);
    EXPECT_EQ(h.game().*f.count, 1);
}

TEST(StairFloors, ASolvedFloorsPressesArmASwipeAndNothingElse) {
    for (const Floor& f : kFloors) {
        SCOPED_TRACE("floor " + std::to_string(f.number));
        House h;
        atFloor(h, f, allSolved);
        markUnsaved(h);
        // The press and its release are sent apart, since `ba1state` has to be read while the
        // finger is still down.
        const plat::Point p = testgame::centre(h.at(hitOf(f, 5)));
        h.rt().pointerDown(p);
        EXPECT_TRUE(h.game().ba1state);
        h.rt().pointerUp(p);
        EXPECT_TRUE(h.plays().empty());
        EXPECT_FALSE(savedSinceMark(h));
        EXPECT_EQ(h.game().*f.count, 16);
    }
}

TEST(StairFloors, TheFloorsDoNotTestEachOther) {
    // Floor 3 with floors 1 and 2 unsolved: its tiles light when reached.
    const Floor& f = kFloors[2];
    House h;
    atFloor(h, f);
    press(h, f, 1);
    // The second tile of this path is 7. Two counted tiles show that a floor asks only for its own
    // predecessors, not for the floors before it.
    press(h, f, pathOf(f)[1]);
    EXPECT_EQ(h.game().vloer4teller, 2);
    EXPECT_FALSE(h.game().trapvloer1solved);
}

TEST(StairFloors, EachFloorIsDrawnFromTheRecordAndARecordNoPlayLeavesIsEmptied) {
    const Floor& f = kFloors[0];  // path 1, 2, 10, 12, ...
    // Tiles are numbered from 1 and the frames from index 0: `lit({1, 2, 10})` sets indexes 0, 1
    // and 9 to frame 2, lit, and leaves the rest at 1.
    auto lit = [](std::vector<int> tiles) {
        game::IntArray frames(16, 1);
        for (int t : tiles) frames[t - 1] = 2;
        return frames;
    };
    struct Case {
        const char* name;
        game::IntArray frames;
        game::Int count, last;
        bool kept;
    };
    // A record is kept when its lit tiles are the first `count` tiles of the path and `last` is
    // the final one of them: three tiles must be 1, 2, 10 with last 10. All sixteen lit but
    // unsolved cannot come from play, as the sixteenth press also solves.
    const Case cases[] = {
        {"a path in progress", lit({1, 2, 10}), 3, 10, true},
        {"empty", lit({}), 0, 0, true},
        {"lit tiles off the path", lit({1, 2, 3}), 3, 3, false},
        {"a count that does not match", lit({1, 2, 10}), 5, 10, false},
        {"a last tile that does not match", lit({1, 2, 10}), 3, 2, false},
        {"tiles lit with no count", lit({1, 2}), 0, 0, false},
        {"all sixteen lit, unsolved", game::IntArray(16, 2), 16, 16, false},
        {"an array of the wrong length", game::IntArray(3, 1), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn([&](Main& m) {
            inStairHall(m);
            m.vloer2array = c.frames;
            m.vloer2teller = c.count;
            m.vloer2laatste = c.last;
        });
        const game::IntArray drawn = c.kept ? c.frames : game::IntArray(16, 1);
        EXPECT_EQ(h.game().vloer2array, drawn);
        EXPECT_EQ(h.game().vloer2teller, c.kept ? c.count : 0);
        EXPECT_EQ(h.game().vloer2laatste, c.kept ? c.last : 0);
        // The clips are checked besides the fields, so a record emptied in memory but still drawn
        // with its old tiles would fail.
        for (int n = 1; n <= 16; ++n)
            EXPECT_EQ(h.clip(tileOf(f, n)).currentFrame(), drawn[n - 1]) << n;
        if (!c.kept) {
            standAt(h, f.view);
            press(h, f, 1);
            EXPECT_EQ(h.game().vloer2teller, 1) << "tile 1 starts the emptied floor";
        }
    }
}

TEST(StairFloors, ThePathInProgressAndTheStairsComeBackAfterARestart) {
    const Floor& f = kFloors[1];
    House h;
    // This lambda captures nothing, which lets it convert to the plain function pointer that
    // `atFloor` takes. It solves floor 1 only, so trap1 is there to come back.
    atFloor(h, f, [](Main& m) {
        inStairHall(m);
        solvedBefore(m, 2);
    });
    const std::vector<int> path = pathOf(f);
    for (int i = 0; i < 6; ++i) press(h, f, path[i]);
    h.restart();
    // Called without a record, so the room, count and last tile read below come from what the six
    // presses saved.
    h.playIn();
    EXPECT_EQ(h.game().kamer, 4);
    EXPECT_EQ(h.game().vloer3teller, 6);
    EXPECT_EQ(h.game().vloer3laatste, path[5]);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(h.clip(tileOf(f, path[i])).currentFrame(), i < 6 ? 2 : 1) << path[i];
    EXPECT_TRUE(h.visible("trap1"));
    EXPECT_FALSE(h.visible("trap2"));
    // The steps play in the press that solves the floor; a restart shows the stairs with `tredes`
    // at rest.
    EXPECT_FALSE(h.clip("trap1.tredes").isPlaying());
    standAt(h, f.view);
    // The ten tiles left complete the path from the restored last tile, which shows that the
    // record can be played on and not merely drawn.
    for (int i = 6; i < 16; ++i) press(h, f, path[i]);
    EXPECT_TRUE(h.game().trapvloer2solved);
}

}  // namespace
