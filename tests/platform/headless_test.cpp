/*
 * Checks the backend that runs without real sound, browser or screen: audio calls and opened
 * addresses are recorded, while screen, seed and settings come from its options. Each test builds
 * a backend over an empty library, acts through the runtime it owns, and reads the results back
 * from the backend or the runtime. Several tests end the backend inside a block to check what
 * outlasts it: sounds and channels still held, and the folder of the store.
 */
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace plat::headless;
using Kind = AudioEvent::Kind;

namespace {

class HeadlessTest : public testing::Test {
protected:
    // The order of these members matters: the backend is built on the library, and the reference
    // is taken from the backend, so each has to come after the one it uses.
    Library library;
    Backend backend{library, Options{}};
    Runtime& rt = backend.runtime();
};

// Kind, frame, symbol, channel, loops, volume.
void expectEvent(const AudioEvent& e, Kind kind, uint64_t frame, const std::string& symbol,
                 int channel, int loops = 0, double volume = 1) {
    // The defaults stand for what an event does not carry: loops stay 0 except for a looped play,
    // and volume stays 1 except for a volume change.
    EXPECT_EQ(e.kind, kind);
    EXPECT_EQ(e.frame, frame);
    EXPECT_EQ(e.symbol, symbol);
    EXPECT_EQ(e.channel, channel);
    EXPECT_EQ(e.loops, loops);
    EXPECT_EQ(e.volume, volume);
}

TEST_F(HeadlessTest, EveryAudioCallIsRecordedWithTheFrameItHappenedIn) {
    Audio& audio = rt.audio();
    audio.setAmbientMode();
    ChannelPtr song = audio.idleChannel();
    song->stop();  // safe on the idle channel, and recorded
    // Applies to the idle channel only. The sound played next is still logged at volume 1.
    song->setVolume(0);
    const SoundPtr found = audio.sound("sndFounditem");
    ChannelPtr first = found->play();
    // Two frames pass so that later events carry frame 2, apart from those logged at frame 0.
    rt.frame();
    rt.frame();
    song = audio.sound("songIntro")->play(9999);
    // Each play gets a channel of its own, numbered 1, 2, 3 in order of starting. Stopping the
    // first one therefore does not end this second play of the same sound.
    ChannelPtr second = found->play();  // plays overlap
    EXPECT_EQ(backend.playingSounds(),
              (std::vector<std::string>{"sndFounditem", "songIntro", "sndFounditem"}));
    song->setVolume(0.25);
    first->stop();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(song->volume(), 0.25);
    audio.stopAll();
    EXPECT_FALSE(song->isPlaying());
    EXPECT_TRUE(backend.playingSounds().empty());

    const auto& log = backend.audioLog();
    // Looking a sound up leaves no event, and stopping everything leaves a single one, not a stop
    // for each channel. That makes nine in total.
    ASSERT_EQ(log.size(), 9u);
    expectEvent(log[0], Kind::Ambient, 0, "", 0);
    expectEvent(log[1], Kind::Stop, 0, "", 0);
    expectEvent(log[2], Kind::Volume, 0, "", 0, 0, 0);
    expectEvent(log[3], Kind::Play, 0, "sndFounditem", 1);
    expectEvent(log[4], Kind::Play, 2, "songIntro", 2, 9999);
    expectEvent(log[5], Kind::Play, 2, "sndFounditem", 3);
    expectEvent(log[6], Kind::Volume, 2, "songIntro", 2, 0, 0.25);
    expectEvent(log[7], Kind::Stop, 2, "sndFounditem", 1);
    expectEvent(log[8], Kind::StopAll, 2, "", 0);

    backend.clearAudioLog();
    EXPECT_TRUE(backend.audioLog().empty());
}

TEST_F(HeadlessTest, OnlySoundsOfTheSoundTableExist) {
    // The library of this test is empty, so sound names are checked against a table of their own.
    EXPECT_NO_THROW(rt.audio().sound("sndVoet"));
    EXPECT_NO_THROW(rt.audio().sound("songCherry"));
    EXPECT_THROW(rt.audio().sound("snd_voet"), AssetError);  // the field, not the symbol
    EXPECT_THROW(rt.audio().sound("sndNothing"), AssetError);
}

TEST_F(HeadlessTest, UrlsAreRecorded) {
    rt.openUrl(rt.settings().privacyUrl);
    // Blanks and shell characters must arrive unchanged, neither escaped nor cut off.
    rt.openUrl("https://example.org/a b;$(x)");
    EXPECT_EQ(backend.openedUrls(),
              (std::vector<std::string>{rt.settings().privacyUrl, "https://example.org/a b;$(x)"}));
}

TEST(Headless, AChannelOrSoundKeptAfterTheBackendIsGoneIsStillSafe) {
    Library library;
    ChannelPtr channel;
    SoundPtr sound;
    {
        Backend backend(library, Options{});
        // Both pointers are declared outside the block and so outlive the audio they came from.
        sound = backend.runtime().audio().sound("sndTik");
        channel = sound->play();
    }
    channel->setVolume(0.5);
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
    // Playing after the end still has to return a channel that can be used, one that is not
    // playing, rather than a null pointer.
    EXPECT_FALSE(sound->play()->isPlaying());
}

TEST(Headless, ScreenSeedAndSettingsComeFromTheOptions) {
    Library library;
    Options options;
    options.width = 1080;
    options.height = 1920;
    // These are the full-screen numbers the other way round, so mixing up the two pairs would fail
    // the checks below.
    options.metricsWidth = 1920;
    options.metricsHeight = 1080;
    options.immersiveAvailable = false;
    options.seed = 7;
    options.settings.linkUrl = "https://example.org/maker";
    Backend a(library, options), b(library, options);
    const ScreenInfo& screen = a.runtime().screen();
    EXPECT_EQ(screen.fullScreenWidth, 1080);
    EXPECT_EQ(screen.fullScreenHeight, 1920);
    EXPECT_EQ(screen.metricsWidth, 1920);
    EXPECT_EQ(screen.metricsHeight, 1080);
    EXPECT_FALSE(a.runtime().requestImmersive());
    EXPECT_EQ(a.runtime().settings().linkUrl, "https://example.org/maker");
    // Both backends start from the same seed and neither has drawn a number yet, so their first
    // numbers must match.
    EXPECT_EQ(a.runtime().random().next(), b.runtime().random().next());

    Backend defaults(library, Options{});
    EXPECT_EQ(defaults.runtime().screen().fullScreenWidth, 1280);
    EXPECT_EQ(defaults.runtime().screen().fullScreenHeight, 592);
    EXPECT_EQ(defaults.runtime().stage().stageWidth(), 1280);
}

TEST(Headless, TheStoreLivesInATemporaryFolderRemovedAtTheEnd) {
    Library library;
    std::filesystem::path dir;
    {
        Backend backend(library, Options{});
        // The path is copied out, because the backend can no longer be asked once the block has
        // ended.
        dir = backend.storeDir();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        auto store = backend.runtime().stores().open("tqstaat25");
        store->set("kamer", int32_t{3});
        EXPECT_TRUE(store->close());
        // The store is opened anew by name after the close, so the value does not come from the
        // handle that wrote it. The type is spelled out as int32_t on both sides so that the same
        // kind of value is compared.
        EXPECT_EQ(backend.runtime().stores().open("tqstaat25")->get("kamer"), Value{int32_t{3}});
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(Headless, AGivenStoreFolderIsKept) {
    Library library;
    std::filesystem::path dir;
    {
        Backend scratch(library, Options{});
        // The given folder lies inside the scratch backend's temporary one, so it is cleared away
        // with it. This requires scratch to outlive the other backends, which the order of
        // declaration ensures.
        dir = scratch.storeDir() / "kept";
        Options options;
        options.storeDir = dir;
        {
            Backend backend(library, options);
            auto store = backend.runtime().stores().open("tqstaat25");
            store->set("soundon", false);
            store->close();
        }
        // The backend that used the folder has ended here. Unlike a temporary folder, one given
        // through the options stays, and the next backend finds the value in it.
        EXPECT_TRUE(std::filesystem::exists(dir));
        Backend again(library, options);
        EXPECT_EQ(again.runtime().stores().open("tqstaat25")->get("soundon"), Value{false});
    }
}

}  // namespace
