// The game object: every field of the game and the shell's operations. Each
// scene is a unit of its own (see scene.h) working on this one state.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "shell/config_screen.h"
#include "shell/placeholder_scene.h"
#include "shell/scene.h"
#include "shell/title.h"
#include "shell/types.h"

namespace game {

// Every song loops this many times.
inline constexpr int kSongLoops = 9999;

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

    // The splash and title screen, and the config screen over any scene.
    TitleScreen titleScreen{*this};
    ConfigScreen configScreen{*this};

    // ---- start-up, pause and back key
    void init();
    void initTheScene();
    void initPauzeke();
    void PauzekeChecker();
    void initTheGame();
    void handleDeactivate();
    void handleActivate();
    void onKeyDown(plat::KeyEvent& e);
    // Every sound and song of the game in its field, as start-up makes them.
    void createSounds();
    // The handlers of the start-up wait.
    const HandlerScope& startupHandlers() const { return startupHandlers_; }

    // ---- saved record
    void saveStaat();
    void loadStaat();
    void deleteStaat();

    // ---- the top level of the screen
    // A scene's fade overlay or overlay button added on top of what is on
    // the screen, but below an open config screen, which stays topmost and
    // keeps every press until it closes. Everything a scene adds to the top
    // level goes through here.
    void addToScreen(const plat::DisplayPtr& obj);

    // ---- overlay buttons and hints
    void initGui();
    void endGui();
    void hideGui();
    void hideGui2();
    void showGui();
    // The scene clip's hint at `path`, followed by the player: hidden, and
    // the buttons it hid shown again.
    void takeHint(const std::string& path);
    void onHintClickEvent();
    void hintzetter();

    // ---- songs
    void activateCorrectSong();
    // The song start of a scene entry: with music on, the song from its
    // beginning on myChannel, also when it is the one playing.
    void startSceneSong(const plat::SoundPtr& song);
    // Stops myChannel when it holds a playback.
    void stopSong();

    // ---- erase: the config screen's yes
    void erase();

    // ---- scenes
    // A unit for the room codes it serves; a code served twice, or one the
    // game does not have, throws std::logic_error.
    void registerScene(std::unique_ptr<Scene> scene);
    Scene* sceneFor(int code) const;  // nullptr when no unit serves the code
    // The scene of `kamer`: its unit, or the placeholder while none serves it.
    Scene& currentScene();
    // Play: the entry of the room that `kamer` resumes in, by its done flag.
    void resumeGame();
    // The title's patterns button, once the title is gone and `kamer` is 9.
    void openPatternMaker();
    // The entry of the unit serving `code`, given that code: a door's
    // destination (first or return entry), a painting's reveal or solve, the
    // TV view's ball drop; the placeholder while that scene is not built.
    enum class Entry { First, Return, Reveal, Solve, BallDrop };
    void enterScene(int code, Entry entry = Entry::First);
    // A close-up view's way back: its room rebuilt at that view's stop.
    void returnFromView(int viewCode);

    // Every registered unit's working fields back at their start values
    // (Scene::resetWorking): every erase and every launch.
    void resetWorking();

private:
    void setUpScreen(bool immersive);

    HandlerScope startupHandlers_{rt};
    HandlerScope guiHandlers_{rt};
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::map<int, Scene*> sceneByCode_;
    PlaceholderScene placeholder_{*this};
};

}  // namespace game
