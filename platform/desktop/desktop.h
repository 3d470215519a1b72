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

struct Options {
    int width = 1280, height = 592;
    bool fullscreen = false;
    std::filesystem::path storeDir;  // empty: the user's data folder
    uint64_t seed = 1;
    Settings settings;
    // Save the window as PNG after this frame, then stop.
    std::optional<uint64_t> screenshotAfter;
    std::filesystem::path screenshotFile;
};

// Per-frame hooks of the caller: `start` runs once the runtime exists (the
// game is created and placed there); `beforeFrame` runs before each frame
// event (a script feeds its input there) and returns false to stop.
struct Hooks {
    std::function<void(Runtime&)> start;
    std::function<bool(Runtime&)> beforeFrame;
};

// Opens the window and runs until the game exits, the window closes or a hook
// stops it. Returns the process exit code.
int run(const Library& library, const Options& options, const Hooks& hooks);

}  // namespace plat::desktop
