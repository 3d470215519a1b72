// The carpet matched against the paintings after every settled turn: only
// revealed, unsolved paintings take part, in either of their arrangements
// (painting 4 in its one); a match opens that painting's solve view, or, for
// the last painting, solves it in the hall and opens the front door. The
// turn step ends with the match.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "hall3/fixture.h"
#include "soak/invariants.h"

namespace {

using namespace hall3test;

enum class Outcome { Nothing, SolveView, InPlace };

struct MatchCase {
    const char* name;
    Numbers revealed, solved;
    IntArray carpet;  // what the carpet shows once tile 1 has turned
    Outcome outcome;
    int painting;  // the one matched
};

const MatchCase kMatches[] = {
    {"only painting 4 revealed, its arrangement", {4}, {}, arrangementOf(4), Outcome::SolveView, 4},
    {"painting 4 turned by a half turn", {4}, {}, halfTurned(arrangementOf(4)), Outcome::Nothing,
     0},
    {"painting 1 in its first arrangement", {1}, {}, arrangementOf(1), Outcome::SolveView, 1},
    {"painting 1 turned by a half turn", {1}, {}, halfTurned(arrangementOf(1)), Outcome::SolveView,
     1},
    {"painting 2 turned by a half turn", {1, 2}, {}, halfTurned(arrangementOf(2)),
     Outcome::SolveView, 2},
    {"painting 3 in its first arrangement", {3}, {}, arrangementOf(3), Outcome::SolveView, 3},
    {"painting 1's arrangement while only painting 2 is revealed", {2}, {}, arrangementOf(1),
     Outcome::Nothing, 0},
    {"no painting revealed", {}, {}, arrangementOf(2), Outcome::Nothing, 0},
    {"painting 1 solved already", {1, 2}, {1}, arrangementOf(1), Outcome::Nothing, 0},
    {"every painting revealed, painting 4 matched first", {1, 2, 3, 4}, {}, arrangementOf(4),
     Outcome::SolveView, 4},
    {"paintings 1, 2 and 4 solved, painting 3 the last", {1, 2, 3, 4}, {1, 2, 4},
     arrangementOf(3), Outcome::InPlace, 3},
    {"the last painting in its half-turned arrangement", {1, 2, 3, 4}, {1, 2, 4},
     halfTurned(arrangementOf(3)), Outcome::InPlace, 3},
    {"painting 1 the last", {1, 2, 3, 4}, {2, 3, 4}, halfTurned(arrangementOf(1)), Outcome::InPlace,
     1},
    {"the last painting still covered", {1, 2, 4}, {1, 2, 4}, arrangementOf(3), Outcome::Nothing,
     0},
};

class Match : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Match, ASettledTurnMatchesOnlyRevealedUnsolvedPaintings) {
    const MatchCase& c = GetParam();
    House h;
    inHallFrom(h, hallWith(c.revealed, c.solved, oneTurnShort(c.carpet)));
    h.tap(tileHit(1));
    EXPECT_EQ(h.plays(), std::vector<std::string>{"sndTile"});
    h.frames(kTurnFrames - 1);
    EXPECT_EQ(h.game().kamer, 8) << "nothing before the settle";
    h.clearAudio();
    h.frames(1);
    Main& m = h.game();

    switch (c.outcome) {
        case Outcome::Nothing:
            EXPECT_TRUE(h.plays().empty());
            EXPECT_EQ(m.kamer, 8);
            EXPECT_EQ(h.scene().symbolName(), "hall3");
            EXPECT_EQ(m.tapijt3array, c.carpet);
            EXPECT_FALSE(m.hall3done);
            break;
        case Outcome::SolveView: {
            const game::Painting& p = painting(c.painting);
            EXPECT_EQ(h.plays(), std::vector<std::string>{"sndSuccess"});
            EXPECT_EQ(m.kamer, p.code);
            EXPECT_EQ(h.scene().symbolName(), "hall3detail");
            EXPECT_FALSE(h.rt().hasFrameHandler("sceneHall3Checker"));
            EXPECT_TRUE(h.rt().hasFrameHandler(p.checker));
            EXPECT_TRUE(m.*p.solved);
            EXPECT_EQ(h.stored("kamer"), plat::Value(p.code)) << "the view saved its flag";
            EXPECT_EQ(h.stored(p.clip() + "solved"), plat::Value(true));
            EXPECT_EQ(m.tapijt3array, c.carpet) << "the carpet keeps the match";
            EXPECT_FALSE(m.hall3done);
            EXPECT_EQ(harness::brokenInvariant(m), std::nullopt);
            break;
        }
        case Outcome::InPlace: {
            const game::Painting& p = painting(c.painting);
            EXPECT_EQ(h.plays(), (std::vector<std::string>{"sndSuccess", "sndHandleopen"}));
            EXPECT_EQ(m.kamer, 8);
            EXPECT_EQ(h.scene().symbolName(), "hall3");
            EXPECT_TRUE(m.*p.solved);
            EXPECT_EQ(h.clip(hallPainting(c.painting)).currentFrame(), 2);
            EXPECT_TRUE(m.hall3done);
            EXPECT_EQ(h.stored("hall3done"), plat::Value(true));
            EXPECT_EQ(h.stored(p.clip() + "solved"), plat::Value(true));
            EXPECT_EQ(h.stored("kamer"), plat::Value(8));
            EXPECT_EQ(m.doelx, game::viewTargetX(m, -560)) << "the hall pans to the door";
            EXPECT_FALSE(h.visible(hallPath("deurtoe1")));
            EXPECT_FALSE(h.visible(hallPath("deurklink")));
            EXPECT_TRUE(h.visible(hallPath("deuropen1")));
            for (int n = 1; n <= 16; ++n) EXPECT_FALSE(h.visible(tileHit(n))) << n;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Carpet, Match, ::testing::ValuesIn(kMatches),
                         [](const ::testing::TestParamInfo<MatchCase>& row) {
                             std::string name = row.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Tile 1 completes the match at its first settle, in the frame in which
// tile 5 would settle too: tile 5 is never stepped again, its entry keeps
// the matched value, and tile 1's queued turns are lost.
TEST(Match, TheTurnStepEndsWithTheMatch) {
    struct Case {
        const char* name;
        Numbers solved;
        int laterBy;  // frames between the presses on tile 1 and tile 5
        const char* scene;
    };
    const Case cases[] = {
        {"into the solve view", {}, 0, "hall3detail"},
        {"solved in place", {1, 2, 4}, 1, "hall3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        inHallFrom(h, hallWith({1, 2, 3, 4}, c.solved, oneTurnShort(arrangementOf(3))));
        for (int i = 0; i < 5; ++i) h.tap(tileHit(1));
        h.frames(c.laterBy);
        h.tap(tileHit(5));
        h.frames(kTurnFrames - c.laterBy);
        Main& m = h.game();
        EXPECT_EQ(h.scene().symbolName(), c.scene);
        EXPECT_EQ(m.tapijt3array, arrangementOf(3));
        if (c.laterBy == 0) continue;
        // In the hall the carpet stands still from the solve on: tile 5 stays
        // at the angle and alpha of its fourth step, tile 1 at rest.
        const double angle = h.at(tileArt(5)).rotation();
        EXPECT_DOUBLE_EQ(angle, game::angleOfCode(oneTurnShort(arrangementOf(3))[4]).value() + 86);
        EXPECT_DOUBLE_EQ(h.at(tileArt(5)).alpha(), 0.8);
        h.frames(30);
        EXPECT_DOUBLE_EQ(h.at(tileArt(5)).rotation(), angle);
        EXPECT_DOUBLE_EQ(h.at(tileArt(1)).alpha(), 1);
        EXPECT_EQ(m.tapijt3array, arrangementOf(3));
        // Built again, the hall draws the carpet from the record.
        h.restart();
        h.playIn();
        EXPECT_DOUBLE_EQ(h.at(tileArt(5)).rotation(),
                         game::angleOfCode(arrangementOf(3)[4]).value());
        EXPECT_FALSE(h.visible(tileHit(5)));
    }
}

// A carpet already showing a painting revealed since is not matched at the
// hall's entry; the next settled turn that leaves it so matches.
TEST(Match, ACarpetLaidBeforeTheRevealMatchesOnlyAfterATurn) {
    House h;
    inHallFrom(h, hallWith({2}, {}, arrangementOf(2)));
    h.frames(10);
    EXPECT_EQ(h.game().kamer, 8);
    for (int i = 0; i < 4; ++i) h.tap(tileHit(7));
    h.frames(3 * kTurnFrames);
    EXPECT_EQ(h.game().kamer, 8) << "three quarter turns leave tile 7 off";
    h.frames(kTurnFrames);
    EXPECT_EQ(h.game().kamer, 802);
}

// Every press on the carpet centres the hall, from wherever it stands.
TEST(Match, EveryCarpetPressCentresTheHall) {
    House h;
    inHallFrom(h, inHall);
    h.viewAt(-560);
    h.game().doelx = game::viewTargetX(h.game(), -800);  // gliding beyond the end stop
    h.tap(tileHit(4));
    EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), 0));
    EXPECT_EQ(h.game().klikbut, 4);
}

// The carpet's match opening a solve view while the config screen is open:
// one config screen, on top of the view's overlay and buttons, keeping
// every press until it closes.
TEST(Match, ASolveViewOpenedUnderTheConfigScreenLeavesItOnTop) {
    House h;
    inHallFrom(h, hallWith({1}, {}, oneTurnShort(arrangementOf(1))));
    h.tap(tileHit(1));
    h.tap(*h.game().spr_buttonconfig);
    ASSERT_TRUE(h.game().configScreen.isOpen());
    h.until([&] { return h.game().kamer == 801; }, 10);
    Main& m = h.game();
    // One config screen, topmost (with its own fade above it while it fades in).
    EXPECT_EQ(harness::brokenInvariant(m), std::nullopt);
    h.until([&] { return !m.fadeisthere && !m.fadeisthereconfig; }, 20);
    const plat::Point back = testgame::centre(h.at("button_back"));
    EXPECT_TRUE(m.configScherm->contains(h.rt().hitTest(back)));
    h.rt().pointerDown(back);
    h.rt().pointerUp(back);
    EXPECT_EQ(m.kamer, 801) << "the back button beneath took no press";
    EXPECT_TRUE(h.rt().backKey()) << "the back key closes the config screen";
    EXPECT_FALSE(m.configScreen.isOpen());
    h.tap("button_back");
    EXPECT_EQ(m.kamer, 8);
}

}  // namespace
