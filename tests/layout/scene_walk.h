// Every registered room code entered on a fresh game, and the places a player
// looks at it from: the entry's view, the view each hotspot's release
// centres, and each hint with the view its rule turns to. Nothing here knows
// a room: a scene added later is walked as it registers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/headless_game.h"
#include "rooms/scenes.h"
#include "shell/main.h"
#include "shell/room_codes.h"

namespace layout {

// The screens a layout must hold on: a phone's landscape and 4:3.
inline constexpr testgame::Screen kLayoutScreens[] = {{1280, 592}, {1024, 768}, {800, 600}};

// A rectangle on the screen.
struct Box {
    double x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool within(double w, double h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
    double cx() const { return (x0 + x1) / 2; }
};

inline Box screenBox(const plat::DisplayObject& obj) {
    const plat::Shape b = obj.localBounds();
    Box box{1e18, 1e18, -1e18, -1e18};
    for (plat::Point c : {plat::Point{b.x, b.y}, plat::Point{b.x + b.w, b.y},
                          plat::Point{b.x, b.y + b.h}, plat::Point{b.x + b.w, b.y + b.h}}) {
        const plat::Point p = obj.localToGlobal(c);
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
               std::max(box.y1, p.y)};
    }
    return box;
}

// "badkamer.hint4.pupill": the names below the scene clip.
inline std::string pathOf(const plat::DisplayObject& obj, const plat::DisplayObject& scene) {
    std::string path = obj.name();
    for (const plat::DisplayObject* up = obj.parent(); up && up != &scene; up = up->parent())
        path = up->name() + "." + path;
    return path;
}

inline void forEach(const plat::DisplayObject& root,
                    const std::function<void(const plat::DisplayObject&)>& fn) {
    fn(root);
    for (const auto& child : root.children()) forEach(*child, fn);
}

using testgame::shown;

inline bool isKind(const plat::DisplayObject& obj, plat::ArtKind kind) {
    const auto* clip = dynamic_cast<const plat::Clip*>(&obj);
    return clip && clip->def().kind == kind;
}

inline bool insideKind(const plat::DisplayObject& obj, const plat::DisplayObject& scene,
                       plat::ArtKind kind) {
    for (const plat::DisplayObject* up = obj.parent(); up && up != &scene; up = up->parent())
        if (isKind(*up, kind)) return true;
    return false;
}

// A camera position: the targets of the room's camera.
struct View {
    game::Int x, y;
    bool operator<(const View& o) const { return std::pair(x, y) < std::pair(o.x, o.y); }
};

// One registered scene on a fresh game, entered and faded in; `before` may
// set the game's state first, as a save would have left it.
class Walk : public testgame::Game {
public:
    Walk(testgame::Screen screen, int code,
         const std::function<void(game::Main&)>& before = nullptr)
        : testgame::Game(screen), code_(code) {
        game::registerScenes(*m);
        if (before) before(*m);
        m->enterScene(code);
        settle();
        entry_ = view();
    }

    // Every code a unit serves.
    static std::vector<int> codes() { return testgame::registeredCodes(); }

    int code() const { return code_; }
    game::Scene& scene() { return *m->sceneFor(code_); }
    plat::DisplayObject& clip() { return *m->sceneScherm; }

    // The fade gone and the camera at its target.
    void settle() { frames(80); }

    View view() const { return {m->doelx, m->doely}; }
    void lookAt(View v) {
        m->doelx = v.x;
        m->doely = v.y;
        settle();
    }

    // The entry's view, the view each hotspot's release centres and the view
    // each hint turns to.
    std::set<View> views() {
        const View entry = view();
        std::set<View> out{entry};
        std::vector<plat::DisplayObject*> spots;
        forEach(clip(), [&](const plat::DisplayObject& o) {
            if (o.hasHandler(plat::PointerEventType::Release, "hotspotstop"))
                spots.push_back(const_cast<plat::DisplayObject*>(&o));
        });
        for (plat::DisplayObject* spot : spots) {
            testgame::releaseTap(*m, *spot);
            out.insert(view());
            m->doelx = entry.x;
            m->doely = entry.y;
        }
        const game::HintTable table = scene().hints(code_);
        for (const game::HintRule& rule : table.rules) {
            rule.apply(*m);
            out.insert(view());
            m->doelx = entry.x;
            m->doely = entry.y;
        }
        scene().hideHints(code_);
        m->showGui();
        return out;
    }

    // Each hint rule applied in turn on the entry's state, whatever its
    // condition, from the entry's view: `look` sees the scene once the camera
    // has turned to it (a rule that turns it nowhere leaves the entry's view).
    void forEachHint(const std::function<void(std::size_t rule)>& look) {
        const View entry = entry_;
        lookAt(entry);
        const game::HintTable table = scene().hints(code_);
        for (std::size_t i = 0; i < table.rules.size(); ++i) {
            m->showGui();
            scene().hideHints(code_);
            if (table.prepare) table.prepare();
            table.rules[i].apply(*m);
            settle();
            look(i);
            lookAt(entry);
        }
        scene().hideHints(code_);
        m->showGui();
    }

    // The hint clips shown now.
    std::vector<const plat::DisplayObject*> shownHints() {
        std::vector<const plat::DisplayObject*> out;
        forEach(clip(), [&](const plat::DisplayObject& o) {
            if (isKind(o, plat::ArtKind::Hint) && !insideKind(o, clip(), plat::ArtKind::Hint) &&
                shown(o))
                out.push_back(&o);
        });
        return out;
    }

    // The overlay buttons in their corners, where they show.
    std::vector<std::pair<std::string, Box>> cornerButtons() {
        std::vector<std::pair<std::string, Box>> out;
        if (m->spr_buttonconfig && shown(*m->spr_buttonconfig))
            out.push_back({"the config button", screenBox(*m->spr_buttonconfig)});
        if (m->spr_buttonhint && shown(*m->spr_buttonhint))
            out.push_back({"the hint button", screenBox(*m->spr_buttonhint)});
        return out;
    }

private:
    int code_;
    View entry_{};
};

inline std::string describe(const testgame::Screen& s, int code) {
    return "room code " + std::to_string(code) + " at " + testgame::describe(s);
}

}  // namespace layout
