// The whole game on the headless backend with the real art and every scene
// unit, for the room tests: a room reached by Play as a saved game resumes
// it, presses through the hit-testing, the sounds played and what the device
// holds. Header-only, so that every room's test folder can include it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/script/headless_host.h"
#include "platform/headless/headless.h"
#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"

namespace house {

inline const plat::Library& library() {
    static const plat::Library lib = plat::Library::loadDirectory(MH_ASSET_DIR);
    return lib;
}

inline plat::headless::Options screen(int width, int height) {
    plat::headless::Options o;
    o.width = width;
    o.height = height;
    return o;
}

class House {
public:
    explicit House(plat::headless::Options options = {}) : host_(library(), std::move(options)) {}

    game::Main& m() { return host_.game(); }
    plat::Runtime& rt() { return host_.runtime(); }
    plat::Clip& scene() { return *m().sceneScherm; }
    plat::DisplayObject& at(const std::string& path) { return scene().need(path); }
    plat::Clip& clip(const std::string& path) { return scene().needClip(path); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) host_.frame();
    }
    // Frames until `done` holds; fails the test after `max`.
    void until(const std::function<bool()>& done, int max = 200) {
        for (int i = 0; i < max && !done(); ++i) host_.frame();
        ASSERT_TRUE(done()) << "not reached in " << max << " frames";
    }

    // From launch to the room that Play opens: the start-up wait, the splash,
    // the title, `record` applied to the fields as a loaded record would hold
    // them, then Play. Stops in the frame the room is built, before its
    // fade-in; the audio log starts at Play.
    void play(const std::function<void(game::Main&)>& record = {}) {
        frames(90);
        tap(*m().sceneScherm);
        frames(36);
        if (record) record(m());
        clearAudio();
        tap("button_play");
        until([this] { return !m().intitelscherm; });
    }
    // Play, then the room's fade-in to its end.
    void playIn(const std::function<void(game::Main&)>& record = {}) {
        play(record);
        fadeIn();
    }
    void fadeIn() {
        until([this] { return !m().fadeisthere; }, 20);
    }
    // The camera glided onto view offset k.
    void viewAt(double k) {
        m().doelx = game::viewTargetX(m(), k);
        until([this] { return m().sceneScherm->x() == m().doelx; });
    }
    // The config screen opened over the scene and its erase confirmed.
    void erase() {
        tap(*m().spr_buttonconfig);
        until([this] { return !m().fadeisthereconfig; }, 20);
        tap(m().configScherm->need("button_erase"));
        tap(m().configScherm->need("button_yes"));
    }
    // Drops the game without saving and launches it again on the same store.
    void restart() { host_.restart(); }

    // A press and a release at the centre of an object, through the hit-testing,
    // as a finger would: the centre must lie on the screen.
    void tap(plat::DisplayObject& obj, double releaseDx = 0) {
        const plat::Point p = centre(obj);
        EXPECT_TRUE(onScreen(p)) << obj.name() << " off the screen at " << p.x << ", " << p.y;
        rt().pointerDown(p);
        rt().pointerUp({p.x + releaseDx, p.y});
    }
    void tap(const std::string& path, double releaseDx = 0) { tap(at(path), releaseDx); }
    void tapHint() { tap(*m().spr_buttonhint); }

    static plat::Point centre(const plat::DisplayObject& obj) {
        const plat::Shape b = obj.localBounds();
        return obj.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    }
    bool onScreen(plat::Point p) {
        return p.x > 0 && p.x < m().stageWidth && p.y > 0 && p.y < m().stageHeight;
    }
    // A press at the object's centre, on the screen, reaches the object itself.
    bool pressable(const std::string& path) {
        const plat::Point p = centre(at(path));
        return onScreen(p) && rt().hitTest(p) == &at(path);
    }

    // Library symbols of the sounds played since the audio log was cleared.
    std::vector<std::string> plays() {
        std::vector<std::string> out;
        for (const auto& e : host_.backend().audioLog())
            if (e.kind == plat::headless::AudioEvent::Kind::Play) out.push_back(e.symbol);
        return out;
    }
    int played(const std::string& symbol) {
        int n = 0;
        for (const std::string& s : plays()) n += s == symbol;
        return n;
    }
    bool volumeChanged() {
        for (const auto& e : host_.backend().audioLog())
            if (e.kind == plat::headless::AudioEvent::Kind::Volume) return true;
        return false;
    }
    void clearAudio() { host_.backend().clearAudioLog(); }

    // A value of the record as the device holds it; none when never saved.
    std::optional<plat::Value> stored(const std::string& key) {
        return rt().stores().open("tqstaat25")->get(key);
    }

private:
    script::HeadlessHost host_;
};

}  // namespace house
