// hintzetter: the first hint rule of the current scene that holds.
#include "shell/main.h"

namespace game {

void Main::hintzetter() {
    showGui();
    Scene& scene = currentScene();
    const HintTable table = scene.hints(kamer);
    if (table.rules.empty()) return;
    scene.hideHints(kamer);
    if (table.prepare) table.prepare();
    for (const HintRule& rule : table.rules) {
        if (rule.holds(*this)) {
            rule.apply(*this);
            return;
        }
    }
}

}  // namespace game
