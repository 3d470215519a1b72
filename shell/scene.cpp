#include "shell/scene.h"

#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"

namespace game {

Scene::Scene(Main& main) : m(main), handlers_(main.rt) {}

void Scene::tearDown(int /*code*/) {
    if (m.fadescherm2) m.fadescherm2->removeFromParent();
    m.fadescherm2.reset();
    m.fadeisthere2 = false;
    dropScene(m, handlers_);
    m.endGui();
}

}  // namespace game
