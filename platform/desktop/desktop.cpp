/*
 * Opens an SDL window and plays a game in it until it ends, then returns the exit code. run()
 * builds the window, painter, audio, browser and stores and lends them to a Session. Its loop
 * takes the waiting events, asks the caller's hook, sends one frame event, draws if needed and
 * waits for the next deadline. A restart swaps the runtime, while the window, the stores and the
 * frame count live on. The order of declarations in run() matters: the session goes first at the
 * end and SDL's video last.
 */
#include "platform/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/desktop/audio.h"
#include "platform/desktop/browser.h"
#include "platform/desktop/input.h"
#include "platform/desktop/painter.h"
#include "platform/store/sqlite_store.h"

namespace plat::desktop {

namespace {

constexpr const char* kTitle = "Morning House";
constexpr const char* kTitleNotSaving = "Morning House (progress is not being saved)";

struct Size {
    int width, height;
};

// SDL's video for the length of a run.
class Video {
public:
    Video() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~Video() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

// One deleter serves both handles. unique_ptr does not call it for null, so a window or renderer
// that failed to open needs no check here.
struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;

// The stage's size in pixels, or nothing when SDL cannot tell the desktop's. An upright desktop of
// 1080 x 1920 still gives a stage of 1920 x 1080.
std::optional<Size> stageSize(const Options& options) {
    if (!options.fullscreen) return Size{options.width, options.height};
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return std::nullopt;
    return Size{std::max(mode.w, mode.h), std::min(mode.w, mode.h)};
}

ScreenInfo screenInfo(Size size) {
    ScreenInfo screen;
    screen.fullScreenWidth = size.width;
    screen.fullScreenHeight = size.height;
    screen.immersiveAvailable = false;  // a window has no display-mode service
    return screen;
}

// Holds the frame events to kFrameRate a second; after a long stall it starts
// afresh rather than rushing frames to catch up.
class Pacer {
public:
    Pacer()
        : frequency_(SDL_GetPerformanceFrequency()),
          period_(frequency_ / kFrameRate),
          deadline_(SDL_GetPerformanceCounter() + period_) {}

    // The deadline moves on by one period from the last deadline, not from now, so a frame that
    // ends a little late shortens the next wait and the average rate holds. Two periods late, the
    // following frames get no delay until they have caught up; more than three, and the count
    // restarts from now.
    void wait() {
        const uint64_t now = SDL_GetPerformanceCounter();
        // Compared first because the difference is unsigned. The delay is cut to whole
        // milliseconds: 20,500 ticks left at 1,000,000 a second wait 20 ms.
        if (now < deadline_)
            SDL_Delay(static_cast<uint32_t>((deadline_ - now) * 1000 / frequency_));
        else if (now - deadline_ > 3 * period_)
            deadline_ = now;
        deadline_ += period_;
    }

private:
    uint64_t frequency_, period_, deadline_;
};

// One run of the window: the game's runtimes one after another, the events,
// the frames and the pictures.
class Session {
public:
    Session(const Library& library, const Services& services, const Options& options,
            const Hooks& hooks, SDL_Renderer* renderer, Painter& painter, SpawnBrowser& browser)
        : library_(library),
          services_(services),
          options_(options),
          hooks_(hooks),
          renderer_(renderer),
          painter_(painter),
          browser_(browser) {}
    ~Session() { endGame(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    int run() {
        startGame();
        // Drawn before the first frame event, so that a screenshot after 0 frames has a picture to
        // read.
        render();
        for (;;) {
            if (screenshotDue()) return screenshot();
            if (!pumpEvents()) break;
            const Next next = ask();
            if (next == Next::Stop) break;
            if (next == Next::Restart) {
                endGame();
                startGame();
                continue;
            }
            if (runtime_->exited()) continue;  // the hook ended the game: ask again
            runtime_->frame();
            router_.frameDone();
            ++frames_;
            browser_.reap();
            showSaving();
            render();
            pacer_.wait();
        }
        // Tests whether a screenshot was asked for, not its number: 0 is a request too. A
        // screenshot taken returns from inside the loop, so a request that gets here was missed.
        if (!options_.screenshotAfter) return 0;
        std::fprintf(stderr, "The run ended after %llu frames, before the screenshot.\n",
                     static_cast<unsigned long long>(frames_));
        return 1;
    }

private:
    void startGame() {
        runtime_ = std::make_unique<Runtime>(library_, services_);
        router_.reset();
        // The new stage may carry the same revision number as the last picture drawn, and render()
        // would then see no change.
        stale_ = true;
        if (hooks_.start) hooks_.start(*runtime_);
    }

    // Does nothing without a runtime, so the restart and the destructor can both call it. The hook
    // comes first, while the runtime that the caller's objects stand on still exists; the runtime
    // goes last.
    void endGame() {
        if (!runtime_) return;
        if (hooks_.end) hooks_.end(*runtime_);
        services_.audio->stopAll();
        runtime_.reset();
    }

    // For a game that has exited, Frame counts as Stop, so no frame event can follow.
    Next ask() {
        if (runtime_->exited())
            return hooks_.beforeFrame && hooks_.beforeFrame(*runtime_) == Next::Restart
                       ? Next::Restart
                       : Next::Stop;
        return hooks_.beforeFrame ? hooks_.beforeFrame(*runtime_) : Next::Frame;
    }

    // False when the window was closed: the app's exit.
    bool pumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                runtime_->exit();
                return false;
            }
            const auto input = inputOf(event);
            // Handled before the scripted check below, so F1 works in a scripted run as well.
            if (input && input->kind == Input::Kind::ToggleNames) {
                painter_.setShowNames(!painter_.showNames());
                stale_ = true;
                continue;
            }
            if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                  event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                stale_ = true;
            if (options_.scripted || runtime_->exited()) continue;
            if (!input) continue;
            // A repeated deactivation leaves paused() as it was and costs no drawing; a real
            // change must add or remove the dimming.
            const bool paused = router_.paused();
            router_.deliver(*runtime_, *input);
            if (router_.paused() != paused) stale_ = true;
        }
        return true;
    }

    // Draws only when the picture may differ from the one on the screen: a
    // new revision of the display tree, a fresh game, the names switched,
    // the window uncovered, the pause begun or ended; the screenshot is
    // always drawn afresh. While the game is paused the window says so.
    void render() {
        const uint64_t revision = runtime_->stage().revision();
        if (!stale_ && revision == drawnRevision_ && !screenshotDue()) return;
        painter_.paint(runtime_->stage());
        if (router_.paused()) painter_.paintPaused();
        drawnRevision_ = revision;
        stale_ = false;
        if (hooks_.drawn) hooks_.drawn(*runtime_);
        // A picture due for a screenshot is not presented: after a present SDL does not promise
        // what the back buffer holds, and capture() reads it afterwards.
        if (!screenshotDue()) SDL_RenderPresent(renderer_);
    }

    // An empty screenshotAfter equals no number, so without a request this stays false.
    bool screenshotDue() const { return options_.screenshotAfter == frames_; }

    // The title says so while the game's saves fail.
    void showSaving() {
        const bool failing = services_.stores->failing();
        if (failing == savesFailing_) return;
        savesFailing_ = failing;
        SDL_SetWindowTitle(SDL_RenderGetWindow(renderer_),
                           failing ? kTitleNotSaving : kTitle);
    }

    int screenshot() {
        const std::string error = writePng(options_.screenshotFile, painter_.capture());
        if (error.empty()) return 0;
        std::fprintf(stderr, "Cannot save the screenshot %s: %s\n", options_.screenshotFile.c_str(),
                     error.c_str());
        return 1;
    }

    // Borrowed from run() and its caller. They must outlive the session, whose destructor still
    // uses the hooks and the services.
    const Library& library_;
    const Services& services_;
    const Options& options_;
    const Hooks& hooks_;
    SDL_Renderer* renderer_;
    Painter& painter_;
    SpawnBrowser& browser_;
    std::unique_ptr<Runtime> runtime_;
    InputRouter router_;
    uint64_t frames_ = 0;
    bool stale_ = true;
    uint64_t drawnRevision_ = 0;
    Pacer pacer_;
    bool savesFailing_ = false;
};

}  // namespace

int run(const Library& library, const Options& options, const Hooks& hooks) {
    const Video video;
    const std::optional<Size> size = video.ok() ? stageSize(options) : std::nullopt;
    if (!size || size->width <= 0 || size->height <= 0) {
        std::fprintf(stderr, "Cannot open the window: %s\n",
                     video.ok() ? "no usable size" : SDL_GetError());
        return 1;
    }
    const Uint32 flags = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    const WindowPtr window(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size->width, size->height,
                                            flags));
    // A window that failed leads to a null renderer, so the one check below covers both.
    const RendererPtr renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
    if (!renderer) {
        std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
        return 1;
    }
    // From here on drawing is in stage pixels, and SDL maps mouse positions to them too, which
    // inputOf() relies on.
    SDL_RenderSetLogicalSize(renderer.get(), size->width, size->height);
    // Holds textures made by the renderer, so it must be declared after it and go before it.
    Painter painter(renderer.get(), size->width, size->height);
    painter.setShowNames(options.showNames);

    const std::unique_ptr<Audio> audio = openAudio(hooks.soundPlayed);
    SpawnBrowser browser;
    store::SqliteStoreProvider stores(options.storeDir.empty() ? store::defaultDataDir()
                                                               : options.storeDir);
    // Plain pointers to the objects above. One set serves each runtime of the run, so a restarted
    // game finds the same stores and audio device.
    const Services services{audio.get(),       &stores,          &browser,
                            screenInfo(*size), options.settings, options.seed};
    Session session(library, services, options, hooks, renderer.get(), painter, browser);
    return session.run();
}

}  // namespace plat::desktop
