// The splash press, the title's fade-in and balls, its layout, and Play.
#include "shell_fixture.h"

namespace shelltest {
namespace {

// The splash comes on frame 80, so at 81 its 10-frame fade is still running and at 90 it has
// ended. The same tap is made at both moments, and `zwart` shows whether it got through.
TEST_F(ShellTest, SplashTakesAPressOnlyOnceItsOverlayHasGone) {
    launch();
    frames(81);
    ASSERT_TRUE(game().fadeisthere);
    tap(game().sceneScherm, "");
    EXPECT_TRUE(game().sceneScherm->need("zwart").visible()) << "the overlay takes the press";
    frames(9);
    ASSERT_FALSE(game().fadescherm);
    // Drops the sounds of the start-up, so that plays() holds just what the press starts.
    clearAudio();
    tap(game().sceneScherm, "");
    EXPECT_FALSE(game().sceneScherm->need("zwart").visible());
    EXPECT_FALSE(game().sceneScherm->need("foundquillfen").visible());
    EXPECT_EQ(game().backstatus, 1);
    EXPECT_FALSE(game().intitelschermvoorsound);
    EXPECT_EQ(plays(), std::vector<std::string>{"songIntro"});
    EXPECT_EQ(backend().audioLog().back().loops, game::kSongLoops);
    // The press puts up a new overlay, fully opaque, from which the title fades in.
    EXPECT_DOUBLE_EQ(game().fadescherm->alpha(), 1);
}

TEST_F(ShellTest, WithMusicOffTheTitleIsSilent) {
    launch();
    game().musicon = false;
    game().saveStaat();
    restart();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    // The tick and the splash sound are still allowed, so the list need not be empty.
    for (const auto& s : plays()) EXPECT_NE(s, "songIntro");
}

class TitleBalls : public ShellTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TitleBalls, ComeWhenTheFadeEndsThePatternsBallOnlyWhenPlayedOut) {
    const bool uitgespeeld = GetParam();
    launch();
    game().uitgespeeld = uitgespeeld;
    ASSERT_NO_FATAL_FAILURE(toSplash());
    tap(game().sceneScherm, "");
    // Splash and title are one clip, so this reference stays good through the fade.
    auto& clip = *game().sceneScherm;
    // The balls must stay hidden on each frame of the fade, not just at its start. The limit of 36
    // makes a fade that never ends fail instead of looping for ever.
    for (int f = 1; game().fadeisthere; ++f) {
        ASSERT_LE(f, 36);
        EXPECT_FALSE(clip.need("playbal").visible());
        frames(1);
    }
    EXPECT_TRUE(clip.need("playbal").visible());
    EXPECT_TRUE(clip.need("configbal").visible());
    EXPECT_EQ(clip.need("patternsbal").visible(), uitgespeeld);
    EXPECT_EQ(clip.need("button_patterns").visible(), uitgespeeld);
}

INSTANTIATE_TEST_SUITE_P(Uitgespeeld, TitleBalls, ::testing::Bool());

struct LayoutCase {
    int width, height;
    double faceDivisor;
};

class TitleLayout : public ShellTest, public ::testing::WithParamInterface<LayoutCase> {};

// Positions are compared on the screen: the clip's own x plus the child's x times the scale. At
// 1920 x 1080 the scale is 1.8 and the clip stands at 960 - 180 = 780. `titel` belongs at 0.755 *
// 1920 = 1449.6, which is 372 in the clip's own units.
TEST_P(TitleLayout, PlacesItsChildrenByTheScreen) {
    const LayoutCase& c = GetParam();
    plat::headless::Options o;
    o.width = c.width;
    o.height = c.height;
    launch(o);
    frames(30);
    auto& clip = *game().sceneScherm;
    const double s = game().scalefactor;
    auto screenX = [&](const char* child) { return clip.x() + clip.need(child).x() * s; };
    EXPECT_NEAR(screenX("gelaat"), clip.need("gelaat").width() * s / c.faceDivisor, 1e-9);
    EXPECT_NEAR(screenX("titel"), 0.755 * c.width, 1e-9);
    EXPECT_NEAR(screenX("playbal"), 0.755 * c.width + 75 * s, 1e-9);
    EXPECT_NEAR(screenX("button_config"), 0.755 * c.width - 75 * s, 1e-9);
    EXPECT_NEAR(screenX("foundquillfen"), c.width / 2.0, 1e-9);
    EXPECT_NEAR(clip.x(), c.width / 2.0 - 100 * s, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Ratios, TitleLayout,
                         ::testing::Values(LayoutCase{800, 600, 2.7},    // 4:3
                                           LayoutCase{1920, 1080, 2.2},  // 16:9
                                           LayoutCase{900, 600, 2.2}));  // exactly 1.5

TEST_F(ShellTest, PlayFadesTheTitleOutAndTheIntroSongPlaysOn) {
    launch();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    clearAudio();
    tap(game().sceneScherm, "button_play");
    EXPECT_EQ(game().backstatus, 2);
    // Play's overlay starts clear and darkens, the reverse of the one that uncovered the title.
    EXPECT_DOUBLE_EQ(game().fadescherm->alpha(), 0);
    tap(game().sceneScherm, "button_play");  // the overlay takes it
    int f = 0;
    while (game().intitelscherm) {
        // Turns a fade that never finishes into a failure instead of an endless loop.
        ASSERT_LT(++f, 60);
        frames(1);
    }
    // 39 steps give 0.975, still under 0.98, so the fade ends on the 40th.
    EXPECT_EQ(f, 40);  // above 0.98 after 40 steps of 0.025
    EXPECT_FALSE(game().intitelschermvoorsound);
    EXPECT_FALSE(game().fadeisthere);
    // The title's checker must be gone with the title, and the placeholder adds none of its own.
    EXPECT_EQ(rt().frameHandlerKeys(), std::vector<plat::HandlerKey>{});
    // no room is built yet: the placeholder stands in for the bedroom
    EXPECT_EQ(game().sceneScherm->symbolName(), "placeholderscene");
    EXPECT_FALSE(stoppedAll());
}

}  // namespace
}  // namespace shelltest
