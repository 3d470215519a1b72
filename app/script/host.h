// What the script player needs of a backend that runs the game. The backend
// (its driver) runs the frames and the restarts that the player asks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace game {
class Main;
}

namespace script {

class Host {
public:
    virtual ~Host() = default;
    virtual plat::Runtime& runtime() = 0;
    virtual game::Main& game() = 0;
    // Starts a new window of sound plays; a restart starts one too.
    virtual void markSounds() = 0;
    // Library symbols of the sounds and songs played since the mark, in
    // order; nullopt when the backend keeps no record of its plays.
    virtual std::optional<std::vector<std::string>> soundsSinceMark() const = 0;
};

}  // namespace script
