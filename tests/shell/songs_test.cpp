// activateCorrectSong by the phase of the game, and the song start of the
// scene entries.
#include <algorithm>

#include "shell_fixture.h"

namespace shelltest {
namespace {

struct SongCase {
    int kamer;
    const char* song;
};

class SongOfTheRoom : public ShellTest, public ::testing::WithParamInterface<SongCase> {};

// The game must be past the title before `kamer` is changed, because on the title activation plays
// the intro whatever the room.
TEST_P(SongOfTheRoom, StartsOnActivation) {
    launch();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    game().kamer = GetParam().kamer;
    rt().deactivate();
    // Deactivation stops all sounds too. Clearing the log after it means that the stop seen below
    // is the one activation makes before it starts the song.
    clearAudio();
    rt().activate();
    EXPECT_TRUE(stoppedAll());
    EXPECT_EQ(plays(), std::vector<std::string>{GetParam().song});
    EXPECT_EQ(backend().audioLog().back().loops, game::kSongLoops);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SongOfTheRoom,
    ::testing::Values(SongCase{1, "songSlaapkamer"}, SongCase{2, "songHall1"},
                      SongCase{3, "songDowney"}, SongCase{302, "songDowney"},
                      SongCase{305, "songDowney"}, SongCase{4, "songFuji"},
                      SongCase{5, "songWillow"}, SongCase{503, "songWillow"},
                      SongCase{6, "songHall1"}, SongCase{7, "songCherry"},
                      SongCase{704, "songCherry"}, SongCase{8, "songFuji"},
                      SongCase{802, "songFuji"}, SongCase{9, "songIntro"},
                      SongCase{10, "songIntro"}));

// toSplash ends before the press that starts the music, so activation has no song to resume.
TEST_F(ShellTest, ActivationBeforeTheSplashPressStartsAndStopsNothing) {
    launch();
    ASSERT_NO_FATAL_FAILURE(toSplash());
    rt().deactivate();
    clearAudio();
    rt().activate();
    EXPECT_TRUE(backend().audioLog().empty());
}

TEST_F(ShellTest, ActivationOnTheTitlePlaysTheIntroWhateverTheRoom) {
    launch();
    // In a scene, room 5 would give songWillow; on the title it must not count.
    game().kamer = 5;
    ASSERT_NO_FATAL_FAILURE(toTitle());
    rt().deactivate();
    clearAudio();
    rt().activate();
    EXPECT_EQ(plays(), std::vector<std::string>{"songIntro"});
}

TEST_F(ShellTest, WithMusicOffActivationOnlyClearsThePause) {
    launch();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    // Switched off while the intro plays, so activation must neither start it again nor log any
    // other audio event.
    game().musicon = false;
    rt().deactivate();
    clearAudio();
    rt().activate();
    EXPECT_FALSE(game().isdeactivated);
    EXPECT_TRUE(backend().audioLog().empty());
}

TEST_F(ShellTest, SceneSongStartsFromItsBeginningOnlyWithMusicOn) {
    launch();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    game::Main& m = game();
    clearAudio();
    m.startSceneSong(m.theSongIntro);  // also the song already playing
    EXPECT_EQ(plays(), std::vector<std::string>{"songIntro"});
    const auto playing = backend().playingSounds();
    // The intro was already playing. A count of 2 would mean that the new start was laid over the
    // old one.
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "songIntro"), 1) << "the old one stopped";
    EXPECT_FALSE(stoppedAll()) << "effects that play go on";
    m.musicon = false;
    clearAudio();
    m.startSceneSong(m.theSongFuji);
    // With music off the call must leave the audio alone altogether: Fuji does not start, and the
    // log shows no other event either.
    EXPECT_TRUE(backend().audioLog().empty());
}

}  // namespace
}  // namespace shelltest
