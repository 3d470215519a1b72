// The room codes of the game, with the room in which Play resumes a saved
// code and the song that plays there.
#pragma once

#include <span>

#include "platform/services.h"

namespace game {

class Main;

struct RoomCode {
    int code;
    int resumeRoom;              // a close-up view resumes in its room, the end in the third hall
    plat::SoundPtr Main::*song;  // the scene's song
};

// nullptr for a code the game does not have.
const RoomCode* findRoomCode(int code);
bool isRoomCode(int code);
// The room in which `code` resumes; a code the game does not have stands for itself.
int resumeRoomOf(int code);
// Every room code of the game.
std::span<const RoomCode> roomCodes();

}  // namespace game
