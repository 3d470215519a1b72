/*
 * Runs the game on a headless host for the shell tests and gives them a room that logs what is
 * done to it. launch hands the host a start function that builds a Main, registers a TestRoom per
 * code list and places the display. The phase helpers build on it in order: toTitle goes through
 * toSplash, and playFromTitle needs the title. A fatal assertion leaves only the helper it stands
 * in, so callers wrap these in ASSERT_NO_FATAL_FAILURE.
 */
#include "shell_fixture.h"

#include "shell/mechanics/scene_clip.h"

namespace shelltest {

namespace {

// A room clip with hint clips: on the clip itself, in `hall`, one with a
// second frame and one with a child of three frames.
constexpr const char* kTestRoom = R"([
  {"name": "testroom", "kind": "scene", "size": [1200, 600], "children": [
    {"name": "hint1", "kind": "hint", "size": [40, 40], "at": [-200, 0]},
    {"name": "hint2", "kind": "hint", "size": [40, 40], "at": [0, 0], "frames": 2},
    {"name": "hint3", "kind": "hint", "size": [40, 40], "at": [200, 0], "children": [
      {"name": "pupil", "kind": "art", "size": [10, 10], "frames": 3}]},
    {"name": "hall", "kind": "art", "size": [200, 200], "at": [0, 150], "children": [
      {"name": "hint1", "kind": "hint", "size": [40, 40]}]},
    {"name": "button_a", "kind": "hotspot", "size": [100, 100], "at": [-400, -150]}
  ]}
])";

}  // namespace

// Built on the first call and kept until the process ends, so the hosts can share it by reference.
const plat::Library& library() {
    static const plat::Library lib = [] {
        plat::Library l = testgame::gameLibrary();
        l.addText(kTestRoom, "shell_fixture");
        return l;
    }();
    return lib;
}

// The clip has to be built before the press handler is added, since `button_a` is looked up in it.
// Both handlers are empty; they give the scope one per-frame checker and one pointer handler.
void TestRoom::build(const std::string& entry, int code) {
    log.push_back(entry + " " + std::to_string(code));
    game::buildSceneClip(m, "testroom", {});
    m.kamer = code;
    handlers_.frame("sceneTestChecker", [] {});
    handlers_.press(m.sceneScherm->need("button_a"), "onAClickEvent", [](auto&) {});
    m.initGui();
}

void TestRoom::tearDown(int code) {
    log.push_back("tearDown " + std::to_string(code));
    Scene::tearDown(code);
}

void TestRoom::hideHints(int code) {
    log.push_back("hideHints " + std::to_string(code));
    // The dotted path reaches the hint inside `hall`, which has the same name as the one on the
    // clip itself.
    for (const char* hint : {"hint1", "hint2", "hint3", "hall.hint1"})
        m.sceneScherm->need(hint).setVisible(false);
}

void ShellTest::launch(plat::headless::Options options, std::vector<std::vector<int>> rooms) {
    // `rooms` is captured by value because the host keeps the function beyond this call.
    auto start = [this, rooms](plat::Runtime& rt) {
        auto m = std::make_unique<game::Main>(rt);
        // Main owns the units and rooms_ only points at them, so pointers from an earlier run are
        // dropped before new units are made. The order of the code lists gives the index for
        // room().
        rooms_.clear();
        for (const auto& codes : rooms) {
            auto unit = std::make_unique<TestRoom>(*m, codes);
            rooms_.push_back(unit.get());
            m->registerScene(std::move(unit));
        }
        rt.place(m->display);
        return m;
    };
    host_ = std::make_unique<script::HeadlessHost>(library(), std::move(options), start);
}

void ShellTest::tap(const plat::ClipPtr& root, const std::string& path) {
    ASSERT_TRUE(root) << path;
    tap(path.empty() ? *root : root->need(path));
}

void ShellTest::toSplash() {
    frames(80 + 10);  // the splash at 80, its fade-in of 10 frames
    ASSERT_FALSE(game().fadeisthere);
}

void ShellTest::toTitle() {
    toSplash();
    tap(game().sceneScherm, "");
    frames(36);
    ASSERT_TRUE(game().sceneScherm->need("playbal").visible());
}

void ShellTest::playFromTitle() {
    tap(game().sceneScherm, "button_play");
    // Play's overlay gains 0.025 a frame, so its fade-out takes 40 frames.
    frames(40);
    ASSERT_FALSE(game().intitelscherm);
}

void ShellTest::openConfig() {
    tap(game().intitelscherm ? game().sceneScherm->need("button_config")
                             : *game().spr_buttonconfig);
    ASSERT_TRUE(game().configScherm);
    frames(10);
    ASSERT_FALSE(game().fadeisthereconfig);
}

bool ShellTest::stoppedAll() {
    for (const auto& e : host_->backend().audioLog())
        if (e.kind == plat::headless::AudioEvent::Kind::StopAll) return true;
    return false;
}

}  // namespace shelltest
