#include "platform/desktop/input.h"

namespace plat::desktop {

void InputRouter::deliver(Runtime& runtime, const Input& input) {
    switch (input.kind) {
    case Input::Kind::Press:
        runtime.pointerDown(input.at);
        break;
    case Input::Kind::Release:
        if (runtime.pointerIsDown()) runtime.pointerUp(input.at);
        break;
    case Input::Kind::Move:
        if (runtime.pointerIsDown()) runtime.pointerMove(input.at);
        break;
    case Input::Kind::Back:
        runtime.backKey();
        break;
    case Input::Kind::Deactivate:
        if (!active_) break;
        active_ = false;
        runtime.cancelPointer();
        runtime.deactivate();
        break;
    case Input::Kind::Activate:
        if (active_) break;
        active_ = true;
        runtime.activate();
        break;
    }
}

}  // namespace plat::desktop
