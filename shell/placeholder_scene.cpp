#include "shell/placeholder_scene.h"

#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/room_codes.h"

namespace game {

void PlaceholderScene::open(int code) {
    code_ = code;
    enter();
}

void PlaceholderScene::enter() {
    if (const RoomCode* room = findRoomCode(code_)) m.startSceneSong(m.*room->song);
    buildSceneClip(m, "placeholderscene", {});
    m.kamer = code_;
    m.initGui();
    m.hideGui2();  // nothing to hint
}

}  // namespace game
