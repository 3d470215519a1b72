/*
 * Builds the game with its scenes registered before it goes on the stage.
 */
#include "app/script/launch.h"

#include "rooms/scenes.h"

namespace script {

std::unique_ptr<game::Main> launchGame(plat::Runtime& rt) {
    auto m = std::make_unique<game::Main>(rt);
    game::registerScenes(*m);
    rt.place(m->display);
    return m;
}

}  // namespace script
