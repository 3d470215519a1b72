#include "shell/main.h"

namespace game {

Scene::Scene(Main& main) : m(main), handlers_(main.rt) {}

Main::Main(plat::Runtime& runtime)
    : rt(runtime), display(std::make_shared<plat::DisplayObject>()) {
    display->setName("Main");
    backstatus = 0;
    rt.addPlacedHandler("init", [this] { init(); });
}

Main::~Main() = default;

}  // namespace game
