// The window rests on a still screen: the display tree's revision goes up
// with every change that shows, and the window draws only on a new one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"

#include "desktop/offscreen_window.h"

using namespace plat;
using namespace plat::desktop;

namespace {

constexpr const char* kFixture = R"([
  {"name": "box", "kind": "art", "color": "#ffffff", "size": [40, 40]},
  {"name": "blink", "kind": "art", "color": "#ff0000", "size": [40, 40], "frames": 3,
   "children": [{"name": "dot", "kind": "art", "size": [4, 4], "present": [2, 2]}]}
])";

// A stage with a box and a three-frame clip on it, and a box off the stage.
struct Tree {
    explicit Tree(const Library& library) : rt(library, Services{}) {
        auto game = std::make_shared<DisplayObject>();
        box = rt.createClip("box");
        blink = rt.createClip("blink");
        game->addChild(box);
        game->addChild(blink);
        rt.place(game);
        loose = rt.createClip("box");
    }
    Runtime rt;
    ClipPtr box, blink, loose;
};

struct Change {
    const char* what;
    std::function<void(Tree&)> make;
    bool shows;
};

TEST(Revision, GoesUpWithEveryChangeThatShowsAndOnlyThen) {
    Library library;
    library.addText(kFixture, "fixture");
    const Change changes[] = {
        {"a move", [](Tree& t) { t.box->setX(5); }, true},
        {"a move to where it is", [](Tree& t) { t.box->setX(0); }, false},
        {"a scale", [](Tree& t) { t.box->setScale(2); }, true},
        {"a turn", [](Tree& t) { t.box->setRotation(90); }, true},
        {"a whole turn", [](Tree& t) { t.box->setRotation(360); }, false},
        {"an alpha", [](Tree& t) { t.box->setAlpha(0.5); }, true},
        {"hiding", [](Tree& t) { t.box->setVisible(false); }, true},
        {"showing what shows", [](Tree& t) { t.box->setVisible(true); }, false},
        {"a name", [](Tree& t) { t.box->setName("b"); }, true},
        {"taking presses", [](Tree& t) { t.box->setTakesPresses(false); }, false},
        {"a child added", [](Tree& t) { t.box->addChild(t.rt.createClip("box")); }, true},
        {"a child taken off", [](Tree& t) { t.box->removeFromParent(); }, true},
        {"another frame", [](Tree& t) { t.blink->gotoAndStop(2); }, true},
        {"the frame it is on", [](Tree& t) { t.blink->gotoAndStop(1); }, false},
        {"a play that moves on", [](Tree& t) { t.blink->gotoAndPlay(2); }, true},
        {"a frame event that plays nothing", [](Tree& t) { t.rt.frame(); }, false},
        {"the background", [](Tree& t) { t.rt.stage().setBackgroundColor(0x102030); }, true},
        {"a change off the stage", [](Tree& t) { t.loose->setX(50); }, false},
        {"a fade overlay put on", [](Tree& t) { t.rt.stage().addChild(t.rt.createRect(0, 9, 9)); },
         true},
    };
    for (const Change& c : changes) {
        Tree tree(library);
        const uint64_t before = tree.rt.stage().revision();
        c.make(tree);
        EXPECT_EQ(tree.rt.stage().revision() != before, c.shows) << c.what;
    }

    // A playing clip changes on each frame until it rests.
    Tree tree(library);
    tree.blink->gotoAndPlay(2);
    std::vector<bool> moved;
    for (int i = 0; i < 3; ++i) {
        const uint64_t before = tree.rt.stage().revision();
        tree.rt.frame();
        moved.push_back(tree.rt.stage().revision() != before);
    }
    EXPECT_EQ(moved, (std::vector<bool>{true, true, false}));  // to 3, to 1 and rest
}

class Resting : public desktoptest::OffscreenWindow {
protected:
    Resting() : OffscreenWindow(kFixture, 320, 200) {}
};

TEST_F(Resting, TheWindowDrawsOnlyFramesThatChangeThePicture) {
    ClipPtr box;
    std::vector<uint64_t> drawnAt;
    Hooks hooks;
    hooks.start = [&](Runtime& rt) {
        auto game = std::make_shared<DisplayObject>();
        box = rt.createClip("box");
        game->addChild(box);
        rt.place(game);
    };
    hooks.beforeFrame = [&](Runtime& rt) {
        const uint64_t f = rt.frameCount();
        if (f == 5) box->setX(30);
        if (f == 8) box->setX(30);  // where it is already
        if (f == 10) desktoptest::pressF1();
        return f < 20 ? Next::Frame : Next::Stop;
    };
    hooks.drawn = [&](Runtime& rt) { drawnAt.push_back(rt.frameCount()); };
    ASSERT_EQ(run(library, options, hooks), 0);
    // The first picture, the move, and the names switched on.
    EXPECT_EQ(drawnAt, (std::vector<uint64_t>{0, 6, 12}));
}

TEST_F(Resting, AFreshGameIsDrawnAfterARestartAndTheScreenshotAlways) {
    int starts = 0;
    std::vector<std::string> drawn;
    Hooks hooks;
    hooks.start = [&](Runtime&) { ++starts; };
    hooks.beforeFrame = [&](Runtime& rt) {
        if (starts == 1 && rt.frameCount() == 3) return Next::Restart;
        return Next::Frame;
    };
    hooks.drawn = [&](Runtime& rt) {
        drawn.push_back(std::to_string(starts) + "@" + std::to_string(rt.frameCount()));
    };
    options.screenshotAfter = 8;
    options.screenshotFile = dir.path() / "shot.png";
    ASSERT_EQ(run(library, options, hooks), 0);
    // 8 frame events in all: 3 of the first game, 5 of the second; the
    // screenshot's picture is drawn on the last although nothing changed.
    EXPECT_EQ(drawn, (std::vector<std::string>{"1@0", "2@1", "2@5"}));
}

}  // namespace
