// A small scene of stand-in art for driving the player and the platform's
// input rules through scripts, without the shell's start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/script/headless_host.h"
#include "platform/library.h"
#include "shell/main.h"

namespace fixture {

const plat::Library& library();

// Builds the game object with only the fixture scene, puts it on the stage
// and enters the scene.
std::unique_ptr<game::Main> launch(plat::Runtime& rt);

struct Outcome {
    std::string output;
    int exitCode;
    int passed, failed;
};

// Plays script text on the fixture; `file` names it in messages.
Outcome play(std::string_view text, const std::string& file = "t.script");

}  // namespace fixture
