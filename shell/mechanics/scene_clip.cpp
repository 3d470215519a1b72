/*
 * Creates, places and removes the clip held in `sceneScherm`. The view functions turn offsets into
 * stage coordinates with `scalefactor`, which buildSceneClip() sets, so targets for a new scene
 * are computed after it.
 */
#include "shell/mechanics/scene_clip.h"

#include "shell/handlers.h"
#include "shell/main.h"
#include "shell/mechanics/fade.h"

namespace game {

namespace {

constexpr double kSceneHeight = 600;

}  // namespace

double viewX(const Main& m, double k) { return m.stageWidth / 2.0 + k * m.scalefactor; }

double viewY(const Main& m, double k) { return m.stageHeight / 2.0 + k * m.scalefactor; }

Int viewTargetX(const Main& m, double k) { return toInt(viewX(m, k)); }

Int viewTargetY(const Main& m, double k) { return toInt(viewY(m, k)); }

plat::Clip& buildSceneClip(Main& m, const std::string& symbol, ViewPoint at) {
    m.sceneScherm = m.rt.createClip(symbol);
    // Must precede viewX() and viewY(), which read it. A stage 900 high gives 1.5; at width 1600,
    // offset -100 then lands at x 650.
    m.scalefactor = m.stageHeight / kSceneHeight;
    m.sceneScherm->setScale(m.scalefactor);
    m.sceneScherm->setX(viewX(m, at.x));
    m.sceneScherm->setY(viewY(m, at.y));
    m.display->addChild(m.sceneScherm);
    return *m.sceneScherm;
}

void dropScene(Main& m, HandlerScope& scope) {
    scope.clear();
    removeFadeOverlay(m);
    if (m.sceneScherm) m.sceneScherm->removeFromParent();
    m.sceneScherm.reset();
}

void takeDownScene(Main& m, HandlerScope& scope) {
    if (m.fadescherm2) m.fadescherm2->removeFromParent();
    m.fadescherm2.reset();
    m.fadeisthere2 = false;
    dropScene(m, scope);
    m.endGui();
}

bool isSceneClip(const Main& m, const std::weak_ptr<plat::Clip>& clip) {
    const plat::ClipPtr shown = clip.lock();
    // The null test keeps an expired clip from matching an empty `sceneScherm`.
    return shown && shown == m.sceneScherm;
}

}  // namespace game
