// The window backend in this process on SDL's offscreen video and dummy audio
// drivers: what it draws, and how it runs the caller's hooks.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/art.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/painter.h"
#include "platform/desktop/png_image.h"

#include "desktop/offscreen_window.h"

using namespace plat;
using namespace plat::desktop;

namespace {

// A rect is measured from the clip's place, while a size is centred on it: the ball put at 20,20
// covers 20 to 140 by 20 to 100, the tile at 300,200 covers 250 to 350 by 150 to 250. The pixels
// probed in the tests rest on these numbers, so moving or resizing a clip means working them out
// again.
constexpr const char* kFixture = R"([
  {"name": "wall", "kind": "art", "color": "#ffffff", "rect": [0, 0, 400, 300]},
  {"name": "ball", "kind": "button", "color": "#e8c547", "rect": [0, 0, 120, 80], "text": "Play",
   "frames": 3, "timeline": {"2": {"label": "open"}}},
  {"name": "tile", "kind": "tile", "color": "#5a8fb8", "size": [100, 100]},
  {"name": "spot", "kind": "hotspot", "size": [100, 60]},
  {"name": "red", "kind": "art", "color": "#ff0000", "size": [40, 40]}
])";

// Gtest builds a new fixture for each test, but the runs within one test share the options, the
// store's folder and shot.png: an option set for one run is still set for the next.
class Window : public desktoptest::OffscreenWindow {
protected:
    Window() : OffscreenWindow(kFixture, 640, 360) {
        options.screenshotFile = dir.path() / "shot.png";
    }

    // A clip of the fixture at a place below a parent.
    ClipPtr put(Runtime& rt, DisplayObject& parent, const char* symbol, double x, double y) {
        ClipPtr clip = rt.createClip(symbol);
        clip->setName(symbol);
        clip->setX(x);
        clip->setY(y);
        parent.addChild(clip);
        return clip;
    }

    // The fixture's scene, as a game would place it.
    void buildScene(Runtime& rt) {
        rt.stage().setBackgroundColor(0x203040);
        auto game = std::make_shared<DisplayObject>();
        put(rt, *game, "wall", 0, 0);
        ball = put(rt, *game, "ball", 20, 20);
        put(rt, *game, "tile", 300, 200)->setRotation(90);
        put(rt, *game, "spot", 100, 150);
        put(rt, *game, "red", 350, 50)->setVisible(false);
        // The alpha sits on the container, not on the red clip, so the picture shows whether a
        // child takes on its parent's alpha.
        auto faded = std::make_shared<DisplayObject>();
        faded->setAlpha(0.5);
        put(rt, *faded, "red", 60, 250);
        game->addChild(faded);
        rt.place(game);
        RectPtr overlay = rt.createRect(0x000000, 100, 60);
        overlay->setX(200);
        overlay->setY(20);
        overlay->setAlpha(0.5);
        // Goes on the stage itself after the game, so it lies over the wall at 200 to 300 by 20 to
        // 80.
        rt.stage().addChild(overlay);
    }

    // Set anew by each buildScene, so a handler can be hung on it only once the scene is built.
    ClipPtr ball;

    // The picture after `frames` frames; `f1At` presses F1 before that frame.
    Image shoot(uint64_t frames = 1, std::optional<uint64_t> f1At = std::nullopt) {
        options.screenshotAfter = frames;
        Hooks hooks;
        hooks.start = [this](Runtime& rt) { buildScene(rt); };
        // No hook asks for a stop here: the run ends with its screenshot. An empty f1At equals no
        // frame number, so then no key is pushed.
        hooks.beforeFrame = [f1At](Runtime& rt) {
            if (f1At == rt.frameCount()) desktoptest::pressF1();
            return Next::Frame;
        };
        // EXPECT, because gtest's ASSERT macros return without a value and so cannot be used in a
        // function that returns an Image.
        EXPECT_EQ(run(library, options, hooks), 0);
        auto image = readPng(options.screenshotFile);
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }
};

// Compares red, green and blue one by one, so the tolerance holds for each of them. On the whole
// number, a red that is off by 1 would count as 65536.
void expectColour(const Image& image, int x, int y, uint32_t expected, int tolerance = 0) {
    const uint32_t got = image.pixel(x, y);
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(int(got >> shift & 0xFF), int(expected >> shift & 0xFF), tolerance)
            << "at " << x << "," << y << std::hex << ": got " << got << ", expected " << expected;
}

TEST_F(Window, DrawsEachClipAsItsKindAndColourWherePositionRotationAndAlphaPutIt) {
    const Image shot = shoot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 360);
    expectColour(shot, 600, 340, 0x203040);  // the stage's background
    expectColour(shot, 10, 290, 0xFFFFFF);   // the wall
    // The ball at 20,20: its kind's frame, the thick side on top, around its own colour.
    expectColour(shot, 80, 23, *kindColor(ArtKind::Button));
    expectColour(shot, 21, 60, *kindColor(ArtKind::Button));
    // Inside the frame, and to the left of the caption in the middle.
    expectColour(shot, 30, 92, 0xE8C547);
    // The tile at 300,200 turned a quarter: its thick side is now on the right.
    expectColour(shot, 346, 200, *kindColor(ArtKind::Tile));
    // Four pixels in from the top edge at 150, and six in from the left edge at 250, the thin
    // sides have ended and the tile's own colour shows.
    expectColour(shot, 300, 154, 0x5A8FB8);
    expectColour(shot, 256, 200, 0x5A8FB8);
    // The hotspot is no art: the wall shows where it is.
    expectColour(shot, 120, 124, 0xFFFFFF);
    expectColour(shot, 140, 150, 0xFFFFFF);
    // Hidden: not drawn. Under a container at alpha 0.5: half red over white.
    expectColour(shot, 350, 50, 0xFFFFFF);
    // Half of 255 is 127.5, so the tolerance leaves room for how the blend is rounded.
    expectColour(shot, 60, 250, 0xFF8080, 2);
    // The fade overlay at alpha 0.5 on the stage's top level.
    expectColour(shot, 250, 50, 0x808080, 2);
}

// Dark pixels where the ball's name goes, at the top left of its inside.
int inkOnTheBallsName(const Image& shot) {
    int inked = 0;
    for (int y = 28; y < 45; ++y) {
        for (int x = 23; x < 60; ++x) {
            const uint32_t p = shot.pixel(x, y);
            // The ball's own colour adds up to 232 + 197 + 71 = 500, far above the limit, so the
            // bare ball counts as no ink.
            inked += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) < 200;
        }
    }
    return inked;
}

TEST_F(Window, TheNamesAndPressAreasAreOffUntilF1OrTheOption) {
    if (!findFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const Image plain = shoot(3);
    EXPECT_EQ(inkOnTheBallsName(plain), 0);
    expectColour(plain, 120, 124, 0xFFFFFF);  // no outline on the hotspot

    // A key pushed before a frame is read after it and shows in the picture a frame later: pushed
    // at 1, it is there at 3. A shorter run could miss it.
    const Image afterF1 = shoot(3, 1);
    EXPECT_GT(inkOnTheBallsName(afterF1), 20);
    expectColour(afterF1, 120, 124, *kindColor(ArtKind::Hotspot));

    // Taken after the two pictures above, which need the option off; nothing here turns it off
    // again.
    const Image f1Twice = [&] {
        options.showNames = true;  // on from the start, F1 takes it off
        return shoot(3, 1);
    }();
    EXPECT_EQ(inkOnTheBallsName(f1Twice), 0);

    options.showNames = true;
    const Image withOption = shoot(1);
    EXPECT_GT(inkOnTheBallsName(withOption), 20);
    // The caption shows either way: "Play" in the middle of the ball.
    int captionInk = 0;
    // The box lies around the ball's middle at 80,60 and starts below row 44, the last one
    // searched for the name, so the name's ink is not taken for the caption's.
    for (const Image* shot : {&plain, &withOption})
        for (int y = 50; y < 75; ++y)
            for (int x = 55; x < 105; ++x) {
                const uint32_t p = shot->pixel(x, y);
                captionInk += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) < 200;
            }
    EXPECT_GT(captionInk, 40);
}

// Losing the focus pauses the game and gaining it plays on. The event is only queued here; it
// takes effect when the window next reads its events.
void pushFocus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

// A left click at the ball's middle.
void pushClick() {
    // Press and release are queued together. The ball covers 20 to 140 by 20 to 100, so its middle
    // is at 80,60.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = 80;
        e.button.y = 60;
        SDL_PushEvent(&e);
    }
}

TEST_F(Window, WhilePausedThePictureIsDimmedUnderPausedAndComesBackAfter) {
    // The loss pushed at 1 pauses the game at 2, and the gain pushed at 2 ends the pause at 3, so
    // the picture at 4 is well inside either state. Frames go on being counted during a pause, or
    // the run would never get to its screenshot.
    options.screenshotAfter = 4;
    for (bool back : {false, true}) {
        Hooks hooks;
        hooks.start = [this](Runtime& rt) { buildScene(rt); };
        hooks.beforeFrame = [back](Runtime& rt) {
            if (rt.frameCount() == 1) pushFocus(false);
            if (back && rt.frameCount() == 2) pushFocus(true);
            return Next::Frame;
        };
        ASSERT_EQ(run(library, options, hooks), 0);
        const auto shot = readPng(options.screenshotFile);
        ASSERT_TRUE(shot);
        // Dimmed white is 0x66, or 102 of 255: four tenths of its light.
        expectColour(*shot, 10, 290, back ? 0xFFFFFF : 0x666666, 2);  // the wall
        // The dimming is checked without a font too; just the word needs one.
        if (back || !findFont()) continue;
        int lit = 0;  // the word's white on the dimmed wall
        // An area around the window's middle at 320,180. Everything below the word is dimmed, so
        // full white there can come from the word alone.
        for (int y = 150; y < 210; ++y)
            for (int x = 220; x < 420; ++x) lit += shot->pixel(x, y) == 0xFFFFFF;
        EXPECT_GT(lit, 100);
    }
}

TEST_F(Window, APressWhilePausedAndTheClickThatEndsThePauseDoNotReachTheGame) {
    std::vector<std::string> log;
    Hooks hooks;
    hooks.start = [&](Runtime& rt) {
        buildScene(rt);
        ball->on(PointerEventType::Press, "log", [&](const PointerEvent&) {
            log.push_back("press " + std::to_string(rt.frameCount()));
        });
        rt.setDeactivateHandler([&] { log.push_back("pause " + std::to_string(rt.frameCount())); });
        rt.setActivateHandler([&] { log.push_back("play on " + std::to_string(rt.frameCount())); });
    };
    // The focus goes at 1, so the pause is logged at 2. The click pushed at 2 falls into the pause
    // and must leave no line. The one pushed at 8 is read at 9 and shows that presses get through
    // again; stopping at 10 leaves time for that.
    hooks.beforeFrame = [](Runtime& rt) {
        switch (rt.frameCount()) {
        case 1: pushFocus(false); break;
        case 2: pushClick(); break;  // on the paused window
        case 4:
            // The order matters: the focus event is read first, so the game is already playing
            // when the click arrives, and the window still has to keep that click from it.
            pushFocus(true);  // the click that brings the focus back
            pushClick();
            break;
        case 8: pushClick(); break;
        case 10: return Next::Stop;
        }
        return Next::Frame;
    };
    ASSERT_EQ(run(library, options, hooks), 0);
    // What is pushed before a frame is read after it.
    EXPECT_EQ(log, (std::vector<std::string>{"pause 2", "play on 5", "press 9"}));
}

TEST_F(Window, TheGameReadsTheWindowsSizeAtStartUp) {
    options.fullscreen = true;
    // The picture is taken without waiting for a frame event.
    options.screenshotAfter = 0;
    int width = 0, height = 0;
    Hooks hooks;
    hooks.start = [&](Runtime& rt) {
        width = rt.screen().fullScreenWidth;
        height = rt.screen().fullScreenHeight;
    };
    ASSERT_EQ(run(library, options, hooks), 0);
    // The size of the offscreen display is not set here, so the test asks for a plausible shape
    // and then compares what the game read with the picture's size, not with 640 by 360.
    EXPECT_GE(width, height);
    EXPECT_GT(height, 0);
    const auto shot = readPng(options.screenshotFile);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, width);
    EXPECT_EQ(shot->height, height);
}

// What the hooks saw, in order.
struct Trace {
    std::vector<std::string> events;
    void add(const std::string& what, const Runtime& rt) {
        events.push_back(what + " " + std::to_string(rt.frameCount()));
    }
};

TEST_F(Window, ARestartEndsTheGameWithoutItsUnsavedWritesAndStartsAFreshOneOnTheSameStore) {
    Trace trace;
    // Outlives the hooks' calls, because start opens it and end lets it go.
    std::unique_ptr<Store> store;
    int starts = 0;
    Hooks hooks;
    hooks.start = [&](Runtime& rt) {
        ++starts;
        store = rt.stores().open("probe");
        trace.add(store->get("saved") ? "start saved" : "start fresh", rt);
        // Holds at both starts: the first finds an empty store, the second one without the write
        // that was pending at the restart.
        EXPECT_FALSE(store->get("unsaved"));
        store->set("saved", true);
        store->close();
        // Set after the close, so it is still unsaved when the game ends.
        store->set("unsaved", true);
    };
    hooks.beforeFrame = [&](Runtime& rt) {
        // The frame count begins at 0 again in the second game, so starts is needed to tell the
        // two apart.
        if (starts == 1 && rt.frameCount() == 2) return Next::Restart;
        if (starts == 2 && rt.frameCount() == 1) return Next::Stop;
        return Next::Frame;
    };
    hooks.end = [&](Runtime& rt) {
        trace.add("end", rt);
        // Released before the second start opens the same store again.
        store.reset();
    };
    EXPECT_EQ(run(library, options, hooks), 0);
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"start fresh 0", "end 2", "start saved 0", "end 1"}));
}

TEST_F(Window, AfterTheGameExitsNoFrameComesAndOnlyARestartGoesOn) {
    for (bool restart : {false, true}) {
        int starts = 0, askedAfterExit = 0;
        uint64_t framesAfterExit = 0;
        Hooks hooks;
        hooks.start = [&](Runtime&) { ++starts; };
        hooks.beforeFrame = [&](Runtime& rt) {
            if (rt.exited()) {
                ++askedAfterExit;
                // The exit comes while the count is 2, so a count that stays there gives 0 and
                // each further frame would add one.
                framesAfterExit = rt.frameCount() - 2;
                return restart ? Next::Restart : Next::Frame;
            }
            // The second game of the restart run stops the first time it is asked.
            if (starts == 2) return Next::Stop;
            // The hook still returns Next::Frame below, yet no frame may follow: the next question
            // already finds the game exited.
            if (rt.frameCount() == 2) rt.exit();  // as the back key's exit does
            return Next::Frame;
        };
        EXPECT_EQ(run(library, options, hooks), 0);
        EXPECT_EQ(askedAfterExit, 1);
        EXPECT_EQ(framesAfterExit, 0u);
        EXPECT_EQ(starts, restart ? 2 : 1);
    }
}

TEST_F(Window, ClosingTheWindowEndsTheGameAsItsExitDoesAfterItsLastWrite) {
    bool exitedAtEnd = false;
    int ends = 0;
    uint64_t lastFrame = 0;
    Hooks hooks;
    hooks.beforeFrame = [&](Runtime& rt) {
        lastFrame = rt.frameCount();
        if (rt.frameCount() == 3) {
            auto store = rt.stores().open("probe");
            store->set("saved", true);
            store->close();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // The quit event waits in the queue while this hook returns, so the window meets it
            // after the store's write.
            SDL_PushEvent(&quit);
        }
        return Next::Frame;
    };
    hooks.end = [&](Runtime& rt) {
        ++ends;
        exitedAtEnd = rt.exited();
        // Opens the store afresh, so the value has to come from what was written and not from the
        // object used above, which is gone by now.
        EXPECT_EQ(rt.stores().open("probe")->get("saved"), Value(true));
    };
    EXPECT_EQ(run(library, options, hooks), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(exitedAtEnd);
    EXPECT_EQ(lastFrame, 3u);  // no frame after the close
}

TEST_F(Window, FramesComeThirtyASecondAndTheGamesSoundsAreHeard) {
    std::vector<std::string> sounds;
    Hooks hooks;
    hooks.start = [](Runtime& rt) { rt.audio().sound("sndBip")->play(); };
    hooks.beforeFrame = [](Runtime& rt) { return rt.frameCount() < 15 ? Next::Frame : Next::Stop; };
    hooks.soundPlayed = [&](const std::string& symbol) { sounds.push_back(symbol); };
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(run(library, options, hooks), 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    // Fifteen frame events have 14 gaps between them, about 0.47 seconds at thirty a second. There
    // is no upper bound, since a busy machine may take longer.
    EXPECT_GE(took.count(), 14.0 / kFrameRate);
    EXPECT_EQ(sounds, std::vector<std::string>{"sndBip"});
}

TEST_F(Window, AScreenshotThatIsNotSavedFailsTheRun) {
    Hooks stopEarly;
    stopEarly.beforeFrame = [](Runtime& rt) {
        return rt.frameCount() < 2 ? Next::Frame : Next::Stop;
    };
    // The run stops at frame 2, long before the picture is due, and so ends without one.
    options.screenshotAfter = 50;
    EXPECT_EQ(run(library, options, stopEarly), 1);

    options.screenshotAfter = 1;
    // The folders do not exist, so the picture is due in time but cannot be written. The hooks are
    // empty, which run accepts.
    options.screenshotFile = dir.path() / "no" / "such" / "folder" / "shot.png";
    EXPECT_EQ(run(library, options, {}), 1);
}

}  // namespace
