// The bowl and cup piles (views 502 and 503): the moves as a table, the
// presses refused during a move, the art each move plays, the solved tests at
// a move's end only, the back during a lift, the third painting's secret,
// the hints (503's resets the cups) and the erase of a move under way.
#include "rooms/stairhall_kitchen/kitchen_piles.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using game::IntArray;
using game::Main;
using kitchenviews::Game;

using Piles = std::array<IntArray, 3>;

const Piles kBowlStart = {{{0, 1, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 2, 0, 0, 0}}};
const Piles kCupStart = {{{0, 2, 2, 0, 0}, {0, 1, 1, 0, 0}, {0, 3, 3, 0, 0}}};
const IntArray kEmpty = {0, 0, 0, 0, 0};

std::array<IntArray Main::*, 3> pilesOf(int view) {
    if (view == 502) return {&Main::koma, &Main::komb, &Main::komc};
    return {&Main::tasa, &Main::tasb, &Main::tasc};
}
const char* itemOf(int view) { return view == 502 ? "kom" : "tas"; }

void setPiles(Main& m, int view, const Piles& piles) {
    for (int p = 0; p < 3; ++p) m.*pilesOf(view)[p] = piles[p];
}
Piles piles(const Main& m, int view) {
    Piles out;
    for (int p = 0; p < 3; ++p) out[p] = m.*pilesOf(view)[p];
    return out;
}
std::vector<bool> lifts(const Main& m) { return {m.b1state, m.b2state, m.b3state}; }

std::string button(char pile) { return std::string("button") + pile; }
std::string slot(int view, char pile, int s) { return itemOf(view) + (pile + std::to_string(s)); }

// The landing sounds played, in order.
std::vector<std::string> landings(Game& g) {
    std::vector<std::string> out;
    for (const std::string& s : g.plays())
        if (s == "sndCup" || s == "sndCupdown") out.push_back(s);
    return out;
}

// Each press on a pile followed by the six frames of its move.
void play(Game& g, const std::string& presses) {
    for (char pile : presses) {
        g.tap(button(pile));
        g.frames(6);
    }
}

// The view entered on `piles` and faded in, the audio log cleared.
void openOn(Game& g, int view, const Piles& start) {
    setPiles(*g.m, view, start);
    g.open(view);
    g.clearAudio();
}

TEST(KitchenPiles, MovesLiftSetBackAndTransferTheTopItem) {
    struct Case {
        const char* name;
        int view;
        Piles before;
        const char* presses;
        Piles after;
        int lifted;  // the pile left lifted; -1: none
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"a bowl lifted and set back on the shelf", 502, kBowlStart, "aa", kBowlStart, -1,
         {"sndCupdown"}},
        {"a bowl onto a bowl", 502, kBowlStart, "ab",
         {{kEmpty, {0, 3, 1, 0, 0}, {0, 2, 0, 0, 0}}}, -1, {"sndCup"}},
        {"a bowl onto the empty shelf", 502, {{{0, 1, 0, 0, 0}, {0, 3, 2, 0, 0}, kEmpty}}, "ac",
         {{kEmpty, {0, 3, 2, 0, 0}, {0, 1, 0, 0, 0}}}, -1, {"sndCupdown"}},
        {"a bowl onto two", 502, {{{0, 1, 0, 0, 0}, {0, 3, 2, 0, 0}, kEmpty}}, "ab",
         {{kEmpty, {0, 3, 2, 1, 0}, kEmpty}}, -1, {"sndCup"}},
        {"a lift holds the bowl above its pile", 502, kBowlStart, "b",
         {{{0, 1, 0, 0, 0}, {0, 0, 0, 0, 3}, {0, 2, 0, 0, 0}}}, 1, {}},
        {"a bowl there and back again", 502, kBowlStart, "acca", kBowlStart, -1,
         {"sndCup", "sndCupdown"}},
        {"an empty pile with nothing lifted", 502, {{kEmpty, {0, 3, 1, 0, 0}, {0, 2, 0, 0, 0}}},
         "a", {{kEmpty, {0, 3, 1, 0, 0}, {0, 2, 0, 0, 0}}}, -1, {}},
        {"the top of a full pile set back", 503, {{{0, 2, 2, 1, 0}, {0, 1, 0, 0, 0}, kCupStart[2]}},
         "aa", {{{0, 2, 2, 1, 0}, {0, 1, 0, 0, 0}, kCupStart[2]}}, -1, {"sndCup"}},
        {"a full pile refuses a cup, which stays lifted", 503,
         {{{0, 2, 2, 1, 0}, {0, 1, 0, 0, 0}, kCupStart[2]}}, "ba",
         {{{0, 2, 2, 1, 0}, {0, 0, 0, 0, 1}, kCupStart[2]}}, 1, {}},
        {"... and its own pile takes it back", 503,
         {{{0, 2, 2, 1, 0}, {0, 1, 0, 0, 0}, kCupStart[2]}}, "bab",
         {{{0, 2, 2, 1, 0}, {0, 1, 0, 0, 0}, kCupStart[2]}}, -1, {"sndCup"}},
        {"a cup onto the empty shelf", 503, {{{0, 2, 2, 3, 0}, {0, 1, 1, 3, 0}, kEmpty}}, "ac",
         {{kCupStart[0], {0, 1, 1, 3, 0}, {0, 3, 0, 0, 0}}}, -1, {"sndCup"}},
        {"a cup onto a cup", 503, kCupStart, "ab",
         {{{0, 2, 0, 0, 0}, {0, 1, 1, 2, 0}, kCupStart[2]}}, -1, {"sndCup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        openOn(g, c.view, c.before);
        play(g, c.presses);
        EXPECT_EQ(piles(*g.m, c.view), c.after);
        std::vector<bool> lifted(3, false);
        if (c.lifted >= 0) lifted[c.lifted] = true;
        EXPECT_EQ(lifts(*g.m), lifted);
        EXPECT_FALSE(g.m->levelmoving);
        EXPECT_FALSE(g.m->b11state || g.m->b12state || g.m->b13state);
        EXPECT_EQ(landings(g), c.sounds);
        EXPECT_EQ(g.m->kamer, c.view);
        // What rests is drawn: every filled slot shown, every empty one hidden
        // but the one of a lifted item, which holds it above the pile.
        for (int p = 0; p < 3; ++p) {
            for (int s = 1; s <= 3; ++s) {
                const bool held = p == c.lifted && c.after[p][s] == 0 &&
                                  (s == 1 || c.after[p][s - 1] != 0);
                if (held) {
                    EXPECT_TRUE(g.visible(slot(c.view, "abc"[p], s))) << p << s;
                    EXPECT_EQ(g.clip(slot(c.view, "abc"[p], s) + "." + itemOf(c.view))
                                  .currentFrame(),
                              c.after[p][4]);
                } else if (c.after[p][s] == 0) {
                    EXPECT_FALSE(g.visible(slot(c.view, "abc"[p], s))) << p << s;
                } else {
                    EXPECT_TRUE(g.visible(slot(c.view, "abc"[p], s))) << p << s;
                    EXPECT_EQ(g.clip(slot(c.view, "abc"[p], s) + "." + itemOf(c.view))
                                  .currentFrame(),
                              c.after[p][s]);
                }
            }
            EXPECT_FALSE(g.visible(slot(c.view, "abc"[p], 4)));
        }
        EXPECT_FALSE(g.stored("kamer"));  // the moves save nothing
    }
}

// During the six frames of a move every pile press is refused; from the
// sixth frame after the press on, they act again.
TEST(KitchenPiles, PressesDuringAMoveAreRefused) {
    Game g;
    openOn(g, 502, kBowlStart);
    g.tap("buttona");
    for (int frame = 1; frame <= 5; ++frame) {
        g.frames(1);
        for (char pile : std::string("abc")) g.tap(button(pile));
    }
    EXPECT_EQ(piles(*g.m, 502), (Piles{{{0, 0, 0, 0, 1}, kBowlStart[1], kBowlStart[2]}}));
    EXPECT_EQ(lifts(*g.m), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(landings(g).empty());
    g.frames(1);
    g.tap("buttonb");
    EXPECT_EQ(piles(*g.m, 502), (Piles{{kEmpty, {0, 3, 1, 0, 0}, kBowlStart[2]}}));
    for (int frame = 1; frame <= 5; ++frame) {
        g.frames(1);
        g.tap("buttonc");  // would lift bowl 2
    }
    g.frames(1);
    EXPECT_EQ(piles(*g.m, 502), (Piles{{kEmpty, {0, 3, 1, 0, 0}, kBowlStart[2]}}));
    EXPECT_EQ(lifts(*g.m), (std::vector<bool>{false, false, false}));
}

// The art of a move: a lift plays "goup" in the slot, a set-back "godown",
// a transfer flies the item from its pile's flying clip with the label of
// the destination and draws it at rest there when the move ends.
TEST(KitchenPiles, EachMovePlaysItsArt) {
    Game g;
    openOn(g, 502, kBowlStart);
    g.tap("buttona");
    EXPECT_EQ(g.clip("koma1").currentLabel(), "goup");
    g.frames(6);
    EXPECT_TRUE(g.visible("koma1"));  // held in the lifted place
    g.tap("buttona");
    EXPECT_EQ(g.clip("koma1").currentLabel(), "godown");
    g.frames(6);
    EXPECT_EQ(g.clip("koma1").currentLabel(), "down");

    play(g, "a");
    g.tap("buttonb");
    EXPECT_TRUE(g.visible("koma4"));
    EXPECT_EQ(g.clip("koma4").currentLabel(), "gob2");
    EXPECT_EQ(g.clip("koma4.kom").currentFrame(), 1);
    EXPECT_FALSE(g.visible("koma1"));
    EXPECT_FALSE(g.visible("komb2"));
    g.frames(5);
    EXPECT_FALSE(g.visible("komb2"));
    EXPECT_TRUE(g.m->b1state);  // the source stays lifted until the move ends
    g.frames(1);
    EXPECT_TRUE(g.visible("komb2"));
    EXPECT_EQ(g.clip("komb2").currentLabel(), "down");
    EXPECT_EQ(g.clip("komb2.kom").currentFrame(), 1);
    EXPECT_FALSE(g.visible("koma4"));
    EXPECT_FALSE(g.m->b1state);
}

// A press that completes the solution closes the view at the end of its move
// and not before, however the arrangement came about; the entry itself never
// tests.
TEST(KitchenPiles, TheSolvedTestRunsOnlyAtAMovesEnd) {
    struct Case {
        const char* name;
        int view;
        Piles before;
        const char* settle;  // moves made first, each to its end
        char last;           // the press whose move ends in the solution
        Piles solved;
        game::Bool Main::*flag;
    };
    const Case cases[] = {
        {"the last bowl onto its shelf", 502, {{kEmpty, {0, 2, 0, 0, 0}, {0, 1, 3, 0, 0}}}, "c",
         'a', {{{0, 3, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 1, 0, 0, 0}}}, &Main::keukenkast1solved},
        {"entered solved, a bowl lifted and set back", 502,
         {{{0, 3, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 1, 0, 0, 0}}}, "c", 'c',
         {{{0, 3, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 1, 0, 0, 0}}}, &Main::keukenkast1solved},
        {"the last cup onto its pile", 503, {{{0, 3, 3, 0, 0}, {0, 2, 2, 1, 0}, {0, 1, 0, 0, 0}}},
         "b", 'c', {{{0, 3, 3, 0, 0}, {0, 2, 2, 0, 0}, {0, 1, 1, 0, 0}}}, &Main::keukenkast2solved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        openOn(g, c.view, c.before);
        play(g, c.settle);
        EXPECT_EQ(g.m->kamer, c.view);
        g.tap(button(c.last));
        g.frames(5);
        EXPECT_EQ(g.m->kamer, c.view);
        EXPECT_FALSE((*g.m).*c.flag);
        plat::ClipPtr view = g.m->sceneScherm;
        g.frames(1);
        EXPECT_TRUE((*g.m).*c.flag);
        EXPECT_TRUE(g.returnedOnceFrom(c.view));
        EXPECT_EQ(view->parent(), nullptr);
        for (int p = 0; p < 3; ++p) {
            const std::string key = itemOf(c.view) + std::string(1, "abc"[p]);
            EXPECT_EQ(g.stored(key), plat::Value(c.solved[p])) << key;
        }
        EXPECT_EQ(g.plays("sndSuccess"), 0);
    }
}

// The back, also during a move, saves the piles as they stand: a lifted
// item in index 4 of its pile, an item in flight already on its new pile.
TEST(KitchenPiles, TheBackSavesALiftedItemAboveItsPile) {
    struct Case {
        const char* name;
        int view;
        const char* presses;
        int framesBeforeBack;
        Piles saved;
    };
    const Case cases[] = {
        {"during the lift", 502, "a", 3, {{{0, 0, 0, 0, 1}, kBowlStart[1], kBowlStart[2]}}},
        {"with the bowl held", 502, "a", 6, {{{0, 0, 0, 0, 1}, kBowlStart[1], kBowlStart[2]}}},
        {"during a transfer", 502, "ab", 2, {{kEmpty, {0, 3, 1, 0, 0}, kBowlStart[2]}}},
        {"with a cup held", 503, "c", 6, {{kCupStart[0], kCupStart[1], {0, 3, 0, 0, 3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        openOn(g, c.view, c.view == 502 ? kBowlStart : kCupStart);
        const std::string presses = c.presses;
        play(g, presses.substr(0, presses.size() - 1));
        g.tap(button(presses.back()));
        g.frames(c.framesBeforeBack);
        plat::ClipPtr view = g.m->sceneScherm;
        g.tap("button_back");
        EXPECT_TRUE(g.returnedOnceFrom(c.view));
        EXPECT_EQ(view->parent(), nullptr);
        const std::string prefix = c.view == 502 ? "kom" : "tas";
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(g.stored(prefix + "abc"[p]), plat::Value(c.saved[p])) << p;
        EXPECT_FALSE(g.rt().hasFrameHandler(c.view == 502 ? "sceneKeukenKast1Checker"
                                                           : "sceneKeukenKast2Checker"));
    }
}

// Bowls 1, 3, 2 stacked on pile b from the bottom: the reveal of painting 3,
// at once and without a fade, only after the cupboard's solve, once the
// third hall has been reached and until the painting is revealed.
TEST(KitchenPiles, TheThirdPaintingsStackRevealsItsPainting) {
    struct Case {
        const char* name;
        bool cupboardSolved, reached, revealed;
        IntArray pileB;  // bowl 2 comes on top from pile c
        bool reveals;
    };
    const Case cases[] = {
        {"armed", true, true, false, {0, 1, 3, 0, 0}, true},
        {"another order", true, true, false, {0, 3, 1, 0, 0}, false},
        {"before the cupboard's solve", false, true, false, {0, 1, 3, 0, 0}, false},
        {"before the third hall", true, false, false, {0, 1, 3, 0, 0}, false},
        {"once revealed", true, true, true, {0, 1, 3, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.m->keukenkast1solved = c.cupboardSolved;
        g.m->paintingsreached = c.reached;
        g.m->painting3revealed = c.revealed;
        openOn(g, 502, {{kEmpty, c.pileB, {0, 2, 0, 0, 0}}});
        play(g, "c");
        g.tap("buttonb");
        g.frames(5);
        EXPECT_EQ(g.m->kamer, 502);
        g.frames(1);
        IntArray stack = c.pileB;
        stack[3] = 2;
        EXPECT_EQ(g.m->komb, stack);
        if (c.reveals) {
            EXPECT_EQ(g.plays("sndSuccess"), 1);
            EXPECT_EQ(g.m->kamer, 803);
            EXPECT_EQ(g.stored("kamer"), plat::Value(game::Int{803}));
            EXPECT_EQ(g.stored("komb"), plat::Value(stack));
            // The painting's reveal at once, with the kitchen's song playing on.
            EXPECT_EQ(g.m->sceneScherm->symbolName(), "hall3detail");
            EXPECT_TRUE(g.m->painting3revealed);
            EXPECT_EQ(g.stored("painting3revealed"), plat::Value(true));
            for (const std::string& sound : g.plays())
                EXPECT_NE(sound.rfind("song", 0), 0u) << sound;
            EXPECT_TRUE(g.kitchen->returns.empty());
            EXPECT_FALSE(g.rt().hasFrameHandler("sceneKeukenKast1Checker"));
        } else {
            EXPECT_EQ(g.plays("sndSuccess"), 0);
            EXPECT_EQ(g.m->kamer, 502);
            EXPECT_FALSE(g.stored("kamer"));
        }
    }
}

// The note in the cupboard gives the goal that holds, as the hints do: the
// bottoms before the third hall, the third painting's stack after it.
TEST(KitchenPiles, TheBowlHintsAndTheNoteFollowTheThirdHall) {
    struct Case {
        bool reached, revealed;
        bool buttonAtEntry;
        const char* shown;  // none when the button is hidden
    };
    for (const Case c : {Case{false, false, true, "hint1"}, Case{true, false, true, "hint2"},
                         Case{true, true, false, nullptr}}) {
        Game g;
        g.m->kaderkeukensolved = true;
        g.m->keukenkast1solved = c.reached;
        g.m->paintingsreached = c.reached;
        g.m->painting3revealed = c.revealed;
        g.open(502);
        EXPECT_EQ(g.clip("aanwijzing").currentFrame(), c.reached ? 2 : 1);
        EXPECT_FALSE(g.visible("hint1"));
        EXPECT_FALSE(g.visible("hint2"));
        EXPECT_EQ(g.m->spr_buttonhint->visible(), c.buttonAtEntry);
        if (!c.shown) continue;
        g.tap(*g.m->spr_buttonhint);
        EXPECT_TRUE(g.visible(c.shown));
        EXPECT_FALSE(g.visible(c.shown == std::string("hint1") ? "hint2" : "hint1"));
        EXPECT_FALSE(g.m->spr_buttonhint->visible());
        play(g, "a");  // a pile press leaves the hint
        EXPECT_TRUE(g.visible(c.shown));
    }
}

// The hint of the cups puts them back at their start, cutting a move short,
// saves, and leaves the hint button for the next press.
TEST(KitchenPiles, TheCupHintResetsTheCupsEvenDuringAMove) {
    Game g;
    openOn(g, 503, {{{0, 3, 3, 0, 0}, {0, 2, 1, 2, 0}, {0, 1, 0, 0, 0}}});
    play(g, "b");
    g.tap("buttona");  // full: refused, the cup stays lifted
    g.tap("buttonc");
    g.frames(2);
    EXPECT_TRUE(g.m->levelmoving);
    g.clearAudio();
    g.tap(*g.m->spr_buttonhint);
    EXPECT_EQ(g.plays(), std::vector<std::string>{"sndCup"});
    EXPECT_EQ(piles(*g.m, 503), kCupStart);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(g.stored(std::string("tas") + "abc"[p]), plat::Value(kCupStart[p]));
    EXPECT_FALSE(g.m->levelmoving);
    EXPECT_EQ(lifts(*g.m), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(g.m->b13state);
    EXPECT_EQ(g.m->kamer, 503);
    EXPECT_TRUE(g.visible("hint1"));
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    for (char pile : std::string("abc")) {
        EXPECT_FALSE(g.visible(slot(503, pile, 4)));
        EXPECT_FALSE(g.visible(slot(503, pile, 3)));
        for (int s = 1; s <= 2; ++s) EXPECT_EQ(g.clip(slot(503, pile, s)).currentLabel(), "down");
    }
    EXPECT_FALSE(g.visible("tasb3"));
    g.frames(6);  // the cut move does not come back
    EXPECT_EQ(piles(*g.m, 503), kCupStart);
    g.tap("buttonb");  // acts at once
    EXPECT_EQ(g.m->tasb, (IntArray{0, 1, 0, 0, 1}));
    g.tap(*g.m->spr_buttonhint);
    EXPECT_EQ(piles(*g.m, 503), kCupStart);
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
}

TEST(KitchenPiles, EntryDrawsTheCupboardFromTheRecord) {
    {
        Game g;
        g.m->kader2array = {0, 1, 2, 3, 1, 2, 3, 0, 1};
        g.m->b2state = g.m->b12state = g.m->levelmoving = true;  // left over from a last visit
        setPiles(*g.m, 502, {{kEmpty, {0, 3, 2, 1, 0}, kEmpty}});
        g.m->enterScene(502);
        EXPECT_EQ(g.m->kamer, 502);
        EXPECT_EQ(lifts(*g.m), (std::vector<bool>{false, false, false}));
        EXPECT_FALSE(g.m->b12state || g.m->levelmoving);
        EXPECT_EQ(g.clip("deur1").currentLabel(), "open");
        EXPECT_EQ(g.clip("deur2").currentLabel(), "open");
        EXPECT_FALSE(g.visible("voortassen1"));
        for (int n : {2, 3, 5, 6, 8, 9}) {
            EXPECT_EQ(g.at("pp" + std::to_string(n)).rotation(),
                      *game::angleOfCode(g.m->kader2array[n - 1]))
                << n;
            EXPECT_EQ(g.clip("pp" + std::to_string(n)).currentFrame(), 2) << n;
            EXPECT_EQ(g.at("pp" + std::to_string(n) + ".back").alpha(), 0) << n;
        }
        for (int s = 1; s <= 3; ++s) {
            EXPECT_FALSE(g.visible(slot(502, 'a', s)));
            EXPECT_TRUE(g.visible(slot(502, 'b', s)));
            EXPECT_EQ(g.clip(slot(502, 'b', s)).currentLabel(), "down");
            EXPECT_EQ(g.clip(slot(502, 'b', s) + ".kom").currentFrame(), 4 - s);
        }
        EXPECT_TRUE(g.m->fadeisthere);
        g.tap("buttonb");  // the fade-in takes the press
        EXPECT_FALSE(g.m->b2state);
    }
    {
        Game g;
        g.m->enterScene(503);
        EXPECT_EQ(g.m->kamer, 503);
        EXPECT_EQ(g.clip("deur3").currentLabel(), "open");
        EXPECT_EQ(g.clip("deur4").currentLabel(), "open");
        EXPECT_FALSE(g.visible("voortassen2"));
        const std::pair<const char*, int> saucers[] = {{"ondertasa", 3}, {"ondertasaa", 3},
                                                       {"ondertasb", 2}, {"ondertasbb", 2},
                                                       {"ondertasc", 1}, {"ondertascc", 1}};
        for (const auto& [name, colour] : saucers)
            EXPECT_EQ(g.clip(name).currentFrame(), colour) << name;
        EXPECT_TRUE(g.m->spr_buttonhint->visible());
    }
}

// The erase takes the view down (the scene contract's) and clears the move
// that was under way, which a new game's entry would otherwise meet.
TEST(KitchenPiles, TheEraseClearsAMoveUnderWay) {
    for (int view : {502, 503}) {
        SCOPED_TRACE(view);
        Game g;
        g.open(view);
        g.tap("buttona");
        g.frames(6);
        g.tap("buttonb");
        g.frames(2);
        ASSERT_TRUE(g.m->levelmoving);
        g.m->erase();
        EXPECT_FALSE(g.m->levelmoving);
        EXPECT_EQ(g.m->kliktel, 0);
        EXPECT_EQ(lifts(*g.m), (std::vector<bool>{false, false, false}));
        EXPECT_FALSE(g.m->b11state || g.m->b12state || g.m->b13state);
        EXPECT_EQ(piles(*g.m, view), view == 502 ? kBowlStart : kCupStart);
    }
}

}  // namespace
