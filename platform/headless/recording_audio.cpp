/*
 * Stands in for a sound device by logging each call and keeping a list of the channels that count
 * as playing. Sounds create channels, and both write to the one AudioLog owned by RecordingAudio.
 * A channel enters the list on play() and leaves it on its own stop() or on stopAll().
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>

#include "assets/sound_table.h"
#include "platform/library.h"

namespace plat::headless {

namespace {

class RecordingChannel;

}  // namespace

// Shared by the audio and its sounds and channels, which hold it weakly: a
// channel kept after the backend is gone still takes stop() and setVolume().
struct AudioLog {
    std::function<uint64_t()> clock;
    std::vector<AudioEvent> events;
    int lastChannel = 0;
    // Owning pointers: a channel whose caller dropped it stays listed as playing. The channels'
    // weak link back keeps this from becoming a cycle.
    std::vector<std::shared_ptr<RecordingChannel>> playing;

    void record(AudioEvent e) {
        // The time is stamped here, so callers leave the frame unset.
        e.frame = clock();
        events.push_back(std::move(e));
    }
};

namespace {

class RecordingChannel : public Channel {
public:
    RecordingChannel(std::weak_ptr<AudioLog> log, int id, std::string symbol, bool playing)
        : log_(std::move(log)), id_(id), symbol_(std::move(symbol)), playing_(playing) {}

    void stop() override {
        // Done before the lock, so the channel reads as stopped even when the log is gone.
        playing_ = false;
        if (auto log = log_.lock()) {
            log->record({.kind = AudioEvent::Kind::Stop, .symbol = symbol_, .channel = id_});
            // Last step, since the list may hold the final reference to this channel. A second
            // stop() is logged again but finds nothing to erase.
            std::erase_if(log->playing, [this](const auto& c) { return c.get() == this; });
        }
    }
    void setVolume(double volume) override {
        volume_ = volume;
        if (auto log = log_.lock())
            log->record({.kind = AudioEvent::Kind::Volume,
                         .symbol = symbol_,
                         .channel = id_,
                         .volume = volume});
    }
    double volume() const override { return volume_; }
    bool isPlaying() const override { return playing_; }

    const std::string& symbol() const { return symbol_; }
    // Lets stopAll() end a channel without logging a Stop or erasing from the list it is walking.
    void end() { playing_ = false; }

private:
    std::weak_ptr<AudioLog> log_;
    int id_;
    std::string symbol_;
    bool playing_;
    double volume_ = 1;
};

class RecordingSound : public Sound {
public:
    RecordingSound(std::weak_ptr<AudioLog> log, std::string symbol)
        : log_(std::move(log)), symbol_(std::move(symbol)) {}

    const std::string& symbol() const override { return symbol_; }

    ChannelPtr play(int loops) override {
        auto log = log_.lock();
        // With the log gone there is nowhere to record, so the caller gets a channel that is
        // already stopped rather than null.
        if (!log) return std::make_shared<RecordingChannel>(log_, 0, symbol_, false);
        // Incremented before use, so the first channel is 1 and 0 stays free for the idle channel.
        auto channel = std::make_shared<RecordingChannel>(log_, ++log->lastChannel, symbol_, true);
        log->record({.kind = AudioEvent::Kind::Play,
                     .symbol = symbol_,
                     .channel = log->lastChannel,
                     .loops = loops});
        log->playing.push_back(channel);
        return channel;
    }

private:
    std::weak_ptr<AudioLog> log_;
    std::string symbol_;
};

}  // namespace

RecordingAudio::RecordingAudio(std::function<uint64_t()> clock)
    : log_(std::make_shared<AudioLog>()) {
    log_->clock = std::move(clock);
}

RecordingAudio::~RecordingAudio() = default;

SoundPtr RecordingAudio::sound(const std::string& symbol) {
    if (!assets::findSoundSymbol(symbol))
        throw AssetError("'" + symbol + "' is not a sound of assets/sounds.def");
    return std::make_shared<RecordingSound>(log_, symbol);
}

ChannelPtr RecordingAudio::idleChannel() {
    return std::make_shared<RecordingChannel>(log_, 0, "", false);
}

void RecordingAudio::stopAll() {
    // One StopAll event stands for all the channels; they get no Stop events of their own.
    log_->record({.kind = AudioEvent::Kind::StopAll});
    for (const auto& c : log_->playing) c->end();
    log_->playing.clear();
}

void RecordingAudio::setAmbientMode() { log_->record({.kind = AudioEvent::Kind::Ambient}); }

const std::vector<AudioEvent>& RecordingAudio::log() const { return log_->events; }

// Empties the events only: playing channels stay listed and channel numbers carry on.
void RecordingAudio::clearLog() { log_->events.clear(); }

// In the order the channels started; a symbol playing on two channels appears twice.
std::vector<std::string> RecordingAudio::playingSounds() const {
    std::vector<std::string> out;
    for (const auto& c : log_->playing) out.push_back(c->symbol());
    return out;
}

}  // namespace plat::headless
