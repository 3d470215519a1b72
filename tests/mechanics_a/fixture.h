// A headless game object for the scene-mechanics tests: stand-in rooms and a
// close-up view built from the art below, the shell's overlay buttons and
// save, the recorded audio, and presses through the runtime's hit-testing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/headless_game.h"
#include "shell/mechanics/hotspots.h"
#include "shell/mechanics/scene_entry.h"
#include "shell/scene.h"

namespace fixture {

// Scene units: the rooms are 2000 wide, the views 800; every hotspot lies on
// the room's middle band, clear of the others; `fx_tiles` is a view of four
// quarter-turn tiles.
inline constexpr const char* kArt = R"json([
  {"name": "buttonhint", "kind": "button", "size": [60, 60], "frames": 2},
  {"name": "buttonconfig", "kind": "button", "size": [60, 60]},
  {"name": "fx_room", "kind": "scene", "rect": [-1000, -300, 2000, 600], "children": [
    {"name": "button_achter1", "kind": "hotspot", "size": [100, 100], "at": [-800, 0]},
    {"name": "button_plant", "kind": "hotspot", "size": [100, 100], "at": [-600, 0]},
    {"name": "button_kader", "kind": "hotspot", "size": [100, 100], "at": [-400, 0]},
    {"name": "deur", "kind": "door", "size": [100, 300], "at": [800, 0]},
    {"name": "deurklink", "kind": "art", "size": [20, 20], "at": [760, 0], "frames": 3,
     "takesPresses": false},
    {"name": "deurtoe", "kind": "art", "size": [100, 300], "at": [800, 0],
     "takesPresses": false},
    {"name": "deuropen", "kind": "art", "size": [100, 300], "at": [800, 0], "visible": false,
     "takesPresses": false},
    {"name": "kous1", "kind": "art", "size": [40, 40], "at": [200, 0]},
    {"name": "hint1", "kind": "hint", "size": [90, 90], "at": [200, -200]},
    {"name": "foundkous", "kind": "found", "size": [300, 300], "at": [0, 0]}
  ]},
  {"name": "fx_view", "kind": "scene", "rect": [-400, -300, 800, 600], "children": [
    {"name": "button_back", "kind": "button", "size": [80, 80], "at": [300, -200]},
    {"name": "hint1", "kind": "hint", "size": [90, 90], "at": [0, 0]}
  ]},
  {"name": "fx_tile", "kind": "tile", "size": [80, 80], "frames": 2, "children": [
    {"name": "back", "kind": "art", "size": [70, 70], "takesPresses": false}
  ]},
  {"name": "fx_tiles", "kind": "scene", "rect": [-400, -300, 800, 600], "children": [
    {"name": "kast", "kind": "art", "size": [400, 100], "at": [0, 100], "children": [
      {"name": "p#", "symbol": "fx_tile", "at": [-150, 0],
       "repeat": {"count": 4, "step": [100, 0]}}
    ]},
    {"name": "button_back", "kind": "button", "size": [80, 80], "at": [300, -200]},
    {"name": "hint1", "kind": "hint", "size": [90, 90], "at": [0, -100]}
  ]}
])json";

using testgame::Screen;

// A room of the stand-in art driven by the components; the tests give its
// hotspots and may hook its frame steps.
class Room : public game::Scene {
public:
    Room(game::Main& main, game::RoomDef def, game::PanDef pan)
        : Scene(main),
          room(main, handlers_, std::move(def),
               {.beforeInit = [this] { run(beforeInit); },
                .hideHints = [this] { m.sceneScherm->need("hint1").setVisible(false); },
                .setUp = [this] { setUp(); },
                .nothingToHint = [this] { return nothingToHint; },
                .beforeCamera = [this] { run(beforeCamera); },
                .afterCamera = [this] { run(afterCamera); }}),
          stops(main, std::move(pan)) {}

    std::vector<int> codes() const override { return {room.def().code}; }
    void enter(int) override { room.enter(); }
    void enterReturn(int) override { room.enterReturn(); }
    void enter() { room.enter(); }
    void enterReturn() { room.enterReturn(); }
    void tearDown(int) override { room.takeDown(); }

    game::RoomScene room;
    game::ViewStops stops;
    std::vector<game::Hotspot> hotspots;  // registered by every set-up
    std::function<void()> onSetUp;        // the rest of the room's set-up
    std::function<void()> beforeInit, beforeCamera, afterCamera;
    bool nothingToHint = false;
    int setUps = 0;

private:
    static void run(const std::function<void()>& hook) {
        if (hook) hook();
    }
    void setUp() {
        ++setUps;
        stops.registerHotspots(handlers_, *m.sceneScherm, hotspots);
        if (onSetUp) onSetUp();
    }
};

// The first-hall-like room of most tests: view stops 1, 3 and 5 at +560, 0
// and -560, the same end stops, entered at +560 gliding to +360.
inline game::RoomDef hallDef(int code = 2, const char* checker = "sceneFxChecker") {
    return {.code = code,
            .symbol = "fx_room",
            .first = {{560}, {360}},
            .back = game::Entry{{-560}, {-360}},
            .camera = {.glide = 8, .ends = game::EndStops{-560, 560}},
            .checker = checker};
}

inline game::PanDef hallPan() { return {.stops = {{1, {560}}, {3, {0}}, {5, {-560}}}}; }

// The game object on the art above.
class Game : public testgame::Game {
public:
    explicit Game(Screen screen = {}) : testgame::Game(screen, library()) {}

    std::unique_ptr<Room> room(game::RoomDef def = hallDef(), game::PanDef pan = hallPan()) {
        return std::make_unique<Room>(*m, std::move(def), std::move(pan));
    }

private:
    static const plat::Library& library() {
        static const plat::Library lib = [] {
            plat::Library l;
            l.addText(kArt, "mechanics_a fixture");
            return l;
        }();
        return lib;
    }
};

}  // namespace fixture
