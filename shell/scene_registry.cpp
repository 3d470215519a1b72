// The scene units by room code, and Play's resume by `kamer`.
#include <stdexcept>
#include <string>

#include "shell/main.h"
#include "shell/room_codes.h"

namespace game {

void Main::registerScene(std::unique_ptr<Scene> scene) {
    const std::vector<int> codes = scene->codes();
    for (int code : codes) {
        if (!isRoomCode(code))
            throw std::logic_error("a scene unit serves room code " + std::to_string(code) +
                                   ", which the game does not have");
        if (sceneByCode_.contains(code))
            throw std::logic_error("two scene units serve room code " + std::to_string(code));
    }
    for (int code : codes) sceneByCode_[code] = scene.get();
    scenes_.push_back(std::move(scene));
}

Scene* Main::sceneFor(int code) const {
    auto it = sceneByCode_.find(code);
    return it == sceneByCode_.end() ? nullptr : it->second;
}

Scene& Main::currentScene() {
    Scene* scene = sceneFor(kamer);
    return scene ? *scene : placeholder_;
}

void Main::resumeGame() {
    const int room = resumeRoomOf(kamer);
    Scene* scene = sceneFor(room);
    if (!scene)
        placeholder_.open(room);
    else if (scene->done())
        scene->enterReturn();
    else
        scene->enter();
}

void Main::enterScene(int code, Entry entry) {
    Scene* scene = sceneFor(code);
    if (!scene) {
        using Song = PlaceholderScene::Song;
        return placeholder_.open(code, entry == Entry::Reveal ? Song::Keep : Song::Start);
    }
    switch (entry) {
        case Entry::First: return scene->enter();
        case Entry::Return: return scene->enterReturn();
        case Entry::Reveal: return scene->enterReveal();
    }
}

void Main::returnFromView(int viewCode) {
    const int room = resumeRoomOf(viewCode);
    if (Scene* scene = sceneFor(room))
        scene->enterFromView(viewCode);
    else
        placeholder_.open(room, PlaceholderScene::Song::Keep);
}

void Main::openPatternMaker() {
    if (Scene* scene = sceneFor(kamer))
        scene->enterFromTitle();
    else
        placeholder_.open(kamer, PlaceholderScene::Song::Keep);
}

}  // namespace game
