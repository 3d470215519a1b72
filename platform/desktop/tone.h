// Generated stand-ins for the game's sounds: a short tone or chord per
// effect and a quiet arpeggio loop per song, each derived from the symbol's
// place in assets/sounds.def.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/sound_table.h"

namespace plat::desktop {

using assets::SoundSymbol;

// Notes sound together (an effect) or one after another, over and over (a song).
struct Tone {
    std::vector<double> notes;  // Hz
    double noteSeconds = 0;
    double amplitude = 0;  // peak of the sum, 0..1
    bool arpeggio = false;
    double seconds() const;
};
Tone toneFor(const SoundSymbol& symbol);

inline constexpr int kSampleRate = 22050;
// Mono 16-bit samples; each note rises and falls to silence, so a song loops
// without a click.
std::vector<int16_t> synthesize(const Tone& tone, int sampleRate = kSampleRate);
// The samples as a RIFF/WAVE file in memory.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples, int sampleRate = kSampleRate);

}  // namespace plat::desktop
