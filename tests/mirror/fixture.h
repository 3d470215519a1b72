// The mirror (301) and the mirror detail (302) on the headless backend with
// the game's art, beside a stand-in bathroom that records how it is rebuilt.
// Presses, moves and releases go through the runtime's hit-testing.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "common/headless_game.h"
#include "common/stand_in.h"
#include "rooms/bedroom_hall1_bathroom/mirror.h"
#include "rooms/bedroom_hall1_bathroom/mirror_detail.h"

namespace mirrortest {

using testgame::Screen;

// The start arrangement of the face, slot by slot.
inline const game::IntArray kStartFace = {1, 4, 5, 2, 0, 3};
inline const game::IntArray kHomeFace = {0, 1, 2, 3, 4, 5};

class Game : public testgame::Game {
public:
    // A game on the store in `storeDir` (a fresh one when empty), its
    // record loaded, standing in the bathroom.
    explicit Game(Screen screen = {}, const std::filesystem::path& storeDir = {})
        : testgame::Game(screen, testgame::gameLibrary(), storeDir) {
        m->loadStaat();
        m->registerScene(std::make_unique<game::Mirror>(*m));
        m->registerScene(std::make_unique<game::MirrorDetail>(*m));
        auto room = std::make_unique<testgame::StandIn>(*m, std::vector<int>{3});
        bathroom = room.get();
        m->registerScene(std::move(room));
        bathroom->enter(3);
    }

    const std::filesystem::path& storeDir() { return backend().storeDir(); }

    // The mirror hotspot: the room taken down at once, then the view.
    void enterMirror() { bathroom->openView(game::kSpiegel); }
    // The mirror opened from the bathroom and faded in.
    void openMirror() {
        enterMirror();
        fadeIn();
    }

    // A point of the scene clip, in its own units, on the screen.
    plat::Point screen(plat::Point local) { return m->sceneScherm->localToGlobal(local); }
    plat::Point slot(int n) { return screen({m->gelaatx[n], m->gelaaty[n]}); }
    plat::Point placeOf(const std::string& path) { return screen({at(path).x(), at(path).y()}); }

    void press(const std::string& path) { rt().pointerDown(placeOf(path)); }
    void moveTo(plat::Point p) { rt().pointerMove(p); }
    void release() { rt().pointerUp(rt().pointer()); }
    // A drag of a feature onto the place of slot n, released there.
    void drag(const std::string& feature, int n) {
        press(feature);
        moveTo(slot(n));
        release();
    }

    bool dragging() const { return m->display->hasHandler(plat::PointerEventType::Move); }
    bool shows(int code) const { return m->kamer == code && m->sceneScherm; }

    testgame::StandIn* bathroom = nullptr;
};

}  // namespace mirrortest
