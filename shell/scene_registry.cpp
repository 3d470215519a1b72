// The scene units by room code, and Play's resume by `kamer`.
#include <stdexcept>
#include <string>

#include "shell/main.h"
#include "shell/room_codes.h"

namespace game {

// Tests the unit's codes before storing one, so a refused unit leaves the map as it was. The map
// holds plain pointers; `scenes_` owns the units and keeps them alive.
void Main::registerScene(std::unique_ptr<Scene> scene) {
    const std::vector<int> codes = scene->codes();
    for (int code : codes) {
        if (!isRoomCode(code))
            throw std::logic_error("a scene unit serves room code " + std::to_string(code) +
                                   ", which the game does not have");
        if (sceneByCode_.contains(code))
            throw std::logic_error("two scene units serve room code " + std::to_string(code));
    }
    // Must come before the move below, which leaves `scene` empty.
    for (int code : codes) sceneByCode_[code] = scene.get();
    scenes_.push_back(std::move(scene));
}

Scene* Main::sceneFor(int code) const {
    auto it = sceneByCode_.find(code);
    return it == sceneByCode_.end() ? nullptr : it->second;
}

// With no unit registered for `kamer` the placeholder answers, so callers need no null test.
Scene& Main::currentScene() {
    Scene* scene = sceneFor(kamer);
    return scene ? *scene : placeholder_;
}

// A saved view resumes in its room: `kamer` 302 looks up and enters room 3. The unit's done() then
// chooses between the return entry and the first one.
void Main::resumeGame() {
    const int room = resumeRoomOf(kamer);
    Scene* scene = sceneFor(room);
    if (!scene)
        placeholder_.open(room);
    else if (scene->done())
        scene->enterReturn(room);
    else
        scene->enter(room);
}

void Main::enterScene(int code, Entry entry) {
    Scene* scene = sceneFor(code);
    if (!scene) {
        // A room's entries start its song; the views entered from another
        // scene keep the one playing.
        using Song = PlaceholderScene::Song;
        const bool room = entry == Entry::First || entry == Entry::Return;
        return placeholder_.open(code, room ? Song::Start : Song::Keep);
    }
    switch (entry) {
        case Entry::First: return scene->enter(code);
        case Entry::Return: return scene->enterReturn(code);
        case Entry::Reveal: return scene->enterReveal(code);
        case Entry::Solve: return scene->enterSolve(code);
        case Entry::BallDrop: return scene->enterBallDrop(code);
    }
}

// The room finds the unit, but the unit is given the view's code so that it can tell which view
// was left: 501 looks up room 5 and passes 501 on.
void Main::returnFromView(int viewCode) {
    const int room = resumeRoomOf(viewCode);
    if (Scene* scene = sceneFor(room))
        scene->enterFromView(viewCode);
    else
        placeholder_.open(room, PlaceholderScene::Song::Keep);
}

// Walks the owned units rather than the code map, so a unit serving several codes is reset once.
void Main::resetWorking() {
    for (const auto& scene : scenes_) scene->resetWorking();
}

// Reads the code from `kamer`, which must therefore be set before the call.
void Main::openPatternMaker() {
    if (Scene* scene = sceneFor(kamer))
        scene->enterFromTitle(kamer);
    else
        placeholder_.open(kamer, PlaceholderScene::Song::Keep);
}

}  // namespace game
