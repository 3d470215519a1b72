// The piles as a saved record holds them: a pile of the wrong length or
// shape, or three piles that do not hold the cupboard's items once each with
// at most one lifted, load as the start piles; a record a game can save
// loads as it stands.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/headless_game.h"
#include "shell/fields.h"

namespace {

using game::IntArray;
using plat::Value;

using Stored = std::array<Value, 3>;

const Stored kBowlStart = {IntArray{0, 1, 0, 0, 0}, IntArray{0, 3, 0, 0, 0},
                           IntArray{0, 2, 0, 0, 0}};
const Stored kCupStart = {IntArray{0, 2, 2, 0, 0}, IntArray{0, 1, 1, 0, 0},
                          IntArray{0, 3, 3, 0, 0}};
// Cups a game can save: one lifted over pile c.
const Stored kCupsPlayed = {IntArray{0, 3, 3, 0, 0}, IntArray{0, 2, 2, 1, 0},
                            IntArray{0, 0, 0, 0, 1}};

TEST(PileRecord, PilesThatCannotBeLoadAsTheStartPiles) {
    struct Case {
        const char* name;
        bool cups;
        Stored stored;
        bool taken;
    };
    const IntArray none = {0, 0, 0, 0, 0};
    const Case cases[] = {
        {"bowls as played, one lifted", false,
         {IntArray{0, 0, 0, 0, 1}, IntArray{0, 3, 2, 0, 0}, none}, true},
        {"every bowl on pile b", false, {none, IntArray{0, 1, 3, 2, 0}, none}, true},
        {"cups as played, one lifted", true, kCupsPlayed, true},
        {"a pile too short", false,
         {IntArray{0, 1, 0, 0}, kBowlStart[1], kBowlStart[2]}, false},
        {"a pile too long", false,
         {IntArray{0, 1, 0, 0, 0, 0}, kBowlStart[1], kBowlStart[2]}, false},
        {"not a list", false, {game::Int{1}, kBowlStart[1], kBowlStart[2]}, false},
        {"an item in the unused place", false,
         {IntArray{1, 0, 0, 0, 0}, kBowlStart[1], kBowlStart[2]}, false},
        {"a gap in a pile", false, {none, IntArray{0, 3, 0, 1, 0}, kBowlStart[2]}, false},
        {"no bowl 4", false, {IntArray{0, 4, 0, 0, 0}, kBowlStart[1], kBowlStart[2]}, false},
        {"a bowl twice", false, {kBowlStart[0], kBowlStart[0], kBowlStart[2]}, false},
        {"a bowl missing", false, {kBowlStart[0], kBowlStart[1], none}, false},
        {"two bowls lifted", false,
         {IntArray{0, 0, 0, 0, 1}, IntArray{0, 0, 0, 0, 3}, kBowlStart[2]}, false},
        {"a cup lifted over a full pile", true,
         {IntArray{0, 2, 2, 3, 1}, IntArray{0, 1, 0, 0, 0}, IntArray{0, 3, 0, 0, 0}}, false},
        {"a colour three times", true,
         {IntArray{0, 1, 1, 1, 0}, IntArray{0, 2, 2, 0, 0}, IntArray{0, 3, 0, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testgame::Game g;
        const char* bowlKeys[] = {"koma", "komb", "komc"};
        const char* cupKeys[] = {"tasa", "tasb", "tasc"};
        const char* const* keys = c.cups ? cupKeys : bowlKeys;
        const char* const* others = c.cups ? bowlKeys : cupKeys;
        // The other cupboard holds piles it can load, which a fault here leaves alone.
        const Stored& otherPlayed =
            c.cups ? Stored{none, IntArray{0, 1, 3, 2, 0}, none} : kCupsPlayed;
        {
            auto store = g.rt().stores().open("tqstaat25");
            for (int p = 0; p < 3; ++p) {
                store->set(keys[p], c.stored[p]);
                store->set(others[p], otherPlayed[p]);
            }
            store->close();
        }
        g.m->loadStaat();
        const Stored& start = c.cups ? kCupStart : kBowlStart;
        const Stored& expected = c.taken ? c.stored : start;
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(game::fieldValue(*g.m, game::findField(keys[p])->ptr), expected[p])
                << keys[p];
            EXPECT_EQ(game::fieldValue(*g.m, game::findField(others[p])->ptr), otherPlayed[p])
                << others[p];
        }
    }
}

}  // namespace
