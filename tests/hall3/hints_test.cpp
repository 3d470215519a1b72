// The third hall's hints: while a painting is covered each press shows the
// next covered one with the arrow, from the centre, the button staying; the
// hall and the plain views remember it until a reveal or solve, or an entry
// after the memory was reset. With every painting revealed the hints point
// at the carpet and then the door, the button hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall3/fixture.h"

namespace {

using namespace hall3test;

std::string hint(int n) { return hallPath("hint" + std::to_string(n)); }

// Of the hall's hint clips, the numbers shown (and whether the arrow is).
std::vector<int> shownHints(House& h) {
    std::vector<int> shown;
    for (int n = 1; n <= 9; ++n)
        if (h.visible(hint(n))) shown.push_back(n);
    return shown;
}

struct CycleCase {
    const char* name;
    Numbers revealed;
    game::Int last;  // laatstepaintingshint at the first press
    std::vector<int> presses;
};

TEST(Hall3Hints, EachPressShowsTheNextCoveredPainting) {
    const CycleCase cases[] = {
        {"2 and 4 covered, 2 hinted last", {1, 3}, 2, {4, 2, 4}},
        {"only 3 covered", {1, 2, 4}, 3, {3, 3, 3}},
        {"all covered, none hinted", {}, 0, {1, 2, 3, 4, 1}},
        {"1 and 3 covered, 4 hinted last", {2, 4}, 4, {1, 3, 1}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        inHallFrom(h, hallWith(c.revealed));
        Main& m = h.game();
        m.laatstepaintingshint = c.last;
        for (int n : c.presses) {
            SCOPED_TRACE(n);
            h.viewAt(560);
            h.tapHint();
            EXPECT_EQ(shownHints(h), std::vector<int>{n});
            EXPECT_TRUE(h.visible(hallPath("hintpijl")));
            EXPECT_EQ(m.laatstepaintingshint, n);
            for (int p = 1; p <= 4; ++p) EXPECT_EQ(m.*painting(p).hinted, p == n) << p;
            EXPECT_EQ(m.doelx, game::viewTargetX(m, 0));
            EXPECT_TRUE(m.spr_buttonhint->visible());
            h.until([&] { return h.scene().x() == m.doelx; });
            EXPECT_TRUE(h.showsLettingPressesBy(h.at(hint(n))));
        }
    }
}

TEST(Hall3Hints, WithEveryPaintingRevealedTheHintsLeadToTheCarpetThenTheDoor) {
    const struct {
        Numbers solved;
        int hint;
    } cases[] = {{{}, 5}, {{1}, 6}, {{1, 2}, 7}, {{1, 2, 3}, 8}, {{2, 3, 4}, 5}, {{1, 2, 3, 4}, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        House h;
        inHallFrom(h, hallWith({1, 2, 3, 4}, c.solved));
        Main& m = h.game();
        h.viewAt(-560);
        h.tapHint();
        EXPECT_EQ(shownHints(h), std::vector<int>{c.hint});
        EXPECT_FALSE(h.visible(hallPath("hintpijl")));
        EXPECT_EQ(m.doelx, game::viewTargetX(m, -560)) << "the camera stays";
        EXPECT_FALSE(m.spr_buttonhint->visible());
        EXPECT_TRUE(m.spr_buttonconfig->visible());
    }
}

TEST(Hall3Hints, ThePaintingHintIsRememberedThroughThePlainViewsUntilARevealView) {
    House h;
    inHallFrom(h, hallWith({1, 3, 4}));
    h.tapHint();
    ASSERT_EQ(shownHints(h), std::vector<int>{2});

    // The plain view of another painting shows it too, and so does the hall again.
    h.tap("buttonpainting4");
    Main& m = h.game();
    EXPECT_TRUE(h.visible("hint2"));
    for (int n : {1, 3, 4}) EXPECT_FALSE(h.visible("hint" + std::to_string(n))) << n;
    h.fadeIn();
    h.tap("button_back");
    EXPECT_EQ(shownHints(h), std::vector<int>{2});
    EXPECT_TRUE(h.visible(hallPath("hintpijl")));

    // The reveal forgets it: neither the view nor the hall shows it again.
    enterView(h, 802, Main::Entry::Reveal);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(h.visible("hint" + std::to_string(n))) << n;
    EXPECT_FALSE(m.paintingmethint2);
    EXPECT_EQ(m.laatstepaintingshint, 2) << "kept";
    h.fadeIn();
    h.tap("button_back");
    EXPECT_TRUE(shownHints(h).empty());
    EXPECT_FALSE(h.visible(hallPath("hintpijl")));
}

// The living room's way in and the bathroom's and stair hall's reveals reset
// the memory's last painting: the next entry forgets the flags.
TEST(Hall3Hints, AnEntryAfterTheMemoryWasResetShowsNoPaintingHint) {
    House h;
    h.playIn([](Main& m) {
        hallWith({1})(m);
        m.paintingmethint3 = true;
        m.laatstepaintingshint = 0;
    });
    EXPECT_TRUE(shownHints(h).empty());
    EXPECT_FALSE(h.game().paintingmethint3);
    h.tapHint();
    EXPECT_EQ(shownHints(h), std::vector<int>{2}) << "the cycle starts at painting 1";
}

}  // namespace
