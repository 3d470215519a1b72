/*
 * Turns a sound symbol's index into notes, the notes into 16-bit samples, and samples into a WAV
 * file. toneFor picks the pitches and lengths, synthesize renders them through appendChord, and
 * wavFile puts a header before the result. Nothing is random or stored, so the same symbol gives
 * the same tone.
 */
#include "platform/desktop/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace plat::desktop {

namespace {

// Twelve steps double the frequency: from 220 Hz, 3 steps give about 261.6 Hz.
double semitones(double base, double steps) { return base * std::pow(2.0, steps / 12); }

// Effects climb a semitone each from A3 and take one of three chord shapes.
Tone effectTone(int i) {
    static const std::vector<std::vector<double>> shapes = {{1}, {1, 1.5}, {1, 1.25, 1.5}};
    const double root = semitones(220, i);
    std::vector<double> notes;
    // Index 1 has a root of about 233.1 Hz and the second shape, so it adds a fifth at about 349.6
    // Hz.
    for (double ratio : shapes[i % shapes.size()]) notes.push_back(root * ratio);
    // Lengths cycle through 0.18, 0.22, 0.26 and 0.30 s. With three shapes, a pairing of shape and
    // length returns only after 12 indexes, on a root an octave higher.
    return {notes, 0.18 + 0.04 * (i % 4), 0.45, false};
}

// Songs climb a whole tone each from C3, major and minor by turns.
Tone songTone(int i) {
    const double root = semitones(130.81, 2 * i), third = i % 2 ? 1.2 : 1.25;
    // Climbs to the octave and back down to the third, so the repeat lands on the root without
    // sounding it twice in a row.
    const std::vector<double> ratios = {1, third, 1.5, 2, 1.5, third};
    std::vector<double> notes;
    for (double ratio : ratios) notes.push_back(root * ratio);
    return {notes, 0.35, 0.12, true};
}

// Rises over 10 ms, decays, and falls to zero over the last 10 ms.
double envelope(std::size_t n, std::size_t length, int sampleRate) {
    // At least one sample, so a very low rate cannot make the divisor tiny.
    const double edge = std::max(1.0, sampleRate * 0.01);
    const double attack = std::min(1.0, n / edge);
    // The subtraction is unsigned, so n must stay below length. It gives 0 at the last sample, as
    // attack does at the first.
    const double release = std::min(1.0, (length - 1 - n) / edge);
    return attack * release * std::exp(-3.0 * n / length);
}

// Sounds the notes together for `length` samples under one envelope.
void appendChord(std::vector<int16_t>& out, const std::vector<double>& notes, std::size_t length,
                 double amplitude, int sampleRate) {
    for (std::size_t n = 0; n < length; ++n) {
        double sum = 0;
        for (double hz : notes) sum += std::sin(2 * std::numbers::pi * hz * n / sampleRate);
        // Dividing by the number of notes keeps a full chord within the same amplitude as a single
        // note.
        const double value = amplitude * envelope(n, length, sampleRate) * sum / notes.size();
        out.push_back(static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767)));
    }
}

void put16(std::vector<uint8_t>& out, uint32_t v) {
    // Low byte first, the byte order of RIFF files.
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(std::vector<uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<uint8_t>(c));
}

}  // namespace

double Tone::seconds() const { return arpeggio ? notes.size() * noteSeconds : noteSeconds; }

Tone toneFor(const SoundSymbol& symbol) {
    return symbol.song ? songTone(symbol.index) : effectTone(symbol.index);
}

std::vector<int16_t> synthesize(const Tone& tone, int sampleRate) {
    // The fraction is dropped: 0.35 s at 22050 Hz is 7717 samples, so a note may be slightly
    // shorter than its nominal time.
    const auto length = static_cast<std::size_t>(tone.noteSeconds * sampleRate);
    std::vector<int16_t> out;
    if (tone.arpeggio)
        for (double hz : tone.notes) appendChord(out, {hz}, length, tone.amplitude, sampleRate);
    else
        appendChord(out, tone.notes, length, tone.amplitude, sampleRate);
    return out;
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The size counts what follows this field: the 44-byte header less its first 8 bytes, plus the
    // samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, sampleRate);
    put32(out, sampleRate * 2);  // bytes a second
    put16(out, 2);               // bytes a frame
    put16(out, 16);              // bits a sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace plat::desktop
