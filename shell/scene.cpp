/*
 * Supplies a scene's default return from a view and its default tear-down.
 */
#include "shell/scene.h"

#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/room_codes.h"

namespace game {

Scene::Scene(Main& main) : m(main), handlers_(main.rt) {}

// Leaving view 302 calls enterReturn(3), as the table resumes 302 in room 3.
void Scene::enterFromView(int viewCode) { enterReturn(resumeRoomOf(viewCode)); }

void Scene::tearDown(int /*code*/) { takeDownScene(m, handlers_); }

}  // namespace game
