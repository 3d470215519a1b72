// What the window tests share: the window on SDL's offscreen video and dummy
// audio drivers, a library of the test's own art, options that keep the store
// in a fresh folder, and a software screen for the painter alone.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/desktop/desktop.h"
#include "platform/library.h"
#include "platform/temp_folder.h"

namespace desktoptest {

class OffscreenWindow : public testing::Test {
protected:
    OffscreenWindow(const char* art, int width, int height) {
        // Software drawing straight into the window's pixels: no GL library
        // comes in (mesa's own allocations would read as leaks).
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        library.addText(art, "fixture");
        options.width = width;
        options.height = height;
        options.storeDir = dir.path() / "store";
    }

    plat::TempFolder dir;
    plat::Library library;
    plat::desktop::Options options;
};

// A software renderer drawing into memory, for the painter without a window.
struct SoftwareScreen {
    SoftwareScreen(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~SoftwareScreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// F1 as the window reads it before its next frame.
inline void pressF1() {
    SDL_Event f1{};
    f1.type = SDL_KEYDOWN;
    f1.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&f1);
}

}  // namespace desktoptest
