// The save points of the walkthrough scripts: every record the game commits
// while a script plays, caught by a store provider that watches each commit,
// with the store as one file then. A save point starts a
// fresh game from that file, and the game is played from its launch into
// the room its `kamer` names.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/script/headless_host.h"
#include "app/script/player.h"
#include "app/script/script.h"
#include "platform/temp_folder.h"
#include "platform/store/sqlite_store.h"
#include "shell/main.h"
#include "shell/state/staat.h"

namespace harness {

inline constexpr const char* kStoreName = "tqstaat25";

// The index of a field's key in staatKeys().
inline std::size_t keyIndex(const game::FieldPtr& field) {
    const auto& keys = game::staatKeys();
    return static_cast<std::size_t>(
        std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.field == field; }) -
        keys.begin());
}

// One committed record.
struct SavePoint {
    std::string origin;  // "bedroom.script@12": the 12th commit while that script played
    // Each key of the record, in the order of staatKeys(), as the store holds it.
    std::vector<std::optional<plat::Value>> values;
    std::string file;  // the store as one file after the commit

    // The value a load gives the key: the stored one, else the default.
    const plat::Value& value(std::size_t key) const {
        return values[key] ? *values[key] : game::staatKeys()[key].def;
    }
    game::Int kamer() const {
        const auto* code = std::get_if<game::Int>(&value(keyIndex(&game::Main::kamer)));
        return code ? *code : 0;
    }
    // "bedroom.script@12 (kamer 3)".
    std::string name() const { return origin + " (kamer " + std::to_string(kamer()) + ")"; }
};

// SQLite stores in a folder; each commit of the record's store is kept.
class RecordingStores : public plat::StoreProvider {
public:
    RecordingStores(const std::filesystem::path& dir, std::string origin)
        : files_(dir), origin_(std::move(origin)) {}

    std::unique_ptr<plat::Store> open(const std::string& name) override {
        return std::make_unique<Recording>(*this, name, files_.open(name));
    }
    const std::vector<SavePoint>& savePoints() const { return points_; }

private:
    class Recording : public plat::Store {
    public:
        Recording(RecordingStores& owner, std::string name, std::unique_ptr<plat::Store> store)
            : owner_(owner), name_(std::move(name)), store_(std::move(store)) {}
        std::optional<plat::Value> get(const std::string& key) const override {
            return store_->get(key);
        }
        void set(const std::string& key, plat::Value value) override {
            store_->set(key, std::move(value));
        }
        // Each save point waits for its commit, so that none is merged
        // into the next.
        bool close() override {
            store_->close();
            const bool committed = store_->flush();
            if (committed && name_ == kStoreName) owner_.committed(*store_);
            return committed;
        }
        bool flush() override { return store_->flush(); }

    private:
        RecordingStores& owner_;
        std::string name_;
        std::unique_ptr<plat::Store> store_;
    };

    void committed(const plat::Store& store) {
        SavePoint point{origin_ + "@" + std::to_string(points_.size() + 1), {}, {}};
        for (const game::StaatKey& key : game::staatKeys())
            point.values.push_back(store.get(key.name));
        point.file = files_.fileBytes(kStoreName);
        points_.push_back(std::move(point));
    }

    plat::store::SqliteStoreProvider files_;
    std::string origin_;
    std::vector<SavePoint> points_;
};

// The harness's stores go to a memory-backed folder where the machine has
// one: its runs are about the game, not the disk, and a sync there is free.
// TMPDIR, when set, wins.
inline void preferMemoryTempFolders() {
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm"))
        setenv("TMPDIR", "/dev/shm", 0);
}

// The walkthrough scripts below tests/scripts, in name order.
inline std::vector<std::filesystem::path> walkthroughScripts() {
    std::vector<std::filesystem::path> scripts;
    const std::filesystem::path dir = std::filesystem::path(MH_TEST_DIR) / "scripts";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".script")
            scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// A script played headless on a fresh store, with what it saved.
struct ScriptRun {
    int exitCode = 0;
    std::string output;  // the player's messages
    std::vector<SavePoint> savePoints;
};

inline ScriptRun playScript(const plat::Library& library, const std::filesystem::path& file) {
    plat::TempFolder folder;
    RecordingStores stores(folder.path(), file.filename().string());
    plat::headless::Options options;
    options.storeDir = folder.path();
    options.stores = &stores;
    script::HeadlessHost host(library, options);
    std::ostringstream out;
    script::Player player(script::loadScript(file), host, out);
    const int code = script::playHeadless(player, host);
    return {code, out.str(), stores.savePoints()};
}

// Every save point of the scripts, each distinct record once (the first).
inline std::vector<SavePoint> distinctSavePoints(const std::vector<ScriptRun>& runs) {
    std::vector<SavePoint> out;
    for (const ScriptRun& run : runs)
        for (const SavePoint& p : run.savePoints)
            if (std::none_of(out.begin(), out.end(),
                             [&](const SavePoint& q) { return q.values == p.values; }))
                out.push_back(p);
    return out;
}

// Puts the save point's store file into a store folder.
inline void writeStoreFile(const std::filesystem::path& dir, const SavePoint& point) {
    std::filesystem::create_directories(dir);
    std::ofstream(plat::store::SqliteStoreProvider::fileIn(dir, kStoreName), std::ios::binary)
        << point.file;
}

using game::fieldValue;
using game::setField;

namespace detail {

struct ValueText {
    std::string operator()(plat::Null) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    std::string operator()(double d) const {
        std::ostringstream s;
        s.precision(17);
        s << d;
        return s.str();
    }
    std::string operator()(const std::string& s) const { return '"' + s + '"'; }
    template <class T>
    std::string operator()(const std::vector<T>& v) const {
        std::string out;
        for (const T& e : v) {
            if (!out.empty()) out += ',';
            out += (*this)(e);
        }
        return "[" + out + "]";
    }
};

}  // namespace detail

inline std::string describe(const plat::Value& value) {
    return std::visit(detail::ValueText{}, value);
}

// From the launch, through the splash and the title's Play, into the game.
inline constexpr std::string_view kPlayFromLaunch = R"(
until pauzetel == 50 max 100
until fadeisthere == false max 20
tap sceneScherm
until fadeisthere == false max 60
tap sceneScherm.button_play
until intitelscherm == false max 60
)";

// Plays kPlayFromLaunch on a freshly launched game; empty, or the player's
// messages when it did not get there.
inline std::string playFromLaunch(script::HeadlessHost& host) {
    std::ostringstream out;
    script::Player player(script::parseScript(kPlayFromLaunch, "play-from-launch"), host, out);
    return script::playHeadless(player, host) == 0 ? std::string() : out.str();
}

}  // namespace harness
