// The config screen: its fade-in, the settings, the erase question, the web
// pages, close, and one screen at a time.
#include "shell_fixture.h"

namespace shelltest {
namespace {

// Every test starts on the title with the config screen closed. The helpers look the screen up
// through the game at each call, so they follow a reopened screen but need one to be open.
class ConfigTest : public ShellTest {
protected:
    void SetUp() override {
        launch();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // title.
        ASSERT_NO_FATAL_FAILURE(toTitle());
    }
    plat::DisplayObject& child(const std::string& path) { return game().configScherm->need(path); }
    void press(const std::string& button) { tap(game().configScherm, button); }
    // The yes balloon stands for the whole question; the tests that care about its other parts
    // check them separately.
    bool asking() { return child("bal_yes").visible(); }
};

// The fade takes ten active frames. The loop covers the first nine, in which a press on erase must
// do nothing. The five frames run while deactivated must not move the alpha, and the tenth active
// frame removes the overlay, after which the same press works.
TEST_F(ConfigTest, FadesInAndTakesPressesOnlyThen) {
    tap(game().sceneScherm, "button_config");
    EXPECT_EQ(game().backstatus, 3);
    ASSERT_TRUE(game().configScherm);
    // The screen is scaled by height alone: a stage 600 high gives a scale of 1.
    EXPECT_DOUBLE_EQ(game().configScherm->scaleX(), game().stageHeight / 600.0);
    for (int f = 1; f < 10; ++f) {
        frames(1);
        press("button_erase");
        ASSERT_TRUE(game().fadeisthereconfig) << f;
        EXPECT_FALSE(asking());
    }
    rt().deactivate();
    const double alpha = game().fadeschermconfig->alpha();
    frames(5);
    EXPECT_EQ(game().fadeschermconfig->alpha(), alpha);
    rt().activate();
    frames(1);
    EXPECT_FALSE(game().fadeschermconfig);
    press("button_erase");
    EXPECT_TRUE(asking());
}

// button_erase toggles the question, and bal_erase stands on frame 2 while it is open and on frame
// 1 otherwise.
TEST_F(ConfigTest, EveryButtonButEraseHidesTheQuestion) {
    ASSERT_NO_FATAL_FAILURE(openConfig());
    EXPECT_FALSE(asking());
    press("button_erase");
    EXPECT_TRUE(asking());
    EXPECT_TRUE(child("tekst_reset").visible());
    EXPECT_EQ(game().configScherm->needClip("bal_erase").currentFrame(), 2);
    press("button_erase");
    EXPECT_FALSE(asking());
    // These buttons leave the screen open, so one opening serves the whole loop. button_play
    // closes it and is tried last, with a new opening to see that the question does not come back.
    for (const char* other : {"button_no", "button_sound", "button_music", "button_privacy",
                              "button_quillfen"}) {
        press("button_erase");
        press(other);
        EXPECT_FALSE(asking()) << other;
        EXPECT_FALSE(child("bal_no").visible()) << other;
        EXPECT_EQ(game().configScherm->needClip("bal_erase").currentFrame(), 1) << other;
    }
    press("button_erase");
    press("button_play");
    ASSERT_NO_FATAL_FAILURE(openConfig());
    EXPECT_FALSE(asking());
}

// An erase would set kamer back to 1 and close the screen, so kamer 4 with the screen still open
// shows that the press had no effect.
TEST_F(ConfigTest, YesWhileTheQuestionIsHiddenErasesNothing) {
    game().kamer = 4;
    ASSERT_NO_FATAL_FAILURE(openConfig());
    press("button_yes");
    EXPECT_TRUE(game().configScherm);
    EXPECT_EQ(game().kamer, 4);
    EXPECT_EQ(game().backstatus, 3);
}

TEST_F(ConfigTest, MusicSwitchesAndSaves) {
    ASSERT_NO_FATAL_FAILURE(openConfig());
    // Empties the audio record, so that what is checked next comes from the press on the music
    // button and not from the title. The same is done before the music is switched on again.
    clearAudio();
    press("button_music");
    EXPECT_FALSE(game().musicon);
    EXPECT_FALSE(child("bal_music.aan").visible());
    EXPECT_TRUE(stoppedAll());
    EXPECT_TRUE(backend().playingSounds().empty());
    EXPECT_EQ(stored("musicon"), plat::Value(false));
    clearAudio();
    press("button_music");
    EXPECT_TRUE(game().musicon);
    EXPECT_TRUE(child("bal_music.aan").visible());
    EXPECT_EQ(stored("musicon"), plat::Value(true));
    EXPECT_EQ(plays(), std::vector<std::string>{"songIntro"});
}

// The marks are checked after closing and opening again, which shows that a new screen takes them
// from the settings and not from its art. The restart then shows that both values came back from
// the saved record.
TEST_F(ConfigTest, SoundSwitchesAndSavesAndEachOpeningShowsTheSettings) {
    ASSERT_NO_FATAL_FAILURE(openConfig());
    EXPECT_TRUE(child("bal_sound.aan").visible());
    press("button_sound");
    EXPECT_FALSE(game().soundon);
    EXPECT_FALSE(child("bal_sound.aan").visible());
    EXPECT_EQ(stored("soundon"), plat::Value(false));
    press("button_music");
    press("button_play");
    EXPECT_EQ(game().backstatus, 2);
    ASSERT_NO_FATAL_FAILURE(openConfig());
    EXPECT_FALSE(child("bal_sound.aan").visible());
    EXPECT_FALSE(child("bal_music.aan").visible());
    restart();
    EXPECT_FALSE(game().soundon);
    EXPECT_FALSE(game().musicon);
}

TEST_F(ConfigTest, OpensThePagesOfTheSettingsAndStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(openConfig());
    press("button_privacy");
    press("button_quillfen");
    // Default settings supply the expected pages, so the test follows them when they change. The
    // list is in the order of the presses.
    const plat::Settings settings;
    EXPECT_EQ(backend().openedUrls(),
              (std::vector<std::string>{settings.privacyUrl, settings.linkUrl}));
    EXPECT_TRUE(game().configScherm);
}

TEST_F(ConfigTest, CloseLeavesTheSceneBeneathAsItStands) {
    ASSERT_NO_FATAL_FAILURE(openConfig());
    press("button_play");
    EXPECT_FALSE(game().configScherm);
    EXPECT_EQ(game().backstatus, 2);
    EXPECT_EQ(rt().frameHandlerKeys(), std::vector<plat::HandlerKey>{"TitleChecker"});
    // Getting into the game from here shows that the title's own handlers survived the config
    // screen, beyond TitleChecker still being registered.
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    EXPECT_FALSE(game().intitelscherm);
}

TEST_F(ConfigTest, OneConfigScreenAtATime) {
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    ASSERT_NO_FATAL_FAILURE(openConfig());
    const plat::ClipPtr first = game().configScherm;
    // a scene that switches by itself puts its new buttons above the screen
    game().initGui();
    tap(*game().spr_buttonconfig);
    // Ten frames are the length of a fade-in, so one started by the second press would have had
    // time to end.
    frames(10);
    EXPECT_EQ(game().configScherm, first);
    // Comparing the pointer would miss a second screen put on the stage without being stored in
    // the game, so the stage's children are counted too.
    int screens = 0;
    for (const auto& c : rt().stage().children())
        screens += c->symbolName() == "configscherm" ? 1 : 0;
    EXPECT_EQ(screens, 1);
    EXPECT_FALSE(game().fadeschermconfig);
    press("button_play");
    EXPECT_EQ(game().backstatus, 2);
}

}  // namespace
}  // namespace shelltest
