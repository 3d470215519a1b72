// The bathroom's frame and cupboard views on the headless backend with the
// game's art, beside a stand-in bathroom that records how it is rebuilt.
// Presses go through the runtime's hit-testing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "rooms/bedroom_hall1_bathroom/bathroom_cupboard.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"
#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"

namespace bathviews {

// The stand-in bathroom: each return from a view builds a plain clip and
// notes the view and the `kamer` it found.
class Bathroom : public game::Scene {
public:
    using Scene::Scene;

    struct Return {
        int view;
        int kamerFound;
    };

    std::vector<int> codes() const override { return {3}; }
    void enter() override { build(); }
    void enterFromView(int viewCode) override {
        returns.push_back({viewCode, m.kamer});
        build();
    }

    std::vector<Return> returns;

private:
    void build() {
        game::buildSceneClip(m, "placeholderscene", {});
        m.kamer = 3;
        m.initGui();
    }
};

struct Screen {
    int width = 1280, height = 592;
};

class Game {
public:
    explicit Game(Screen screen = {})
        : library_(plat::Library::loadDirectory(MH_ASSET_DIR)),
          backend_(library_, options(screen)) {
        m = std::make_unique<game::Main>(backend_.runtime());
        // What start-up sets that the views rely on, without the title.
        m->stageWidth = screen.width;
        m->stageHeight = screen.height;
        plat::Audio& audio = rt().audio();
#define SOUND(field, symbol) m->field = audio.sound(#symbol);
#define SONG(field, symbol) m->field = audio.sound(#symbol);
#include "assets/sounds.def"
#undef SOUND
#undef SONG
        m->myChannel = audio.idleChannel();
        rt().stage().addChild(m->display);
        m->registerScene(std::make_unique<game::PupilFrame>(*m, game::PupilFrame::Side::Left));
        m->registerScene(std::make_unique<game::PupilFrame>(*m, game::PupilFrame::Side::Right));
        m->registerScene(std::make_unique<game::BathroomCupboard>(*m));
        auto room = std::make_unique<Bathroom>(*m);
        bathroom = room.get();
        m->registerScene(std::move(room));
    }

    plat::Runtime& rt() { return backend_.runtime(); }

    // The view of `code` opened from the room and faded in.
    void open(int code) {
        m->enterScene(code);
        frames(10);
        ASSERT_FALSE(m->fadeisthere);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt().frame();
    }

    plat::DisplayObject& at(const std::string& path) { return m->sceneScherm->need(path); }
    // A press and a release at the centre of what the path names.
    void tap(plat::DisplayObject& obj) {
        const plat::Shape b = obj.localBounds();
        const plat::Point p = obj.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
        rt().pointerDown(p);
        rt().pointerUp(p);
    }
    void tap(const std::string& path) { tap(at(path)); }

    int plays(const std::string& symbol) const {
        int n = 0;
        for (const auto& e : backend_.audioLog())
            n += e.kind == plat::headless::AudioEvent::Kind::Play && e.symbol == symbol;
        return n;
    }
    // What the device holds for a key of the record; none when never saved.
    std::optional<plat::Value> stored(const std::string& key) {
        return rt().stores().open("tqstaat25")->get(key);
    }

private:
    static plat::headless::Options options(Screen screen) {
        plat::headless::Options o;
        o.width = screen.width;
        o.height = screen.height;
        return o;
    }

    // Declared first: the runtime outlives the game object and its handlers.
    plat::Library library_;
    plat::headless::Backend backend_;

public:
    std::unique_ptr<game::Main> m;
    Bathroom* bathroom = nullptr;
};

// `target` with tile `n` one quarter turn short: one press on it reaches `target`.
inline game::IntArray oneTurnShort(game::IntArray target, int n) {
    target[n - 1] = (target[n - 1] + 3) % 4;
    return target;
}

}  // namespace bathviews
