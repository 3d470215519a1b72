// morninghouse: the game in its desktop window, or headless for scripted play.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/script/field_value.h"
#include "app/script/headless_host.h"
#include "app/script/launch.h"
#include "app/script/player.h"
#include "platform/temp_folder.h"
#include "platform/headless/headless.h"
#include "platform/library.h"
#ifdef MH_HAVE_DESKTOP
#include "platform/desktop/desktop.h"
#endif

namespace {

// Filled by the option parser in main, then passed read-only to whichever way of running is
// chosen. The launch part is what both backends share; the fields for the window stay unused in a
// headless run.
struct CommandLine {
    bool headless = false;
    std::string script;
    plat::LaunchOptions launch;
    bool fullscreen = false;
    bool showNames = false;
    // Frame count first, file name second; unset when no screenshot was asked for.
    std::optional<std::pair<uint64_t, std::string>> screenshot;
    std::string assets;  // empty: found by findLibrary
};

namespace fs = std::filesystem;

// The folder of the running executable, empty when it cannot be told.
fs::path executableDir(const char* argv0) {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // A bare program name was found through PATH and would resolve wrongly against the current
    // folder, so argv0 serves only when it holds a slash. A successful absolute() clears the
    // error, so the test below judges the fallback.
    if (error && argv0 && std::string_view(argv0).find('/') != std::string_view::npos)
        exe = fs::absolute(argv0, error);
    if (error || exe.empty()) return {};
    return exe.parent_path();
}

// The art library: the installed one beside the executable, else the build
// tree's.
std::string findLibrary(const char* argv0) {
    fs::path dir = executableDir(argv0);
    // With no executable folder the relative path made here serves the error message alone, as the
    // lookup below demands a known folder.
    std::string installed = (dir.empty() ? fs::path("bin") / MH_INSTALLED_ASSET_DIR
                                         : (dir / MH_INSTALLED_ASSET_DIR).lexically_normal())
                                .string();
    std::error_code error;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception, so the search goes on to the build tree.
    if (!dir.empty() && fs::is_directory(installed, error)) return installed;
    if (fs::is_directory(MH_ASSET_DIR, error)) return MH_ASSET_DIR;
    throw plat::AssetError("it is neither beside the game (" + installed +
                           ") nor in the build tree (" MH_ASSET_DIR "); name it with --assets");
}

// Reads the library; every way it can fail is an AssetError.
plat::Library loadLibrary(const std::string& dir) {
    plat::Library library;
    try {
        library = plat::Library::loadDirectory(dir);
    } catch (const fs::filesystem_error& e) {
        throw plat::AssetError(dir + " cannot be read: " + e.code().message());
    }
    // A folder can be readable and still yield no names, which would otherwise show up only once
    // the game looks for its art.
    if (library.names().empty()) throw plat::AssetError(dir + " holds no library files (*.json)");
    return library;
}

// "WxH", each side from 1 to 16384 pixels.
bool parseSize(const std::string& text, int& w, int& h) {
    // For "1280x592" the x is at 4, so the sides are read from "1280" and "592". A second x, as in
    // "1x2x3", fails because parseInt must consume all of "2x3".
    std::size_t x = text.find('x');
    long long a = 0, b = 0;
    if (x == std::string::npos || !script::parseInt(std::string_view(text).substr(0, x), a) ||
        !script::parseInt(std::string_view(text).substr(x + 1), b))
        return false;
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    // Written after both sides pass, so a refused size leaves the caller's values as they were.
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// A backend's options with the launch options of the command line.
template <class Options>
Options launchedWith(const CommandLine& cl) {
    Options o;
    // Assigning through the base reference replaces the shared launch part alone; the backend's
    // own options keep their defaults.
    static_cast<plat::LaunchOptions&>(o) = cl.launch;
    return o;
}

int playScriptHeadless(const plat::Library& library, const CommandLine& cl,
                       const std::filesystem::path& file) {
    // Loaded before the host is built, because building the host already launches a game; a load
    // that throws then ends the run first.
    script::Script s = script::loadScript(file);
    script::HeadlessHost host(library, launchedWith<plat::headless::Options>(cl));
    script::Player player(std::move(s), host, std::cout);
    return script::playHeadless(player, host);
}

// The built-in walkthrough that `--headless` alone plays: the walkthrough
// script of the source tree once it exists; until then a few seconds of the
// game from its start.
int playWalkthrough(const plat::Library& library, const CommandLine& cl) {
    const std::filesystem::path walkthrough = MH_WALKTHROUGH_SCRIPT;
    if (std::filesystem::exists(walkthrough)) return playScriptHeadless(library, cl, walkthrough);
    constexpr int kSeconds = 5;
    script::HeadlessHost host(library, launchedWith<plat::headless::Options>(cl));
    // Counts frames, not time: at a rate of 30 the limit would be 150. A game that exits earlier
    // ends the loop, and the line printed below gives the runtime's own count.
    for (int i = 0; i < kSeconds * plat::kFrameRate && !host.runtime().exited(); ++i) host.frame();
    std::cout << "played " << host.runtime().frameCount() << " frames headless\n";
    return 0;
}

#ifdef MH_HAVE_DESKTOP
// The game in the window, on the runtime the window gives it; rebuilt on
// each fresh runtime of a restart.
class WindowHost : public script::Host {
public:
    // Valid from start() on; game() must also not be called after end(), which leaves its pointer
    // null.
    plat::Runtime& runtime() override { return *rt_; }
    game::Main& game() override { return *game_; }
    void markSounds() override { soundMark_ = played_.size(); }
    std::optional<std::vector<std::string>> soundsSinceMark() const override {
        // The mark is an index, so it survives the vector's growth. With five plays recorded and
        // the mark at 3, the last two are returned.
        return std::vector<std::string>(played_.begin() + soundMark_, played_.end());
    }
    void start(plat::Runtime& rt) {
        rt_ = &rt;
        // The record and its mark are reset together, since a mark beyond the end would break the
        // range in soundsSinceMark. Doing it before the launch keeps sounds reported during the
        // launch in the new window.
        played_.clear();
        soundMark_ = 0;
        game_ = script::launchGame(rt);
    }
    // Destroys the game while the runtime it was built on still exists.
    void end() { game_.reset(); }
    void soundPlayed(const std::string& symbol) { played_.push_back(symbol); }

private:
    plat::Runtime* rt_ = nullptr;
    std::unique_ptr<game::Main> game_;
    std::vector<std::string> played_;
    std::size_t soundMark_ = 0;
};

// Translates the player's request into the window loop's own terms. There is no default case, so a
// compiler that checks enum switches can point out a newly added step; anything not listed stops
// the window.
plat::desktop::Next nextOf(script::Player::Step step) {
    switch (step) {
    case script::Player::Step::Frame: return plat::desktop::Next::Frame;
    case script::Player::Step::Restart: return plat::desktop::Next::Restart;
    case script::Player::Step::Done: break;
    }
    return plat::desktop::Next::Stop;
}

// The window; with a script, the script feeds every input between frames and
// plays on a fresh temporary store unless --store names one.
int runWindow(const plat::Library& library, const CommandLine& cl) {
    auto o = launchedWith<plat::desktop::Options>(cl);
    o.fullscreen = cl.fullscreen;
    o.showNames = cl.showNames;
    o.scripted = !cl.script.empty();
    if (cl.screenshot) {
        o.screenshotAfter = cl.screenshot->first;
        o.screenshotFile = cl.screenshot->second;
    }
    // Declared ahead of the host and the player so that the folder outlives both, and held here
    // because it must last through restarts, not just one runtime.
    std::optional<plat::TempFolder> tempStore;
    if (o.scripted && o.storeDir.empty()) o.storeDir = tempStore.emplace().path();

    WindowHost host;
    std::optional<script::Player> player;
    plat::desktop::Hooks hooks;
    // The hooks capture these locals by reference, so they may be called only while this function
    // is running.
    hooks.start = [&](plat::Runtime& rt) { host.start(rt); };
    hooks.end = [&](plat::Runtime&) { host.end(); };
    if (o.scripted) {
        // The player is made before any runtime exists. That works because its constructor merely
        // keeps the reference to the host; the host is first asked for a runtime in advance(),
        // after the start hook.
        player.emplace(script::loadScript(cl.script), host, std::cout);
        hooks.beforeFrame = [&](plat::Runtime&) { return nextOf(player->advance()); };
        // Connected for scripts alone, so the list of plays does not grow through an ordinary
        // game.
        hooks.soundPlayed = [&](const std::string& symbol) { host.soundPlayed(symbol); };
    }
    // Without a script an exception passes straight up to main, which prints it.
    if (!player) return plat::desktop::run(library, o, hooks);
    int code = 0;
    try {
        code = plat::desktop::run(library, o, hooks);
    } catch (const std::exception& e) {
        // Turns the exception into a failure of the script, so the summary is still printed and
        // finish() returns 1 although code is still 0.
        player->abort(script::gameFailure(e));
    }
    // A screenshot ends the run where it was asked for, not the script.
    if (!player->ended() && !o.screenshotAfter)
        player->abort("the run ended before the script did");
    // Either side can fail the run: a window result of 0 with one failed check gives 1.
    return std::max(code, player->finish());
}
#endif

int run(const CommandLine& cl) {
    // Held here until the run is over, because the headless host keeps a reference to the library
    // and not a copy.
    plat::Library library = loadLibrary(cl.assets);
    if (cl.headless)
        return cl.script.empty() ? playWalkthrough(library, cl)
                                 : playScriptHeadless(library, cl, cl.script);
#ifdef MH_HAVE_DESKTOP
    return runWindow(library, cl);
#else
    std::cerr << "morninghouse: this build has no window; run it with --headless\n";
    // Differs from the 1 that main returns for a failed run.
    return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // The options below write into this object by reference, so it has to outlive the parsing.
    CommandLine cl;
    CLI::App app{"morninghouse: a puzzle game, one room of the house at a time"};
    auto* headless = app.add_flag("--headless", cl.headless, "Run without a window");
    app.add_option("--script", cl.script, "Play this script")->check(CLI::ExistingFile);
    app.add_option("--store", cl.launch.storeDir, "Folder of the saved game");
    app.add_option_function<std::string>(
        "--size",
        [&](const std::string& s) {
            // One argument fills two fields, hence a callback. The error thrown here is caught by
            // the parse macro, which prints it and ends with an error code.
            if (!parseSize(s, cl.launch.width, cl.launch.height))
                throw CLI::ValidationError("--size", "expected WxH, such as 1280x592");
        },
        "Screen size in pixels, WxH (default 1280x592)");
    app.add_option("--seed", cl.launch.seed, "Seed of the game's random source")->capture_default_str();
    app.add_flag("--fullscreen", cl.fullscreen, "Fill the desktop")->excludes(headless);
    app.add_flag("--show-names", cl.showNames,
                 "Show the names of the art, its frames and press areas (F1 switches)")
        ->excludes(headless);
    app.add_option("--screenshot-after", cl.screenshot,
                   "Save the window as PNG after frame N, then stop")
        ->type_name("N FILE")
        ->excludes(headless);
    app.add_option("--assets", cl.assets,
                   "Folder of the art library (default: the installed one, else the build "
                   "tree's)");
    app.add_option("--privacy-url", cl.launch.settings.privacyUrl, "Address of the privacy page")
        ->capture_default_str();
    app.add_option("--link-url", cl.launch.settings.linkUrl, "Address of the maker's page")
        ->capture_default_str();
    app.set_version_flag("--version", "morninghouse " MH_VERSION);
    // Returns from main by itself on a wrong argument, and also after printing the help or the
    // version.
    CLI11_PARSE(app, argc, argv);

    try {
        // Inside the try block, since finding no library throws an AssetError. argv[0] may be
        // missing, so it is read only when argc allows it.
        if (cl.assets.empty()) cl.assets = findLibrary(argc > 0 ? argv[0] : nullptr);
        return run(cl);
    } catch (const plat::AssetError& e) {
        std::cerr << "morninghouse: the art library is not usable: " << e.what() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "morninghouse: the game stopped: " << e.what() << '\n';
    }
    // Both handlers fall through to here; a run that ends normally has already returned its own
    // code.
    return 1;
}
