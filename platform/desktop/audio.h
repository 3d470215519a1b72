// The game's audio on SDL_mixer, playing the generated stand-ins of tone.h.
// When no audio device opens, every call still works and nothing sounds.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services.h"

namespace plat::desktop {

// Told the library symbol of each play the game asks for, also when silent.
using PlayObserver = std::function<void(const std::string& symbol)>;

// Opens the default audio device (SDL's audio subsystem included); the device
// closes with the returned object.
std::unique_ptr<Audio> openAudio(PlayObserver observer = {});

}  // namespace plat::desktop
