/*
 * Builds a runtime on recording audio, a recording browser and a store, and hands out what they
 * recorded. The backend owns these services while the runtime works with plain pointers to them,
 * so the order of construction and destruction matters.
 */
#include "platform/headless/headless.h"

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

ScreenInfo screenOf(const Options& o) {
    return {o.width, o.height, o.metricsWidth, o.metricsHeight, o.immersiveAvailable};
}

}  // namespace

// Members are initialised in the order the class declares them, so tempStore_ is ready when
// storeDir_ fills it. The clock reads 0 until runtime_ is assigned, which covers events recorded
// while the runtime is being built.
Backend::Backend(const Library& library, Options options)
    : storeDir_(options.storeDir.empty() ? tempStore_.emplace().path() : options.storeDir),
      audio_(std::make_unique<RecordingAudio>(
          [this] { return runtime_ ? runtime_->frameCount() : 0; })),
      browser_(std::make_unique<RecordingBrowser>()),
      stores_(options.stores ? nullptr : std::make_unique<store::SqliteStoreProvider>(storeDir_)) {
    StoreProvider* stores = options.stores ? options.stores : stores_.get();
    runtime_ = std::make_unique<Runtime>(
        library, Services{audio_.get(), stores, browser_.get(), screenOf(options),
                          std::move(options.settings), options.seed});
}

// The runtime goes first because it was given a pointer to the store provider.
Backend::~Backend() {
    runtime_.reset();
    stores_.reset();
}

const std::vector<AudioEvent>& Backend::audioLog() const { return audio_->log(); }

void Backend::clearAudioLog() { audio_->clearLog(); }

std::vector<std::string> Backend::playingSounds() const { return audio_->playingSounds(); }

const std::vector<std::string>& Backend::openedUrls() const { return browser_->urls(); }

}  // namespace plat::headless
