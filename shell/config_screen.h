// The config screen over the title or a scene: music and sound, the erase
// with its yes/no question, the privacy and link pages, and close. It fades
// in and takes presses once its fade has ended; the scene beneath runs on.
// There is one at a time.
#pragma once

#include "shell/handlers.h"

namespace game {

class Main;

class ConfigScreen {
public:
    explicit ConfigScreen(Main& m);

    // Opens the config screen; does nothing while one is open.
    void onConfigClickEvent();
    // The close button and the back key: backstatus 2, the screen taken off.
    void close();
    // Takes the screen off (with its fade overlay, if still there) and
    // leaves backstatus alone: the erase.
    void remove();
    bool isOpen() const;
    // While open: the config screen (and its fade overlay while it fades in)
    // put back on top of the screen, above whatever a scene has added.
    void keepOnTop();
    // The handlers the config screen has registered.
    const HandlerScope& handlers() const { return handlers_; }

private:
    struct Button {
        const char* name;
        const char* handler;
        void (ConfigScreen::*press)();
    };
    static const Button kButtons[];

    void sceneConfigChecker();
    void onConfigEraseClickEvent();
    void onConfigMusicClickEvent();
    void onConfigSoundClickEvent();
    void onConfigPlayClickEvent();
    void onConfigYesClickEvent();
    void onConfigNoClickEvent();
    void onConfigPrivacyClickEvent();
    void onConfigQuillfenClickEvent();

    bool confirmationShown() const;
    void showConfirmation(bool shown);
    void showSetting(const char* ball, bool on);

    Main& m;
    HandlerScope handlers_;
};

}  // namespace game
