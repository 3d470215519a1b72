// Every caption a player sees in every registered scene is written in full in
// the window, at 1280 x 592 and at 800 x 600: at the entry, at every view the
// walk rests at and with each hint as its rule shows it. No caption of a clip
// on the screen is left out or spills over its box, and on the phone's screen
// hints are at least 14 pixels high and every other caption at least 10.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "layout/scene_walk.h"
#include "platform/desktop/painter.h"

#include "desktop/offscreen_window.h"

using namespace plat;
using namespace plat::desktop;

namespace testgame {
void PrintTo(const Screen& screen, std::ostream* out) { *out << describe(screen); }
}  // namespace testgame

namespace {

constexpr testgame::Screen kPhone{1280, 592}, kFourThree{800, 600};
constexpr double kMinHintPixels = 14, kMinCaptionPixels = 10;

using Param = std::tuple<testgame::Screen, int>;

// Shown, not faded out, and at least partly inside the stage.
bool visibleOnScreen(const Clip& clip, const layout::Walk& walk) {
    if (!layout::shown(clip)) return false;
    for (const DisplayObject* o = &clip; o; o = o->parent())
        if (o->alpha() <= 0) return false;
    const Shape own = clip.ownShape();
    if (own.empty()) {
        const Point at = clip.localToGlobal({0, 0});
        return at.x >= 0 && at.y >= 0 && at.x < walk.m->stageWidth && at.y < walk.m->stageHeight;
    }
    layout::Box box{1e18, 1e18, -1e18, -1e18};
    for (Point c : {Point{own.x, own.y}, Point{own.x + own.w, own.y}, Point{own.x, own.y + own.h},
                    Point{own.x + own.w, own.y + own.h}}) {
        const Point p = clip.localToGlobal(c);
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
               std::max(box.y1, p.y)};
    }
    return box.overlaps({0, 0, double(walk.m->stageWidth), double(walk.m->stageHeight)});
}

class Captions : public testing::TestWithParam<Param> {};

TEST_P(Captions, AreWrittenInFullAndLargeEnough) {
    if (!findFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const auto [screen, code] = GetParam();
    desktoptest::SoftwareScreen pixels(screen.width, screen.height);
    ASSERT_TRUE(pixels.renderer) << SDL_GetError();
    Painter painter(pixels.renderer, screen.width, screen.height);
    const bool phone = screen.width == kPhone.width && screen.height == kPhone.height;

    layout::Walk walk(screen, code);
    const DisplayObject& root = *walk.m->display;
    // Each fault once, with the first place it showed.
    std::map<std::string, std::string> faults;
    const auto look = [&](const std::string& where) {
        layout::forEach(root, [&](const DisplayObject& o) {
            const auto* clip = dynamic_cast<const Clip*>(&o);
            if (!clip || clip->text().empty() || !visibleOnScreen(*clip, walk)) return;
            const bool hint = layout::isKind(o, ArtKind::Hint) ||
                              layout::insideKind(o, root, ArtKind::Hint);
            const CaptionSize size = painter.captionPixels(*clip);
            const double least = hint ? kMinHintPixels : kMinCaptionPixels;
            std::ostringstream fault;
            if (size.pixels <= 0)
                fault << "is not written";
            else if (!size.fits)
                fault << "does not fit its box (" << size.pixels << " px, " << size.lines
                      << (size.lines == 1 ? " line)" : " lines)");
            else if (phone && size.pixels < least)
                fault << "is " << size.pixels << " px high, under " << least << " for "
                      << (hint ? "a hint" : "a caption");
            if (fault.str().empty()) return;
            const std::string path =
                layout::pathOf(o, walk.clip().contains(&o) ? walk.clip() : root);
            faults.emplace(path + " \"" + clip->text() + "\" " + fault.str(), where);
        });
    };

    look("at the entry");
    for (const layout::View& v : walk.views()) {
        walk.lookAt(v);
        std::ostringstream where;
        where << "at the view " << v.x << ", " << v.y;
        look(where.str());
    }
    walk.forEachHint([&](std::size_t rule) { look("with hint rule " + std::to_string(rule + 1)); });

    for (const auto& [fault, where] : faults)
        ADD_FAILURE() << "room code " << code << " at " << testgame::describe(screen) << ": "
                      << fault << ", " << where;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Captions,
                         testing::Combine(testing::Values(kPhone, kFourThree),
                                          testing::ValuesIn(layout::Walk::codes())),
                         [](const testing::TestParamInfo<Param>& param) {
                             const testgame::Screen screen = std::get<0>(param.param);
                             return "room" + std::to_string(std::get<1>(param.param)) + "_" +
                                    testgame::describe(screen);
                         });

}  // namespace
