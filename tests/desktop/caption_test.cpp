// Every caption a player sees in every registered scene and on the shell's
// own screens is written in full in the window, at 1280 x 592 and at 800 x
// 600: at a scene's entry, at every view the walk rests at and with each hint
// as its rule shows it, and in saved states that show art an entry on a fresh
// game hides (the lit bedroom, the found glasses). No caption of a clip
// on the screen is left out or spills over its box, and on the phone's screen
// hints are written at least 14 pixels high and every other caption with
// capitals at least 10 pixels high.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "common/house.h"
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
// Sizes are the font's pixel size; DejaVu Sans's capitals stand 0.73 of it,
// so 10-pixel capitals are a font of 13.7 pixels.
constexpr double kMinHintPixels = 14, kMinCaptionPixels = 10 / 0.73;

using Param = std::tuple<testgame::Screen, int>;

// Shown, not faded out, and at least partly inside the stage.
bool visibleOnScreen(const Clip& clip, const testgame::Screen& screen) {
    if (!layout::shown(clip)) return false;
    for (const DisplayObject* o = &clip; o; o = o->parent())
        if (o->alpha() <= 0) return false;
    const Shape own = clip.ownShape().empty() ? Shape{0, 0, 0, 0} : clip.ownShape();
    layout::Box box{1e18, 1e18, -1e18, -1e18};
    for (Point c : {Point{own.x, own.y}, Point{own.x + own.w, own.y}, Point{own.x, own.y + own.h},
                    Point{own.x + own.w, own.y + own.h}}) {
        const Point p = clip.localToGlobal(c);
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
               std::max(box.y1, p.y)};
    }
    return box.x1 >= 0 && box.y1 >= 0 && box.x0 < screen.width && box.y0 < screen.height;
}

// The faults of the captions a player sees on one screen, each once with the
// first place it showed.
class CaptionCheck {
public:
    explicit CaptionCheck(testgame::Screen screen)
        : screen_(screen),
          pixels_(screen.width, screen.height),
          phone_(screen.width == kPhone.width && screen.height == kPhone.height) {
        if (pixels_.renderer)
            painter_ = std::make_unique<Painter>(pixels_.renderer, screen.width, screen.height);
    }
    bool ready() const { return painter_ != nullptr; }

    // Every caption below `root` as it stands now; paths are named from
    // `scene` where they lie in it.
    void look(const DisplayObject& root, const DisplayObject& scene, const std::string& where) {
        layout::forEach(root, [&](const DisplayObject& o) {
            const auto* clip = dynamic_cast<const Clip*>(&o);
            if (!clip || clip->text().empty() || !visibleOnScreen(*clip, screen_)) return;
            const bool hint = layout::isKind(o, ArtKind::Hint) ||
                              layout::insideKind(o, root, ArtKind::Hint);
            const CaptionSize size = painter_->captionPixels(*clip);
            const double least = hint ? kMinHintPixels : kMinCaptionPixels;
            std::ostringstream fault;
            if (size.pixels <= 0)
                fault << "is not written";
            else if (!size.fits)
                fault << "does not fit its box (" << size.pixels << " px, " << size.lines
                      << (size.lines == 1 ? " line)" : " lines)");
            else if (phone_ && size.pixels < least)
                fault << "is " << size.pixels << " px high, under " << least << " for "
                      << (hint ? "a hint" : "a caption");
            if (fault.str().empty()) return;
            const std::string path = layout::pathOf(o, scene.contains(&o) ? scene : root);
            faults_.emplace(path + " \"" + clip->text() + "\" " + fault.str(), where);
        });
    }

    // The captions at every view the walk rests at.
    void lookFromEveryView(layout::Walk& walk) {
        for (const layout::View& v : walk.views()) {
            walk.lookAt(v);
            std::ostringstream where;
            where << "at the view " << v.x << ", " << v.y;
            look(*walk.m->display, walk.clip(), where.str());
        }
    }

    void report(const std::string& what) const {
        for (const auto& [fault, where] : faults_)
            ADD_FAILURE() << what << " at " << testgame::describe(screen_) << ": " << fault
                          << ", " << where;
    }

private:
    testgame::Screen screen_;
    desktoptest::SoftwareScreen pixels_;
    std::unique_ptr<Painter> painter_;
    bool phone_;
    std::map<std::string, std::string> faults_;
};

class Captions : public testing::TestWithParam<Param> {};

TEST_P(Captions, AreWrittenInFullAndLargeEnough) {
    if (!findFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const auto [screen, code] = GetParam();
    CaptionCheck check(screen);
    ASSERT_TRUE(check.ready()) << SDL_GetError();

    layout::Walk walk(screen, code);
    const DisplayObject& root = *walk.m->display;
    check.look(root, walk.clip(), "at the entry");
    check.lookFromEveryView(walk);
    walk.forEachHint([&](std::size_t rule) {
        check.look(root, walk.clip(), "with hint rule " + std::to_string(rule + 1));
    });
    check.report("room code " + std::to_string(code));
}

// Art that a fresh game's entry keeps hidden, in the states that show it.
struct LaterState {
    const char* name;
    int code;
    std::function<void(game::Main&)> set;
};

const LaterState kLaterStates[] = {
    {"bedroom_lit_curtain_open_lamp_in", 1,
     [](game::Main& m) {
         m.lichtaan = m.lichtaangeweest = m.nachtlamp_in = true;
         m.gordijn_toe = m.wekker_in = false;
     }},
    {"bedroom_dark_curtain_open_lamp_in", 1,
     [](game::Main& m) {
         m.nachtlamp_in = true;
         m.gordijn_toe = m.wekker_in = false;
     }},
    {"mirror_glasses_found", 301,
     [](game::Main& m) { m.spiegelsolved = m.kastsolved = m.brilfound = true; }},
};

void PrintTo(const LaterState& state, std::ostream* out) { *out << state.name; }

class LaterCaptions : public testing::TestWithParam<std::tuple<testgame::Screen, LaterState>> {};

TEST_P(LaterCaptions, AreWrittenInFullAndLargeEnough) {
    if (!findFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const auto& [screen, state] = GetParam();
    CaptionCheck check(screen);
    ASSERT_TRUE(check.ready()) << SDL_GetError();
    layout::Walk walk(screen, state.code, state.set);
    check.lookFromEveryView(walk);
    check.report(state.name);
}

INSTANTIATE_TEST_SUITE_P(
    SavedStates, LaterCaptions,
    testing::Combine(testing::Values(kPhone, kFourThree), testing::ValuesIn(kLaterStates)),
    [](const testing::TestParamInfo<std::tuple<testgame::Screen, LaterState>>& param) {
        return std::string(std::get<1>(param.param).name) + "_" +
               testgame::describe(std::get<0>(param.param));
    });

// The shell's own screens, which no room code names: the splash, the title
// (of a game played to its end, with the patterns button) and the config
// screen over it.
class ShellCaptions : public testing::TestWithParam<testgame::Screen> {};

TEST_P(ShellCaptions, AreWrittenInFullAndLargeEnough) {
    if (!findFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
    CaptionCheck check(GetParam());
    ASSERT_TRUE(check.ready()) << SDL_GetError();
    house::House house(GetParam());
    const DisplayObject& root = house.rt().stage();
    house.game().uitgespeeld = true;
    house.frames(90);
    check.look(root, *house.game().sceneScherm, "on the splash");
    house.tap(*house.game().sceneScherm);
    house.frames(36);
    check.look(root, *house.game().sceneScherm, "on the title");
    house.tap("button_config");
    house.frames(10);
    ASSERT_TRUE(house.game().configScherm);
    check.look(root, *house.game().configScherm, "on the config screen");
    check.report("the shell");
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ShellCaptions, testing::Values(kPhone, kFourThree),
                         [](const testing::TestParamInfo<testgame::Screen>& param) {
                             return testgame::describe(param.param);
                         });

INSTANTIATE_TEST_SUITE_P(EveryScene, Captions,
                         testing::Combine(testing::Values(kPhone, kFourThree),
                                          testing::ValuesIn(layout::Walk::codes())),
                         [](const testing::TestParamInfo<Param>& param) {
                             const testgame::Screen screen = std::get<0>(param.param);
                             return "room" + std::to_string(std::get<1>(param.param)) + "_" +
                                    testgame::describe(screen);
                         });

}  // namespace
