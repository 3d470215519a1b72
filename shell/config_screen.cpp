/*
 * Runs the settings as a clip laid over the stage, under a black rectangle that a frame handler
 * fades out. The button presses are registered only when that fade ends. The clip pointer in Main
 * doubles as the open flag, and remove resets it together with the handlers. Music and sound
 * presses change Main and save at once, while the erase needs a second press on yes.
 */
#include "shell/config_screen.h"

#include "shell/main.h"
#include "shell/mechanics/fade.h"

namespace game {

// One row per button: the child's name in the clip, the key its press is registered under and the
// method it runs. A new button needs a row here and no change to the loop that registers them.
const ConfigScreen::Button ConfigScreen::kButtons[] = {
    {"button_erase", "onConfigEraseClickEvent", &ConfigScreen::onConfigEraseClickEvent},
    {"button_music", "onConfigMusicClickEvent", &ConfigScreen::onConfigMusicClickEvent},
    {"button_sound", "onConfigSoundClickEvent", &ConfigScreen::onConfigSoundClickEvent},
    {"button_play", "onConfigPlayClickEvent", &ConfigScreen::onConfigPlayClickEvent},
    {"button_yes", "onConfigYesClickEvent", &ConfigScreen::onConfigYesClickEvent},
    {"button_no", "onConfigNoClickEvent", &ConfigScreen::onConfigNoClickEvent},
    {"button_privacy", "onConfigPrivacyClickEvent", &ConfigScreen::onConfigPrivacyClickEvent},
    {"button_quillfen", "onConfigQuillfenClickEvent", &ConfigScreen::onConfigQuillfenClickEvent},
};

ConfigScreen::ConfigScreen(Main& main) : m(main), handlers_(main.rt) {}

bool ConfigScreen::isOpen() const { return m.configScherm != nullptr; }

// The clip goes up first and the fade after it, so the black stays above the screen it is
// uncovering.
void ConfigScreen::keepOnTop() {
    if (!isOpen()) return;
    m.rt.stage().addChild(m.configScherm);
    if (m.fadeschermconfig) m.rt.stage().addChild(m.fadeschermconfig);
}

void ConfigScreen::onConfigClickEvent() {
    if (isOpen()) return;
    m.backstatus = 3;
    m.configScherm = m.rt.createClip("configscherm");
    // Scaled by height alone: a stage 900 high gives 1.5, whatever its width.
    m.scalefactor = m.stageHeight / 600.0;
    m.configScherm->setScale(m.scalefactor);
    m.configScherm->setX(m.stageWidth / 2.0);
    m.configScherm->setY(m.stageHeight / 2.0);
    m.rt.stage().addChild(m.configScherm);
    m.fadeschermconfig = m.rt.createRect(kFadeBlack, m.stageWidth, m.stageHeight);
    m.fadeschermconfig->setName("fadeschermconfig");
    m.rt.stage().addChild(m.fadeschermconfig);
    m.fadeisthereconfig = true;
    showSetting("bal_sound", m.soundon);
    showSetting("bal_music", m.musicon);
    showConfirmation(false);
    handlers_.frame("sceneConfigChecker", [this] { sceneConfigChecker(); });
}

// This handler stays registered after the fade, until remove clears it. The flag therefore has to
// be tested before the rectangle is touched, as the pointer is null by then; it also keeps the
// buttons from being registered every frame. While the game is deactivated the fade stands still.
void ConfigScreen::sceneConfigChecker() {
    if (m.isdeactivated || !m.fadeisthereconfig) return;
    m.fadeschermconfig->setAlpha(m.fadeschermconfig->alpha() - kFadeInStep);
    if (m.fadeschermconfig->alpha() >= kFadeInGone) return;
    m.fadeschermconfig->removeFromParent();
    m.fadeschermconfig.reset();
    m.fadeisthereconfig = false;
    for (const Button& b : kButtons)
        handlers_.press(m.configScherm->need(b.name), b.handler,
                        [this, press = b.press](auto&) { (this->*press)(); });
}

void ConfigScreen::close() {
    m.backstatus = 2;
    remove();
}

// The question is hidden first because that needs the clip, and the handlers come off while their
// objects still exist.
void ConfigScreen::remove() {
    if (!isOpen()) return;
    showConfirmation(false);
    handlers_.clear();
    m.configScherm->removeFromParent();
    m.configScherm.reset();
    if (m.fadeschermconfig) m.fadeschermconfig->removeFromParent();
    m.fadeschermconfig.reset();
    m.fadeisthereconfig = false;
}

bool ConfigScreen::confirmationShown() const { return m.configScherm->need("bal_yes").visible(); }

void ConfigScreen::showConfirmation(bool shown) {
    auto& clip = *m.configScherm;
    clip.need("bal_yes").setVisible(shown);
    clip.need("bal_no").setVisible(shown);
    clip.need("tekst_reset").setVisible(shown);
    clip.needClip("bal_erase").gotoAndStop(shown ? 2 : 1);
}

void ConfigScreen::showSetting(const char* ball, bool on) {
    m.configScherm->need(ball).need("aan").setVisible(on);
}

// A second press on erase withdraws the question; nothing is erased here.
void ConfigScreen::onConfigEraseClickEvent() { showConfirmation(!confirmationShown()); }

// The song is stopped before the flag flips and chosen after it, so activateCorrectSong sees the
// new setting. The save comes in between and holds the new setting too.
void ConfigScreen::onConfigMusicClickEvent() {
    showConfirmation(false);
    if (m.musicon) {
        m.stopSong();
        m.rt.audio().stopAll();
    }
    m.musicon = !m.musicon;
    showSetting("bal_music", m.musicon);
    m.saveStaat();
    m.activateCorrectSong();  // nothing while music is off
}

void ConfigScreen::onConfigSoundClickEvent() {
    showConfirmation(false);
    m.soundon = !m.soundon;
    showSetting("bal_sound", m.soundon);
    m.saveStaat();
}

void ConfigScreen::onConfigPlayClickEvent() { close(); }

// The yes button keeps its handler while hidden, so the visible question is the condition for
// erasing. The erase takes this screen off during the press, so nothing after the call may use the
// clip.
void ConfigScreen::onConfigYesClickEvent() {
    if (confirmationShown()) m.erase();
}

void ConfigScreen::onConfigNoClickEvent() { showConfirmation(false); }

void ConfigScreen::onConfigPrivacyClickEvent() {
    showConfirmation(false);
    m.rt.openUrl(m.rt.settings().privacyUrl);
}

void ConfigScreen::onConfigQuillfenClickEvent() {
    showConfirmation(false);
    m.rt.openUrl(m.rt.settings().linkUrl);
}

}  // namespace game
