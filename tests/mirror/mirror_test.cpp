// The mirror close-up: dragging the face, the solve turning the pattern into
// the cupboard's board, the exits, and the states it is built in.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixture.h"
#include "shell/mechanics/typed_sequence.h"

namespace {

using game::IntArray;
using mirrortest::Game;
using mirrortest::kHomeFace;
using mirrortest::kStartFace;

const char* const kFaceParts[] = {"gelaat", "neus",  "neusvoor", "oogl", "oogr",
                                  "wangl",  "wangr", "wangb",    "mond"};

// Every feature stands on the slot that `gelaat` gives it.
void expectOnSlots(Game& g) {
    const char* byCode[] = {"wangb", "oogl", "oogr", "wangl", "wangr", "mond"};
    for (int n = 0; n < game::kFaceSlots; ++n) {
        SCOPED_TRACE(n);
        const plat::DisplayObject& f = g.at(byCode[g.m->gelaat[n]]);
        EXPECT_DOUBLE_EQ(f.x(), g.m->gelaatx[n]);
        EXPECT_DOUBLE_EQ(f.y(), g.m->gelaaty[n]);
    }
}

// Halfway between the places of slots 1 and 3, within 40 units of both.
const plat::Point kBetweenSlots1And3 = {-64.9, -19.7};

struct SwapCase {
    const char* what;
    IntArray face;
    const char* feature;
    plat::Point pointer;  // in the clip's units
    IntArray after;
};

TEST(MirrorDrag, APointerMoveSwapsWithTheFirstSlotWithin40Units) {
    const SwapCase cases[] = {
        {"onto slot 1's place", kStartFace, "oogl", {-69.55, -57.8}, {4, 1, 5, 2, 0, 3}},
        {"39 units from slot 1", kStartFace, "oogl", {-30.55, -57.8}, {4, 1, 5, 2, 0, 3}},
        {"41 units from slot 1", kStartFace, "oogl", {-28.55, -57.8}, kStartFace},
        {"far from every slot", kStartFace, "mond", {250, 200}, kStartFace},
        {"near slots 1 and 3: the lower wins", kStartFace, "oogl", kBetweenSlots1And3,
         {4, 1, 5, 2, 0, 3}},
        {"from slot 2 near slots 1 and 3", kStartFace, "mond", kBetweenSlots1And3,
         {1, 5, 4, 2, 0, 3}},
        {"its own slot is skipped", kStartFace, "wangr", kBetweenSlots1And3, {1, 2, 5, 4, 0, 3}},
        {"onto the place of its own slot", kStartFace, "oogl", {13.9, -161.6}, kStartFace},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        g.m->gelaat = c.face;
        g.openMirror();
        g.press(c.feature);
        g.moveTo(g.screen(c.pointer));
        EXPECT_EQ(g.m->gelaat, c.after);
        const plat::DisplayObject& dragged = g.at(c.feature);
        if (c.after == c.face) {  // the feature follows the finger, 10 units up and left
            EXPECT_NEAR(dragged.x(), c.pointer.x - 10, 1e-9);
            EXPECT_NEAR(dragged.y(), c.pointer.y - 10, 1e-9);
        } else {
            expectOnSlots(g);
        }
        g.release();
        EXPECT_FALSE(g.dragging());
        expectOnSlots(g);
        EXPECT_FALSE(g.m->spiegelsolved);
    }
}

TEST(MirrorDrag, AFingerHeldNearTwoSlotsSwapsBackAndForth) {
    Game g;
    g.openMirror();
    g.press("oogl");
    const IntArray expected[] = {{4, 1, 5, 2, 0, 3}, {4, 2, 5, 1, 0, 3}, {4, 1, 5, 2, 0, 3}};
    for (const IntArray& face : expected) {
        g.moveTo(g.screen(kBetweenSlots1And3));
        EXPECT_EQ(g.m->gelaat, face);
    }
}

TEST(MirrorDrag, TheBrowHasNoHandlerAndMovesOnlyWhenDisplaced) {
    Game g;
    g.openMirror();
    EXPECT_EQ(g.at("wangb").handlerCount(), 0u);
    g.press("wangb");
    EXPECT_FALSE(g.dragging());
    g.moveTo(g.slot(0));
    g.release();
    EXPECT_EQ(g.m->gelaat, kStartFace);
    g.drag("oogl", 4);  // onto the brow's slot: the brow goes to slot 0, its home
    EXPECT_EQ(g.m->gelaat, (IntArray{0, 4, 5, 2, 1, 3}));
    expectOnSlots(g);
}

TEST(MirrorDrag, ADragEndsWhereverItsReleaseLands) {
    Game g;
    g.openMirror();
    g.press("oogl");
    g.moveTo(g.slot(1));
    g.rt().pointerUp(g.screen({-250, 240}));  // on the mirror, clear of the face
    EXPECT_FALSE(g.dragging());
    EXPECT_EQ(g.m->gelaat, (IntArray{4, 1, 5, 2, 0, 3}));
    expectOnSlots(g);
    EXPECT_FALSE(g.stored("gelaat"));  // the arrangement waits for the next save
}

TEST(MirrorDrag, ADragWhoseReleaseNeverComesEndsAsAReleaseWould) {
    Game g;
    g.m->gelaat = {1, 0, 2, 3, 4, 5};
    g.openMirror();
    g.press("oogl");
    g.moveTo(g.slot(1));
    // The app goes to the background: the runtime ends the press as a release outside.
    g.rt().cancelPointer();
    g.rt().deactivate();
    EXPECT_FALSE(g.dragging());
    expectOnSlots(g);
    EXPECT_TRUE(g.m->spiegelsolved);
    EXPECT_EQ(std::get<bool>(*g.stored("spiegelsolved")), true);
}

TEST(MirrorDrag, NoPointerMoveChangesASolvedFace) {
    Game g;
    g.m->gelaat = {1, 0, 2, 3, 4, 5};
    g.openMirror();
    g.press("oogl");
    g.moveTo(g.slot(1));
    // Released over the mouth: its release solves the face before the eye's
    // release outside ends the drag.
    g.rt().pointerUp(g.placeOf("mond"));
    ASSERT_TRUE(g.m->spiegelsolved);
    EXPECT_FALSE(g.dragging());
    g.rt().pointerDown(g.screen({-250, 240}));
    g.moveTo(g.slot(0));
    g.release();
    EXPECT_EQ(g.m->gelaat, kHomeFace);
    expectOnSlots(g);
    // Presses on the features no longer start a drag.
    g.press("oogr");
    EXPECT_FALSE(g.dragging());
    g.moveTo(g.slot(0));
    EXPECT_EQ(g.m->gelaat, kHomeFace);
}

TEST(MirrorDrag, TheEraseTearDownTakesADragInProgress) {
    Game g;
    g.openMirror();
    g.press("oogl");
    ASSERT_TRUE(g.dragging());
    g.m->currentScene().tearDown(game::kSpiegel);
    EXPECT_FALSE(g.dragging());
    EXPECT_FALSE(g.m->sceneScherm);
    EXPECT_FALSE(g.rt().hasFrameHandler("sceneSpiegelChecker"));
}

TEST(MirrorFace, IsRightWithEveryFeatureHomeAndTheCheeksInEitherOrder) {
    struct Case {
        IntArray face;
        bool right;
    };
    const Case cases[] = {
        {kHomeFace, true},           {{0, 1, 2, 4, 3, 5}, true},  {kStartFace, false},
        {{1, 0, 2, 3, 4, 5}, false}, {{0, 2, 1, 3, 4, 5}, false}, {{0, 1, 2, 3, 5, 4}, false},
        {{0, 1, 2, 3, 3, 5}, false}, {{0, 1, 2, 3, 4}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(game::faceIsRight(c.face), c.right);
}

TEST(MirrorFace, SolvedWithTheCheeksExchangedAndHomeOnTheNextEntry) {
    Game g;
    g.m->gelaat = {1, 0, 2, 4, 3, 5};
    g.openMirror();
    g.drag("oogl", 1);
    EXPECT_TRUE(g.m->spiegelsolved);
    EXPECT_EQ(g.m->gelaat, (IntArray{0, 1, 2, 4, 3, 5}));
    g.frames(33);
    g.tap("button_back");
    g.enterMirror();
    EXPECT_EQ(g.m->gelaat, kHomeFace);
    expectOnSlots(g);
}

// The start states of the pattern, 0, 1, 3, 2 over and over.
IntArray startPattern() {
    IntArray codes;
    for (int i = 0; i < 36; ++i) codes.push_back(IntArray{0, 1, 3, 2}[i % 4]);
    return codes;
}

// Five rows of six: `odd` on rows 1, 3 and 5, `even` on rows 2 and 4, then
// the six entries that no tile uses.
IntArray board(IntArray odd, IntArray even) {
    IntArray codes;
    for (int row = 0; row < 5; ++row) {
        const IntArray& r = row % 2 ? even : odd;
        codes.insert(codes.end(), r.begin(), r.end());
    }
    codes.insert(codes.end(), {3, 2, 0, 1, 3, 2});
    return codes;
}

struct BoardCase {
    bool kastrichtingR;
    IntArray board;
    int turns;
};

TEST(MirrorSolve, QueuesTheBoardThatTheCupboardChose) {
    const BoardCase cases[] = {
        {false, board({3, 1, 3, 1, 3, 1}, {1, 3, 1, 3, 1, 3}), 45},
        {true, board({0, 2, 0, 2, 0, 2}, {2, 0, 2, 0, 2, 0}), 39},
    };
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.kastrichtingR);
        Game g;
        g.m->kastrichtingR = c.kastrichtingR;
        g.m->gelaat = {1, 0, 2, 3, 4, 5};
        g.openMirror();
        g.drag("oogl", 1);

        ASSERT_TRUE(g.m->spiegelsolved);
        EXPECT_FALSE(g.at("hint1").visible());
        EXPECT_FALSE(g.m->spr_buttonhint->visible());
        EXPECT_TRUE(g.at("button_bril").visible());
        // Saved at once with the board the tiles turn into, and `kamer` 301.
        EXPECT_EQ(std::get<bool>(*g.stored("spiegelsolved")), true);
        EXPECT_EQ(std::get<IntArray>(*g.stored("spiegelarray")), c.board);
        EXPECT_EQ(std::get<int32_t>(*g.stored("kamer")), 301);
        EXPECT_EQ(g.m->spiegelarray, c.board);
        EXPECT_EQ(g.at("p1").rotation(), 0) << "the tiles still stand at their start states";

        g.frames(33);  // the longest queue: three turns of 11 frames
        EXPECT_EQ(g.m->spiegelarray, c.board);
        for (int n = 1; n <= game::kPatternTiles; ++n) {
            const auto angle = game::angleOfCode(c.board[n - 1]);
            EXPECT_EQ(g.at("p" + std::to_string(n)).rotation(), *angle) << n;
        }
        for (const char* part : kFaceParts)
            EXPECT_NEAR(g.at(part).alpha(), 1 - 0.01 * c.turns, 1e-9) << part;
    }
}

// The game ended while the pattern turns (the back key exits without a
// save): the next start finds the board, and the mirror shows it at rest.
// A save made during the turn (a setting switched) stores the board too.
TEST(MirrorSolve, AGameLeftWhileThePatternTurnsComesBackToTheBoard) {
    for (bool kastrichtingR : {false, true}) {
        SCOPED_TRACE(kastrichtingR);
        const IntArray expected = kastrichtingR ? board({0, 2, 0, 2, 0, 2}, {2, 0, 2, 0, 2, 0})
                                                : board({3, 1, 3, 1, 3, 1}, {1, 3, 1, 3, 1, 3});
        auto first = std::make_unique<Game>();
        first->m->kastrichtingR = kastrichtingR;
        first->m->gelaat = {1, 0, 2, 3, 4, 5};
        first->openMirror();
        first->drag("oogl", 1);
        first->frames(15);  // a tile has settled once, most still turn
        first->m->saveStaat();
        EXPECT_EQ(std::get<IntArray>(*first->stored("spiegelarray")), expected);
        const std::filesystem::path store = first->storeDir();

        Game again(mirrortest::Screen{}, store);
        EXPECT_TRUE(again.m->spiegelsolved);
        EXPECT_EQ(again.m->spiegelarray, expected);
        again.openMirror();
        for (int n = 1; n <= game::kPatternTiles; ++n)
            EXPECT_EQ(again.at("p" + std::to_string(n)).rotation(),
                      *game::angleOfCode(expected[n - 1]))
                << n;
        again.tap("button_back");
        EXPECT_EQ(again.bathroom->returns.size(), 1u) << "nothing turns: the back leaves";
    }
}

// A record saved by an earlier build during the turn holds the start states
// with the face solved: the mirror's entry draws and keeps the board.
TEST(MirrorSolve, ASolvedFaceWithTheStartStatesEntersWithTheBoard) {
    Game g;
    g.m->spiegelsolved = true;
    g.m->kastrichtingR = true;
    g.m->spiegelarray = startPattern();
    g.openMirror();
    EXPECT_EQ(g.m->spiegelarray, board({0, 2, 0, 2, 0, 2}, {2, 0, 2, 0, 2, 0}));
    EXPECT_EQ(g.at("p2").rotation(), 180);
    EXPECT_EQ(g.at("p7").rotation(), 180);
}

TEST(MirrorSolve, EveryExitIsRefusedWhileATileTurns) {
    for (const char* exit : {"button_back", "button_bril"}) {
        SCOPED_TRACE(exit);
        Game g;
        g.m->gelaat = {1, 0, 2, 3, 4, 5};
        g.openMirror();
        g.drag("oogl", 1);
        g.frames(32);
        g.tap(exit);
        EXPECT_TRUE(g.shows(game::kSpiegel));
        g.frames(1);
        g.tap(exit);
        EXPECT_EQ(g.bathroom->views(), std::vector<int>{game::kSpiegel});
        EXPECT_EQ(g.m->kamer, 3);
    }
}

// The view as each entry builds it from the saved flags.
struct EntryCase {
    const char* what;
    bool spiegelsolved, brilfound, badkamerdone, paintingsreached;
    bool glassesShown, hotspotShown, patternShown, hintButton;
    double faceAlpha;
    int glassesLeadTo;  // the code shown after a press on the glasses hotspot
};

TEST(MirrorEntry, DrawsTheStateOfTheSavedFlags) {
    const EntryCase cases[] = {
        {"face unsolved", false, false, false, false, false, false, true, true, 1, 301},
        {"face solved", true, false, false, false, false, true, true, false, 0.5, 3},
        {"glasses found", true, true, false, false, true, true, false, true, 1, 302},
        {"bathroom done", true, true, true, false, false, true, true, false, 1, 3},
        {"third hall reached", true, true, true, true, false, true, true, true, 1, 3},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        g.m->spiegelsolved = c.spiegelsolved;
        g.m->brilfound = c.brilfound;
        g.m->badkamerdone = c.badkamerdone;
        g.m->paintingsreached = c.paintingsreached;
        // The bathroom is done once both frames are.
        g.m->pupillinkssolved = g.m->pupilrechtssolved = c.badkamerdone;
        g.openMirror();
        EXPECT_EQ(g.m->kamer, 301);
        EXPECT_EQ(g.at("bril").visible(), c.glassesShown);
        EXPECT_EQ(g.at("stars").visible(), c.glassesShown);
        EXPECT_EQ(g.at("button_bril").visible(), c.hotspotShown);
        for (int n = 1; n <= game::kPatternTiles; ++n)
            EXPECT_EQ(g.at("p" + std::to_string(n)).visible(), c.patternShown) << n;
        EXPECT_EQ(g.m->spr_buttonhint->visible(), c.hintButton);
        for (const char* part : kFaceParts) EXPECT_DOUBLE_EQ(g.at(part).alpha(), c.faceAlpha);
        for (const char* hint : {"hint1", "hint2", "hint3"}) EXPECT_FALSE(g.at(hint).visible());
        EXPECT_EQ(g.at("spiegelcode").visible(), c.paintingsreached);
        EXPECT_EQ(g.at("wangl").visible(), !c.paintingsreached);

        g.tap("button_bril");
        EXPECT_EQ(g.m->kamer, c.glassesLeadTo);
    }
}

TEST(MirrorEntry, TheClueLeavesLikeTheBackButton) {
    Game g;
    g.m->spiegelsolved = true;
    g.m->paintingsreached = true;
    g.openMirror();
    EXPECT_EQ(g.at("spiegelcode").asClip()->text(), game::kSpiegelCode);
    g.tap("spiegelcode");
    EXPECT_EQ(g.bathroom->views(), std::vector<int>{game::kSpiegel});
    EXPECT_FALSE(g.stored("kamer"));  // leaving saves nothing
}

struct HintCase {
    const char* what;
    bool spiegelsolved, brilfound, pupillinkssolved, paintingsreached, painting2revealed;
    const char* shown;  // "" for none
};

TEST(MirrorHints, ShowTheFirstUnfinishedStep) {
    const HintCase cases[] = {
        {"face unsolved", false, false, false, false, false, "hint1"},
        {"glasses found, no frame solved", true, true, false, true, false, "hint2"},
        {"a frame solved, the secret armed", true, true, true, true, false, "hint3"},
        {"nothing left", true, true, true, true, true, ""},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        g.m->spiegelsolved = c.spiegelsolved;
        g.m->brilfound = c.brilfound;
        g.m->pupillinkssolved = c.pupillinkssolved;
        g.m->paintingsreached = c.paintingsreached;
        g.m->painting2revealed = c.painting2revealed;
        g.openMirror();
        g.m->onHintClickEvent();
        for (const char* hint : {"hint1", "hint2", "hint3"})
            EXPECT_EQ(g.at(hint).visible(), std::string(c.shown) == hint) << hint;
        EXPECT_EQ(g.m->spr_buttonhint->visible(), !*c.shown);
    }
}

}  // namespace
