// The painting views 801 to 804: the plain, reveal and solve entries, the
// cover's fade and the solve's delay, the back button, the hints they show
// and forget, and the counters that no later game inherits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall3/fixture.h"
#include "soak/invariants.h"

namespace {

using namespace hall3test;

std::string paintingClip(int n) { return "painting" + std::to_string(n); }

// The hall faded in from `record`, then the view of painting `n` entered.
void inView(House& h, const std::function<void(Main&)>& record, int n, Main::Entry entry) {
    inHallFrom(h, record);
    enterView(h, painting(n).code, entry);
}

TEST(PaintingViews, TheRevealStandsTenFramesFadesAHundredAndIsGoneOnThe110th) {
    House h;
    inView(h, hallWith({}), 2, Main::Entry::Reveal);
    Main& m = h.game();
    EXPECT_EQ(h.scene().symbolName(), "hall3detail");
    EXPECT_DOUBLE_EQ(h.scene().x(), game::viewX(m, 255));
    EXPECT_TRUE(m.painting2revealed);
    EXPECT_EQ(h.stored("painting2revealed"), plat::Value(true));
    EXPECT_EQ(h.stored("kamer"), plat::Value(802));
    EXPECT_DOUBLE_EQ(coverAlpha(h, paintingClip(2)), 1) << "drawn before the flag";
    h.frames(10);
    EXPECT_FALSE(m.fadeisthere);
    EXPECT_DOUBLE_EQ(coverAlpha(h, paintingClip(2)), 1);
    h.frames(1);
    EXPECT_NEAR(coverAlpha(h, paintingClip(2)), 0.99, 1e-9);
    h.frames(98);
    EXPECT_NEAR(coverAlpha(h, paintingClip(2)), 0.01, 1e-9);
    h.frames(1);
    EXPECT_EQ(coverAlpha(h, paintingClip(2)), 0.0);
    EXPECT_EQ(m.reveal2teller, 0);
    for (int n : {1, 3, 4}) EXPECT_DOUBLE_EQ(coverAlpha(h, paintingClip(n)), 1) << n;
}

TEST(PaintingViews, ARevealLeftHalfwayLeavesThePaintingRevealed) {
    House h;
    inView(h, hallWith({}), 1, Main::Entry::Reveal);
    h.frames(60);
    h.tap("button_back");
    Main& m = h.game();
    ASSERT_EQ(m.kamer, 8);
    EXPECT_DOUBLE_EQ(coverAlpha(h, hallPainting(1)), 0);
    h.fadeIn();
    h.tap("buttonpainting3");
    EXPECT_DOUBLE_EQ(coverAlpha(h, paintingClip(1)), 0);
    EXPECT_EQ(m.reveal1teller, 0) << "the standing counter is cleared at the next entry";
}

TEST(PaintingViews, TheSolveShowsFrame1AndTurnsOnTheTenthFrame) {
    House h;
    inView(h, hallWith({3}), 3, Main::Entry::Solve);
    Main& m = h.game();
    EXPECT_TRUE(m.painting3solved);
    EXPECT_EQ(h.stored("painting3solved"), plat::Value(true));
    EXPECT_EQ(h.stored("kamer"), plat::Value(803));
    EXPECT_DOUBLE_EQ(coverAlpha(h, paintingClip(3)), 0);
    h.frames(9);
    EXPECT_EQ(h.clip(paintingClip(3)).currentFrame(), 1);
    h.frames(1);
    EXPECT_EQ(h.clip(paintingClip(3)).currentFrame(), 2);
    EXPECT_FALSE(m.fadeisthere) << "as the fade-in ends";
}

TEST(PaintingViews, EveryViewDrawsAllFourPaintingsFromTheRecord) {
    House h;
    inView(h, hallWith({1, 4}, {1}), 3, Main::Entry::First);
    EXPECT_EQ(h.game().kamer, 803);
    const struct {
        int n;
        double cover;
        int frame;
    } expected[] = {{1, 0, 2}, {2, 1, 1}, {3, 1, 1}, {4, 0, 1}};
    for (const auto& e : expected) {
        EXPECT_DOUBLE_EQ(coverAlpha(h, paintingClip(e.n)), e.cover) << e.n;
        EXPECT_EQ(h.clip(paintingClip(e.n)).currentFrame(), e.frame) << e.n;
    }
    h.frames(130);
    EXPECT_DOUBLE_EQ(coverAlpha(h, paintingClip(3)), 1) << "a plain view animates nothing";
    EXPECT_FALSE(h.stored("kamer")) << "a plain view saves nothing";
}

// The back button lies below the fade overlay, the config button above it;
// once the fade is over the back rebuilds the hall at its centre, sets
// `kamer` to 8 without a save and leaves the song alone.
TEST(PaintingViews, TheBackReturnsToTheHallsCentreWithoutASaveOrASong) {
    for (Main::Entry entry : {Main::Entry::First, Main::Entry::Reveal, Main::Entry::Solve}) {
        SCOPED_TRACE(static_cast<int>(entry));
        House h;
        inView(h, hallWith({4}), 4, entry);
        Main& m = h.game();
        EXPECT_FALSE(m.spr_buttonhint->visible());
        EXPECT_TRUE(m.spr_buttonconfig->visible());
        EXPECT_FALSE(h.pressable("button_back"));
        EXPECT_TRUE(h.pressable(*m.spr_buttonconfig));
        h.tap("button_back");
        EXPECT_EQ(m.kamer, 804);
        h.fadeIn();
        EXPECT_FALSE(m.spr_buttonhint->visible());
        const auto stored = h.stored("kamer");
        h.clearAudio();
        h.tap("button_back");
        EXPECT_EQ(m.kamer, 8);
        EXPECT_EQ(h.stored("kamer"), stored);
        EXPECT_TRUE(h.backend().audioLog().empty());
        EXPECT_EQ(h.scene().symbolName(), "hall3");
        EXPECT_DOUBLE_EQ(h.scene().x(), game::viewX(m, 0));
        EXPECT_EQ(m.doelx, game::viewTargetX(m, 0));
        EXPECT_TRUE(m.fadeisthere);
        EXPECT_TRUE(m.spr_buttonhint->visible());
        EXPECT_EQ(harness::brokenInvariant(m), std::nullopt);
    }
}

TEST(PaintingViews, WhileDeactivatedTheFadeTheCoverAndTheSolveStandStill) {
    House h;
    inView(h, hallWith({2}), 1, Main::Entry::Reveal);
    h.frames(5);
    Main& m = h.game();
    h.rt().deactivate();
    const double fade = m.fadescherm->alpha();
    h.frames(50);
    EXPECT_DOUBLE_EQ(m.fadescherm->alpha(), fade);
    EXPECT_EQ(m.reveal1teller, game::PaintingViews::kRevealFrames - 5);
    h.rt().activate();
    h.frames(105);
    EXPECT_EQ(coverAlpha(h, paintingClip(1)), 0.0);

    House s;
    inView(s, hallWith({2}), 2, Main::Entry::Solve);
    s.frames(4);
    s.rt().deactivate();
    s.frames(20);
    EXPECT_EQ(s.clip(paintingClip(2)).currentFrame(), 1);
    s.rt().activate();
    s.frames(6);
    EXPECT_EQ(s.clip(paintingClip(2)).currentFrame(), 2);
}

// A reveal or solve left running by an erase does not reach the new game:
// its painting's view there animates nothing.
TEST(PaintingViews, ACounterStandingAtAnEraseIsClearedByIt) {
    struct Case {
        const char* name;
        int n;
        Main::Entry entry;
    };
    const Case cases[] = {{"a reveal", 2, Main::Entry::Reveal}, {"a solve", 3, Main::Entry::Solve}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        inView(h, hallWith({3}), c.n, c.entry);
        h.frames(5);
        h.erase();
        Main& m = h.game();
        EXPECT_EQ(m.*painting(c.n).revealTeller, 0);
        EXPECT_EQ(m.*painting(c.n).solveTeller, 0);
        // The new game's hall, with painting 3 revealed again and nothing else.
        h.playIn(hallWith({3}));
        h.tap("buttonpainting" + std::to_string(c.n));
        h.frames(120);
        EXPECT_DOUBLE_EQ(coverAlpha(h, paintingClip(c.n)), c.n == 3 ? 0 : 1);
        EXPECT_EQ(h.clip(paintingClip(c.n)).currentFrame(), 1);
    }
}

}  // namespace
