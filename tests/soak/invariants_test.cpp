// The invariants of the soak hold in a game played into its first room and
// catch each kind of fault they are there for.
#include "soak/invariants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "resume/save_points.h"

namespace {

// Loaded on the first call and shared by all later cases in the process, so the assets are read
// once.
const plat::Library& library() {
    static const plat::Library lib = plat::Library::loadDirectory(MH_ASSET_DIR);
    return lib;
}

// One row of the table: make is run on a game whose invariants have just been found to hold, and
// reported is looked for anywhere in the message, so a row doesn't fix its whole wording.
struct Fault {
    const char* name;
    std::function<void(game::Main&)> make;
    const char* reported;  // a part of the message; "" when everything still holds
};

void noop(const plat::PointerEvent&) {}

// The rows with an empty message are legal changes that must not be reported. They stand against
// close relatives that must: a move handler set through the scene against one set on the game
// object directly.
const Fault kFaults[] = {
    {"nothing", [](game::Main&) {}, ""},
    {"a drag's move handler on the game object, through the scene",
     [](game::Main& m) { m.currentScene().handlers().move(*m.display, "DragMove", noop); }, ""},
    {"a frame handler of nobody's",
     [](game::Main& m) { m.rt.addFrameHandler("strayChecker", [] {}); },
     "strayChecker belongs to none"},
    {"a second checker of the scene",
     [](game::Main& m) { m.currentScene().handlers().frame("secondChecker", [] {}); },
     "has 2 per-frame checkers"},
    {"the scene's checker taken off the runtime behind its back",
     [](game::Main& m) { m.rt.removeFrameHandler(m.currentScene().handlers().frameKeys().at(0)); },
     "no longer runs"},
    {"a press handler on the scene clip past its scene",
     [](game::Main& m) { m.sceneScherm->on(plat::PointerEventType::Press, "direct", noop); },
     "press handler direct on"},
    {"a press handler on a clip outside every owner",
     [](game::Main& m) {
         auto stray = m.rt.createClip("buttonhint");
         m.rt.stage().addChild(stray);
         stray->on(plat::PointerEventType::Press, "strayPress", noop);
     },
     "handler strayPress on"},
    {"a pointer move handler on the game object of nobody's",
     [](game::Main& m) { m.display->on(plat::PointerEventType::Move, "strayMove", noop); },
     "move handler strayMove on Main"},
    {"an unknown room code", [](game::Main& m) { m.kamer = 42; }, "kamer 42 is not a room code"},
    {"a second config screen",
     [](game::Main& m) {
         m.configScreen.onConfigClickEvent();
         m.rt.stage().addChild(m.rt.createClip("configscherm"));
     },
     "2 config screens"},
    {"an overlay added above the open config screen",
     [](game::Main& m) {
         // The screen has to open first: the rectangle added to the stage after it then lies on
         // top.
         m.configScreen.onConfigClickEvent();
         m.rt.stage().addChild(m.rt.createRect(0, 10, 10));
     },
     "lies above it"},
    {"a scene's overlay added while the config screen is open",
     [](game::Main& m) {
         // The same order as in the row above, but the overlay goes through addToScreen, and that
         // must leave the invariants whole.
         m.configScreen.onConfigClickEvent();
         m.addToScreen(m.rt.createRect(0, 10, 10));
     },
     ""},
    {"an old scene clip left on the game object",
     [](game::Main& m) { m.display->addChild(m.rt.createClip("placeholderscene")); },
     "besides the current scene clip"},
};

class Invariants : public ::testing::TestWithParam<Fault> {};

TEST_P(Invariants, ReportTheFault) {
    harness::preferMemoryTempFolders();
    script::HeadlessHost host(library(), {});
    ASSERT_EQ(harness::playFromLaunch(host), "");
    game::Main& m = host.game();
    // Without this look before the fault, a message found afterwards could come from the launch.
    ASSERT_EQ(harness::brokenInvariant(m), std::nullopt);
    GetParam().make(m);
    const auto broken = harness::brokenInvariant(m);
    // An empty text needs its own branch, as find("") succeeds at 0 in any message and would let a
    // false report pass.
    if (*GetParam().reported == '\0') {
        EXPECT_EQ(broken, std::nullopt);
    } else {
        ASSERT_NE(broken, std::nullopt);
        EXPECT_NE(broken->find(GetParam().reported), std::string::npos) << *broken;
    }
}

// Test names may hold only letters, digits and underscores: "a second config screen" becomes
// "a_second_config_screen". Two rows must therefore differ in more than punctuation.
std::string caseName(const ::testing::TestParamInfo<Fault>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Faults, Invariants, ::testing::ValuesIn(kFaults), caseName);

}  // namespace
