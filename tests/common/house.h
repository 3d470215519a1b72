// The whole game on the headless backend with the real art and every scene
// unit, for the room tests: a room reached by Play as a saved game resumes
// it; taps must land on the screen, as a finger's do.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/script/headless_host.h"
#include "common/headless_game.h"
#include "shell/mechanics/scene_clip.h"

namespace house {

using testgame::describe;
using testgame::kScreens;
using testgame::Screen;

class House : public testgame::Driver {
public:
    explicit House(Screen screen = {})
        : host_(testgame::gameLibrary(), testgame::options(screen)) {}

    game::Main& game() override { return host_.game(); }
    plat::headless::Backend& backend() override { return host_.backend(); }
    plat::Clip& scene() { return *game().sceneScherm; }

    // From launch to the room that Play opens: the start-up wait, the splash,
    // the title, `record` applied to the fields as a loaded record would hold
    // them, then Play. Stops in the frame the room is built, before its
    // fade-in; the audio log starts at Play.
    void play(const std::function<void(game::Main&)>& record = {}) {
        frames(90);
        tap(*game().sceneScherm);
        frames(36);
        if (record) record(game());
        clearAudio();
        tap("button_play");
        until([this] { return !game().intitelscherm; });
    }
    // Play, then the room's fade-in to its end.
    void playIn(const std::function<void(game::Main&)>& record = {}) {
        play(record);
        fadeIn();
    }
    void fadeIn() {
        until([this] { return !game().fadeisthere; }, 20);
    }
    // The camera glided onto view offset k.
    void viewAt(double k) {
        game().doelx = game::viewTargetX(game(), k);
        until([this] { return game().sceneScherm->x() == game().doelx; });
    }
    // A tap on a hotspot seen from view offset k, the camera's target moved
    // off it and the audio log cleared first, so that what the press sets shows.
    void tapFromView(double k, const std::string& hotspot) {
        viewAt(k);
        game().doelx = 0;
        clearAudio();
        tap(hotspot);
    }
    // The config screen opened over the scene and its erase confirmed.
    void erase() {
        openConfig();
        tap(game().configScherm->need("button_erase"));
        tap(game().configScherm->need("button_yes"));
    }
    // Drops the game without saving and launches it again on the same store.
    void restart() { host_.restart(); }

    // A tap whose centre must lie on the screen.
    void tap(const plat::DisplayObject& obj, double releaseDx = 0) override {
        const plat::Point p = testgame::centre(obj);
        EXPECT_TRUE(onScreen(p)) << obj.name() << " off the screen at " << p.x << ", " << p.y;
        Driver::tap(obj, releaseDx);
    }
    void tap(const std::string& path, double releaseDx = 0) { tap(at(path), releaseDx); }

    // The room clip's x at view offset k, and the camera target a view stop
    // there sets.
    double viewX(double k) { return game::viewX(game(), k); }
    game::Int target(double k) { return game::viewTargetX(game(), k); }

private:
    script::HeadlessHost host_;
};

// A view offset and the hotspots a finger must reach while the camera rests on it.
struct ViewHotspots {
    double k;
    std::vector<std::string> hotspots;
};

// On every screen size, in the room that `record` resumes in: each view's
// hotspots pressable from it.
inline void expectPressableFromViews(const std::function<void(game::Main&)>& record,
                                     const std::vector<ViewHotspots>& views) {
    for (const Screen screen : kScreens) {
        SCOPED_TRACE(describe(screen));
        House h(screen);
        h.playIn(record);
        for (const ViewHotspots& v : views) {
            h.viewAt(v.k);
            h.expectPressable(v.hotspots);
        }
    }
}

}  // namespace house
