// Start-up: the screen in landscape, the sounds, the 30-frame wait, the
// splash delay with its silent tick, and the pause.
#include <algorithm>

#include "shell_fixture.h"

namespace shelltest {
namespace {

using Kind = plat::headless::AudioEvent::Kind;

// The screen as the device reports it, then the stage expected from it. The metrics are optional;
// where they are empty, width and height decide.
struct ScreenCase {
    int width, height;
    std::optional<int> metricsWidth, metricsHeight;
    bool immersive;
    int stageWidth, stageHeight;
    double scalefactor;
    int swipeafstand;
};

class ScreenSetUp : public ShellTest, public ::testing::WithParamInterface<ScreenCase> {};

// The longer side must become the width, so 1080 x 1920 gives a stage of 1920 x 1080. The expected
// scale is the stage height over 600, as in 1080 / 600 = 1.8. The expected swipe distance is a
// twentieth of the width, rounded: 1334 / 20 = 66.7 gives 67.
TEST_P(ScreenSetUp, LaysTheGameOutInLandscape) {
    const ScreenCase& c = GetParam();
    plat::headless::Options o;
    o.width = c.width;
    o.height = c.height;
    o.metricsWidth = c.metricsWidth;
    o.metricsHeight = c.metricsHeight;
    o.immersiveAvailable = c.immersive;
    launch(o);
    EXPECT_EQ(game().stageWidth, c.stageWidth);
    EXPECT_EQ(game().stageHeight, c.stageHeight);
    EXPECT_EQ(game().swipeafstand, c.swipeafstand);
    EXPECT_EQ(rt().stage().stageWidth(), c.stageWidth);
    EXPECT_EQ(rt().stage().backgroundColor(), 0u);
    frames(30);  // the title is built: its scale
    EXPECT_DOUBLE_EQ(game().scalefactor, c.scalefactor);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenSetUp,
    ::testing::Values(ScreenCase{1920, 1080, {}, {}, true, 1920, 1080, 1.8, 96},
                      ScreenCase{1334, 750, {}, {}, true, 1334, 750, 1.25, 67},
                      ScreenCase{1080, 1920, {}, {}, true, 1920, 1080, 1.8, 96},
                      // the display metrics count only with the display-mode service
                      ScreenCase{1280, 592, 1080, 2400, true, 2400, 1080, 1.8, 120},
                      ScreenCase{1280, 592, 1080, 2400, false, 1280, 592, 592 / 600.0, 64}));

TEST_F(ShellTest, StartUpCreatesEverySoundAndPlaysNothing) {
    launch();
    const auto& log = backend().audioLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().kind, Kind::Ambient);
    EXPECT_TRUE(plays().empty());
    game::Main& m = game();
// sounds.def is expanded with these two macros into one check per entry, so a sound added there is
// tested here without a change. Each field must hold a sound whose symbol is the name in the list.
#define SOUND(field, sym) EXPECT_EQ(m.field->symbol(), #sym);
#define SONG(field, sym) EXPECT_EQ(m.field->symbol(), #sym);
#include "assets/sounds.def"
#undef SOUND
#undef SONG
    EXPECT_TRUE(m.myChannel);
    EXPECT_TRUE(m.intitelscherm);
    EXPECT_TRUE(m.intitelschermvoorsound);
    EXPECT_EQ(m.backstatus, 0);
}

// When the title is built, when the tick and the splash come, counted in
// frames from the start of the wait.
struct Timing {
    const char* name;
    bool soundOn;
    bool afterErase;
    // `built` is the frame on which the title clip exists, `splash` the one on which it is on the
    // stage. An empty `tick` means that none may sound.
    int built, splash;
    std::optional<int> tick;
};

class SplashTiming : public ShellTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(SplashTiming, ComesOnItsFrames) {
    const Timing& t = GetParam();
    launch();
    // The setting is saved and the game restarted, so that the start-up itself runs with sound
    // off.
    if (!t.soundOn) {
        game().soundon = false;
        game().saveStaat();
        restart();
    }
    if (t.afterErase) {
        ASSERT_NO_FATAL_FAILURE(toTitle());
        ASSERT_NO_FATAL_FAILURE(openConfig());
        tap(game().configScherm, "button_erase");
        tap(game().configScherm, "button_yes");
    }
    // From here on the log and the frame count cover only the wait under test; after an erase that
    // is the second one.
    clearAudio();
    const uint64_t start = rt().frameCount();
    std::optional<int> built, splash, tick, founditem;
    // 100 frames reach past the latest splash, which comes at 80.
    for (int f = 1; f <= 100; ++f) {
        frames(1);
        if (!built && game().sceneScherm) built = f;
        if (!splash && game().sceneScherm && game().sceneScherm->onStage()) splash = f;
    }
    for (const auto& e : backend().audioLog()) {
        // Events carry the runtime's frame number; taking off `start` puts them on the same count
        // as `built` and `splash`.
        const int f = static_cast<int>(e.frame - start);
        if (e.kind == Kind::Play && e.symbol == "sndTikStil") tick = f;
        if (e.kind == Kind::Play && e.symbol == "sndFounditem") founditem = f;
        // The tick is played without being heard. Its volume event is recognised by coming on the
        // tick's frame, after the Play event in the log.
        if (e.kind == Kind::Volume && tick && f == *tick) {
            EXPECT_EQ(e.volume, 0);
        }
    }
    EXPECT_EQ(built, t.built);
    EXPECT_EQ(splash, t.splash);
    EXPECT_EQ(tick, t.tick);
    // The found-item sound belongs to the splash and shares its frame; with sound off it is
    // missing.
    EXPECT_EQ(founditem, t.soundOn ? std::optional<int>(t.splash) : std::nullopt);
    EXPECT_EQ(game().backstatus, 0);
}

// A first start has 50 frames between the building and the splash, with the tick 10 before the
// end. After an erase the splash follows one frame after the building, and there is no tick.
INSTANTIATE_TEST_SUITE_P(Starts, SplashTiming,
                         ::testing::Values(Timing{"FirstStart", true, false, 30, 80, 70},
                                           Timing{"SoundOff", false, false, 30, 80, {}},
                                           Timing{"AfterErase", true, true, 30, 31, {}},
                                           Timing{"AfterEraseSoundOff", false, true, 30, 31, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShellTest, DeactivationDoesNotHoldTheStartUpWait) {
    launch();
    frames(10);
    rt().deactivate();
    // 10 active and 20 deactivated frames make up the full 30, so the wait has gone on counting.
    frames(20);
    EXPECT_TRUE(game().sceneScherm) << "the title is built on the 30th frame";
    EXPECT_EQ(game().pauzetel, 0);
}

TEST_F(ShellTest, DeactivationHoldsTheSplashDelayAndItsFade) {
    launch();
    frames(60);
    rt().deactivate();
    frames(100);
    // 60 frames are 30 of the wait and 30 of the splash delay. The counter must still stand at 30
    // after 100 deactivated frames.
    EXPECT_EQ(game().pauzetel, 30);
    EXPECT_FALSE(game().sceneScherm->onStage());
    // The splash's overlay waits with it, ready and off the screen.
    EXPECT_TRUE(game().fadeisthere);
    ASSERT_TRUE(game().fadescherm);
    EXPECT_FALSE(game().fadescherm->onStage());
    EXPECT_EQ(game().fadescherm->alpha(), 1);
    rt().activate();
    // The 20 frames left of the delay's 50 bring the splash on.
    frames(20);
    ASSERT_TRUE(game().sceneScherm->onStage());
    EXPECT_TRUE(game().fadescherm->onStage());
    // Halfway through the 10-frame fade, so a fade that ran on while deactivated would change the
    // alpha.
    frames(5);
    rt().deactivate();
    const double alpha = game().fadescherm->alpha();
    frames(50);
    EXPECT_EQ(game().fadescherm->alpha(), alpha);
    // The pause must neither repeat nor drop a sound: one tick and one found-item sound in the
    // whole run.
    EXPECT_TRUE(plays() == std::vector<std::string>({"sndTikStil", "sndFounditem"}));
}

TEST_F(ShellTest, DeactivationStopsTheSongAndEverySound) {
    launch();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    clearAudio();
    rt().deactivate();
    EXPECT_TRUE(game().isdeactivated);
    EXPECT_TRUE(stoppedAll());
    EXPECT_TRUE(backend().playingSounds().empty());
    rt().activate();
    EXPECT_FALSE(game().isdeactivated);
    EXPECT_EQ(plays(), std::vector<std::string>{"songIntro"});
}

}  // namespace
}  // namespace shelltest
