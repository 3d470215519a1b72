// The back key: it closes an open config screen, else the app exits.
#include "shell_fixture.h"

namespace shelltest {
namespace {

// The points at which the key is pressed. AfterErase is kept apart from Wait because the game gets
// there from an open config screen and must have left that screen's backstatus behind.
enum class Phase { Wait, Splash, Title, Room, AfterErase };

// backstatus is the value expected just before the key is pressed, not after it.
struct BackCase {
    const char* name;
    Phase phase;
    int backstatus;
};

// ShellTest is already a gtest fixture, so only the parameter interface is added. TestWithParam
// would bring in a second testing::Test base.
class BackKeyExits : public ShellTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyExits, WithoutTheConfigScreen) {
    const BackCase& c = GetParam();
    launch();
    switch (c.phase) {
    case Phase::Wait: frames(10); break;
    // A fatal assertion inside a helper returns from that helper alone. The wrapper ends the test
    // here as well, so the checks below do not run in the wrong phase.
    case Phase::Splash: ASSERT_NO_FATAL_FAILURE(toSplash()); break;
    case Phase::Title: ASSERT_NO_FATAL_FAILURE(toTitle()); break;
    case Phase::Room:
        ASSERT_NO_FATAL_FAILURE(toTitle());
        ASSERT_NO_FATAL_FAILURE(playFromTitle());
        break;
    case Phase::AfterErase:
        ASSERT_NO_FATAL_FAILURE(toTitle());
        ASSERT_NO_FATAL_FAILURE(openConfig());
        tap(game().configScherm, "button_erase");
        tap(game().configScherm, "button_yes");
        frames(40);
        break;
    }
    EXPECT_EQ(game().backstatus, c.backstatus);
    game().kamer = 5;  // not saved: the exit writes nothing
    // backKey returns false when the key was not used up and the app leaves, and true when it
    // closed something, as the tests below show.
    EXPECT_FALSE(rt().backKey());
    EXPECT_TRUE(rt().exited());
    EXPECT_NE(stored("kamer"), plat::Value(5));
}

INSTANTIATE_TEST_SUITE_P(Phases, BackKeyExits,
                         ::testing::Values(BackCase{"Wait", Phase::Wait, 0},
                                           BackCase{"Splash", Phase::Splash, 0},
                                           BackCase{"Title", Phase::Title, 1},
                                           BackCase{"Room", Phase::Room, 2},
                                           BackCase{"AfterErase", Phase::AfterErase, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// The erase question is open when the key is pressed, yet one press closes the whole screen and
// not just the question. backstatus goes from 3 to 2, although the title had 1 before the screen
// was opened. TitleChecker must still be registered, since the title lies beneath.
TEST_F(ShellTest, BackKeyClosesTheConfigScreenThenExits) {
    launch();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(openConfig());
    tap(game().configScherm, "button_erase");
    EXPECT_EQ(game().backstatus, 3);
    EXPECT_TRUE(rt().backKey());
    EXPECT_FALSE(rt().exited());
    EXPECT_FALSE(game().configScherm);
    EXPECT_EQ(game().backstatus, 2);
    EXPECT_EQ(rt().frameHandlerKeys(), std::vector<plat::HandlerKey>{"TitleChecker"});
    EXPECT_FALSE(rt().backKey());
    EXPECT_TRUE(rt().exited());
}

TEST_F(ShellTest, BackKeyDuringTheFadeInTakesTheOverlayToo) {
    launch();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    tap(*game().spr_buttonconfig);
    frames(3);
    // The test means nothing once the fade is over, so it first makes sure that three frames have
    // left the overlay in place.
    ASSERT_TRUE(game().fadeisthereconfig);
    EXPECT_TRUE(rt().backKey());
    EXPECT_FALSE(game().fadeschermconfig);
    EXPECT_FALSE(game().fadeisthereconfig);
    EXPECT_EQ(game().backstatus, 2);
    // the scene beneath takes presses again
    EXPECT_EQ(rt().hitTest({10, 300}), game().sceneScherm.get());
}

}  // namespace
}  // namespace shelltest
