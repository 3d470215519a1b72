// Play resumes by `kamer` through the scene units; a room without one gets
// the placeholder, which keeps the config screen and the erase working.
#include <gmock/gmock.h>

#include "shell_fixture.h"

namespace shelltest {
namespace {

// Test rooms: the bathroom with two of its views, the kitchen, the third hall
// with the end scene's codes.
const std::vector<std::vector<int>> kRooms = {{3, 301, 302}, {5}, {8, 9, 10}};

// A saved `kamer` and the entry it must lead to. `room` is an index into kRooms, not a room code:
// the case with `kamer` 504 expects room 1, the unit registered for code 5.
struct ResumeCase {
    int kamer;
    bool done;
    std::size_t room;
    const char* entry;
};

class Resume : public ShellTest, public ::testing::WithParamInterface<ResumeCase> {};

// The flag chooses between two entries of the same unit: not done gives enter, done gives
// enterReturn. Both `kamer` and the flag are set before Play, which is what opens the room.
TEST_P(Resume, OpensTheRoomEntryByItsDoneFlag) {
    const ResumeCase& c = GetParam();
    launch({}, kRooms);
    game().kamer = c.kamer;
    room(c.room).isDone = c.done;
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    // The unit is entered with the first code of its list, not with the saved one. 302 and 305
    // both resume at 3, and 10 resumes at 8 although it is itself in the list {8, 9, 10}.
    const int resumed = kRooms[c.room].front();
    // Comparing the whole log also rules out a second entry, a tear-down or a hiding of hints
    // along the way.
    EXPECT_EQ(room(c.room).log,
              std::vector<std::string>{std::string(c.entry) + " " + std::to_string(resumed)});
    EXPECT_EQ(game().kamer, resumed);
    EXPECT_EQ(game().sceneScherm->symbolName(), "testroom");
}

// 305, 504 and 804 stand in no list of kRooms, so these cases pass only if the unit is found
// through the room the view belongs to.
INSTANTIATE_TEST_SUITE_P(Codes, Resume,
                         ::testing::Values(ResumeCase{3, false, 0, "enter"},
                                           ResumeCase{3, true, 0, "enterReturn"},
                                           ResumeCase{302, false, 0, "enter"},
                                           ResumeCase{305, true, 0, "enterReturn"},
                                           ResumeCase{504, false, 1, "enter"},
                                           ResumeCase{804, false, 2, "enter"},
                                           ResumeCase{10, false, 2, "enter"}));

// `kamer` is what the game holds before Play, `room` what it must hold afterwards: view 703 falls
// back to room 7.
struct PlaceholderCase {
    int kamer;
    int room;
    const char* song;
};

class Placeholder : public ShellTest, public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(Placeholder, StandsInForARoomWithoutItsUnit) {
    const PlaceholderCase& c = GetParam();
    // kRooms has no unit for rooms 1, 4 and 7, so the placeholder is needed here even though other
    // units are registered.
    launch({}, kRooms);
    game().kamer = c.kamer;
    ASSERT_NO_FATAL_FAILURE(toTitle());
    // The splash press has started songIntro. Without this clearing, plays() would list it before
    // the room's own song.
    clearAudio();
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    EXPECT_EQ(game().sceneScherm->symbolName(), "placeholderscene");
    EXPECT_TRUE(game().sceneScherm->onStage());
    EXPECT_EQ(game().kamer, c.room);
    EXPECT_EQ(plays(), std::vector<std::string>{c.song});
    // Fatal, because the next line dereferences the button.
    ASSERT_TRUE(game().spr_buttonconfig);
    EXPECT_TRUE(game().spr_buttonconfig->visible());
    EXPECT_FALSE(game().spr_buttonhint->visible());
}

INSTANTIATE_TEST_SUITE_P(Codes, Placeholder,
                         ::testing::Values(PlaceholderCase{1, 1, "songSlaapkamer"},
                                           PlaceholderCase{703, 7, "songCherry"},
                                           PlaceholderCase{4, 4, "songFuji"}));

// The placeholder starts the song of the code it stands in for only where
// that scene's entry does; elsewhere the song that plays goes on.
TEST_F(ShellTest, ThePlaceholderStartsASongOnlyWhereTheEntryItStandsInForDoes) {
    struct Case {
        const char* entry;
        std::function<void(game::Main&)> open;
        // The code expected after the entry, which is not always the one passed in: returning from
        // view 703 leaves 7.
        int kamer;
        const char* song;  // the song started; nullptr: none
    };
    const Case cases[] = {
        {"a painting's first entry", [](game::Main& m) { m.enterScene(802); }, 802, "songFuji"},
        {"a painting's reveal", [](game::Main& m) { m.enterScene(802, game::Main::Entry::Reveal); },
         802, nullptr},
        {"a painting's solve", [](game::Main& m) { m.enterScene(803, game::Main::Entry::Solve); },
         803, nullptr},
        {"the ball drop into the TV", [](game::Main& m) {
             m.enterScene(704, game::Main::Entry::BallDrop);
         }, 704, nullptr},
        {"the return from a close-up view", [](game::Main& m) { m.returnFromView(703); }, 7,
         nullptr},
        {"the pattern maker",
         [](game::Main& m) {
             // openPatternMaker takes no code, so `kamer` is set here, the only case that does so
             // itself.
             m.kamer = 9;
             m.openPatternMaker();
         },
         9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A launch per case, so that each one starts with the bedroom's song playing and with
        // nothing left over from the case before.
        launch();
        ASSERT_NO_FATAL_FAILURE(toTitle());
        ASSERT_NO_FATAL_FAILURE(playFromTitle());  // the placeholder of the bedroom
        // Must come before the entry: `kamer` still holds the bedroom's code here, and the entry
        // overwrites it. The audio log is cleared after it, so that the log holds only what the
        // entry does.
        game().currentScene().tearDown(game().kamer);
        clearAudio();
        c.open(game());
        EXPECT_EQ(game().sceneScherm->symbolName(), "placeholderscene");
        EXPECT_EQ(game().kamer, c.kamer);
        if (c.song) {
            EXPECT_EQ(plays(), std::vector<std::string>{c.song});
            continue;
        }
        // An empty log would also fit a game that was silent all along, so the next check makes
        // sure that the bedroom's song is still playing.
        EXPECT_TRUE(backend().audioLog().empty()) << "no song started, stopped or turned down";
        EXPECT_THAT(backend().playingSounds(), testing::Contains("songSlaapkamer"));
    }
}

// Every entry reaches the unit with the code it is entered with, whatever
// `kamer` holds: one unit serves the four painting views, one the living
// room with its views.
TEST_F(ShellTest, EachEntryGivesTheUnitTheCodeItIsEnteredWith) {
    // Unit 0 serves the paintings and unit 1 the living room; `room` in the cases below is this
    // index.
    launch({}, {{801, 802, 803, 804}, {7, 701, 702, 703, 704}});
    using E = game::Main::Entry;
    struct Case {
        int code;
        E entry;
        std::size_t room;
        const char* logged;
    };
    const Case cases[] = {
        {802, E::First, 0, "enter 802"},       {803, E::Reveal, 0, "enterReveal 803"},
        {804, E::Solve, 0, "enterSolve 804"},  {7, E::Return, 1, "enterReturn 7"},
        {702, E::First, 1, "enter 702"},       {704, E::BallDrop, 1, "enterBallDrop 704"},
    };
    // The cases share one launch, so each round clears the log of its unit first and tears its
    // scene down last. That tear-down is logged too, and the next clearing of the same log removes
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        game().kamer = 1;  // never read by the entry
        room(c.room).log.clear();
        game().enterScene(c.code, c.entry);
        EXPECT_EQ(room(c.room).log, std::vector<std::string>{c.logged});
        // TestRoom::build writes `kamer` from its argument, so the 1 set above must be gone by
        // now.
        EXPECT_EQ(game().kamer, c.code);
        game().currentScene().tearDown(game().kamer);
    }
    // A view returns to its room by the room's code.
    room(1).log.clear();
    game().returnFromView(703);
    EXPECT_EQ(room(1).log, std::vector<std::string>{"enterReturn 7"});
}

TEST_F(ShellTest, ThePlaceholderCanBeErased) {
    launch();
    game().kamer = 6;
    game().hall1done = true;
    // Saved and restarted so that the room and the flag come from the store, as they would for a
    // returning player.
    game().saveStaat();
    restart();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    ASSERT_NO_FATAL_FAILURE(openConfig());
    tap(game().configScherm, "button_erase");
    tap(game().configScherm, "button_yes");
    // No frames are run between the confirmation and these checks: the scene, its config button
    // and the progress must be gone at once.
    EXPECT_FALSE(game().sceneScherm);
    EXPECT_FALSE(game().spr_buttonconfig);
    EXPECT_EQ(game().kamer, 1);
    EXPECT_FALSE(game().hall1done);
    // The store must be reset along with the running game, or the next start would bring back room
    // 6.
    EXPECT_EQ(stored("kamer"), plat::Value(1));
    // The start-up wait runs again after the erase: the title is built on frame 30 and is on the
    // stage on frame 31.
    frames(31);
    ASSERT_TRUE(game().sceneScherm);
    EXPECT_EQ(game().sceneScherm->symbolName(), "titelscene");
}

TEST_F(ShellTest, PatternsButtonOpensThePatternMakerOfTheEndScene) {
    launch({}, kRooms);
    // Set before the title fades in, because the patterns button is shown at the end of that fade
    // and only when this flag is set.
    game().uitgespeeld = true;
    game().kamer = 3;
    ASSERT_NO_FATAL_FAILURE(toTitle());
    clearAudio();
    tap(game().sceneScherm, "button_patterns");
    // The pattern maker opens within the tap, with no fade to wait for as Play has. Code 9 belongs
    // to unit 2, whose list is {8, 9, 10}.
    EXPECT_EQ(room(2).log, std::vector<std::string>{"enterFromTitle 9"});
    EXPECT_FALSE(game().intitelscherm);
    EXPECT_FALSE(game().intitelschermvoorsound);
    EXPECT_EQ(game().backstatus, 1);
    EXPECT_TRUE(plays().empty());
    // `kamer` was 3, yet the room of the saved game must not be entered on the way.
    EXPECT_EQ(room(0).log, std::vector<std::string>{});
}

TEST_F(ShellTest, RegisteringASceneUnitChecksItsCodes) {
    launch({}, kRooms);
    game::Main& m = game();
    EXPECT_EQ(m.sceneFor(301), &room(0));
    EXPECT_EQ(m.sceneFor(4), nullptr);
    // 5 is already served by a unit of kRooms while 4 is free. One clash must refuse the whole
    // unit, so 4 has to stay without one.
    EXPECT_THROW(m.registerScene(std::make_unique<TestRoom>(m, std::vector<int>{4, 5})),
                 std::logic_error);
    EXPECT_EQ(m.sceneFor(4), nullptr) << "a refused unit serves none of its codes";
    // No registered unit has 11, so this refusal is about the code itself and not about a clash.
    EXPECT_THROW(m.registerScene(std::make_unique<TestRoom>(m, std::vector<int>{11})),
                 std::logic_error);
}

}  // namespace
}  // namespace shelltest
