// The mirror (301) and the mirror detail (302) on the headless backend with
// the game's art, beside a stand-in bathroom that records how it is rebuilt.
// Presses, moves and releases go through the runtime's hit-testing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "rooms/bedroom_hall1_bathroom/mirror.h"
#include "rooms/bedroom_hall1_bathroom/mirror_detail.h"
#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"

namespace mirrortest {

// The stand-in bathroom: a plain clip; each return from a view is noted.
class Bathroom : public game::Scene {
public:
    using Scene::Scene;

    std::vector<int> codes() const override { return {3}; }
    void enter() override {
        game::buildSceneClip(m, "placeholderscene", {});
        m.kamer = 3;
        m.initGui();
    }
    void enterFromView(int viewCode) override {
        returns.push_back(viewCode);
        enter();
    }
    // The mirror hotspot: the room taken down at once, then the view.
    void openMirror() {
        tearDown(3);
        m.enterScene(game::kSpiegel);
    }

    std::vector<int> returns;
};

// The start arrangement of the face, slot by slot.
inline const game::IntArray kStartFace = {1, 4, 5, 2, 0, 3};
inline const game::IntArray kHomeFace = {0, 1, 2, 3, 4, 5};

struct Screen {
    int width = 1280, height = 592;
};

class Game {
public:
    // A game on the store in `storeDir` (a fresh one when empty), its
    // record loaded, standing in the bathroom.
    explicit Game(Screen screen = {}, const std::filesystem::path& storeDir = {})
        : library_(plat::Library::loadDirectory(MH_ASSET_DIR)),
          backend_(library_, options(screen, storeDir)) {
        m = std::make_unique<game::Main>(backend_.runtime());
        // What start-up sets that the views rely on, without the title.
        m->stageWidth = screen.width;
        m->stageHeight = screen.height;
        m->loadStaat();
        rt().stage().addChild(m->display);
        m->registerScene(std::make_unique<game::Mirror>(*m));
        m->registerScene(std::make_unique<game::MirrorDetail>(*m));
        auto room = std::make_unique<Bathroom>(*m);
        bathroom = room.get();
        m->registerScene(std::move(room));
        bathroom->enter();
    }

    plat::Runtime& rt() { return backend_.runtime(); }
    const std::filesystem::path& storeDir() const { return backend_.storeDir(); }

    // The mirror opened from the bathroom and faded in.
    void openMirror() {
        bathroom->openMirror();
        frames(10);
        ASSERT_FALSE(m->fadeisthere);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt().frame();
    }

    plat::DisplayObject& at(const std::string& path) { return m->sceneScherm->need(path); }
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
    void tap(const std::string& path) {
        press(path);
        release();
    }

    bool dragging() const { return m->display->hasHandler(plat::PointerEventType::Move); }
    bool shows(int code) const { return m->kamer == code && m->sceneScherm; }
    // What the device holds for a key of the record; none when never saved.
    std::optional<plat::Value> stored(const std::string& key) {
        return rt().stores().open("tqstaat25")->get(key);
    }

private:
    static plat::headless::Options options(Screen screen, const std::filesystem::path& storeDir) {
        plat::headless::Options o;
        o.width = screen.width;
        o.height = screen.height;
        o.storeDir = storeDir;
        return o;
    }

    // Declared first: the runtime outlives the game object and its handlers.
    plat::Library library_;
    plat::headless::Backend backend_;

public:
    std::unique_ptr<game::Main> m;
    Bathroom* bathroom = nullptr;
};

}  // namespace mirrortest
