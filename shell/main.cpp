/*
 * Registers init with the runtime at construction; destruction removes it and clears the activate,
 * deactivate and key handlers.
 */
#include "shell/main.h"

namespace game {

Main::Main(plat::Runtime& runtime)
    : rt(runtime), display(std::make_shared<plat::DisplayObject>()) {
    display->setName("Main");
    backstatus = 0;
    rt.addPlacedHandler("init", [this] { init(); });
}

Main::~Main() {
    rt.removePlacedHandler("init");
    rt.setActivateHandler(nullptr);
    rt.setDeactivateHandler(nullptr);
    rt.setKeyHandler(nullptr);
}

}  // namespace game
