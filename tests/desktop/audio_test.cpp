/*
 * Exercises the channels, volumes and failures of the audio that openAudio returns, without a
 * loudspeaker. The callback given to openAudio records the symbol of each sound played, so a test
 * can compare that list as well as the state of its channels. The fixture's tests run on SDL's
 * dummy device and therefore wait in real time, while the last test asks for a driver that does
 * not exist. SDL takes its driver from the environment, so the variable must be set before
 * openAudio and is cleared afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/audio.h"
#include "platform/library.h"

using namespace plat;
using namespace plat::desktop;

namespace {

// SDL's dummy device plays in real time and sounds nowhere.
class Mixer : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = openAudio([this](const std::string& symbol) { played.push_back(symbol); });
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // Polls every 10 ms and returns as soon as the channel falls silent, or at the limit. The
    // state is read once more after the loop, so the answer is the channel's and not the clock's.
    static bool endsWithin(const ChannelPtr& channel, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (channel->isPlaying() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !channel->isPlaying();
    }

    // Declared before audio and so destroyed after it: the callback held by the audio never
    // outlives the list it writes to.
    std::vector<std::string> played;
    std::unique_ptr<Audio> audio;
};

TEST_F(Mixer, PlaysStopsAndSetsTheVolumeOfEachChannelAsAsked) {
    const ChannelPtr song = audio->sound("songIntro")->play(9999);
    const ChannelPtr tick = audio->sound("sndTik")->play();
    ASSERT_TRUE(song->isPlaying());
    ASSERT_TRUE(tick->isPlaying());
    EXPECT_EQ(song->volume(), 1);
    song->setVolume(0.3);
    // The doubles are compared exactly, so a volume read back from steps of 1/128 would fail: 0.3
    // would return as 38/128 = 0.296875.
    EXPECT_EQ(song->volume(), 0.3);
    song->stop();
    EXPECT_FALSE(song->isPlaying());
    EXPECT_TRUE(tick->isPlaying());
    song->stop();  // again, on a stopped channel
    EXPECT_EQ(played, (std::vector<std::string>{"songIntro", "sndTik"}));
}

TEST_F(Mixer, ASongLoopsUntilStoppedAndStopAllEndsEveryChannel) {
    const ChannelPtr song = audio->sound("songHall1")->play(9999);
    const ChannelPtr bip = audio->sound("sndBip")->play(2);
    // The limit must exceed one pass: a song that did not loop would end after about 2 s, and the
    // wait would return true. The test thus takes the full 3 s.
    EXPECT_FALSE(endsWithin(song, std::chrono::seconds(3)));  // one pass lasts about 2 s
    audio->stopAll();
    EXPECT_FALSE(song->isPlaying());
    EXPECT_FALSE(bip->isPlaying());
}

TEST_F(Mixer, AnEndedChannelNoLongerReachesALaterPlayOnTheSameMixerChannel) {
    const ChannelPtr first = audio->sound("sndBip")->play();
    ASSERT_TRUE(endsWithin(first, std::chrono::seconds(3)));
    const ChannelPtr second = audio->sound("sndBip")->play();  // takes the freed channel
    // A handle that still addressed the mixer channel by its number would now mute and stop the
    // second play.
    first->setVolume(0);
    first->stop();
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(second->volume(), 1);
}

TEST_F(Mixer, TheIdleChannelTakesStopAndVolumeAndAnUnknownSymbolIsAnAssetError) {
    const ChannelPtr idle = audio->idleChannel();
    EXPECT_FALSE(idle->isPlaying());
    idle->stop();
    idle->setVolume(0.5);
    EXPECT_EQ(idle->volume(), 0.5);
    EXPECT_THROW(audio->sound("sndNoSuchThing"), AssetError);
    audio->setAmbientMode();
}

TEST(SilentMixer, WithoutADeviceTheGameGoesOnAndItsPlaysAreStillHeard) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> played;
    auto audio = openAudio([&](const std::string& symbol) { played.push_back(symbol); });
    unsetenv("SDL_AUDIODRIVER");
    const SoundPtr sound = audio->sound("sndFounditem");
    const ChannelPtr channel = sound->play();
    EXPECT_FALSE(channel->isPlaying());
    channel->setVolume(0.25);
    EXPECT_EQ(channel->volume(), 0.25);
    channel->stop();
    audio->stopAll();
    // An unknown symbol is refused without a device too, so a wrong name does not hide behind the
    // silence.
    EXPECT_THROW(audio->sound("nothing"), AssetError);
    EXPECT_EQ(played, std::vector<std::string>{"sndFounditem"});
    audio.reset();
    EXPECT_FALSE(sound->play()->isPlaying());  // a sound kept past its audio is harmless
}

}  // namespace
