#include "script/fixture.h"

#include <sstream>
#include <stdexcept>

#include "app/script/player.h"
#include "app/script/script.h"

namespace fixture {

namespace {

constexpr int kCode = 1;  // served by no other unit here

// The scene covers the screen at scale 1. h4 lies hidden over h3; `hint` lies
// over h1 and lets presses through; t7 is turned and scaled with its art
// `back` inside; h11 to h14 overhang the screen's edges (h13 is wider than the
// screen), h15 only touches its left edge and `far` is off it; `box` is hidden
// with `inner` inside.
constexpr const char* kArt = R"json([
  {"name": "fixturescene", "kind": "scene", "color": "#303030", "rect": [0, 0, 1280, 592],
   "children": [
     {"name": "h1", "kind": "hotspot", "size": [100, 100], "at": [200, 150]},
     {"name": "h2", "kind": "hotspot", "size": [100, 100], "at": [500, 150]},
     {"name": "h3", "kind": "hotspot", "size": [100, 100], "at": [800, 150]},
     {"name": "h4", "kind": "hotspot", "size": [100, 100], "at": [800, 150], "visible": false},
     {"name": "h6", "kind": "hotspot", "size": [60, 60], "at": [1100, 150]},
     {"name": "h8", "kind": "hotspot", "size": [60, 60], "at": [200, 500]},
     {"name": "h9", "kind": "hotspot", "size": [60, 60], "at": [400, 500]},
     {"name": "hint", "kind": "hint", "size": [100, 100], "at": [200, 150]},
     {"name": "t7", "kind": "tile", "at": [700, 400], "rotation": 90, "scale": 2,
      "children": [{"name": "back", "kind": "art", "size": [40, 20], "at": [30, 0]}]},
     {"name": "h11", "kind": "hotspot", "size": [100, 100], "at": [20, 300]},
     {"name": "h12", "kind": "hotspot", "size": [100, 100], "at": [1260, 300]},
     {"name": "h13", "kind": "hotspot", "size": [2000, 40], "at": [900, 560]},
     {"name": "h14", "kind": "hotspot", "size": [100, 100], "at": [1260, 10]},
     {"name": "h15", "kind": "hotspot", "size": [100, 100], "at": [-50, 420]},
     {"name": "far", "kind": "hotspot", "size": [100, 100], "at": [2000, 150]},
     {"name": "box", "kind": "art", "size": [50, 50], "at": [1000, 500], "visible": false,
      "children": [{"name": "inner", "kind": "art", "size": [20, 20]}]},
     {"name": "blink", "kind": "art", "size": [30, 30], "at": [1200, 500], "frames": 3,
      "timeline": {"2": {"label": "on"}, "3": {"label": "end", "do": "stop"}}}
   ]}
])json";

// What the scene's handlers leave in fields of the game object, for scripts to check:
//   klikbut    number of the last clip whose press handler ran (h1 is 1, t7 is 7)
//   muisx2/y2  where that press was, in stage pixels
//   deur       number of the last clip released over
//   deurdoelx  number of the last clip released outside
//   pauzetel   presses that reached the scene clip
//   muisx1/y1  last pointer move, relative to the game object
//   kliktel    frames "count" ran; it adds "late" and drops "victim" on its 2nd
//   toasttel   frames "victim" ran; tastel: frames "late" ran
//   fadescherm, fadeisthere  the overlay that h2 puts over everything
//   alarmteller  deactivations
class FixtureScene : public game::Scene {
public:
    using Scene::Scene;

    std::vector<int> codes() const override { return {kCode}; }

    void enter(int) override {
        m.sceneScherm = m.rt.createClip("fixturescene");
        m.display->addChild(m.sceneScherm);
        plat::Clip& s = *m.sceneScherm;
        for (const char* name :
             {"h1", "h2", "h3", "h4", "h6", "h8", "h9", "h11", "h12", "h13", "h14", "h15", "t7"})
            pressable(s.need(name));
        handlers_.press(s, "scene", [this](const plat::PointerEvent&) { ++m.pauzetel; });
        handlers_.move(*m.display, "move", [this](const plat::PointerEvent& e) {
            plat::Point at = m.display->globalToLocal(e.stage);
            m.muisx1 = game::toInt(at.x);
            m.muisy1 = game::toInt(at.y);
        });
        handlers_.frame("count", [this] { countFrame(); });
        handlers_.frame("victim", [this] { ++m.toasttel; });
        s.needClip("blink").gotoAndPlay("on");
        m.rt.setKeyHandler([this](plat::KeyEvent& e) { onKey(e); });
        m.rt.setDeactivateHandler([this] { ++m.alarmteller; });
    }

    void tearDown(int) override { handlers_.clear(); }

private:
    static int number(const plat::DisplayObject* clip) { return std::stoi(clip->name().substr(1)); }

    void pressable(plat::DisplayObject& clip) {
        using plat::PointerEventType;
        handlers_.on(clip, PointerEventType::Press, "press", [this](const plat::PointerEvent& e) {
            m.klikbut = number(e.currentTarget);
            m.muisx2 = game::toInt(e.stage.x);
            m.muisy2 = game::toInt(e.stage.y);
            pressed(m.klikbut);
        });
        handlers_.on(clip, PointerEventType::Release, "release",
                     [this](const plat::PointerEvent& e) { m.deur = number(e.currentTarget); });
        handlers_.on(
            clip, PointerEventType::ReleaseOutside, "outside",
            [this](const plat::PointerEvent& e) { m.deurdoelx = number(e.currentTarget); });
    }

    // The back key leaves the app unless h4 shows, which it hides instead.
    void onKey(plat::KeyEvent& e) {
        plat::DisplayObject& lid = m.sceneScherm->need("h4");
        if (!lid.visible()) {
            m.rt.exit();
            return;
        }
        e.consume();
        lid.setVisible(false);
    }

    void pressed(int n) {
        switch (n) {
        case 1: m.rt.audio().sound("sndTile")->play(); break;
        case 2: addOverlay(); break;
        case 3: m.sceneScherm->need("h4").setVisible(true); break;
        case 6: handlers_.frame("quit", [this] { m.rt.exit(); }); break;
        case 8: m.sceneScherm->need("missing"); break;
        case 9: handlers_.frame("bomb", [] { throw std::runtime_error("bomb went off"); }); break;
        }
    }

    // A full-screen overlay at alpha 0 that fades in over four frames and goes.
    void addOverlay() {
        const plat::Stage& stage = m.rt.stage();
        m.fadescherm = m.rt.createRect(0x000000, stage.stageWidth(), stage.stageHeight());
        m.fadescherm->setAlpha(0);
        m.rt.stage().addChild(m.fadescherm);
        m.fadeisthere = true;
        handlers_.frame("fade", [this] {
            m.fadescherm->setAlpha(m.fadescherm->alpha() + 0.25);
            if (m.fadescherm->alpha() < 1) return;
            m.fadescherm->removeFromParent();
            m.fadescherm.reset();
            m.fadeisthere = false;
            handlers_.removeFrame("fade");
        });
    }

    void countFrame() {
        if (++m.kliktel != 2) return;
        handlers_.frame("late", [this] { ++m.tastel; });
        m.rt.addFrameHandler("count", [this] { m.kliktel += 100; });  // already there: no effect
        handlers_.removeFrame("victim");
    }
};

}  // namespace

const plat::Library& library() {
    static const plat::Library lib = [] {
        plat::Library l;
        l.addText(kArt, "fixture");
        return l;
    }();
    return lib;
}

std::unique_ptr<game::Main> launch(plat::Runtime& rt) {
    auto m = std::make_unique<game::Main>(rt);
    m->registerScene(std::make_unique<FixtureScene>(*m));
    rt.stage().addChild(m->display);
    m->sceneFor(kCode)->enter(kCode);
    return m;
}

Outcome play(std::string_view text, const std::string& file) {
    std::ostringstream out;
    script::HeadlessHost host(library(), {}, launch);
    script::Player player(script::parseScript(text, file), host, out);
    int code = script::playHeadless(player, host);
    return {out.str(), code, player.passed(), player.failed()};
}

}  // namespace fixture
