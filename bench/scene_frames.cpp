// The frame step of every built scene in its busiest states:
//   scene/<code>/busy  right after the entry (fade-in, the camera gliding)
//                      with every press that keeps the player in the scene
//                      made at once (every tile turning), the camera sent
//                      to the far side; re-armed every kBurst frames.
//   scene/<code>/door  a room's exit: the door fade-out up to and including
//                      the frame that saves and builds the next scene, from
//                      the furthest record the scripts saved in the room.
// The stores live in memory where the machine allows; the "_disk"
// variants keep them on the disk (see main.cpp).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "bench/bench.h"
#include "resume/save_points.h"
#include "shell/room_codes.h"

namespace bench {

namespace {

constexpr int kBurst = 15;           // frames of a busy state: the fade-in and the turns end in it
constexpr int kMaxExitFrames = 300;  // the slowest fade-out, into the end scene, takes 95
// Frames timed per benchmark: a frame costs far less than the entry that
// re-arms it, so the library's own choice of a count would mostly build.
constexpr int kTimedFrames = 200 * kBurst;

// A game on the headless backend, loaded from a record, that enters one
// scene again and again.
class SceneRig {
public:
    SceneRig(int code, const harness::SavePoint* record, const std::filesystem::path& storeParent)
        : code_(code), folder_(storeParent) {
        if (record) harness::writeStoreFile(folder_.path(), *record);
        plat::headless::Options options;
        options.storeDir = folder_.path();
        host_.emplace(library(), options);
        if (std::string failure = harness::playFromLaunch(*host_); !failure.empty())
            throw std::runtime_error("Play did not get into the game: " + failure);
        for (const game::StaatKey& key : game::staatKeys())
            saved_.push_back(harness::fieldValue(game(), key.field));
    }

    game::Main& game() { return host_->game(); }
    void frame() { host_->frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // The scene built anew from the same saved state: the one before taken
    // down as the erase does, the record's fields as they were loaded.
    void enter() {
        game::Main& m = game();
        m.currentScene().tearDown(m.kamer);
        for (std::size_t i = 0; i < saved_.size(); ++i)
            harness::setField(m, game::staatKeys()[i].field, saved_[i]);
        host_->backend().clearAudioLog();
        // As Play enters it: a room whose goal is met through its return entry.
        const bool done = m.sceneFor(code_)->done();
        m.enterScene(code_, done ? game::Main::Entry::Return : game::Main::Entry::First);
        clip_ = m.sceneScherm;
    }
    // The scene entered last is still the one on the screen.
    bool stillIn() { return clip_.lock() == game().sceneScherm && game().sceneScherm; }

    // Paths below the scene clip of the visible objects with a press handler.
    std::vector<std::string> pressables() {
        std::vector<std::string> paths;
        collect(*game().sceneScherm, "", paths);
        return paths;
    }
    // A press and its release at the object's centre, straight to its
    // handlers: wherever the camera is, whatever covers it.
    void press(const std::string& path) {
        plat::DisplayObject* obj = game().sceneScherm->find(path);
        if (!obj) return;
        const plat::Shape b = obj->localBounds();
        const plat::Point at = obj->localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
        for (auto type : {plat::PointerEventType::Press, plat::PointerEventType::Release})
            if (stillIn()) obj->dispatch({type, obj, obj, at});
    }

private:
    void collect(const plat::DisplayObject& obj, const std::string& path,
                 std::vector<std::string>& out) {
        for (const auto& child : obj.children()) {
            if (!child->visible() || child->name().empty()) continue;
            const std::string p = path.empty() ? child->name() : path + "." + child->name();
            if (child->hasHandler(plat::PointerEventType::Press) &&
                game().sceneScherm->find(p) == child.get())
                out.push_back(p);
            collect(*child, p, out);
        }
    }

    int code_;
    std::vector<plat::Value> saved_;  // the record's fields after the load
    Folder folder_;
    std::optional<script::HeadlessHost> host_;
    std::weak_ptr<plat::Clip> clip_;
};

// The presses that keep the player in the scene, made together: each one
// is kept when the scene is still there, with no fade-out, kBurst frames
// after it and the ones kept so far.
std::vector<std::string> stayingPresses(SceneRig& rig) {
    rig.enter();
    std::vector<std::string> kept;
    for (const std::string& candidate : rig.pressables()) {
        rig.enter();
        for (const std::string& p : kept) rig.press(p);
        rig.press(candidate);
        rig.frames(kBurst);
        if (rig.stillIn() && !rig.game().fadeisthere) kept.push_back(candidate);
    }
    return kept;
}

// The first press, once the entry has faded in, that starts a fade-out.
std::optional<std::string> exitPress(SceneRig& rig) {
    rig.enter();
    for (const std::string& candidate : rig.pressables()) {
        rig.enter();
        rig.frames(kBurst);
        rig.press(candidate);
        if (rig.stillIn() && rig.game().fadeisthere) return candidate;
    }
    return std::nullopt;
}

// The record the scripts saved in a room furthest from a new game (the most
// keys away from their defaults): its door is the likeliest open.
const harness::SavePoint* furthestSaveIn(int code) {
    static const std::vector<harness::SavePoint> points = [] {
        std::vector<harness::ScriptRun> runs;
        for (const auto& file : harness::walkthroughScripts())
            runs.push_back(harness::playScript(library(), file));
        return harness::distinctSavePoints(runs);
    }();
    auto progress = [](const harness::SavePoint& p) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < p.values.size(); ++i)
            changed += p.value(i) != game::staatKeys()[i].def;
        return changed;
    };
    const harness::SavePoint* furthest = nullptr;
    for (const auto& p : points)
        if (p.kamer() == code && (!furthest || progress(p) > progress(*furthest))) furthest = &p;
    return furthest;
}

// A rig and the presses it plays, made once per benchmark: the library runs
// a benchmark several times to find its iteration count.
struct Prepared {
    std::unique_ptr<SceneRig> rig;
    std::vector<std::string> presses;
    std::string error;
};

template <class Key, class Make>
Prepared& prepared(std::map<Key, Prepared>& cache, const Key& key, Make make) {
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Prepared p;
    try {
        make(p);
    } catch (const std::exception& e) {
        p.error = e.what();
    }
    return cache.emplace(key, std::move(p)).first->second;
}

// Where a benchmark's store lives.
struct Place {
    int code;
    std::filesystem::path storeParent;
    bool operator<(const Place& o) const {
        return std::tie(code, storeParent) < std::tie(o.code, o.storeParent);
    }
};

void busy(benchmark::State& state, Place place) {
    static std::map<Place, Prepared> cache;
    const int code = place.code;
    Prepared& p = prepared(cache, place, [&](Prepared& out) {
        out.rig = std::make_unique<SceneRig>(code, nullptr, place.storeParent);
        out.presses = stayingPresses(*out.rig);
    });
    if (!p.error.empty()) return state.SkipWithError(p.error.c_str());
    SceneRig& rig = *p.rig;
    StepClock clock;
    int sinceArm = kBurst;
    int side = 1;
    for (auto _ : state) {
        if (sinceArm == kBurst) {
            rig.enter();
            for (const std::string& press : p.presses) rig.press(press);
            game::Main& m = rig.game();
            m.doelx += (side = -side) * 4 * m.stageWidth;
            sinceArm = 0;
        }
        clock.time(state, [&] { rig.frame(); }, static_cast<std::size_t>(sinceArm));
        ++sinceArm;
    }
    clock.report(state);
    state.counters["presses"] = static_cast<double>(p.presses.size());
}

void door(benchmark::State& state, Place place) {
    static std::map<Place, Prepared> cache;
    const int code = place.code;
    Prepared& p = prepared(cache, place, [&](Prepared& out) {
        out.rig = std::make_unique<SceneRig>(code, furthestSaveIn(code), place.storeParent);
        if (auto exit = exitPress(*out.rig))
            out.presses = {*exit};
        else
            out.error = "no press starts a fade-out in the room's furthest saved state";
    });
    if (!p.error.empty()) return state.SkipWithError(p.error.c_str());
    SceneRig& rig = *p.rig;
    StepClock clock;
    int exitFrames = kMaxExitFrames;
    for (auto _ : state) {
        if (!rig.stillIn() || exitFrames == kMaxExitFrames) {
            rig.enter();
            rig.frames(kBurst);
            rig.press(p.presses.front());
            exitFrames = 0;
        }
        clock.time(state, [&] { rig.frame(); }, static_cast<std::size_t>(exitFrames));
        ++exitFrames;
    }
    clock.report(state);
    state.SetLabel("exit by " + p.presses.front());
}

}  // namespace

void registerSceneFrames(const std::filesystem::path& diskDir) {
    std::vector<int> built;
    {
        script::HeadlessHost probe(library(), {});
        for (const game::RoomCode& code : game::roomCodes())
            if (probe.game().sceneFor(code.code)) built.push_back(code.code);
    }
    const std::pair<const char*, std::filesystem::path> stores[] = {
        {"", std::filesystem::temp_directory_path()}, {"_disk", diskDir}};
    for (int code : built) {
        const std::string name = "scene/" + std::to_string(code);
        for (const auto& [suffix, parent] : stores) {
            benchmark::RegisterBenchmark((name + "/busy" + suffix).c_str(), busy, Place{code, parent})
                ->UseManualTime()
                ->Iterations(kTimedFrames);
            if (game::findRoomCode(code)->resumeRoom == code)
                benchmark::RegisterBenchmark((name + "/door" + suffix).c_str(), door,
                                             Place{code, parent})
                    ->UseManualTime()
                    ->Iterations(kTimedFrames);
        }
    }
}

}  // namespace bench
