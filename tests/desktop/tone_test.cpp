/*
 * Walks the sound table and follows each symbol from toneFor through synthesize to 16-bit samples,
 * checking that the sounds differ and keep to their lengths and loudness. The last test feeds four
 * samples of its own to wavFile and reads the header back byte by byte. The tests share nothing
 * but the peak helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/desktop/tone.h"

using namespace plat::desktop;

namespace {

// Widened to int, a sample of -32768 counts as 32768, which an int16_t cannot hold. No samples
// give 0.
int peak(const std::vector<int16_t>& samples) {
    int p = 0;
    for (int16_t s : samples) p = std::max(p, std::abs(int{s}));
    return p;
}

TEST(SoundTable, HoldsTheThirtyNineEffectsAndSevenSongsOfTheLibrary) {
    int effects = 0, songs = 0;
    for (const SoundSymbol& s : assets::soundTable()) (s.song ? songs : effects)++;
    EXPECT_EQ(effects, 39);
    EXPECT_EQ(songs, 7);
    ASSERT_TRUE(assets::findSoundSymbol("sndFounditem"));
    EXPECT_FALSE(assets::findSoundSymbol("sndFounditem")->song);
    ASSERT_TRUE(assets::findSoundSymbol("songIntro"));
    EXPECT_TRUE(assets::findSoundSymbol("songIntro")->song);
    EXPECT_FALSE(assets::findSoundSymbol("snd_founditem"));  // the field's name is not a symbol
}

TEST(Tones, EverySymbolSoundsDifferentFromEveryOther) {
    // Kept apart because two different note lists could still come out as the same samples.
    std::set<std::vector<double>> notes;
    std::set<std::vector<int16_t>> samples;
    for (const SoundSymbol& s : assets::soundTable()) {
        const Tone tone = toneFor(s);
        EXPECT_TRUE(notes.insert(tone.notes).second) << s.symbol;
        EXPECT_TRUE(samples.insert(synthesize(tone)).second) << s.symbol;
    }
}

TEST(Tones, EffectsAreShortAndSongsAreQuietLoopsThatStartAndEndInSilence) {
    int loudestSong = 0, quietestEffect = 32767;
    for (const SoundSymbol& s : assets::soundTable()) {
        const Tone tone = toneFor(s);
        const std::vector<int16_t> samples = synthesize(tone);
        // Cut down to whole samples. An arpeggio takes one such length for each note in turn,
        // other tones take one length for all their notes.
        const auto noteLength = static_cast<std::size_t>(tone.noteSeconds * kSampleRate);
        ASSERT_EQ(samples.size(), noteLength * (tone.arpeggio ? tone.notes.size() : 1));
        EXPECT_EQ(samples.front(), 0) << s.symbol;
        EXPECT_EQ(samples.back(), 0) << s.symbol;
        EXPECT_LT(peak(samples), 32767) << s.symbol << " clips";
        if (s.song) {
            EXPECT_TRUE(tone.arpeggio);
            EXPECT_GE(tone.seconds(), 1.5) << s.symbol;
            loudestSong = std::max(loudestSong, peak(samples));
        } else {
            EXPECT_LE(tone.seconds(), 0.5) << s.symbol;
            quietestEffect = std::min(quietestEffect, peak(samples));
        }
    }
    EXPECT_LT(loudestSong * 2, quietestEffect);
}

TEST(Tones, TravelAsMonoSixteenBitWaveFiles) {
    const std::vector<int16_t> samples = {0, 1000, -1000, 0};
    const std::vector<uint8_t> wav = wavFile(samples, 22050);
    ASSERT_EQ(wav.size(), 44u + 8);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[22], 1);                     // one channel
    EXPECT_EQ(wav[24] | wav[25] << 8, 22050);  // sample rate
    EXPECT_EQ(wav[34], 16);                    // bits a sample
    EXPECT_EQ(wav[40], 8);                     // data bytes
    EXPECT_EQ(int16_t(wav[46] | wav[47] << 8), 1000);
    // -1000 is stored as 0x18, 0xFC; joined they make 64536, which the cast turns back into -1000.
    EXPECT_EQ(int16_t(wav[48] | wav[49] << 8), -1000);
}

}  // namespace
