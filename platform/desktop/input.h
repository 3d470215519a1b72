// The window's input as the game receives it: the left mouse button is the
// finger; Backspace and the mouse's back button the device's back key; Escape
// the menu key; losing focus or being minimised the app's deactivation. F1
// belongs to the window itself: it shows or hides the names on the art.
#pragma once

#include <optional>

#include "platform/runtime.h"

union SDL_Event;

namespace plat::desktop {

struct Input {
    enum class Kind { Press, Release, Move, Back, Menu, Deactivate, Activate, ToggleNames };
    Kind kind;
    Point at;  // stage pixels, for Press, Release and Move
};

// What an SDL event means, if anything. Mouse positions are stage pixels
// already: the renderer's logical size maps them.
std::optional<Input> inputOf(const SDL_Event& event);

// Hands input to a runtime: moves only while the finger is down, a release
// only after a press; deactivation ends a press as a release outside, and a
// repeated deactivation or activation does nothing. While the game is paused
// (deactivated) no press, move, release or key reaches it, nor does a press
// in the first frames after activation: the click that gave the window its
// focus back. ToggleNames is the window's, not the game's.
class InputRouter {
public:
    // Frames after activation in which a press is still the click that
    // brought the focus back.
    static constexpr int kWakingFrames = 2;

    void deliver(Runtime& runtime, const Input& input);
    // A frame event has gone to the runtime.
    void frameDone() {
        if (waking_ > 0) --waking_;
    }
    bool paused() const { return !active_; }
    // A fresh runtime starts active.
    void reset() {
        active_ = true;
        waking_ = 0;
    }

private:
    bool active_ = true;
    int waking_ = 0;
};

}  // namespace plat::desktop
