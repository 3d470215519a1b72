// The bedroom's hint rules: each step of the room in the order of play.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "fixture.h"

namespace bedroomtest {
namespace {

using game::Main;

struct Step {
    const char* done;                     // what the player has done by now
    std::function<void(Main&)> progress;  // added to every step before it
    const char* hint;                     // the hint a press then shows; "" none
    double view;
};

// The steps build on each other: a row is tested with its own progress and that of the rows above
// it. For "lamp in" that means curtain open, clock out and lamp in, which leaves the cord as the
// next thing to do, so hint3. A new row must therefore stand at its place in the order of play.
const Step kSteps[] = {
    {"nothing", [](Main&) {}, "hint1", -100},
    {"curtain open, clock out",
     [](Main& m) {
         m.gordijn_toe = false;
         m.wekker_in = false;
     },
     "hint2", -100},
    {"lamp in", [](Main& m) { m.nachtlamp_in = true; }, "hint3", -100},
    {"light on",
     [](Main& m) {
         m.lichtaan = true;
         m.lichtaangeweest = true;
     },
     "hint4", -100},
    {"underpants", [](Main& m) { m.slipfound = true; }, "hint5", -900},
    {"T-shirt", [](Main& m) { m.tshirtfound = true; }, "hint6", 230},
    {"shoe 1", [](Main& m) { m.schoen1found = true; }, "hint7", -600},
    {"trousers", [](Main& m) { m.broekfound = true; }, "hint8", -600},
    {"sock 2", [](Main& m) { m.kous2found = true; }, "hint9", 230},
    {"sock 1", [](Main& m) { m.kous1found = true; }, "hint10", 555},
    {"shoe 2", [](Main& m) { m.schoen2found = true; }, "hint11", -900},
    {"paintings reached", [](Main& m) { m.paintingsreached = true; }, "hint12", -100},
    {"painting 1 revealed", [](Main& m) { m.painting1revealed = true; }, "", 0},
};

TEST(BedroomHints, APressShowsTheHintOfTheFirstStepNotDone) {
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        const Step& step = kSteps[i];
        SCOPED_TRACE(step.done);
        Game g;
        for (std::size_t j = 0; j <= i; ++j) kSteps[j].progress(*g.m);
        g.enter();
        g.m->showGui();                   // also where the room has nothing left to hint
        g.at("hint12").setVisible(true);  // a hint left from before
        // No view paired with a hint has 0 as its target: -600 gives 499.5 - 600 = -100.5, cut to
        // -100, and -100 gives 399. A camera left alone can thus be told apart, as the last row
        // expects.
        g.m->doelx = 0;
        g.tapHint();
        for (int n = 1; n <= 12; ++n) {
            const std::string hint = "hint" + std::to_string(n);
            // hint12 was made visible above, so it has to disappear again in each row but
            // "paintings reached", where it is the answer.
            EXPECT_EQ(g.visible(hint), hint == step.hint) << hint;
        }
        const bool shows = *step.hint != '\0';
        EXPECT_EQ(g.m->doelx, shows ? g.target(step.view) : 0);
        EXPECT_EQ(g.m->spr_buttonhint->visible(), !shows);
        EXPECT_TRUE(g.m->spr_buttonconfig->visible());
    }
}

TEST(BedroomHints, InTheDarkThePluggedInLampPointsAtTheCordWhateverTheCurtain) {
    Game g;
    g.m->wekker_in = false;
    // The curtain is still closed, as at launch, which would otherwise call for hint1.
    g.m->nachtlamp_in = true;
    g.enter();
    g.tapHint();
    EXPECT_TRUE(g.visible("hint3"));
    EXPECT_FALSE(g.visible("hint1"));
}

TEST(BedroomHints, AFindTakesItsHintAndTheDismissalGivesTheButtonsBack) {
    Game g;
    g.m->lichtaan = true;
    g.m->nachtlamp_in = true;
    g.m->wekker_in = false;
    g.enter();
    g.tapHint();
    ASSERT_TRUE(g.visible("hint4"));
    // Taking the garment replaces the hint with an overlay that also hides the configuration
    // button; both buttons come back when foundslip is tapped.
    g.tap("button_slip");
    EXPECT_FALSE(g.visible("hint4"));
    EXPECT_FALSE(g.m->spr_buttonconfig->visible());
    g.tap("foundslip");
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    EXPECT_TRUE(g.m->spr_buttonconfig->visible());
}

}  // namespace
}  // namespace bedroomtest
