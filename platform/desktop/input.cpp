/*
 * Turns SDL events into the game's few kinds of input and decides which of them may reach the
 * runtime. inputOf() keeps no state and judges one event at a time; InputRouter::deliver()
 * remembers whether the game is active and how many waking frames are left. The session calls
 * frameDone() after each frame event, which counts those frames down.
 */
#include "platform/desktop/input.h"

#include <SDL.h>

namespace plat::desktop {

namespace {

std::optional<Input::Kind> keyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE: return Input::Kind::Menu;
    case SDLK_BACKSPACE: return Input::Kind::Back;
    case SDLK_F1: return Input::Kind::ToggleNames;
    default: return std::nullopt;
    }
}

// Minimising a window can bring both a lost focus and a minimise event. Both map to Deactivate,
// and deliver() ignores the second.
std::optional<Input::Kind> windowChange(Uint8 what) {
    switch (what) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        return Input::Kind::Deactivate;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        return Input::Kind::Activate;
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<Input> inputOf(const SDL_Event& event) {
    using Kind = Input::Kind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Back comes from the press alone, so one click gives one Back and not two.
        if (event.button.button == SDL_BUTTON_X1)  // the mouse's back button
            return down ? std::optional<Input>(Input{Kind::Back, {}}) : std::nullopt;
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return Input{down ? Kind::Press : Kind::Release,
                     {double(event.button.x), double(event.button.y)}};
    }
    case SDL_MOUSEMOTION:
        return Input{Kind::Move, {double(event.motion.x), double(event.motion.y)}};
    case SDL_KEYDOWN:
        // A key held down repeats its event; dropping the repeats makes it one key press for the
        // game.
        if (event.key.repeat) return std::nullopt;
        if (const auto kind = keyOf(event.key.keysym.sym)) return Input{*kind, {}};
        return std::nullopt;
    case SDL_WINDOWEVENT:
        if (const auto kind = windowChange(event.window.event)) return Input{*kind, {}};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void InputRouter::deliver(Runtime& runtime, const Input& input) {
    using Kind = Input::Kind;
    const bool pointerOrKey = input.kind == Kind::Press || input.kind == Kind::Release ||
                              input.kind == Kind::Move || input.kind == Kind::Back ||
                              input.kind == Kind::Menu;
    if (pointerOrKey && !active_) return;
    switch (input.kind) {
    case Kind::Press:
        // With kWakingFrames at 2, a press is dropped until two frames have gone by since the
        // activation. The runtime then has no pointer down, so the moves and the release of that
        // click are dropped below as well.
        if (waking_ == 0) runtime.pointerDown(input.at);
        break;
    case Kind::Release:
        if (runtime.pointerIsDown()) runtime.pointerUp(input.at);
        break;
    case Kind::Move:
        if (runtime.pointerIsDown()) runtime.pointerMove(input.at);
        break;
    case Kind::Back:
        runtime.key(Key::Back);
        break;
    case Kind::Menu:
        runtime.key(Key::Menu);
        break;
    case Kind::Deactivate:
        if (!active_) break;
        active_ = false;
        // The press is ended before the deactivation, so the game is not left with a finger down
        // while it is paused.
        runtime.cancelPointer();
        runtime.deactivate();
        break;
    case Kind::Activate:
        if (active_) break;
        active_ = true;
        waking_ = kWakingFrames;
        runtime.activate();
        break;
    case Kind::ToggleNames:
        break;
    }
}

}  // namespace plat::desktop
