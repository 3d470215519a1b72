// The game object: every field of the game and the shell's operations. Each
// scene is a unit of its own (see scene.h) working on this one state.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "shell/scene.h"
#include "shell/types.h"

namespace game {

class Main {
public:
    explicit Main(plat::Runtime& rt);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    plat::Runtime& rt;
    // The game object on the stage; its only child is sceneScherm.
    std::shared_ptr<plat::DisplayObject> display;

#define FIELD(T, name, ...) T name = T{__VA_ARGS__};
#include "shell/main_fields.def"
#undef FIELD
#define STAAT(T, name, ...) T name = T{__VA_ARGS__};
#include "shell/state/staat_fields.def"
#undef STAAT

    // Screens, overlays and overlay buttons.
    plat::ClipPtr sceneScherm, configScherm, spr_buttonhint, spr_buttonconfig;
    plat::RectPtr fadescherm, fadescherm2, fadeschermconfig;

    // Audio.
    plat::ChannelPtr myChannel;
#define SOUND(field, symbol) plat::SoundPtr field;
#define SONG(field, symbol) plat::SoundPtr field;
#include "assets/sounds.def"
#undef SOUND
#undef SONG

    // The local store "tqstaat25", open from the first loadStaat on.
    std::unique_ptr<plat::Store> tqstaat;

    // ---- start-up, pause and back key
    void init();
    void initTheScene();
    void initPauzeke();
    void PauzekeChecker();
    void initTheGame();
    void handleDeactivate();
    void handleActivate();
    void onKeyDown(plat::KeyEvent& e);

    // ---- saved record
    void saveStaat();
    void loadStaat();
    void deleteStaat();

    // ---- overlay buttons
    void initGui();
    void endGui();
    void hideGui();
    void hideGui2();
    void showGui();

    // ---- songs
    void activateCorrectSong();

    // ---- scenes
    void registerScene(std::unique_ptr<Scene> scene);
    Scene* sceneFor(int code) const;  // nullptr when no unit serves the code
};

}  // namespace game
