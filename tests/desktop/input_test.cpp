/*
 * Checks which inputs an InputRouter lets through to the game, and in what order. Each test sends
 * inputs to the router, which delivers them to a real Runtime; the button's listeners and the
 * runtime's handlers append a word to one shared log. The tests compare the whole log, so an extra
 * or misplaced event fails as surely as a missing one. The router keeps state between calls (a
 * press under way, a pause, the frames after waking), so the order of the sends matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/input.h"

using namespace plat;
using namespace plat::desktop;

namespace {

// A runtime with one 100 x 100 button at the stage's top left that logs
// what reaches it, and the app's lifecycle and keys.
class Router : public testing::Test {
protected:
    Router() {
        auto def = std::make_shared<SymbolDef>();
        def->name = "knop";
        def->kind = ArtKind::Button;
        def->shape = {0, 0, 100, 100};
        def->frames.resize(1);
        library.add(def);
        runtime = std::make_unique<Runtime>(library, Services{});
        auto game = std::make_shared<DisplayObject>();
        button = runtime->createClip("knop");
        game->addChild(button);
        runtime->place(game);
        const std::pair<PointerEventType, const char*> types[] = {
            {PointerEventType::Press, "press"},
            {PointerEventType::Release, "release"},
            {PointerEventType::ReleaseOutside, "outside"},
            {PointerEventType::Move, "move"}};
        // The name is captured by value, since the loop's variable is gone by the time an event
        // arrives.
        for (auto [type, name] : types)
            button->on(type, "log", [this, name](const PointerEvent&) { log.push_back(name); });
        runtime->setActivateHandler([this] { log.push_back("activate"); });
        runtime->setDeactivateHandler([this] { log.push_back("deactivate"); });
        runtime->setKeyHandler([this](KeyEvent& e) {
            log.push_back(e.key == Key::Back ? "back" : e.key == Key::Menu ? "menu" : "other");
        });
    }

    // The default point is the middle of the button, so an input sent without a point lands on it.
    void send(Input::Kind kind, Point at = {50, 50}) { router.deliver(*runtime, {kind, at}); }

    Library library;
    std::unique_ptr<Runtime> runtime;
    ClipPtr button;
    InputRouter router;
    std::vector<std::string> log;
};

using Kind = Input::Kind;
using Log = std::vector<std::string>;

TEST_F(Router, TheFingerMovesOnlyWhileDownAndReleasesOnlyAfterAPress) {
    // With no press under way, neither a move nor a release over the button is passed on.
    send(Kind::Move);
    send(Kind::Release);
    EXPECT_EQ(log, Log{});
    send(Kind::Press);
    send(Kind::Move, {60, 60});
    send(Kind::Release, {60, 60});
    send(Kind::Move);
    EXPECT_EQ(log, (Log{"press", "move", "release"}));
}

TEST_F(Router, AReleaseOffThePressedClipIsAReleaseOutside) {
    send(Kind::Press);
    // The point lies far off the 100 x 100 button, yet the move still reaches it, because the
    // button holds the press until the release.
    send(Kind::Move, {500, 300});
    send(Kind::Release, {500, 300});
    EXPECT_EQ(log, (Log{"press", "move", "outside"}));
}

TEST_F(Router, LosingFocusEndsThePressAndPausesOnceUntilFocusReturns) {
    send(Kind::Press);
    // The press is ended before the game is told of the pause, hence outside comes before
    // deactivate in the log.
    send(Kind::Deactivate);
    send(Kind::Deactivate);  // minimised after losing focus
    send(Kind::Release);     // the button comes up elsewhere
    send(Kind::Activate);
    send(Kind::Activate);
    EXPECT_EQ(log, (Log{"press", "outside", "deactivate", "activate"}));
    router.reset();
    // After a reset the router is not paused, so an Activate has no pause to end and the log stays
    // at four entries.
    send(Kind::Activate);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Router, NothingMadeWhilePausedNorTheClickThatEndsThePauseReachesTheGame) {
    send(Kind::Deactivate);
    for (Kind k : {Kind::Press, Kind::Move, Kind::Release, Kind::Back, Kind::Menu}) send(k);
    EXPECT_TRUE(router.paused());
    send(Kind::Activate);
    EXPECT_FALSE(router.paused());
    // The click that gave the focus back, in the frames after activation.
    for (int frame = 0; frame < InputRouter::kWakingFrames; ++frame) {
        send(Kind::Press);
        send(Kind::Move, {60, 60});
        send(Kind::Release);
        // Counts off one waking frame. Presses are swallowed until this has been called
        // kWakingFrames times after the activation.
        router.frameDone();
    }
    EXPECT_EQ(log, (Log{"deactivate", "activate"}));
    // The keys come through at once, the next press as ever.
    send(Kind::Back);
    send(Kind::Press);
    send(Kind::Release);
    EXPECT_EQ(log, (Log{"deactivate", "activate", "back", "press", "release"}));
}

TEST_F(Router, TheBackAndMenuKeysGoToTheGameAndTheNamesToggleDoesNot) {
    send(Kind::Back);
    send(Kind::Menu);
    // Were it forwarded as a key, the handler would log menu, back or other; the log shows that
    // nothing came.
    send(Kind::ToggleNames);
    EXPECT_EQ(log, (Log{"back", "menu"}));
}

}  // namespace
