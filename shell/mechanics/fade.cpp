/*
 * Keeps at most one overlay in fadescherm and sets or clears fadeisthere along with it. A new
 * overlay first removes the old one, and a fade-in lowers alpha on each call until it falls below
 * the limit.
 */
#include "shell/mechanics/fade.h"

#include "shell/main.h"

namespace game {

void addFadeOverlay(Main& m, uint32_t colour, double alpha) {
    prepareFadeOverlay(m, colour, alpha);
    m.addToScreen(m.fadescherm);
}

void prepareFadeOverlay(Main& m, uint32_t colour, double alpha) {
    removeFadeOverlay(m);
    m.fadescherm = m.rt.createRect(colour, m.stageWidth, m.stageHeight);
    m.fadescherm->setName("fadescherm");
    m.fadescherm->setAlpha(alpha);
    m.fadeisthere = true;
}

void removeFadeOverlay(Main& m) {
    if (m.fadescherm) m.fadescherm->removeFromParent();
    m.fadescherm.reset();
    m.fadeisthere = false;
}

void fadeInStep(Main& m, double step, double gone) {
    if (!m.fadeisthere || !m.fadescherm) return;
    m.fadescherm->setAlpha(m.fadescherm->alpha() - step);
    if (m.fadescherm->alpha() < gone) removeFadeOverlay(m);
}

}  // namespace game
