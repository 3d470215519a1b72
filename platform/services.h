// The services a backend supplies: audio, the key-value store, the screen,
// the external browser, a random source and the app's settings.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace plat {

// ---- Audio -------------------------------------------------------------

// One playback of a sound. Stop and volume are safe on an idle or ended channel.
class Channel {
public:
    virtual ~Channel() = default;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;  // 0..1
    virtual double volume() const = 0;
    virtual bool isPlaying() const = 0;
};
using ChannelPtr = std::shared_ptr<Channel>;

class Sound {
public:
    virtual ~Sound() = default;
    virtual const std::string& symbol() const = 0;
    // Plays once more than `loops` extra times (loops 0: once). Several plays overlap.
    virtual ChannelPtr play(int loops = 0) = 0;
};
using SoundPtr = std::shared_ptr<Sound>;

class Audio {
public:
    virtual ~Audio() = default;
    // A sound by library symbol; an unknown symbol throws AssetError.
    virtual SoundPtr sound(const std::string& symbol) = 0;
    virtual ChannelPtr idleChannel() = 0;
    virtual void stopAll() = 0;
    virtual void setAmbientMode() = 0;
};

// ---- Store -------------------------------------------------------------

struct Null {
    bool operator==(const Null&) const = default;
};
// Values keep their type. The index order is part of the saved format.
using Value = std::variant<Null, bool, int32_t, double, std::string, std::vector<int32_t>,
                           std::vector<double>>;

// A named local key-value store. Writes gather until close(), which commits
// them in one transaction; the handle stays usable after close. A store may
// commit in the background: then close() returns at once, and flush() and
// the store's destruction wait for the commits.
class Store {
public:
    virtual ~Store() = default;
    // nullopt: the key is absent; Null: it holds null.
    virtual std::optional<Value> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, Value value) = 0;
    // Commits, or hands the commit on; false while writes cannot reach the
    // device (what could not be written is kept and tried again).
    virtual bool close() = 0;
    // Waits until every close so far has reached the device or failed;
    // true when nothing closed is left unwritten.
    virtual bool flush() { return true; }
};

class StoreProvider {
public:
    virtual ~StoreProvider() = default;
    // Never fails: a missing, unreadable or corrupt store opens empty.
    virtual std::unique_ptr<Store> open(const std::string& name) = 0;
    // Whether writes of a store it opened are failing now.
    virtual bool failing() const { return false; }
    // What the player should know about the saves now, in a few words (the
    // window's title shows it); empty while all is well.
    virtual std::string notice() const { return {}; }
};

// ---- Screen, browser, random, settings ----------------------------------

struct ScreenInfo {
    int fullScreenWidth = 1280;
    int fullScreenHeight = 592;
    // Display metrics, when the device reports them.
    std::optional<int> metricsWidth, metricsHeight;
    bool immersiveAvailable = true;
};

class Browser {
public:
    virtual ~Browser() = default;
    // Opens an address in the external browser; failures are ignored.
    virtual void open(const std::string& url) = 0;
};

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }
    // Uniform in [0, 1).
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

struct Settings {
    std::string privacyUrl = "https://example.org/morninghouse/privacy";
    std::string linkUrl = "https://example.org/morninghouse";
};

}  // namespace plat
