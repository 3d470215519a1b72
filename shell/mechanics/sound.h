// Sound effects play only while the sound setting is on.
#pragma once

#include "platform/services.h"

namespace game {

class Main;

// Plays `sound` once when `soundon` is set; a sound not created yet plays nothing.
void playSound(Main& m, const plat::SoundPtr& sound);

}  // namespace game
