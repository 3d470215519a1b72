// The window's input as the game receives it: the left mouse button is the
// finger, Escape and Backspace the back key, losing focus or being minimised
// the app's deactivation. SDL's events are read into these in desktop.cpp.
#pragma once

#include "platform/runtime.h"

namespace plat::desktop {

struct Input {
    enum class Kind { Press, Release, Move, Back, Deactivate, Activate };
    Kind kind;
    Point at;  // stage pixels, for Press, Release and Move
};

// Hands input to a runtime: moves only while the finger is down, a release
// only after a press; deactivation ends a press as a release outside, and a
// repeated deactivation or activation does nothing.
class InputRouter {
public:
    void deliver(Runtime& runtime, const Input& input);
    // A fresh runtime starts active.
    void reset() { active_ = true; }

private:
    bool active_ = true;
};

}  // namespace plat::desktop
