/*
 * Keeps one constant table of room codes and answers lookups by searching it from the top. The
 * other lookups by code go through findRoomCode, so a row added to the table is known to them at
 * once.
 */
#include "shell/room_codes.h"

#include <algorithm>
#include <array>

#include "shell/main.h"

namespace game {

namespace {

// The row count is part of the type: a new row needs it raised, and a count too high would leave
// zero-filled rows with code 0 and a null song.
const std::array<RoomCode, 27> kRoomCodes = {{
    {1, 1, &Main::theSongSlaapkamer},
    {2, 2, &Main::theSongHall1},
    {3, 3, &Main::theSongDowney},
    {301, 3, &Main::theSongDowney},
    {302, 3, &Main::theSongDowney},
    {303, 3, &Main::theSongDowney},
    {304, 3, &Main::theSongDowney},
    {305, 3, &Main::theSongDowney},
    {4, 4, &Main::theSongFuji},
    {5, 5, &Main::theSongWillow},
    {501, 5, &Main::theSongWillow},
    {502, 5, &Main::theSongWillow},
    {503, 5, &Main::theSongWillow},
    {504, 5, &Main::theSongWillow},
    {6, 6, &Main::theSongHall1},
    {7, 7, &Main::theSongCherry},
    {701, 7, &Main::theSongCherry},
    {702, 7, &Main::theSongCherry},
    {703, 7, &Main::theSongCherry},
    {704, 7, &Main::theSongCherry},
    {8, 8, &Main::theSongFuji},
    {801, 8, &Main::theSongFuji},
    {802, 8, &Main::theSongFuji},
    {803, 8, &Main::theSongFuji},
    {804, 8, &Main::theSongFuji},
    {9, 8, &Main::theSongIntro},
    {10, 8, &Main::theSongIntro},
}};

}  // namespace

const RoomCode* findRoomCode(int code) {
    auto it = std::find_if(kRoomCodes.begin(), kRoomCodes.end(),
                           [code](const RoomCode& r) { return r.code == code; });
    // The pointer leads into the constant table, so callers may keep it.
    return it == kRoomCodes.end() ? nullptr : &*it;
}

bool isRoomCode(int code) { return findRoomCode(code) != nullptr; }

// 302 gives 3, 3 gives itself, and 42, which is not in the table, gives 42.
int resumeRoomOf(int code) {
    const RoomCode* room = findRoomCode(code);
    return room ? room->resumeRoom : code;
}

std::span<const RoomCode> roomCodes() { return kRoomCodes; }

}  // namespace game
