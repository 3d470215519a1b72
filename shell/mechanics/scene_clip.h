// The clip of the current scene (`sceneScherm`) and the view offsets that
// place it. Scene art is drawn 600 units high and scaled by `scalefactor`;
// a clip whose x is stage width / 2 + k x scalefactor stands at view offset
// k, and the y of view offset k is stage height / 2 + k x scalefactor.
#pragma once

#include <memory>
#include <string>

#include "platform/display.h"
#include "shell/types.h"

namespace game {

class HandlerScope;
class Main;

// A position in view offsets (scene units); y is used by the stair hall only.
struct ViewPoint {
    double x = 0;
    double y = 0;
};

double viewX(const Main& m, double k);
double viewY(const Main& m, double k);
// The camera target of a view offset, cut toward zero as `doelx` holds it.
Int viewTargetX(const Main& m, double k);
Int viewTargetY(const Main& m, double k);

// A new clip of `symbol` in `sceneScherm`: `scalefactor` set to stage height
// / 600, the clip scaled by it, placed at `at`, added to the game object.
plat::Clip& buildSceneClip(Main& m, const std::string& symbol, ViewPoint at);

// Takes the current scene off the screen at once: every handler of `scope`
// (its per-frame checkers among them), a fade overlay still present and the
// scene clip. The overlay buttons are left to the caller.
void dropScene(Main& m, HandlerScope& scope);
// The tear-down of a scene (an erase, a close-up view's entry and exit):
// dropScene, the light overlay `fadescherm2` when present, and the overlay
// buttons.
void takeDownScene(Main& m, HandlerScope& scope);
// `clip` is the current scene clip.
bool isSceneClip(const Main& m, const std::weak_ptr<plat::Clip>& clip);

}  // namespace game
