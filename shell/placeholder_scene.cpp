/*
 * Enters a code that has no scene by building a bare clip with the overlay buttons, after starting
 * the room's song when asked.
 */
#include "shell/placeholder_scene.h"

#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/room_codes.h"

namespace game {

void PlaceholderScene::open(int code, Song song) {
    const RoomCode* room = findRoomCode(code);
    // A code outside the table has no song to start but is still entered.
    if (room && song == Song::Start) m.startSceneSong(m.*room->song);
    enter(code);
}

void PlaceholderScene::enter(int code) {
    buildSceneClip(m, "placeholderscene", {});
    m.kamer = code;
    m.initGui();
    m.hideGui2();  // nothing to hint
}

}  // namespace game
