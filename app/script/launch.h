// Starts the game on a runtime as the app does at launch.
#pragma once

#include <memory>

#include "platform/runtime.h"
#include "shell/main.h"

namespace script {

// Creates the game object, registers every scene and places it on the stage.
std::unique_ptr<game::Main> launchGame(plat::Runtime& rt);

}  // namespace script
