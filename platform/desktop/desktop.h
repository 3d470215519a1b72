// The desktop window backend on SDL2: draws the display tree, turns the mouse
// into the finger, plays generated stand-in sounds, paces 30 frames a second.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime.h"

namespace plat::desktop {

// The size is the window's, which is the stage; an empty storeDir: the
// user's data folder.
struct Options : LaunchOptions {
    bool fullscreen = false;  // instead of the size: the desktop's, longer side as width
    // The developer's view from the start: the names of the clips, their
    // frames and the press areas' outlines (F1 switches it).
    bool showNames = false;
    // Save the window as PNG after the Nth frame event of the run, counted
    // across restarts (0: before the first), then stop.
    std::optional<uint64_t> screenshotAfter;
    std::filesystem::path screenshotFile;
    // The hooks feed all input: mouse, keys and focus changes do not reach
    // the game (closing the window still ends the run).
    bool scripted = false;
};

// What the backend does after `beforeFrame`.
enum class Next {
    Frame,    // deliver the frame event, then draw
    Restart,  // end this game without saving and start a fresh one (see Hooks)
    Stop,     // close the window
};

// The caller's part of the run. A runtime lives from `start` to `end`:
//  - `start(rt)` runs on each new runtime; the caller builds its game and
//    places it on the stage there.
//  - `beforeFrame(rt)` runs before each frame event; input fed to the runtime
//    there arrives between frames. Absent: always Next::Frame.
//  - `end(rt)` runs before a runtime goes, at a restart and when the run
//    ends: the caller drops everything it built on it. It must not throw.
//  - `soundPlayed(symbol)` hears of each play of a sound or song the game
//    asks for, by its library symbol, also when the game runs silent.
//  - `drawn(rt)` hears of each picture drawn. The window draws after a frame
//    only when the display tree has a new revision (or the picture must be
//    drawn anew: a fresh runtime, F1, the window uncovered, the pause begun
//    or ended), so a still screen costs no drawing. While the game is paused
//    by the window's deactivation the picture is dimmed under "Paused".
// Restart: `end`, all sound stops and the runtime goes, so what the game did
// not save is lost as when the app is killed; then a fresh runtime on the same
// store folder, window and audio device, `start` again, and `beforeFrame` at
// once, before any frame.
// Once the game has exited (Runtime::exited()), no frame event comes any
// more: `beforeFrame` is asked once more, and anything but Restart closes the
// window. Without `beforeFrame` the window closes at the exit.
struct Hooks {
    std::function<void(Runtime&)> start;
    std::function<Next(Runtime&)> beforeFrame;
    std::function<void(Runtime&)> end;
    std::function<void(const std::string& symbol)> soundPlayed;
    std::function<void(Runtime&)> drawn;
};

// Opens the window and runs until the game exits, the window is closed, a
// hook stops it or the screenshot is saved. Returns 0, or 1 when the window
// cannot open or the screenshot was asked for and not saved (the reason is
// written to stderr).
int run(const Library& library, const Options& options, const Hooks& hooks);

}  // namespace plat::desktop
