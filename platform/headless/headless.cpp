#include "platform/headless/headless.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/headless/recording_audio.h"
#include "platform/store/sqlite_store.h"

namespace plat::headless {

// Web addresses are only written down; nothing is started.
class RecordingBrowser : public Browser {
public:
    void open(const std::string& url) override { urls_.push_back(url); }
    const std::vector<std::string>& urls() const { return urls_; }

private:
    std::vector<std::string> urls_;
};

namespace {

std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morninghouse-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder: " +
                                 std::string(std::strerror(errno)));
    return pattern;
}

ScreenInfo screenOf(const Options& o) {
    return {o.width, o.height, o.metricsWidth, o.metricsHeight, o.immersiveAvailable};
}

}  // namespace

Backend::Backend(const Library& library, Options options)
    : storeDir_(options.storeDir.empty() ? makeTempDir() : options.storeDir),
      ownsStoreDir_(options.storeDir.empty()),
      audio_(std::make_unique<RecordingAudio>(
          [this] { return runtime_ ? runtime_->frameCount() : 0; })),
      browser_(std::make_unique<RecordingBrowser>()),
      stores_(options.stores ? nullptr : std::make_unique<store::SqliteStoreProvider>(storeDir_)) {
    StoreProvider* stores = options.stores ? options.stores : stores_.get();
    runtime_ = std::make_unique<Runtime>(
        library, Services{audio_.get(), stores, browser_.get(), screenOf(options),
                          std::move(options.settings), options.seed});
}

Backend::~Backend() {
    runtime_.reset();
    stores_.reset();
    if (ownsStoreDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(storeDir_, ignored);
    }
}

const std::vector<AudioEvent>& Backend::audioLog() const { return audio_->log(); }

void Backend::clearAudioLog() { audio_->clearLog(); }

std::vector<std::string> Backend::playingSounds() const { return audio_->playingSounds(); }

const std::vector<std::string>& Backend::openedUrls() const { return browser_->urls(); }

}  // namespace plat::headless
