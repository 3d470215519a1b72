// The deterministic headless backend: no window, no sound device. Audio is
// recorded (see recording_audio.h), web pages are recorded and never opened,
// the store lives in a given folder. The caller drives the runtime.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/temp_folder.h"

namespace plat::headless {

struct AudioEvent {
    enum class Kind { Play, Stop, Volume, StopAll, Ambient };
    Kind kind = Kind::Play;
    uint64_t frame = 0;     // runtime frame count when it happened
    std::string symbol{};   // the sound's library symbol (Play, Stop, Volume)
    int channel = 0;        // channel id; 0 is the idle channel
    int loops = 0;          // Play
    double volume = 1;      // Volume
};

class RecordingAudio;
class RecordingBrowser;

// An empty storeDir: a fresh temporary folder, removed at the end.
struct Options : LaunchOptions {
    std::optional<int> metricsWidth, metricsHeight;
    bool immersiveAvailable = true;
    // A provider of the caller's in place of the SQLite store in storeDir
    // (e.g. one that watches each commit); it must outlive the backend.
    StoreProvider* stores = nullptr;
};

class Backend {
public:
    // The library must outlive the backend; so must the backend everything
    // the game holds of it (clips, channels, stores). Throws
    // plat::store::StoreInUse when another process plays on the store folder.
    Backend(const Library& library, Options options);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    Runtime& runtime() { return *runtime_; }
    const std::vector<AudioEvent>& audioLog() const;
    void clearAudioLog();
    // Channels still playing, by sound symbol.
    std::vector<std::string> playingSounds() const;
    const std::vector<std::string>& openedUrls() const;
    const std::filesystem::path& storeDir() const { return storeDir_; }

private:
    std::optional<TempFolder> tempStore_;  // the store's folder when none was given
    std::filesystem::path storeDir_;
    std::unique_ptr<RecordingAudio> audio_;
    std::unique_ptr<RecordingBrowser> browser_;
    std::unique_ptr<StoreProvider> stores_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace plat::headless
