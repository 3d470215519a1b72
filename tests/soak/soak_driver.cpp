/*
 * Plays weighted random actions on a headless game until the frame limit is reached, and stops
 * with a Failure at the first broken invariant or exception. An action picks a point, then sends
 * input and runs frames through small helpers that end in check(), which restarts an exited game
 * or tests the invariants and lets observe() update the phase and the coverage. The choices of a
 * run come from one generator, so the number and order of the draws are part of a replay: one draw
 * more changes all that follows. A global note keeps the run's start, seed and frame for a crash.
 */
#include "soak/soak_driver.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <iterator>

#include "resume/save_points.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace soak {

namespace {

constexpr double kSwipeReach = 4;   // swipes up to this many swipe distances long
constexpr double kDragReach = 300;  // pixels a drag's move may go at a time

// ---- the crash note: written with write(2) only, from a signal handler too

struct Note {
    // Fixed storage, since a signal handler must not allocate. There is one note for the process,
    // and run() fills it anew, so it names the driver that played last.
    char start[256] = "";
    uint64_t seed = 0;
    volatile long long frame = 0;
} note;

void writeText(const char* s) {
    if (write(STDERR_FILENO, s, std::strlen(s)) < 0) return;
}

// Fills the buffer from its end: 42 puts down '2', then '4', and p ends at "42". The largest
// 64-bit value has 20 digits, which fit with the terminator. The do loop makes 0 print as "0".
void writeNumber(unsigned long long v) {
    char digits[24];
    char* p = digits + sizeof digits;
    *--p = '\0';
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    writeText(p);
}

void printNote() {
    writeText("\nsoak: the game died from start ");
    writeText(note.start);
    writeText(", seed ");
    writeNumber(note.seed);
    writeText(", frame ");
    writeNumber(static_cast<unsigned long long>(note.frame));
    writeText("; replay with MH_SOAK_SEED=");
    writeNumber(note.seed);
    writeText(" MH_SOAK_START='");
    writeText(note.start);
    writeText("'\n");
}

#if !defined(__SANITIZE_ADDRESS__)
void onSignal(int sig) {
    printNote();
    // With the default action back in place, the raised signal ends the process as the original
    // would have, so the parent still sees the true cause of death.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

// Every visible object under `obj` (itself included), in drawing order.
void collectVisible(const plat::DisplayObject& obj, std::vector<const plat::DisplayObject*>& out) {
    // Returning here drops the children too: a hidden parent hides them, whatever their own flag
    // says.
    if (!obj.visible()) return;
    out.push_back(&obj);
    for (const auto& child : obj.children()) collectVisible(*child, out);
}

// The centre of an object's bounds on the screen, when it draws something there.
std::optional<plat::Point> screenCentre(const plat::DisplayObject& obj, const plat::Stage& stage) {
    const plat::Shape b = obj.localBounds();
    if (b.empty()) return std::nullopt;
    const plat::Point c = obj.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    // The right and bottom edges are outside: on a stage 800 wide, 799 counts and 800 doesn't. An
    // object partly in view whose centre is off the screen gives no point.
    if (c.x < 0 || c.y < 0 || c.x >= stage.stageWidth() || c.y >= stage.stageHeight())
        return std::nullopt;
    return c;
}

}  // namespace

void installCrashNote() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(printNote);
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onSignal);
#endif
}

void Coverage::add(const Coverage& other) {
    startupFrames += other.startupFrames;
    titleFrames += other.titleFrames;
    for (const auto& [code, frames] : other.sceneFrames) sceneFrames[code] += frames;
    for (const auto& [code, entries] : other.sceneEntries) sceneEntries[code] += entries;
    restarts += other.restarts;
    erases += other.erases;
    configOpenings += other.configOpenings;
}

long long Coverage::sceneTotal() const {
    long long total = 0;
    for (const auto& [code, n] : sceneFrames) total += n;
    return total;
}

long long Coverage::frames() const { return startupFrames + titleFrames + sceneTotal(); }

std::string Coverage::summary() const {
    std::string out =
        std::to_string(startupFrames) + " start-up, " + std::to_string(titleFrames) + " title";
    for (const auto& [code, frames] : sceneFrames) {
        // A scene can have frames but no counted entry, as observe() counts an entry only once
        // there is a scene clip; it then prints 0 visits.
        auto entries = sceneEntries.find(code);
        out += ", kamer " + std::to_string(code) + ": " + std::to_string(frames) + " in " +
               std::to_string(entries == sceneEntries.end() ? 0 : entries->second) + " visits";
    }
    return out + "; " + std::to_string(restarts) + " restarts, " + std::to_string(erases) +
           " erases, " + std::to_string(configOpenings) + " config screens";
}

// The weights are relative and add up to 102.45, so a wait comes up about 29 times in 100 draws
// and an erase about once in 1000. Changing a weight or the order of the rows changes the game
// that a seed plays.
const Driver::Action Driver::kActions[] = {
    {30, "wait", &Driver::wait},
    {35, "tap a clip with a press handler", &Driver::tapHandler},
    {8, "tap a visible clip", &Driver::tapClip},
    {8, "tap a point", &Driver::tapPoint},
    {4, "hold", &Driver::hold},
    {6, "drag", &Driver::drag},
    {8, "swipe", &Driver::swipe},
    {0.25, "back key", &Driver::backKey},
    {1, "deactivate and activate", &Driver::pause},
    {2, "open the config screen", &Driver::openConfig},
    {0.1, "erase", &Driver::erase},
    {0.1, "kill and restart", &Driver::kill},
};

// The generator reads the name from start_, not from the moved parameter; that works because
// start_ is declared before rng_ and so is initialised first.
Driver::Driver(const plat::Library& library, Start start, uint64_t seed)
    : library_(library),
      start_(std::move(start)),
      seed_(seed),
      rng_(seed ^ std::hash<std::string>{}(start_.name)) {}

void Driver::run(long long frames) {
    limit_ = frame_ + frames;
    std::snprintf(note.start, sizeof note.start, "%s", start_.name.c_str());
    note.seed = seed_;
    try {
        // Only the first run launches; a later one goes on with the game as it stands. Being
        // inside the try, an exception during the launch is reported as a Failure too.
        if (!host_) launch();
        std::vector<double> weights;
        for (const Action& a : kActions) weights.push_back(a.weight);
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        // The limit is looked at between actions only: with a limit of 150, a hold begun at frame
        // 149 may run 20 frames and end at 169.
        while (frame_ < limit_) {
            const Action& a = kActions[pick(rng_)];
            action_ = a.name;
            (this->*a.play)();
        }
    } catch (const Failure&) {
        // Failure is itself a std::exception; without this clause the next one would wrap it and
        // report a broken invariant as something the game threw.
        throw;
    } catch (const std::exception& e) {
        throw Failure(frame_, action_, std::string("the game threw: ") + e.what());
    }
}

void Driver::launch() {
    // Written before the host is made on the same folder. With no bytes to write, the folder stays
    // as it was created.
    if (!start_.file.empty())
        harness::writeStoreFile(store_.path(), {start_.name, {}, start_.file});
    plat::headless::Options options;
    options.storeDir = store_.path();
    options.seed = seed_;
    host_.emplace(library_, options);
    check();
    if (start_.scene != 0) enterScene();
}

void Driver::enterScene() {
    action_ = "entering the scene of the start";
    if (std::string failure = harness::playFromLaunch(*host_); !failure.empty())
        throw Failure(frame_, action_, "Play did not get into the game: " + failure);
    check();
    game::Main& m = game();
    // Play may already have led to the wanted scene. If not, the current one is torn down under
    // its own code, which has to happen while kamer still holds it.
    if (m.kamer != start_.scene) {
        m.currentScene().tearDown(m.kamer);
        m.enterScene(start_.scene);
    }
    check();
}

// Goes by the phase of the last check, so it gives 0 without touching the host before the first
// run.
int Driver::scene() { return phase_ == harness::Phase::Scene ? game().kamer : 0; }

// ---- actions

void Driver::wait() { frames(uniform(1, 12)); }

void Driver::tapHandler() {
    if (auto at = randomClip(true)) tap(*at);
    frames(uniform(0, 2));
}

void Driver::tapClip() {
    if (auto at = randomClip(false)) tap(*at);
    frames(uniform(0, 2));
}

void Driver::tapPoint() {
    tap(randomPoint());
    frames(uniform(0, 2));
}

void Driver::hold() {
    const plat::Point at = target();
    down(at);
    frames(uniform(1, 20));
    // The game may have exited and been restarted during the frames, and the new one has no finger
    // down to lift.
    if (rt().pointerIsDown()) up(at);
}

void Driver::drag() {
    plat::Point at = target();
    down(at);
    for (int moves = uniform(1, 8); moves > 0 && rt().pointerIsDown(); --moves) {
        // Each move starts from the last point, so the drag wanders instead of circling its start.
        // With 0 frames drawn below, two moves fall within one frame.
        at = near(at, kDragReach);
        moveTo(at);
        frames(uniform(0, 2));
    }
    if (rt().pointerIsDown()) up(chance(0.3) ? randomPoint() : at);
}

void Driver::swipe() {
    const plat::Point from = target();
    // The minimum of 1 keeps the range for near() from turning empty or negative. A swipeafstand
    // of 50 gives up to 200 pixels along each axis, so swipes both shorter and longer than the
    // distance occur.
    const double reach = std::max(1, game().swipeafstand) * kSwipeReach;
    const plat::Point to = near(from, reach);
    down(from);
    moveTo(to);
    up(to);
    frames(uniform(0, 3));
}

void Driver::backKey() {
    rt().backKey();
    check();
    frames(uniform(0, 3));
}

void Driver::pause() {
    if (chance(0.3)) down(target());  // a finger on the screen when the app goes
    rt().deactivate();
    // A press that outlives the deactivation is cancelled, not released, so no finger is held
    // through the pause.
    if (rt().pointerIsDown()) rt().cancelPointer();
    check();
    frames(uniform(0, 20));
    rt().activate();
    check();
    frames(uniform(0, 3));
}

void Driver::openConfig() {
    if (auto at = centreOf(game().spr_buttonconfig, "")) tap(*at);
    frames(uniform(0, 12));
}

// The config screen's erase and its yes; the screen is opened first.
void Driver::erase() {
    game::Main& m = game();
    // With the screen closed or fadeisthereconfig set, this draw only tries to open it; the erase
    // itself waits for a later draw that finds the screen ready.
    if (!m.configScreen.isOpen() || m.fadeisthereconfig) return openConfig();
    if (auto at = centreOf(m.configScherm, "button_erase")) tap(*at);
    // The tap may have missed or closed the screen, so the clip is read again and the yes is
    // tapped only once bal_yes shows.
    if (!m.configScherm || !m.configScherm->need("bal_yes").visible()) return;
    if (auto at = centreOf(m.configScherm, "button_yes")) tap(*at);
    frames(uniform(0, 3));
}

void Driver::kill() {
    restart();
    frames(uniform(0, 3));
}

// ---- input and frames

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // Set before the frame runs: a crash inside frame 7 prints 7, while an invariant broken by
        // that frame is reported with 8, the number of frames run.
        note.frame = frame_;
        host_->frame();
        ++frame_;
        // phase_ is still that of the check before this frame, so a frame that leaves the title
        // counts as a title frame. kamer, in contrast, is read after the frame.
        switch (phase_) {
            case harness::Phase::Startup: ++coverage_.startupFrames; break;
            case harness::Phase::Title: ++coverage_.titleFrames; break;
            case harness::Phase::Scene: ++coverage_.sceneFrames[game().kamer]; break;
        }
        check();
    }
}

void Driver::tap(plat::Point at) {
    down(at);
    if (rt().pointerIsDown()) up(at);
}

void Driver::down(plat::Point at) {
    rt().pointerDown(at);
    check();
}

void Driver::moveTo(plat::Point at) {
    rt().pointerMove(at);
    check();
}

void Driver::up(plat::Point at) {
    rt().pointerUp(at);
    check();
}

// An exit ends the game: the player starts it again.
void Driver::check() {
    // An exited game isn't held to the invariants. restart() checks the new game itself, so
    // nothing is left to do here.
    if (rt().exited()) return restart();
    if (auto broken = harness::brokenInvariant(game())) throw Failure(frame_, action_, *broken);
    observe();
}

void Driver::restart() {
    host_->restart();
    ++coverage_.restarts;
    // Reset before the check; otherwise observe() would see a scene turn into the start-up wait
    // and count an erase.
    phase_ = harness::Phase::Startup;
    check();
}

void Driver::observe() {
    game::Main& m = game();
    const harness::Phase phase = harness::phaseOf(m);
    // Only an erase brings the start-up wait back without a restart.
    if (phase == harness::Phase::Startup && phase_ != harness::Phase::Startup) ++coverage_.erases;
    phase_ = phase;
    // A new clip means a new entry, even into the same kamer. The weak pointer doesn't keep an old
    // clip alive, and once that is gone it locks to null, which matches no live clip.
    if (phase == harness::Phase::Scene && m.sceneScherm && m.sceneScherm != scene_.lock()) {
        scene_ = m.sceneScherm;
        ++coverage_.sceneEntries[m.kamer];
    }
    if (m.configScherm && m.configScherm != config_.lock()) {
        config_ = m.configScherm;
        ++coverage_.configOpenings;
    }
}

// ---- random choices

int Driver::uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

bool Driver::chance(double p) { return std::bernoulli_distribution(p)(rng_); }

plat::Point Driver::randomPoint() {
    const plat::Stage& stage = rt().stage();
    // Braces evaluate from left to right, so x is drawn before y and a replay gets the same point.
    return {std::uniform_real_distribution<double>(0, stage.stageWidth())(rng_),
            std::uniform_real_distribution<double>(0, stage.stageHeight())(rng_)};
}

// A point within `reach` of `p`, on the screen.
plat::Point Driver::near(plat::Point p, double reach) {
    const plat::Stage& stage = rt().stage();
    std::uniform_real_distribution<double> step(-reach, reach);
    return {std::clamp(p.x + step(rng_), 0.0, stage.stageWidth() - 1.0),
            std::clamp(p.y + step(rng_), 0.0, stage.stageHeight() - 1.0)};
}

std::optional<plat::Point> Driver::randomClip(bool pressable) {
    const plat::Stage& stage = rt().stage();
    std::vector<const plat::DisplayObject*> visible;
    collectVisible(stage, visible);
    std::vector<plat::Point> centres;
    for (const plat::DisplayObject* obj : visible) {
        const auto c = screenCentre(*obj, stage);
        if (!c || (pressable && !reachable(*obj, *c))) continue;
        centres.push_back(*c);
    }
    // Without this return the range below would be 0 to -1, which the distribution doesn't allow.
    if (centres.empty()) return std::nullopt;
    return centres[static_cast<std::size_t>(uniform(0, static_cast<int>(centres.size()) - 1))];
}

// A press at `at` reaches the object's press handler: nothing covers it. The
// config screen's yes is left to the erase's own action, which is rare.
bool Driver::reachable(const plat::DisplayObject& obj, plat::Point at) {
    if (!obj.hasHandler(plat::PointerEventType::Press)) return false;
    const plat::ClipPtr& config = game().configScherm;
    // tapClip() and random points don't pass through here, so they can still land on the yes.
    if (config && &obj == config->find("button_yes")) return false;
    const plat::DisplayObject* hit = rt().hitTest(at);
    // The topmost hit may be a child drawn inside the object, so containment is asked for, not
    // equality.
    return hit && obj.contains(hit);
}

// Only the root is tested for being on the stage and visible. Whether the object at the path shows
// is left to the caller, as erase() does with bal_yes.
std::optional<plat::Point> Driver::centreOf(const plat::ClipPtr& root, const std::string& path) {
    if (!root || !root->onStage() || !root->visible()) return std::nullopt;
    const plat::DisplayObject* obj = path.empty() ? root.get() : root->find(path);
    return obj ? screenCentre(*obj, rt().stage()) : std::nullopt;
}

plat::Point Driver::target() {
    // Three times in ten, or when no clip can be pressed, the point is a random one, so presses on
    // empty ground are played too.
    if (chance(0.7))
        if (auto at = randomClip(true)) return *at;
    return randomPoint();
}

}  // namespace soak
