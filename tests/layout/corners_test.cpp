// Nothing a player must press or read lies under the corner buttons: every
// hotspot and every thing to read (texts and tiles) at every view the room
// rests at, and every hint as its rule shows it, at each screen size, over
// every registered room code; and no caption drawn over a hint.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "scene_walk.h"

namespace layout {
namespace {

using Param = std::tuple<testgame::Screen, int>;

class Corners : public testing::TestWithParam<Param> {};

// What the player presses or reads, found at entry: presses wherever they
// are registered (but the background: the strips `button_achter<N>`, and any
// press area as high as the screen), texts and tiles (outside hints and found
// overlays).
std::vector<const plat::DisplayObject*> thingsToPressOrRead(Walk& walk) {
    std::vector<const plat::DisplayObject*> out;
    plat::DisplayObject& scene = walk.clip();
    const double stageHeight = walk.m->stageHeight;
    forEach(scene, [&](const plat::DisplayObject& o) {
        if (&o == &scene) return;
        if (insideKind(o, scene, plat::ArtKind::Hint) || insideKind(o, scene, plat::ArtKind::Found))
            return;
        const bool background = o.name().starts_with("button_achter") ||
                                screenBox(o).y1 - screenBox(o).y0 >= 0.95 * stageHeight;
        const bool press = o.hasHandler(plat::PointerEventType::Press) && !background;
        const bool read = isKind(o, plat::ArtKind::Text) || isKind(o, plat::ArtKind::Tile);
        if (press || read) out.push_back(&o);
    });
    return out;
}

// The captions drawn after `hint` (above it) that show, outside it.
std::vector<const plat::DisplayObject*> labelsAbove(const plat::DisplayObject& scene,
                                                    const plat::DisplayObject& hint) {
    std::vector<const plat::DisplayObject*> out;
    bool after = false;
    forEach(scene, [&](const plat::DisplayObject& o) {
        if (&o == &hint) after = true;
        if (!after || hint.contains(&o) || !shown(o)) return;
        const auto* clip = dynamic_cast<const plat::Clip*>(&o);
        if (clip && !clip->text().empty()) out.push_back(&o);
    });
    return out;
}

TEST_P(Corners, HoldNothingToPressOrRead) {
    const auto [screen, code] = GetParam();
    Walk walk(screen, code);
    const auto buttons = walk.cornerButtons();

    // At every view the room rests at, whatever of them is on the screen.
    const auto things = thingsToPressOrRead(walk);
    for (const View& v : walk.views()) {
        walk.lookAt(v);
        for (const plat::DisplayObject* t : things)
            for (const auto& [button, at] : buttons)
                EXPECT_FALSE(screenBox(*t).overlaps(at))
                    << pathOf(*t, walk.clip()) << " lies under " << button << " at the view "
                    << v.x << ", " << v.y;
    }

    walk.forEachHint([&](std::size_t rule) {
        const auto hints = walk.shownHints();
        for (const plat::DisplayObject* hint : hints) {
            const Box b = screenBox(*hint);
            for (const plat::DisplayObject* label : labelsAbove(walk.clip(), *hint))
                EXPECT_FALSE(screenBox(*label).overlaps(b))
                    << "rule " << rule + 1 << ": " << pathOf(*hint, walk.clip())
                    << " lies under the label " << pathOf(*label, walk.clip());
            EXPECT_TRUE(b.within(walk.m->stageWidth, walk.m->stageHeight))
                << "rule " << rule + 1 << ": " << pathOf(*hint, walk.clip())
                << " reaches off the screen";
            for (const auto& [button, at] : walk.cornerButtons())
                EXPECT_FALSE(b.overlaps(at)) << "rule " << rule + 1 << ": "
                                             << pathOf(*hint, walk.clip()) << " lies under "
                                             << button;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Corners,
                         testing::Combine(testing::ValuesIn(kLayoutScreens),
                                          testing::ValuesIn(Walk::codes())),
                         [](const testing::TestParamInfo<Param>& param) {
                             const testgame::Screen screen = std::get<0>(param.param);
                             return "room" + std::to_string(std::get<1>(param.param)) + "_" +
                                    std::to_string(screen.width) + "x" +
                                    std::to_string(screen.height);
                         });

}  // namespace
}  // namespace layout
