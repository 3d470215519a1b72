// The overlay buttons of every room and close-up view: hint top right,
// config top left, on the top level of the screen.
#include "shell/main.h"

namespace game {

namespace {

constexpr double kButtonGrow = 1.33;  // the hint button is 0.133 of the stage height wide
constexpr double kCornerInset = 0.75;

}  // namespace

void Main::initGui() {
    endGui();  // one pair at a time
    spr_buttonhint = rt.createClip("buttonhint");
    spr_buttonhint->gotoAndStop(2);
    // On a stage 600 high a clip 100 wide gets 600 / 10 / 100 = 0.6; grown by 1.33 it is about 80
    // wide.
    buttonscalefactor = stageHeight / 10.0 / spr_buttonhint->unscaledWidth();
    spr_buttonhint->setScale(buttonscalefactor * kButtonGrow);
    // The position uses the scaled width, so the scale has to be set first.
    spr_buttonhint->setX(stageWidth - kCornerInset * boordfactor * spr_buttonhint->width());
    spr_buttonhint->setY(kCornerInset * spr_buttonhint->height());
    addToScreen(spr_buttonhint);
    guiHandlers_.press(*spr_buttonhint, "onHintClickEvent", [this](auto&) { onHintClickEvent(); });

    spr_buttonconfig = rt.createClip("buttonconfig");
    // Takes the factor measured on the hint button, not one from its own width.
    spr_buttonconfig->setScale(buttonscalefactor * kButtonGrow);
    spr_buttonconfig->setX(kCornerInset * boordfactor * spr_buttonconfig->width());
    spr_buttonconfig->setY(kCornerInset * spr_buttonconfig->height());
    addToScreen(spr_buttonconfig);
    guiHandlers_.press(*spr_buttonconfig, "onConfigClickEvent",
                       [this](auto&) { configScreen.onConfigClickEvent(); });
}

// Whatever is added lands on top, so an open config screen is raised again afterwards.
void Main::addToScreen(const plat::DisplayPtr& obj) {
    rt.stage().addChild(obj);
    configScreen.keepOnTop();
}

// Missing buttons are skipped, so initGui can call this before any pair exists.
void Main::endGui() {
    guiHandlers_.clear();
    for (plat::ClipPtr* button : {&spr_buttonhint, &spr_buttonconfig}) {
        if (*button) (*button)->removeFromParent();
        button->reset();
    }
}

void Main::hideGui() {
    hideGui2();
    if (spr_buttonconfig) spr_buttonconfig->setVisible(false);
}

void Main::hideGui2() {
    if (spr_buttonhint) spr_buttonhint->setVisible(false);
}

void Main::showGui() {
    if (spr_buttonhint) spr_buttonhint->setVisible(true);
    if (spr_buttonconfig) spr_buttonconfig->setVisible(true);
}

// The buttons return only if the hint was showing, so its visibility is read before it is hidden.
void Main::takeHint(const std::string& path) {
    plat::DisplayObject& hint = sceneScherm->need(path);
    if (hint.visible()) showGui();
    hint.setVisible(false);
}

// The hiding lasts only until hintzetter, which first shows both buttons; the rule it applies then
// decides whether the hint button goes again.
void Main::onHintClickEvent() {
    hideGui2();
    hintzetter();
}

}  // namespace game
