// The stair hall's hints: two alternating hints for the first unsolved floor
// at its view with the button left visible, then the way to the kitchen off
// every view and the first painting's code at the machines, both hiding the
// button for the rest of the visit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stairhall/fixture.h"

namespace {

using namespace stairhall;

// The one hint clip shown, "" when none.
std::string shownHint(House& h) {
    std::string shown;
    for (int n = 1; n <= 8; ++n) {
        const std::string hint = "hint" + std::to_string(n);
        if (h.visible(hint)) {
            EXPECT_EQ(shown, "") << "two hints shown";
            shown = hint;
        }
    }
    return shown;
}

TEST(StairHints, TheFirstUnsolvedFloorsTwoHintsTakeTurnsAtItsViewAndKeepTheButton) {
    for (const Floor& f : kFloors) {
        SCOPED_TRACE("floor " + std::to_string(f.number));
        House h;
        h.playIn([&](Main& m) {
            inStairHall(m);
            solvedBefore(m, f.number);
        });
        const std::string first = "hint" + std::to_string(2 * f.number - 1);
        const std::string second = "hint" + std::to_string(2 * f.number);
        for (const std::string& expected : {first, second, first}) {
            h.tapHint();
            EXPECT_EQ(shownHint(h), expected);
            EXPECT_EQ(targetNow(h), target(h, f.view));
            EXPECT_TRUE(h.game().spr_buttonhint->visible());
            h.game().doelx = 0;
        }
    }
}

TEST(StairHints, AFloorsHintStaysShownAfterItsSolve) {
    const Floor& f = kFloors[0];
    House h;
    h.playIn(inStairHall);
    h.tapHint();
    standAt(h, f.view);
    for (int tile : pathOf(f)) h.tap(hitOf(f, tile));
    ASSERT_TRUE(h.game().trapvloer1solved);
    EXPECT_EQ(shownHint(h), "hint1");
    h.tapHint();
    EXPECT_EQ(shownHint(h), "hint3");
}

TEST(StairHints, TheLastTwoHintsHideTheButtonUntilTheRoomIsLeft) {
    struct Case {
        const char* name;
        bool reached;
        const char* hint;
        View at;
        const char* pressedThere;
    };
    const Case cases[] = {
        {"before the third hall", false, "hint7", {-2305, -2295}, "bv16"},
        {"the first painting's code", true, "hint8", kV2, "button_wasopen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn([&](Main& m) {
            allSolved(m);
            m.paintingsreached = c.reached;
        });
        h.tapHint();
        EXPECT_EQ(shownHint(h), c.hint);
        EXPECT_EQ(targetNow(h), target(h, c.at));
        EXPECT_FALSE(h.game().spr_buttonhint->visible());
        EXPECT_TRUE(h.game().spr_buttonconfig->visible());
        // No press of the room shows the button again.
        h.frames(200);
        h.tap(c.pressedThere);
        EXPECT_FALSE(h.game().spr_buttonhint->visible());
    }
}

TEST(StairHints, OnceThePaintingIsRevealedTheButtonIsHiddenFromTheEntryOn) {
    House h;
    h.play([](Main& m) {
        allSolved(m);
        m.paintingsreached = m.painting1revealed = true;
    });
    EXPECT_FALSE(h.game().spr_buttonhint->visible());
    EXPECT_TRUE(h.game().spr_buttonconfig->visible());
}

}  // namespace
