// The kitchen's hints: the first unfinished step of the chain, at its view,
// with the hint button hidden until the hinted thing is done.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace kitchentest {
namespace {

// Checks which hint the kitchen gives for a saved state and how that hint goes away again. Records
// built by upTo put a fresh House at a chosen step, the hint is asked for, and hint1 to hint16,
// the two buttons and the camera target doelx are read back. The tests cover the choice of hint,
// the state with nothing left to hint, and the hinted thing being done, which brings the hint
// button back.
TEST(KitchenHints, EachHintPointsAtTheFirstUnfinishedStepAndHidesTheButton) {
    struct Case {
        const char* name;
        Record record;
        const char* hint;
        double view;
    };
    // The rows follow the chain in order, and flags added to a step choose between hints at that
    // step. Plain Step::Glass gives hint9, with tasopmaker set it gives hint10, and with
    // glasoptafel cleared it falls back to hint8.
    const Case cases[] = {
        {"the frame", inKitchen, "hint1", 760},
        {"cupboard 1", upTo(Step::Frame), "hint2", 300},
        {"cupboard 2", upTo(Step::Cupboard1), "hint3", 75},
        {"cupboard 3", upTo(Step::Cupboard2), "hint4", -165},
        {"the fork", upTo(Step::Cupboard3), "hint5", -165},
        {"the knife", upTo(Step::Drawer2), "hint6", -165},
        {"the plate", upTo(Step::Drawer3), "hint7", -165},
        {"drawer 3 to close", upTo(Step::Plate), "hint7", -165},
        {"the glass behind the door", upTo(Step::UnitDoor), "hint8", -165},
        {"the glass back to the table", upTo(Step::Glass, [](Main& m) { m.glasoptafel = false; }),
         "hint8", -165},
        {"a cup", upTo(Step::Glass), "hint9", -165},
        {"the coffee", upTo(Step::Glass, [](Main& m) { m.tasopmaker = true; }), "hint10", -165},
        {"the toast into the toaster", upTo(Step::Coffee), "hint11", 300},
        {"the toaster", upTo(Step::Coffee, [](Main& m) { m.broodintoaster = true; }), "hint12",
         300},
        {"the jar", upTo(Step::Toast), "hint13", 75},
        {"the meal", upTo(Step::Jar), "hint14", 300},
        {"on to the second hall", upTo(Step::Breakfast), "hint15", -620},
        {"the third painting", upTo(Step::Breakfast, [](Main& m) { m.paintingsreached = true; }),
         "hint16", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        h.tapHint();
        for (int n = 1; n <= 16; ++n) {
            const std::string hint = "hint" + std::to_string(n);
            // Compares both ways, so a second hint left showing fails just as a missing one does.
            // The std::string on the left makes == compare text, not pointers.
            EXPECT_EQ(h.at(hint).visible(), hint == c.hint) << hint;
        }
        EXPECT_EQ(h.game().doelx, h.target(c.view));
        EXPECT_FALSE(h.game().spr_buttonhint->visible());
        EXPECT_TRUE(h.game().spr_buttonconfig->visible());
    }
}

TEST(KitchenHints, WithNothingLeftToHintNoHintShowsAndBothButtonsStay) {
    House h;
    h.playIn(
        upTo(Step::Breakfast, [](Main& m) { m.paintingsreached = m.painting3revealed = true; }));
    // Read after playIn, because entering the room sets a camera target of its own.
    const game::Int before = h.game().doelx;
    // Called directly because the build hides the hint button once painting3revealed is set. The
    // button has to be visible after the call.
    h.game().hintzetter();
    for (int n = 1; n <= 16; ++n) EXPECT_FALSE(h.at("hint" + std::to_string(n)).visible()) << n;
    EXPECT_TRUE(h.game().spr_buttonhint->visible());
    EXPECT_TRUE(h.game().spr_buttonconfig->visible());
    EXPECT_EQ(h.game().doelx, before);
}

TEST(KitchenHints, TheHintedThingDoneShowsTheButtonsAgainAndTakesTheHint) {
    struct Case {
        const char* name;
        Record record;
        const char* hint;
        const char* hotspot;
        double view;
    };
    const Case cases[] = {
        {"a cup", upTo(Step::Glass), "hint9", "button_tassen", -165},
        {"the coffee", upTo(Step::Glass, [](Main& m) { m.tasopmaker = m.koffieintas = true; }),
         "hint10", "button_espressomaker", -165},
        {"the toast", upTo(Step::Coffee), "hint11", "button_toast", 300},
        {"drawer 3 closed", upTo(Step::Plate), "hint7", "button_lades", -165},
        {"the glass", upTo(Step::UnitDoor), "hint8", "button_ladesdeur", -165},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        h.tapHint();
        // Has to hold before the tap, or the check that the hint is gone would also pass for a
        // hint that never showed.
        ASSERT_TRUE(h.at(c.hint).visible());
        // The hint only sets a target that the scene glides to, so the camera is stood at the
        // hotspot's view before the tap.
        h.viewAt(c.view);
        h.tap(c.hotspot);
        EXPECT_FALSE(h.at(c.hint).visible());
        EXPECT_TRUE(h.game().spr_buttonhint->visible());
    }
}

}  // namespace
}  // namespace kitchentest
