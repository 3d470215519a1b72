/*
 * Plays library sounds through SDL_mixer from one synthesized chunk per symbol, cached by the
 * audio object. Sounds and channel handles share a Mixer record with it, where they check that the
 * audio still exists and has a device before they touch SDL. Each started play gets a number,
 * noted against its mixer channel, and a handle acts only while its own number stands there. When
 * nothing can be played, callers get an idle handle instead of a null pointer.
 */
#include "platform/desktop/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/tone.h"
#include "platform/library.h"

namespace plat::desktop {

namespace {

constexpr int kMixChannels = 32;

// Shared by the audio and every sound and channel it gave out, which may
// outlive it: once it is gone, they do nothing.
struct Mixer {
    bool alive = true;
    bool device = false;  // the audio device is open
    PlayObserver observer;
    std::vector<uint64_t> plays = std::vector<uint64_t>(kMixChannels, 0);  // per mixer channel
    uint64_t lastPlay = 0;
};
using MixerPtr = std::shared_ptr<Mixer>;

// Clamps to 0..1 and scales to SDL_mixer's range of 0 to 128: 0.5 gives 64, and 1.7 gives 128.
int mixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// One play on one mixer channel; a later play on that mixer channel is not its own.
class MixerChannel : public Channel {
public:
    MixerChannel(MixerPtr mixer, int channel, uint64_t play)
        : mixer_(std::move(mixer)), channel_(channel), play_(play) {}

    void stop() override {
        if (ours()) Mix_HaltChannel(channel_);
    }
    void setVolume(double volume) override {
        // Kept even when the play is over, so volume() returns the value last set, unclamped.
        volume_ = volume;
        if (ours()) Mix_Volume(channel_, mixVolume(volume));
    }
    double volume() const override { return volume_; }
    bool isPlaying() const override { return ours() && Mix_Playing(channel_); }

private:
    bool ours() const {
        // Idle handles carry channel -1, which must be ruled out before indexing. If play 5 ran on
        // channel 2 and play 9 has since taken it, plays[2] is 9, so the handle of play 5 cannot
        // stop or fade its successor.
        return mixer_->alive && mixer_->device && channel_ >= 0 && mixer_->plays[channel_] == play_;
    }

    MixerPtr mixer_;
    int channel_;
    uint64_t play_;
    double volume_ = 1;
};

ChannelPtr idle(const MixerPtr& mixer) { return std::make_shared<MixerChannel>(mixer, -1, 0); }

class MixerSound : public Sound {
public:
    MixerSound(std::string symbol, Mix_Chunk* chunk, MixerPtr mixer)
        : symbol_(std::move(symbol)), chunk_(chunk), mixer_(std::move(mixer)) {}

    const std::string& symbol() const override { return symbol_; }

    ChannelPtr play(int loops) override {
        if (!mixer_->alive) return idle(mixer_);
        if (mixer_->observer) mixer_->observer(symbol_);
        if (!mixer_->device || !chunk_) return idle(mixer_);
        const int channel = freeChannel();
        if (channel < 0) return idle(mixer_);
        // A mixer channel keeps the volume set for its last play, so it is reset before the new
        // one starts.
        Mix_Volume(channel, MIX_MAX_VOLUME);
        // loops counts the repeats after the first run: 0 plays once, 2 plays three times.
        // SDL_mixer takes -1 as endless, so negative values are raised to 0.
        if (Mix_PlayChannel(channel, chunk_, std::max(loops, 0)) < 0) return idle(mixer_);
        mixer_->plays[channel] = ++mixer_->lastPlay;
        return std::make_shared<MixerChannel>(mixer_, channel, mixer_->lastPlay);
    }

private:
    // Only the game's thread starts plays, so a channel found free stays free.
    static int freeChannel() {
        for (int c = 0; c < kMixChannels; ++c)
            if (!Mix_Playing(c)) return c;
        return -1;
    }

    std::string symbol_;
    Mix_Chunk* chunk_;
    MixerPtr mixer_;
};

class MixerAudio : public Audio {
public:
    explicit MixerAudio(PlayObserver observer) : mixer_(std::make_shared<Mixer>()) {
        mixer_->observer = std::move(observer);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            silent();
            return;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            // Printed before the subsystem quits, since that could change SDL's error text.
            silent();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_AllocateChannels(kMixChannels);
        mixer_->device = true;
    }

    ~MixerAudio() override {
        // The order matters: handles go dead first, playback halts before its samples are freed,
        // and the chunks are freed while the mixer is still open.
        mixer_->alive = false;
        if (!mixer_->device) return;
        Mix_HaltChannel(-1);
        for (auto& [symbol, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SoundPtr sound(const std::string& symbol) override {
        const auto entry = assets::findSoundSymbol(symbol);
        if (!entry) throw AssetError("the library has no sound or song '" + symbol + "'");
        return std::make_shared<MixerSound>(symbol, chunk(*entry), mixer_);
    }
    ChannelPtr idleChannel() override { return idle(mixer_); }
    void stopAll() override {
        if (mixer_->device) Mix_HaltChannel(-1);
    }
    // A desktop program always mixes with the others' sound.
    void setAmbientMode() override {}

private:
    static void silent() {
        std::fprintf(stderr, "No audio device (%s): the game runs silent.\n", SDL_GetError());
    }

    // The stand-in of a symbol, made on first use; nullptr when silent.
    Mix_Chunk* chunk(const SoundSymbol& entry) {
        if (!mixer_->device) return nullptr;
        auto [it, made] = chunks_.try_emplace(std::string(entry.symbol), nullptr);
        // A failed load leaves nullptr in the map, so it is not tried again and plays of that
        // symbol return idle handles.
        if (made) {
            const std::vector<uint8_t> wav = wavFile(synthesize(toneFor(entry)));
            // The loader keeps its own copy of the samples, so wav may go out of scope; the final
            // 1 makes it free the RWops.
            it->second =
                Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        }
        return it->second;
    }

    MixerPtr mixer_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<Audio> openAudio(PlayObserver observer) {
    return std::make_unique<MixerAudio>(std::move(observer));
}

}  // namespace plat::desktop
