#include "rooms/scenes.h"

#include "shell/main.h"

namespace game {

void registerScenes(Main& /*m*/) {}

}  // namespace game
