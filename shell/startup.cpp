// Start-up, the 30-frame wait, the pause and the back key.
#include <algorithm>
#include <cmath>

#include "shell/main.h"

namespace game {

namespace {

constexpr int kStartupWait = 30;
constexpr double kSwipePercent = 5;

// A config button that a press at its centre would reach now.
bool pressable(plat::Runtime& rt, const plat::DisplayObject* button) {
    if (!button || !button->onStage() ||
        !button->hasHandler(plat::PointerEventType::Press, "onConfigClickEvent"))
        return false;
    const plat::Shape b = button->localBounds();
    return button->contains(rt.hitTest(button->localToGlobal({b.x + b.w / 2, b.y + b.h / 2})));
}

// The desktop's Escape: the config button on the screen (the overlay's or the
// title's), or the close of the config screen; nothing without either.
void menuKey(Main& m) {
    if (m.configScreen.isOpen()) {
        m.configScreen.close();
        return;
    }
    const plat::DisplayObject* title =
        m.sceneScherm && m.intitelscherm ? m.sceneScherm->find("button_config") : nullptr;
    if (pressable(m.rt, m.spr_buttonconfig.get()) || pressable(m.rt, title))
        m.configScreen.onConfigClickEvent();
}

}  // namespace

void Main::init() {
    const bool immersive = rt.requestImmersive();
    rt.removePlacedHandler("init");
    setUpScreen(immersive);
    rt.audio().setAmbientMode();
    rt.stage().setBackgroundColor(0x000000);
    swipeafstand = toInt(std::ceil(stageWidth * kSwipePercent / 100));
    isdeactivated = false;
    rt.setDeactivateHandler([this] { handleDeactivate(); });
    rt.setActivateHandler([this] { handleActivate(); });
    rt.setKeyHandler([this](plat::KeyEvent& e) { onKeyDown(e); });
    loadStaat();
    resetWorking();
    intitelscherm = true;
    intitelschermvoorsound = true;
    createSounds();
    myChannel = rt.audio().idleChannel();
    initTheScene();
}

// Landscape whatever the device's orientation: the longer side is the width.
// The display metrics count where the display-mode service is there.
void Main::setUpScreen(bool immersive) {
    const plat::ScreenInfo& screen = rt.screen();
    int w = screen.fullScreenWidth, h = screen.fullScreenHeight;
    if (immersive && screen.metricsWidth && screen.metricsHeight) {
        w = *screen.metricsWidth;
        h = *screen.metricsHeight;
    }
    stageWidth = std::max(w, h);
    stageHeight = std::min(w, h);
    rt.stage().setSize(stageWidth, stageHeight);
}

void Main::createSounds() {
    plat::Audio& audio = rt.audio();
#define SOUND(field, symbol) field = audio.sound(#symbol);
#define SONG(field, symbol) field = audio.sound(#symbol);
#include "assets/sounds.def"
#undef SOUND
#undef SONG
}

void Main::initTheScene() { initPauzeke(); }

void Main::initPauzeke() {
    pauzetel = 0;
    startupHandlers_.frame("PauzekeChecker", [this] { PauzekeChecker(); });
}

// The one checker that counts on while the app is deactivated.
void Main::PauzekeChecker() {
    if (++pauzetel < kStartupWait) return;
    startupHandlers_.removeFrame("PauzekeChecker");
    initTheGame();
}

void Main::initTheGame() { titleScreen.initSceneTitle(); }

// The app may be ended in the background: what was saved goes to the device first.
void Main::handleDeactivate() {
    isdeactivated = true;
    if (musicon) stopSong();
    rt.audio().stopAll();
    if (tqstaat) tqstaat->flush();
}

void Main::handleActivate() {
    isdeactivated = false;
    activateCorrectSong();
}

void Main::onKeyDown(plat::KeyEvent& e) {
    if (e.key == plat::Key::Menu) {
        menuKey(*this);
        return;
    }
    if (e.key != plat::Key::Back) return;
    if (backstatus != 3) {
        if (tqstaat) tqstaat->flush();  // nothing new is saved; the last save reaches the device
        rt.exit();
        return;
    }
    e.consume();
    configScreen.close();
}

}  // namespace game
