// hintzetter over a scene's rule table, and the overlay buttons.
#include "shell_fixture.h"

namespace shelltest {
namespace {

using game::HintRule;
using game::HintTable;

// Tests share a running room whose rule table each of them replaces. Presses go through the real
// hint button, so a press counts only while that button is visible and uncovered.
class HintTest : public ShellTest {
protected:
    // A room on a 999 x 600 screen, so that a view offset k sets doelx to
    // 499.5 + k, cut toward zero.
    void SetUp() override {
        plat::headless::Options o;
        o.width = 999;
        o.height = 600;
        launch(o, {{1}});
        ASSERT_NO_FATAL_FAILURE(toTitle());
        ASSERT_NO_FATAL_FAILURE(playFromTitle());
        // Makes sure that Play led to the test room, whose hints the tests look up by name.
        ASSERT_EQ(game().sceneScherm->symbolName(), "testroom");
        // Entering the room has already written to the log. Emptying it leaves just what a hint
        // press adds.
        room(0).log.clear();
    }
    // Gives the room the same table for whatever scene number it is asked about. The table is
    // captured by copy, so it outlives the caller's argument.
    void rules(HintTable table) {
        room(0).table = [table](int) { return table; };
    }
    void pressHint() { tap(*game().spr_buttonhint); }
    bool shown(const char* hint) { return game().sceneScherm->need(hint).visible(); }
    bool hintButton() { return game().spr_buttonhint->visible(); }
};

// Rules are tried in order. With lichtaan false the first is passed over and the second, which has
// no condition, applies: 499.5 - 560 = -60.5, cut to -60. With lichtaan true the first wins
// although the second would hold as well, and 499.5 - 100 = 399.5 gives 399.
TEST_F(HintTest, TheFirstRuleThatHoldsShowsItsHintAndMovesTheCamera) {
    const auto lightOn = [](const game::Main& m) { return m.lichtaan; };
    const auto frame2 = [](const game::Main&, plat::Clip& h) { h.gotoAndStop(2); };
    rules(HintTable({HintRule("hint1").when(lightOn).at(-100),
                     HintRule("hint2").at(-560).dress(frame2)}));
    pressHint();
    EXPECT_FALSE(shown("hint1"));
    EXPECT_TRUE(shown("hint2"));
    EXPECT_EQ(game().sceneScherm->needClip("hint2").currentFrame(), 2);
    EXPECT_EQ(game().doelx, -60);
    EXPECT_FALSE(hintButton());
    EXPECT_TRUE(game().spr_buttonconfig->visible());
    EXPECT_EQ(room(0).log, std::vector<std::string>{"hideHints 1"});

    game().lichtaan = true;
    // The first press hid the hint button, so it has to be shown again before it can be pressed.
    game().showGui();
    pressHint();
    EXPECT_TRUE(shown("hint1"));
    EXPECT_FALSE(shown("hint2")) << "the scene's hints are hidden first";
    EXPECT_EQ(game().doelx, 399);
}

// The two rules share meerhints1. The one with true applies while the counter is 0 and leaves it
// at 1; the one with false does the reverse. Four presses therefore end at 0 and a fifth at 1.
// Once hall1done is set neither holds, and hint3 applies without touching the counter.
TEST_F(HintTest, AlternatingRulesTakeTurnsAndKeepTheButton) {
    const auto unsolved = [](const game::Main& m) { return !m.hall1done; };
    rules(HintTable({HintRule("hall.hint1")
                         .when(unsolved)
                         .at(0)
                         .keepsButton()
                         .alternates(&game::Main::meerhints1, true),
                     HintRule("hint2")
                         .when(unsolved)
                         .at(0)
                         .keepsButton()
                         .alternates(&game::Main::meerhints1, false),
                     HintRule("hint3").at(-560)}));
    const std::vector<const char*> expected = {"hall.hint1", "hint2", "hall.hint1", "hint2"};
    for (const char* hint : expected) {
        pressHint();
        EXPECT_TRUE(shown(hint)) << hint;
        EXPECT_TRUE(hintButton()) << hint;
        EXPECT_EQ(game().doelx, 499);
    }
    EXPECT_EQ(game().meerhints1, 0);
    pressHint();
    EXPECT_EQ(game().meerhints1, 1);
    game().hall1done = true;
    pressHint();
    EXPECT_TRUE(shown("hint3"));
    EXPECT_FALSE(hintButton());
    EXPECT_EQ(game().meerhints1, 1) << "a solved puzzle leaves the counter";
}

// An empty table ends the press early: the prepare step does not run and the room is not asked to
// hide its hints.
TEST_F(HintTest, WithoutRulesAPressOnlyShowsTheButtons) {
    bool prepared = false;
    room(0).table = [&](int) { return HintTable({}, [&] { prepared = true; }); };
    pressHint();
    EXPECT_TRUE(hintButton());
    EXPECT_TRUE(game().spr_buttonconfig->visible());
    EXPECT_TRUE(room(0).log.empty()) << "no hint hiding either";
    EXPECT_FALSE(prepared);
}

TEST_F(HintTest, WhenNoRuleHoldsNoHintShowsAndBothButtonsStay) {
    rules(HintTable({HintRule("hint1").when([](const game::Main&) { return false; })}));
    // Shown by hand, so that finding it hidden afterwards proves that the old hints are cleared
    // even when no rule applies.
    game().sceneScherm->need("hint3").setVisible(true);
    pressHint();
    EXPECT_FALSE(shown("hint1"));
    EXPECT_FALSE(shown("hint3"));
    EXPECT_TRUE(hintButton());
}

// With two offsets the camera moves on both axes: 499.5 - 395 = 104.5 is cut to 104, and half the
// height of 600 gives 300 - 720 = -420. dress gets the hint clip itself, so pupil is looked up
// inside hint3.
TEST_F(HintTest, PrepareAndThenRunAroundTheRuleAndTheStairHallViewSetsBothAxes) {
    std::vector<std::string> order;
    room(0).table = [&](int) {
        return HintTable({HintRule("hint3")
                              .at(-395, -720)
                              .keepsButton()
                              .dress([](const game::Main&, plat::Clip& h) {
                                  h.needClip("pupil").gotoAndStop(3);
                              })
                              .then([&] { order.push_back("then"); })},
                         [&] { order.push_back("prepare"); });
    };
    pressHint();
    EXPECT_EQ(order, (std::vector<std::string>{"prepare", "then"}));
    EXPECT_EQ(game().sceneScherm->needClip("hint3.pupil").currentFrame(), 3);
    EXPECT_EQ(game().doelx, 104);
    EXPECT_EQ(game().doely, -420);
    EXPECT_TRUE(hintButton());
}

TEST_F(HintTest, OverlayButtonsSitInTheTopCornersAtTheHintButtonsScale) {
    const auto& hint = *game().spr_buttonhint;
    const auto& config = *game().spr_buttonconfig;
    EXPECT_EQ(hint.currentFrame(), 2);
    // With a width of 79.8 the button's x lies 0.75 x 79.8 = 59.85 from the right edge. The config
    // button mirrors this on the left using its own width. The tolerances allow for rounding in
    // the scaled sizes.
    EXPECT_NEAR(hint.width(), 79.8, 1e-9);
    EXPECT_NEAR(999 - hint.x(), 59.85, 1e-9);
    EXPECT_NEAR(hint.y(), 0.75 * hint.height(), 1e-9);
    EXPECT_DOUBLE_EQ(config.scaleX(), hint.scaleX());
    EXPECT_NEAR(config.x(), 0.75 * config.width(), 1e-9);
    EXPECT_NEAR(config.y(), 0.75 * config.height(), 1e-9);
    const auto& top = rt().stage().children();
    ASSERT_GE(top.size(), 2u);
    // The order on the stage matters as well: the pair must be the last two children, config on
    // top, so that nothing in the scene covers them.
    EXPECT_EQ(top[top.size() - 2].get(), &hint);
    EXPECT_EQ(top.back().get(), &config);
}

// hideGui hides both buttons, hideGui2 the hint button alone, and showGui brings back both.
TEST_F(HintTest, OverlayButtonsHideShowAndGoAsOnePair) {
    game::Main& m = game();
    m.hideGui();
    EXPECT_FALSE(m.spr_buttonhint->visible());
    EXPECT_FALSE(m.spr_buttonconfig->visible());
    m.showGui();
    m.hideGui2();
    EXPECT_FALSE(m.spr_buttonhint->visible());
    EXPECT_TRUE(m.spr_buttonconfig->visible());
    m.showGui();
    EXPECT_TRUE(m.spr_buttonhint->visible());

    const plat::ClipPtr oldHint = m.spr_buttonhint;
    m.initGui();
    EXPECT_FALSE(oldHint->onStage()) << "one pair at a time";
    // Own references are kept because endGui empties the game's members. Through them the test can
    // still see that both clips have left the stage and hold no handlers.
    const plat::ClipPtr hint = m.spr_buttonhint, config = m.spr_buttonconfig;
    m.endGui();
    EXPECT_FALSE(m.spr_buttonhint);
    EXPECT_FALSE(hint->onStage());
    EXPECT_FALSE(config->onStage());
    EXPECT_EQ(hint->handlerCount() + config->handlerCount(), 0u);
}

// A child added later lies above the earlier ones, so a rectangle of the full 999 x 600 covers
// both buttons. The press on config must then leave the config screen closed.
TEST_F(HintTest, AnOverlayAddedAfterTheButtonsTakesTheirPresses) {
    const plat::RectPtr overlay = rt().createRect(0, 999, 600);
    rt().stage().addChild(overlay);
    pressHint();
    EXPECT_TRUE(hintButton());
    tap(*game().spr_buttonconfig);
    EXPECT_FALSE(game().configScherm);
}

}  // namespace
}  // namespace shelltest
