// Audio without a sound device: every call is recorded in a log. A channel
// plays from its play() until it is stopped or stopAll() runs; sounds have no
// length here, so a sound played once is still playing until then.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/services.h"

namespace plat::headless {

struct AudioLog;

class RecordingAudio : public Audio {
public:
    // `clock` gives the runtime frame count stamped on each event.
    explicit RecordingAudio(std::function<uint64_t()> clock);
    ~RecordingAudio() override;

    // Only the symbols of assets/sounds.def; any other throws AssetError.
    SoundPtr sound(const std::string& symbol) override;
    // Channel 0: stop and volume on it are recorded and change nothing else.
    ChannelPtr idleChannel() override;
    void stopAll() override;
    void setAmbientMode() override;

    const std::vector<AudioEvent>& log() const;
    void clearLog();
    std::vector<std::string> playingSounds() const;

private:
    std::shared_ptr<AudioLog> log_;
};

}  // namespace plat::headless
