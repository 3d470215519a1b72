// Scripts played on the fixture scene: the input rules of the platform as a
// finger meets them, and what the player reports when a command cannot run.
#include <gtest/gtest.h>

#include "script/fixture.h"

namespace {

// Checks a whole script run by its summary. A script with three passing expects must print "3
// passed, 0 failed" and nothing else, so a stray error line fails the test too. On a mismatch the
// printed output is shown, since it names the script line at fault.
void expectAllPass(const fixture::Outcome& o) {
    // A script in which no expect ran would also report no failures, so at least one check has to
    // have passed.
    EXPECT_GT(o.passed, 0) << o.output;
    EXPECT_EQ(o.failed, 0) << o.output;
    EXPECT_EQ(o.exitCode, 0) << o.output;
    EXPECT_EQ(o.output, std::to_string(o.passed) + " passed, 0 failed\n");
}

// Each of the four taps raises pauzetel by one, though just the last is aimed at the scene clip: a
// press on a clip inside the scene also reaches the scene's own handler. klikbut keeps the number
// of the last numbered clip pressed, so it stays 1 after the hint tap and 7 after the scene tap.
TEST(FixturePlay, PressesReachTheTopmostClipAndBubble) {
    expectAllPass(fixture::play(R"(
        tap sceneScherm.h1
        expect klikbut == 1
        expect deur == 1
        expect pauzetel == 1
        # the hint art over h1 lets the press through
        tap sceneScherm.hint
        expect klikbut == 1
        expect pauzetel == 2
        # the handler on t7 gets t7 for a press on its art inside, turned and scaled
        tap sceneScherm.t7.back
        expect klikbut == 7
        expect deur == 7
        # the scene clip itself, at the centre of the screen
        tap sceneScherm
        expect klikbut == 7
        expect pauzetel == 4
    )"));
}

// Aiming at a hidden clip is no error. The first tap goes to the place of h4 and lands on h3 below
// it, which gives klikbut 3 and makes h4 visible. The second tap, at the same place, then reaches
// h4. The last check holds because box is hidden, which hides inner with it.
TEST(FixturePlay, AHiddenClipsPlaceGoesToWhatIsBelowAndItKeepsItsHandlers) {
    expectAllPass(fixture::play(R"(
        expect-hidden sceneScherm.h4
        tap sceneScherm.h4
        expect klikbut == 3
        expect-visible sceneScherm.h4
        tap sceneScherm.h4
        expect klikbut == 4
        expect-hidden sceneScherm.box.inner
    )"));
}

// A finger presses what it sees: the centre of the clip's part on the screen.
TEST(FixturePlay, ACommandAimsAtTheClipsPartOnTheScreen) {
    // One clip to tap and the screen point the press should land on. x and y are read when error
    // is null; for the other rows they are placeholders.
    struct Aim {
        const char* clip;
        int x, y;
        const char* error;  // what is printed when no part shows
    };
    // Where a clip crosses an edge, the aim is the middle of what is left on the screen. With the
    // screen 1280 wide, a press at x 1245 on h12 means that the part from 1210 to 1280 shows. The
    // error rows print the centre of the whole clip instead, which is how h15 comes to have a
    // negative x.
    const Aim cases[] = {
        {"h1", 200, 150, nullptr},    // wholly on the screen: its centre
        {"h11", 35, 300, nullptr},    // over the left edge
        {"h12", 1245, 300, nullptr},  // over the right edge
        {"h14", 1245, 30, nullptr},   // over the top right corner
        {"h13", 640, 560, nullptr},   // wider than the screen, its centre on it
        {"far", 0, 0, "the centre of sceneScherm.far (2000, 150) is off the screen (1280 x 592)"},
        {"h15", 0, 0, "the centre of sceneScherm.h15 (-50, 420) is off the screen (1280 x 592)"},
    };
    for (const Aim& a : cases) {
        SCOPED_TRACE(a.clip);
        std::string tap = std::string("tap sceneScherm.") + a.clip;
        if (a.error) {
            fixture::Outcome o = fixture::play(tap);
            EXPECT_EQ(o.output,
                      "t.script:1: error: " + tap + ": " + a.error + "\n0 passed, 1 failed\n");
            continue;
        }
        // The digits after the "h" are the number the clip's handlers record, so "h11" must give
        // klikbut 11 for the press and deur 11 for the release. This works for names of one letter
        // and a number; "far" has an error text and has already left the loop pass.
        std::string number = std::string(a.clip).substr(1);
        expectAllPass(fixture::play(tap + "\nexpect klikbut == " + number +
                                    "\nexpect deur == " + number +
                                    "\nexpect muisx2 == " + std::to_string(a.x) +
                                    "\nexpect muisy2 == " + std::to_string(a.y)));
    }
    // The other commands that name a clip aim the same way.
    expectAllPass(fixture::play(R"(
        press sceneScherm.h12
        moveto sceneScherm.h11
        expect muisx1 == 35
        releaseat sceneScherm.h13
        expect klikbut == 12
        expect deur == 13
        expect deurdoelx == 12
        swipe sceneScherm.h14 -100 20
        expect klikbut == 14
        expect muisx1 == 1145
        expect muisy1 == 50
    )"));
}

// deur takes the number of the clip under the release and deurdoelx that of the pressed clip when
// the release falls outside it. Press h1 and release on h2 gives deur 2 and deurdoelx 1. The tap
// on t7 leaves deurdoelx at 1. The tap on h3 is a release outside as well, because the press
// itself puts h4 under the finger.
TEST(FixturePlay, AReleaseOverAnotherClipIsAReleaseOutsideForThePressedOne) {
    expectAllPass(fixture::play(R"(
        press sceneScherm.h1
        moveto sceneScherm.h3
        releaseat sceneScherm.h2
        expect klikbut == 1
        expect deur == 2
        expect deurdoelx == 1
        # a release over the pressed clip is no release outside
        tap sceneScherm.t7.back
        expect deur == 7
        expect deurdoelx == 1
        # h3 shows h4 over itself: the release lands on h4
        tap sceneScherm.h3
        expect deur == 4
        expect deurdoelx == 3
    )"));
}

// The tap on h2 brings the overlay. While it is there the taps on h1 and h3 change neither klikbut
// nor pauzetel, so not even the scene clip beneath gets them. The wait is bounded by 4 frames, so
// an overlay that stayed would fail the script at that line.
TEST(FixturePlay, AnOverlayAtAlphaZeroTakesEveryPressUntilItGoes) {
    expectAllPass(fixture::play(R"(
        tap sceneScherm.h2
        expect fadeisthere == true
        expect pauzetel == 1
        tap sceneScherm.h1
        tap sceneScherm.h3
        expect klikbut == 2
        expect pauzetel == 1
        until fadeisthere == false max 4
        tap sceneScherm.h1
        expect klikbut == 1
        expect pauzetel == 2
    )"));
}

// A handler added during a frame first runs in the next one, and a handler removed during a frame
// is skipped if its turn has not come. So tastel is 0 after frame 2 and 1 after frame 3, while
// toasttel stays at the 1 it got in frame 1. kliktel counts the frames run, and until stops on the
// frame that makes its condition true.
TEST(FixturePlay, FrameHandlersFollowTheRegistrationRules) {
    expectAllPass(fixture::play(R"(
        expect kliktel == 0
        frames 1
        expect kliktel == 1
        expect toasttel == 1
        expect tastel == 0
        # count adds late and drops victim in frame 2: neither runs in it
        frames 1
        expect kliktel == 2
        expect toasttel == 1
        expect tastel == 0
        frames 1
        expect kliktel == 3
        expect toasttel == 1
        expect tastel == 1
        until kliktel == 10
        expect kliktel == 10
    )"));
}

// A swipe starts at the clip's aim point: h1 is pressed at (200, 150), and adding (100, -20) ends
// it at (300, 130), outside h1, hence deurdoelx 1. The move to 640.5 shows that the fraction does
// not reach muisx1.
TEST(FixturePlay, MovesAndSwipes) {
    expectAllPass(fixture::play(R"(
        swipe sceneScherm.h1 100 -20
        expect muisx1 == 300
        expect muisy1 == 130
        expect deurdoelx == 1
        press sceneScherm.h3
        move 640.5 10
        expect muisx1 == 640
        expect muisy1 == 10
        release
        expect deurdoelx == 3
    )"));
}

// Deactivation acts as a release outside for the pressed clip, so deurdoelx becomes 1 with no
// release command in the script. alarmteller counts the deactivations, and the second one counts
// without any press being down.
TEST(FixturePlay, DeactivationEndsAPressThatIsDown) {
    expectAllPass(fixture::play(R"(
        press sceneScherm.h1
        deactivate
        expect alarmteller == 1
        expect deurdoelx == 1
        activate
        deactivate
        expect alarmteller == 2
    )"));
}

// expect-frame takes either a label or a number. The first two checks name the same position both
// ways, since blink stands on frame 2, labelled "on", before any frame has run.
TEST(FixturePlay, ClipFramesByNumberAndLabel) {
    expectAllPass(fixture::play(R"(
        expect-frame sceneScherm.blink on
        expect-frame sceneScherm.blink 2
        frames 1
        expect-frame sceneScherm.blink end
        frames 1
        expect-frame sceneScherm.blink 3
    )"));
}

// An expect-sound does not use up the sound it finds, so the same check passes twice. The record
// starts anew with the next input or frames command: the tap on h3 forgets the sndTile of the tap
// before it, and so does a single frame.
TEST(FixturePlay, SoundsAreCheckedSinceTheLastInputOrFrames) {
    expectAllPass(fixture::play(R"(
        tap sceneScherm.h1
        expect-sound sndTile
        expect-sound sndTile
        expect-no-sound sndFounditem
        tap sceneScherm.h3
        expect-no-sound sndTile
        tap sceneScherm.h1
        frames 1
        expect-no-sound sndTile
    )"));
}

// The first back is used up by hiding h4, and the second one exits, after which restart is the one
// command allowed. The tap on h6 makes the game exit in the next frame, so frames 50 ends early
// without an error. kliktel is 2 at the end because the restarted game counts from 0 again.
TEST(FixturePlay, AnExitEndsTheGameAndRestartStartsAFreshOne) {
    expectAllPass(fixture::play(R"(
        tap sceneScherm.h1
        frames 3
        # the back key hides h4 while it shows, else the app leaves
        tap sceneScherm.h3
        expect-visible sceneScherm.h4
        back
        expect-hidden sceneScherm.h4
        back
        restart
        expect klikbut == 0
        expect kliktel == 0
        frames 1
        expect kliktel == 1
        # an exit during frames ends them
        tap sceneScherm.h6
        frames 50
        restart
        frames 2
        expect kliktel == 2
    )"));
}

// One script that must go wrong. The name becomes part of the test's name, so it has to be unique
// and made of letters and digits. Lines in the script are parted by \n and counted from 1 in the
// output.
struct Failure {
    const char* name;
    const char* script;
    const char* output;  // everything printed
};

// Empty on purpose: it ties the parameter type to a suite name that TEST_P and the instantiation
// below share.
class FixtureFailures : public testing::TestWithParam<Failure> {};

// The whole output is compared, so the order of the reports and the summary count as well. The
// exit code is 1 both for a check that failed and for a command that could not run.
TEST_P(FixtureFailures, AreReportedWithLineCommandAndWhatWasFound) {
    fixture::Outcome o = fixture::play(GetParam().script);
    EXPECT_EQ(o.output, GetParam().output);
    EXPECT_EQ(o.exitCode, 1);
}

// A failed expect lets the script go on, while a failed until or an error ends it.
// UntilTimesOutAndStops therefore totals one failure: its second line would fail too, with kliktel
// at 3, but is not run. Checks passed before an error still count, as in UnknownChild.
// SwipeOffTheScreen names the end point, 200 + 2000 = 2200, and not the start.
INSTANTIATE_TEST_SUITE_P(
    Commands, FixtureFailures,
    testing::Values(
        Failure{"FailedExpectGoesOn", "expect kliktel == 9\nexpect kliktel != 0\nframes 1\n"
                                      "expect kliktel == 1",
                "t.script:1: failed: expect kliktel == 9: found 0\n"
                "t.script:2: failed: expect kliktel != 0: found 0\n"
                "1 passed, 2 failed\n"},
        Failure{"FailedVisibility", "expect-visible sceneScherm.h4\nexpect-hidden sceneScherm.h1\n"
                                    "expect-visible sceneScherm.box.inner",
                "t.script:1: failed: expect-visible sceneScherm.h4: found hidden\n"
                "t.script:2: failed: expect-hidden sceneScherm.h1: found visible\n"
                "t.script:3: failed: expect-visible sceneScherm.box.inner: found hidden inside "
                "hidden \"box\"\n"
                "0 passed, 3 failed\n"},
        Failure{"FailedFrame", "expect-frame sceneScherm.blink end\nexpect-frame sceneScherm.h1 2",
                "t.script:1: failed: expect-frame sceneScherm.blink end: found frame 2 \"on\"\n"
                "t.script:2: failed: expect-frame sceneScherm.h1 2: found frame 1\n"
                "0 passed, 2 failed\n"},
        Failure{"FailedSounds", "expect-sound sndTile\ntap sceneScherm.h1\nexpect-no-sound sndTile",
                "t.script:1: failed: expect-sound sndTile: no sound played\n"
                "t.script:3: failed: expect-no-sound sndTile: played sndTile\n"
                "0 passed, 2 failed\n"},
        Failure{"UntilTimesOutAndStops", "until kliktel == 5 max 3\nexpect kliktel == 0",
                "t.script:1: failed: until kliktel == 5 max 3: still 3 after 3 frames\n"
                "0 passed, 1 failed\n"},
        Failure{"UntilSeesTheExit", "tap sceneScherm.h6\nuntil kliktel == 5",
                "t.script:2: failed: until kliktel == 5: the game exited after 1 frame\n"
                "0 passed, 1 failed\n"},
        Failure{"OnlyRestartAfterAnExit", "back\nexpect kliktel == 0",
                "t.script:2: error: expect kliktel == 0: the game has exited; only restart "
                "can follow\n"
                "0 passed, 1 failed\n"},
        Failure{"UnknownChild", "expect kliktel == 0\ntap sceneScherm.nope\nexpect kliktel == 0",
                "t.script:2: error: tap sceneScherm.nope: sceneScherm has no child \"nope\" on "
                "its frame 1\n"
                "1 passed, 1 failed\n"},
        Failure{"EmptyRoot", "tap configScherm.bal_yes",
                "t.script:1: error: tap configScherm.bal_yes: configScherm holds no clip now\n"
                "0 passed, 1 failed\n"},
        Failure{"TapOffTheScreen", "tap sceneScherm.far",
                "t.script:1: error: tap sceneScherm.far: the centre of sceneScherm.far "
                "(2000, 150) is off the screen (1280 x 592)\n"
                "0 passed, 1 failed\n"},
        Failure{"MoveOffTheScreen", "press sceneScherm.h1\nmove -5 3",
                "t.script:2: error: move -5 3: the point (-5, 3) is off the screen (1280 x 592)\n"
                "0 passed, 1 failed\n"},
        Failure{"SwipeOffTheScreen", "swipe sceneScherm.h1 2000 0",
                "t.script:1: error: swipe sceneScherm.h1 2000 0: the swipe's end (2200, 150) is "
                "off the screen (1280 x 592)\n"
                "0 passed, 1 failed\n"},
        Failure{"ReleaseWithoutPress", "release",
                "t.script:1: error: release: no press is down\n0 passed, 1 failed\n"},
        Failure{"MoveWithoutPress", "moveto sceneScherm.h2",
                "t.script:1: error: moveto sceneScherm.h2: no press is down\n0 passed, 1 failed\n"},
        Failure{"PressTwice", "press sceneScherm.h1\ntap sceneScherm.h2",
                "t.script:2: error: tap sceneScherm.h2: a press is already down; release it "
                "first\n0 passed, 1 failed\n"},
        Failure{"UnknownLabel", "expect-frame sceneScherm.blink open",
                "t.script:1: error: expect-frame sceneScherm.blink open: fixturescene.blink has "
                "no frame labelled \"open\"\n0 passed, 1 failed\n"},
        Failure{"ScriptThatCannotBeRead", "frames 1\njump\nexpect kliktel == 1",
                "t.script:2: error: jump: unknown command \"jump\"\n0 passed, 1 failed\n"},
        Failure{"SoundUnknownToTheLibrary", "expect-sound sndTIle",
                "t.script:1: error: expect-sound sndTIle: the library has no sound or song named "
                "\"sndTIle\"\n0 passed, 1 failed\n"}),
    [](const testing::TestParamInfo<Failure>& test) { return std::string(test.param.name); });

// What the game throws is an error of the command that set it off.
TEST(FixturePlay, TheGamesExceptionsStopTheScriptClearly) {
    fixture::Outcome press = fixture::play("tap sceneScherm.h8\nexpect kliktel == 0");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the output begins with this text. The rest of the exception's message is left open but
    // for the word looked for next.
    EXPECT_EQ(press.output.rfind("t.script:1: error: tap sceneScherm.h8: the game failed: ", 0),
              0u)
        << press.output;
    EXPECT_NE(press.output.find("missing"), std::string::npos) << press.output;
    // The second line would have passed in a new game, so a passed count of 0 shows that the
    // script stopped at the exception.
    EXPECT_EQ(press.failed, 1);
    EXPECT_EQ(press.passed, 0);

    fixture::Outcome frame = fixture::play("tap sceneScherm.h9\nframes 2\nexpect kliktel == 0");
    EXPECT_EQ(frame.output, "t.script:2: error: frames 2: the game failed: bomb went off\n"
                            "0 passed, 1 failed\n");
    EXPECT_EQ(frame.exitCode, 1);
}

TEST(HeadlessHost, RestartKeepsItsTemporaryStoreAndRemovesItAtTheEnd) {
    // Declared outside the block so that the path can still be checked after the host has been
    // destroyed.
    std::filesystem::path store;
    {
        script::HeadlessHost host(fixture::library(), {}, fixture::launch);
        store = host.backend().storeDir();
        ASSERT_TRUE(std::filesystem::is_directory(store));
        // Running a frame and changing klikbut first gives the zeros after the restart a meaning:
        // they would also hold in a host that had done nothing.
        host.frame();
        host.game().klikbut = 5;
        host.restart();
        // The directory stays the same while the runtime and the game start afresh, so what a game
        // has saved can be read by the one after the restart.
        EXPECT_EQ(host.backend().storeDir(), store);
        EXPECT_EQ(host.runtime().frameCount(), 0u);
        EXPECT_EQ(host.game().klikbut, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(store));
}

}  // namespace
