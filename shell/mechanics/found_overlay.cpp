/*
 * Shows a found item large and waits for a tap. find works out the middle of the screen and passes
 * it to findAt, which sets the item's flag, shows the overlay, registers the tap handler and
 * saves; the tap runs dismiss, which hides the overlay and calls the follow-up.
 */
#include "shell/mechanics/found_overlay.h"

#include "shell/handlers.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

const plat::HandlerKey kDismissKey = "found";

}  // namespace

FoundOverlay::FoundOverlay(Main& m, HandlerScope& scope, std::string clip,
                           std::function<void()> followUp)
    : m_(m), scope_(scope), clip_(std::move(clip)), followUp_(std::move(followUp)) {}

void FoundOverlay::hide() { m_.sceneScherm->need(clip_).setVisible(false); }

void FoundOverlay::find(const Find& item) {
    // Converts the stage middle to clip units: with a stage 800 wide, the clip at -200 and a scale
    // of 2, x is (400 + 200) / 2 = 300.
    findAt(item, (m_.stageWidth / 2.0 - m_.sceneScherm->x()) / m_.scalefactor);
}

void FoundOverlay::findAt(const Find& item, double x) {
    plat::Clip& scene = *m_.sceneScherm;
    if (!item.hint.empty()) scene.need(item.hint).setVisible(false);
    m_.*item.flag = true;
    m_.hideGui();
    playSound(m_, m_.snd_founditem);
    for (const auto& path : item.art) scene.need(path).setVisible(false);
    plat::DisplayObject& overlay = scene.need(clip_);
    overlay.setX(x);
    overlay.setVisible(true);
    scope_.press(overlay, kDismissKey,
                 [this](const plat::PointerEvent& e) { dismiss(*e.currentTarget); });
    m_.saveStaat();
}

bool FoundOverlay::showing() const {
    const plat::DisplayObject* overlay = m_.sceneScherm ? m_.sceneScherm->find(clip_) : nullptr;
    return overlay && overlay->visible();
}

void FoundOverlay::dismiss(plat::DisplayObject& overlay) {
    m_.showGui();
    scope_.off(overlay, plat::PointerEventType::Press, kDismissKey);
    overlay.setVisible(false);
    // Runs last, so the overlay is already hidden when the follow-up starts.
    if (followUp_) followUp_();
}

}  // namespace game
