#include "shell/placeholder_scene.h"

#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/room_codes.h"

namespace game {

void PlaceholderScene::open(int code, Song song) {
    code_ = code;
    const RoomCode* room = findRoomCode(code);
    if (room && song == Song::Start) m.startSceneSong(m.*room->song);
    enter();
}

void PlaceholderScene::enter() {
    buildSceneClip(m, "placeholderscene", {});
    m.kamer = code_;
    m.initGui();
    m.hideGui2();  // nothing to hint
}

}  // namespace game
