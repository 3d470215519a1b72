// The washer and the dryer: open, close and the dial's steps with their
// saves, the machines drawn from the record, and the first painting's code,
// armed from the third hall's first visit until the painting is revealed,
// whose fade lands in the painting's reveal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stairhall/fixture.h"

namespace {

using namespace stairhall;

// The member pointers let one test body drive either machine. The dial field holds 1 to 12, while
// the hands' frame 1 stands for 12, so the two differ by one except at the top.
struct Machine {
    const char* clip;
    const char* open;   // opens, or steps the dial of the open machine
    const char* close;
    game::Bool Main::*isOpen;
    game::Int Main::*dial;
    const char* dialKey;
};
const Machine kWasher{"wasmachien", "button_wasopen", "button_wastoe", &Main::wasopen,
                      &Main::wasteller, "wasteller"};
const Machine kDryer{"droogkast", "button_droogopen", "button_droogtoe", &Main::droogopen,
                     &Main::droogteller, "droogteller"};

// Both hands at the dial's frame: 1 for 12, p + 1 for p.
void expectDial(House& h, const Machine& mc, int frame) {
    for (const char* hand : {".wijzer", ".wijzer2"})
        EXPECT_EQ(h.clip(mc.clip + std::string(hand)).currentFrame(), frame) << mc.clip << hand;
}

// Takes a `std::function`, since the records that `dials` builds capture their values and could
// not pass as a plain function pointer. The audio is cleared last, so logged sounds belong to the
// test's presses.
void atMachines(House& h, const std::function<void(Main&)>& record = inStairHall) {
    h.playIn(record);
    standAt(h, kV2);
    h.clearAudio();
}

TEST(StairMachines, OpeningSetsTheDialTo12AndEachPressOnTheOpenButtonStepsItRound) {
    for (const Machine* mc : {&kWasher, &kDryer}) {
        SCOPED_TRACE(mc->clip);
        House h;
        atMachines(h);
        // The first press only opens: it plays the door's sound, without a tick, and the dial
        // stays at 12 for the steps that follow.
        h.tap(mc->open);
        EXPECT_TRUE(h.game().*mc->isOpen);
        EXPECT_EQ(h.clip(mc->clip).currentFrame(), 2);
        EXPECT_EQ(h.plays(), std::vector<std::string>{"sndKastclosed"});
        expectDial(h, *mc, 1);
        // Thirteen presses go once round and one further: the first takes 12 to 1, the twelfth
        // comes back to 12 and the last shows the wrap to 1.
        const std::vector<int> round = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};
        for (int position : round) {
            h.tap(mc->open);
            EXPECT_EQ(h.game().*mc->dial, position);
            expectDial(h, *mc, position == 12 ? 1 : position + 1);
            EXPECT_EQ(h.stored(mc->dialKey), plat::Value(position)) << "every step saves";
        }
        EXPECT_EQ(h.plays("sndTikStil"), 13);
        EXPECT_EQ(h.game().doelx, target(h, kV2).x);
    }
}

TEST(StairMachines, ClosingSetsTheDialTo12LeavesTheHandsAndSavesEvenWhenClosed) {
    House h;
    atMachines(h);
    h.tap(kWasher.close);  // closed already: no sound, a save all the same
    EXPECT_TRUE(h.plays().empty());
    EXPECT_EQ(h.stored("wasopen"), plat::Value(false));
    h.tap(kWasher.open);
    // Five steps from 12 bring the dial to 5 and the hands to frame 6, which is the frame they
    // keep after the closing below.
    for (int i = 0; i < 5; ++i) h.tap(kWasher.open);
    h.clearAudio();
    h.tap(kWasher.close);
    EXPECT_EQ(h.plays(), std::vector<std::string>{"sndKastclosed"});
    EXPECT_FALSE(h.game().wasopen);
    EXPECT_EQ(h.game().wasteller, 12);
    EXPECT_EQ(h.clip(kWasher.clip).currentFrame(), 1);
    expectDial(h, kWasher, 6);  // the hands are not drawn again
    EXPECT_EQ(h.stored("wasteller"), plat::Value(12));
    // Opening draws the hands afresh: they jump from frame 6 to frame 1, in step again with the
    // dial that the closing had set to 12.
    h.tap(kWasher.open);
    EXPECT_EQ(h.game().wasteller, 12);
    expectDial(h, kWasher, 1);
}

TEST(StairMachines, TheMachinesAreDrawnFromTheRecord) {
    struct Case {
        const char* name;
        bool open;
        game::Int dial;
        int frame, hands;
        game::Int dialAfter;
    };
    // An open machine keeps its dial, so 5 gives hands at frame 6 and 11 at frame 12. A closed one
    // is brought back to 12 whatever the record says: the stored 3 becomes 12 with the hands at
    // frame 1.
    const Case cases[] = {
        {"closed", false, 12, 1, 1, 12},
        {"open at 12", true, 12, 2, 1, 12},
        {"open at 5", true, 5, 2, 6, 5},
        {"open at 11", true, 11, 2, 12, 11},
        {"closed, with a dial no closing leaves", false, 3, 1, 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn([&](Main& m) {
            inStairHall(m);
            m.droogopen = c.open;
            m.droogteller = c.dial;
        });
        EXPECT_EQ(h.clip(kDryer.clip).currentFrame(), c.frame);
        expectDial(h, kDryer, c.hands);
        EXPECT_EQ(h.game().droogteller, c.dialAfter);
    }
}

// Both machines open, the washer at `washer` and the dryer at `dryer`.
auto dials(bool reached, bool revealed, game::Int washer, game::Int dryer) {
    // Captures by copy, because the returned lambda runs after this call has ended and its
    // parameters are gone.
    return [=](Main& m) {
        inStairHall(m);
        m.paintingsreached = reached;
        m.painting1revealed = revealed;
        // Both must be open, as a press on a closed machine would open it and reset its dial to 12
        // instead of stepping it.
        m.wasopen = m.droogopen = true;
        m.wasteller = washer;
        m.droogteller = dryer;
    };
}

TEST(StairMachines, TheCodeRevealsOnlyFromTheThirdHallsVisitUntilThePaintingIsRevealed) {
    struct Case {
        const char* name;
        bool reached, revealed;
        game::Int washer, dryer;
        const Machine* steps;
        bool reveals;
    };
    // The code is the washer at 8 with the dryer at 3, and either machine's step may complete it.
    // Starting on 8 and 3, a washer step gives 9 and reveals nothing: the dials are compared after
    // the step.
    const Case cases[] = {
        {"the washer's step onto 8", true, false, 7, 3, &kWasher, true},
        {"the dryer's step onto 3", true, false, 8, 2, &kDryer, true},
        {"a step past the code", true, false, 8, 3, &kWasher, false},
        {"before the third hall", false, false, 7, 3, &kWasher, false},
        {"once revealed", true, true, 7, 3, &kWasher, false},
        {"the dryer at 4", true, false, 7, 4, &kWasher, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        atMachines(h, dials(c.reached, c.revealed, c.washer, c.dryer));
        h.tap(c.steps->open);
        EXPECT_EQ(h.game().fadescherm != nullptr, c.reveals);
        EXPECT_EQ(h.plays("sndSuccess"), c.reveals ? 1 : 0);
    }
}

TEST(StairMachines, TheNoteOnWhereTheCodeComesFromShowsOnlyFromTheThirdHallsVisit) {
    for (const bool reached : {false, true}) {
        SCOPED_TRACE(reached ? "reached" : "not reached");
        House h;
        atMachines(h, dials(reached, false, 12, 12));
        EXPECT_EQ(h.visible("briefje"), reached);
    }
}

TEST(StairMachines, ACodeStandingWhenTheGameStartsWaitsForAFullTurnOfADial) {
    // The app ends between the winning press and the fade's end: the press
    // saved the stair hall with the dials on the code.
    House h;
    atMachines(h, dials(true, false, 7, 3));
    h.tap(kWasher.open);
    // A few frames let the fade begin without reaching its end, so the store still holds room 4
    // and not the reveal's 801.
    h.frames(3);
    h.restart();
    h.playIn();
    EXPECT_EQ(h.game().kamer, 4);
    EXPECT_EQ(h.game().wasteller, 8);
    EXPECT_EQ(h.game().droogteller, 3);
    standAt(h, kV2);
    // Eleven steps from 8 pass 9 to 12 and then 1 to 7, one short of the code. No fade has
    // started, so neither loading nor standing on the code sets it off; the twelfth step, back
    // onto 8, does.
    for (int i = 0; i < 11; ++i) h.tap(kWasher.open);
    EXPECT_EQ(h.game().wasteller, 7);
    EXPECT_EQ(h.game().fadescherm, nullptr);
    h.tap(kWasher.open);
    EXPECT_NE(h.game().fadescherm, nullptr);
}

TEST(StairMachines, TheCodeFadesTheRoomIntoThePaintingsReveal) {
    House h;
    atMachines(h, dials(true, false, 7, 3));
    // A value other than 0, so that the reset checked after the fade can be seen.
    h.game().laatstepaintingshint = 2;
    h.tap(kWasher.open);
    EXPECT_EQ(h.plays(), (std::vector<std::string>{"sndTikStil", "sndSuccess"}));
    // The winning press swaps the room's frame handler for the one that runs the fade. The room's
    // own per-frame work stops with it, including the camera's glide.
    EXPECT_FALSE(h.rt().hasFrameHandler("sceneTraphalChecker"));
    EXPECT_TRUE(h.rt().hasFrameHandler("traphalEndPaintingChecker"));
    ASSERT_NE(h.game().fadescherm, nullptr);
    EXPECT_DOUBLE_EQ(h.game().fadescherm->alpha(), 0);
    // The press saved after the fade began: the room and the winning dials.
    EXPECT_EQ(h.stored("kamer"), plat::Value(4));
    EXPECT_EQ(h.stored("wasteller"), plat::Value(8));
    EXPECT_EQ(h.stored("droogteller"), plat::Value(3));

    const double x = h.scene().x();
    // Gives the camera a target away from where it stands; were the room's handler still running,
    // `x` would change during the next frames.
    h.game().doelx = 0;
    h.frames(5);
    EXPECT_DOUBLE_EQ(h.scene().x(), x) << "the camera stands still";
    h.clearAudio();
    // While the fade runs the overlay takes every press: the dryer stays at 3, so the winning code
    // is not turned away, and the settings do not open.
    h.tap(kDryer.open);  // lands on the overlay
    h.tap(*h.game().spr_buttonconfig);
    EXPECT_TRUE(h.plays().empty());
    EXPECT_EQ(h.game().droogteller, 3);
    EXPECT_EQ(h.game().configScherm, nullptr);

    // The log was last cleared during the fade, so the sound and volume checks below cover the
    // change of room itself.
    h.until([&] { return h.game().kamer == 801; }, 6);
    EXPECT_FALSE(h.rt().hasFrameHandler("traphalEndPaintingChecker"));
    EXPECT_EQ(h.plays("sndVoet"), 0);
    EXPECT_TRUE(h.volumes().empty()) << "the song plays on at its volume";
    EXPECT_EQ(h.plays("songFuji"), 0);
    EXPECT_EQ(h.game().laatstepaintingshint, 0);
    EXPECT_EQ(h.stored("kamer"), plat::Value(801));
    EXPECT_EQ(h.scene().symbolName(), "hall3detail");
    EXPECT_TRUE(h.game().painting1revealed);
    // The reveal is saved together with room 801, so closing the game at this point does not lose
    // it.
    EXPECT_EQ(h.stored("painting1revealed"), plat::Value(true));

    // The reveal resumes in the third hall, the painting uncovered.
    h.restart();
    h.playIn();
    // The store held 801, yet play resumes in 8: the detail view is not entered again after a
    // restart.
    EXPECT_EQ(h.game().kamer, 8);
    EXPECT_EQ(h.scene().symbolName(), "hall3");
    EXPECT_DOUBLE_EQ(h.at("hall.painting1.paintingreveal").alpha(), 0);
}

}  // namespace
