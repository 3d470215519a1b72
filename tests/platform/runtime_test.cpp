/*
 * Checks the runtime from the outside: which object a point hits, which handlers a press, release
 * or move reaches, what happens on each frame, and the calls around placement and exit. The
 * fixture puts a game object on the stage with one scene clip below it; the tests send pointer
 * events or frames and compare a log of the handlers that ran. A press goes to the topmost object
 * hit and climbs through its parents, and a later release is matched against the objects that were
 * pressed. Many tests change the tree or the handlers in the middle of a dispatch, since game code
 * does so when it switches scenes.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "symbols.h"

using namespace plat;
using PET = PointerEventType;

namespace {

// The switch has no default, so a compiler can warn when an enumerator is added. The text after it
// serves values outside the enumeration.
const char* typeName(PET t) {
    switch (t) {
        case PET::Press: return "press";
        case PET::Release: return "release";
        case PET::ReleaseOutside: return "outside";
        case PET::Move: return "move";
    }
    return "?";
}

// A runtime with a game object on the stage holding one scene clip, and a log
// of the pointer events that reach the handlers the tests register.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest() {
        auto button = fx::symbol("button", {0, 0, 100, 100});
        auto tile = fx::symbol("tile", {0, 0, 50, 50});
        // The child covers the tile completely, so presses on the tile hit the child and reach the
        // tile only by climbing.
        tile->children.push_back(fx::child("back", fx::symbol("back", {0, 0, 50, 50})));
        auto dark = fx::symbol("darkness", {0, 0, 1000, 600});
        // This art lies on top of the scene from y 400 down. With presses switched off, neither it
        // nor its child may catch a hit, and what lies below is found instead.
        dark->takesPresses = false;
        dark->children.push_back(fx::child("spot", fx::symbol("spot", {0, 0, 10, 10})));
        auto box = fx::symbol("box");
        box->children.push_back(fx::child("inner", button, 0, 0));

        auto scene = fx::symbol("scene");
        // The list order is the stacking order, with "achter" at the bottom and "dark" on top. The
        // positions used throughout the tests come from here.
        scene->children = {
            fx::child("achter", fx::symbol("achter", {0, 0, 1000, 600})),
            fx::child("a", button, 100, 100),
            fx::child("b", button, 150, 150),  // over a's lower right quarter
            fx::child("t5", tile, 400, 100),
            fx::child("hidden", button, 600, 100),
            fx::child("zero", button, 800, 100),
            fx::child("box", box, 600, 300),
            fx::child("dark", dark, 0, 400),
        };
        // Only symbols that are created by name need to be in the library. The others are reached
        // through the placements that refer to them.
        for (const auto& def : {scene, button}) library.add(def);

        game->setName("Main");
        rt.place(game);
        sceneClip = rt.createClip("scene");
        sceneClip->setName("scene");
        game->addChild(sceneClip);
        sceneClip->need("hidden").setVisible(false);
        sceneClip->need("zero").setAlpha(0);
        sceneClip->need("box").setVisible(false);
    }

    // The path must exist on the current frame, otherwise this throws. The reference does not keep
    // the object alive.
    DisplayObject& at(const std::string& path) { return sceneClip->need(path); }

    void record(DisplayObject& o, PET type, const std::string& key = "log") {
        o.on(type, key, [this](const PointerEvent& e) {
            // Logs the object whose handler is running, not the one that was hit, so the log shows
            // how far an event climbed. Registering twice with the same type and key on one object
            // would have no effect, hence the key parameter.
            log.push_back(e.currentTarget->name() + ":" + typeName(e.type));
        });
    }
    void recordPressAndReleases(DisplayObject& o) {
        for (PET t : {PET::Press, PET::Release, PET::ReleaseOutside}) record(o, t);
    }
    std::string hitName(Point p) const {
        DisplayObject* hit = rt.hitTest(p);
        return hit ? hit->name() : "none";
    }

    Library library;
    // The runtime is built while the library is still empty. The constructor adds the symbols
    // before it creates the first clip by name.
    Runtime rt{library, Services{}};
    DisplayPtr game = std::make_shared<DisplayObject>();
    ClipPtr sceneClip;
    std::vector<std::string> log;
};

TEST_F(RuntimeTest, HitTestingFindsTheTopmostVisibleObjectThatTakesPresses) {
    const struct {
        Point p;
        const char* hit;
    } cases[] = {
        {{120, 120}, "a"},       // a alone
        {{170, 170}, "b"},       // b lies over a
        {{5, 5}, "achter"},      // the background strip
        {{410, 110}, "back"},    // a tile's own art child is what lies on top
        {{610, 110}, "achter"},  // hidden: the press goes to what is below
        {{810, 110}, "zero"},    // alpha 0 still takes presses
        {{610, 310}, "achter"},  // inside a hidden container
        {{5, 405}, "achter"},    // darkness art and its children let presses through
        {{1100, 100}, "none"},   // nothing there
        {{100, 100}, "a"},       // edges: left and top inside
        {{200, 120}, "achter"},  // right edge outside
    };
    // An object covers its left and top edge but not its right one: a spans 100 up to, not
    // including, 200, so 200, 120 falls through to the background.
    for (const auto& c : cases) EXPECT_EQ(hitName(c.p), c.hit) << c.p.x << "," << c.p.y;
}

TEST_F(RuntimeTest, HitTestingGoesThroughScaleAndRotation) {
    sceneClip->setScale(2);
    EXPECT_EQ(hitName({250, 250}), "a");  // a spans 200..400 now
    auto& a = at("a");
    a.setRotation(90);  // a now spans x 0..100 to the left of its origin
    // On the stage a's origin is at 200, 200 and its size is 200. The quarter turn makes it cover
    // x 0 to 200 instead of 200 to 400, so 150, 250 now hits it and 250, 250 does not.
    EXPECT_EQ(hitName({2 * 100 - 50, 2 * 100 + 50}), "a");
    EXPECT_EQ(hitName({2 * 100 + 50, 2 * 100 + 50}), "achter");
}

TEST_F(RuntimeTest, AFullScreenOverlayTakesEveryPressAtAnyAlpha) {
    auto overlay = rt.createRect(0x000000, 1280, 592);
    overlay->setAlpha(0);
    // Added to the stage after the game object, so it lies above the whole scene.
    rt.stage().addChild(overlay);
    for (Point p : {Point{120, 120}, Point{810, 110}, Point{1100, 100}, Point{1279, 591}})
        EXPECT_EQ(rt.hitTest(p), overlay.get());
    // One past the right edge of the overlay and also beyond the scene, so nothing is left to hit.
    EXPECT_EQ(rt.hitTest({1280, 100}), nullptr);
}

TEST_F(RuntimeTest, APressBubblesToEveryAncestorWithItsOwnCurrentTarget) {
    std::vector<std::pair<DisplayObject*, DisplayObject*>> seen;  // currentTarget, target
    auto track = [&](DisplayObject& o) {
        o.on(PET::Press, "k", [&](const PointerEvent& e) {
            // The pair shows the difference between the two fields: the current target changes
            // with each step up, while the target stays the object that was hit.
            seen.emplace_back(e.currentTarget, e.target);
            EXPECT_EQ(e.stage.x, 410);
        });
    };
    track(at("t5"));
    track(*sceneClip);
    rt.pointerDown({410, 110});
    auto* back = &at("t5.back");
    EXPECT_EQ(seen, (std::vector<std::pair<DisplayObject*, DisplayObject*>>{
                        {&at("t5"), back}, {sceneClip.get(), back}}));
    EXPECT_EQ(seen.front().first->name(), "t5");  // the tile number comes from its name
}

TEST_F(RuntimeTest, AHiddenClipTakesNoPressesAndKeepsItsHandlers) {
    recordPressAndReleases(at("hidden"));
    rt.pointerDown({610, 110});
    // The release must not find the hidden clip either, or the log would not be empty.
    rt.pointerUp({610, 110});
    EXPECT_TRUE(log.empty());
    at("hidden").setVisible(true);
    rt.pointerDown({610, 110});
    rt.pointerUp({610, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:press", "hidden:release"}));
}

TEST_F(RuntimeTest, ExactlyOneOfReleaseAndReleaseOutsideReachesEachPressedObject) {
    const struct {
        const char* name;
        Point press, release;
        std::vector<std::string> expected;
    } cases[] = {
        {"release over it", {120, 120}, {130, 130}, {"a:press", "a:release"}},
        {"release over another", {120, 120}, {410, 110}, {"a:press", "t5:release", "a:outside"}},
        {"release over nothing", {120, 120}, {1100, 100}, {"a:press", "a:outside"}},
        {"press and release on its child", {410, 140}, {410, 110}, {"t5:press", "t5:release"}},
        {"press on nothing", {1100, 100}, {120, 120}, {"a:release"}},
    };
    // A release goes to what lies under the pointer, even if that was not pressed: in the last
    // case a gets a release without a press. Release outside goes to objects that were pressed but
    // are not among those the release reaches, and it comes after the ordinary releases.
    recordPressAndReleases(at("a"));
    recordPressAndReleases(at("t5"));
    for (const auto& c : cases) {
        log.clear();
        rt.pointerDown(c.press);
        rt.pointerUp(c.release);
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_FALSE(rt.pointerIsDown());
    }
}

TEST_F(RuntimeTest, APressedChildReleasedOverItsParentGetsReleaseOutside) {
    recordPressAndReleases(at("t5"));
    recordPressAndReleases(at("t5.back"));
    at("t5.back").setScale(0.5);  // back covers only the tile's top left quarter
    rt.pointerDown({405, 105});
    // The child now covers 400 to 425 across, so the press hits it and the release lands on the
    // tile's own shape. The tile was pressed through its child and is reached again by the
    // release, so only the child gets a release outside.
    rt.pointerUp({440, 140});
    EXPECT_EQ(log,
              (std::vector<std::string>{"back:press", "t5:press", "t5:release", "back:outside"}));
}

TEST_F(RuntimeTest, AReleaseWhosePressedClipLeftTheStageIsDroppedForIt) {
    recordPressAndReleases(at("a"));
    recordPressAndReleases(at("b"));
    rt.pointerDown({120, 120});
    // Held here so that the clip stays alive after its removal. It is leaving the stage, not being
    // destroyed, that costs it the release.
    auto a = at("a").shared_from_this();
    a->removeFromParent();
    rt.pointerUp({1100, 100});
    rt.pointerDown({120, 120});  // a is gone from the place too
    a.reset();
    // Nothing with a handler was pressed this time, but b lies at this point and gets a release
    // all the same.
    rt.pointerUp({170, 170});
    EXPECT_EQ(log, (std::vector<std::string>{"a:press", "b:release"}));
}

TEST_F(RuntimeTest, AHiddenPressedClipStillGetsItsReleaseOutside) {
    recordPressAndReleases(at("a"));
    rt.pointerDown({120, 120});
    at("a").setVisible(false);
    // The point is the same as for the press, but a can no longer be hit. It is still on the
    // stage, so unlike a removed clip it gets its release outside.
    rt.pointerUp({120, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"a:press", "a:outside"}));
}

TEST_F(RuntimeTest, CancellingAPressEndsItAsAReleaseOutside) {
    recordPressAndReleases(at("a"));
    rt.pointerDown({120, 120});
    rt.cancelPointer();
    // Although a lies at this point it gets no release, because an up without a press in progress
    // does nothing. The second cancel must be just as silent.
    rt.pointerUp({120, 120});  // no press is down any more
    rt.cancelPointer();
    EXPECT_EQ(log, (std::vector<std::string>{"a:press", "a:outside"}));

    log.clear();
    rt.pointerDown({120, 120});
    // The tile hit by this press has no handlers here, so the log shows only how the first press
    // ended.
    rt.pointerDown({410, 110});  // a second press first ends the first
    EXPECT_EQ(log, (std::vector<std::string>{"a:press", "a:outside"}));
}

TEST_F(RuntimeTest, AClipRemovedAndDroppedInItsOwnPressHandlerStaysValidThroughTheDispatch) {
    std::weak_ptr<DisplayObject> watch;
    {
        // The block drops the local pointer, so that removing the clip from the scene later gives
        // up the last reference the test knows of.
        auto found = rt.createClip("button");
        found->setName("found");
        sceneClip->addChild(found);  // the scene holds the only reference
        watch = found;
    }
    DisplayObject& found = *watch.lock();
    found.on(PET::Press, "first", [&](const PointerEvent& e) {
        // The scene lets go of the clip here while its handler is still running, so the dispatch
        // itself has to hold the object until it is done.
        e.currentTarget->removeFromParent();
        e.currentTarget->off(PET::Press, "first");  // this handler too is gone now
        log.push_back(e.currentTarget->name() + " removed");
    });
    found.on(PET::Press, "second", [&](const PointerEvent& e) {
        log.push_back(e.currentTarget->name() + " second");  // its handlers run to the end
    });
    // The scene was above the clip when the press began and is still on the stage, so it gets the
    // press even though the clip has been removed by then.
    record(*sceneClip, PET::Press);
    rt.pointerDown({10, 10});
    // The hold lasts only as long as the dispatch. Remembering the pressed clip for the release
    // must not keep it alive.
    EXPECT_TRUE(watch.expired());
    rt.pointerUp({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"found removed", "found second", "scene:press"}));
}

TEST_F(RuntimeTest, ASceneChangeInAPressHandlerEndsThatPressForTheOldScene) {
    at("a").on(PET::Press, "door", [&](const PointerEvent&) {
        sceneClip->removeFromParent();
        sceneClip = rt.createClip("scene");  // the old scene clip is dropped here
        game->addChild(sceneClip);
        log.push_back("door");
    });
    // Registered on the old scene, which has left the stage by the time the press climbs to it, so
    // this is never logged. The game object stayed on the stage and still gets the press.
    record(*sceneClip, PET::Press, "old");
    record(*game, PET::Press);
    rt.pointerDown({120, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"door", "Main:press"}));
}

TEST_F(RuntimeTest, PointerHandlersFollowTheRegistrationRules) {
    DisplayObject& a = at("a");
    a.on(PET::Press, "one", [&](const PointerEvent&) {
        log.push_back("one");
        a.off(PET::Press, "two");  // not later in it
        // A handler added during a dispatch waits for the next one. The second press runs this
        // line again, but the key is taken by then, so "three" is neither doubled nor moved.
        a.on(PET::Press, "three", [&](const PointerEvent&) { log.push_back("three"); });
        a.off(PET::Press, "absent");  // nothing
    });
    a.on(PET::Press, "two", [&](const PointerEvent&) { log.push_back("two"); });
    a.on(PET::Press, "one", [&](const PointerEvent&) { log.push_back("replaced"); });  // nothing
    rt.pointerDown({120, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"one"}));
    // The first press is still down, so this one ends it first. With no release handlers
    // registered, that leaves nothing in the log.
    rt.pointerDown({120, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"one", "one", "three"}));
    EXPECT_EQ(a.handlerKeys(PET::Press), (std::vector<HandlerKey>{"one", "three"}));
    EXPECT_EQ(a.handlerCount(), 2u);
}

TEST_F(RuntimeTest, MovesReachEveryObjectOnTheStageWithMoveHandlers) {
    std::vector<Point> local;
    game->on(PET::Move, "drag",
             [&](const PointerEvent& e) { local.push_back(sceneClip->globalToLocal(e.stage)); });
    record(at("hidden"), PET::Move);  // hidden objects get moves too
    auto offStage = rt.createClip("scene");
    record(*offStage, PET::Move);
    sceneClip->setX(100);
    sceneClip->setScale(2);
    // With the scene at x 100 and scale 2, the point becomes (300 - 100) / 2 = 100 and 40 / 2 =
    // 20. The clip that is not on the stage must log nothing.
    rt.pointerMove({300, 40});
    EXPECT_EQ(rt.pointer().x, 300);
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0].x, 100);
    EXPECT_EQ(local[0].y, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:move"}));
}

TEST_F(RuntimeTest, FrameHandlersFollowTheRegistrationRules) {
    rt.addFrameHandler("a", [&] {
        log.push_back("a");
        // Removal takes effect at once, even for a handler that would have run later in this
        // frame. Additions wait for the next frame, and adding under a key in use changes nothing.
        rt.removeFrameHandler("b");
        rt.addFrameHandler("c", [&] { log.push_back("c"); });
        rt.addFrameHandler("a", [&] { log.push_back("not me"); });
        rt.removeFrameHandler("absent");
    });
    rt.addFrameHandler("b", [&] { log.push_back("b"); });
    rt.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    rt.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "c"}));
    EXPECT_EQ(rt.frameHandlerKeys(), (std::vector<HandlerKey>{"a", "c"}));
    EXPECT_EQ(rt.frameCount(), 2u);
}

TEST_F(RuntimeTest, AFrameHandlerRemovedAndAddedAgainDuringADispatchWaitsForTheNextFrame) {
    rt.addFrameHandler("a", [&] {
        log.push_back("a");
        rt.removeFrameHandler("b");
        // The new handler takes over the old key but counts as a fresh addition, so this frame
        // runs neither of the two. Looking handlers up by key alone while dispatching would
        // wrongly run it.
        rt.addFrameHandler("b", [&] { log.push_back("new b"); });
    });
    rt.addFrameHandler("b", [&] { log.push_back("old b"); });
    rt.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(RuntimeTest, AFrameHandlerThatRemovesItselfAndItsSceneRunsSafely) {
    // The copied pointer keeps the scene clip alive after the removal and the reset below, so its
    // symbol name can still be read at the end.
    rt.addFrameHandler("checker", [this, clip = sceneClip] {
        rt.removeFrameHandler("checker");  // its captures stay alive until it returns
        sceneClip->removeFromParent();
        sceneClip.reset();
        log.push_back(clip->symbolName());
    });
    rt.frame();
    // The handler has removed itself, so this frame adds nothing to the log.
    rt.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"scene"}));
}

TEST_F(RuntimeTest, TimelinesOnTheStageAdvanceBeforeTheFrameHandlers) {
    auto anim = fx::symbol("anim", {}, 4);
    library.add(anim);
    auto onStage = rt.createClip("anim"), offStage = rt.createClip("anim");
    game->addChild(onStage);
    onStage->gotoAndPlay(2);
    offStage->gotoAndPlay(2);
    int seen = 0;
    rt.addFrameHandler("read", [&] { seen = onStage->currentFrame(); });
    rt.frame();
    // The handler reads 3, not 2, because the timeline moved earlier in the same frame. The other
    // clip was playing too, but it is not in the tree and stays at 2.
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(offStage->currentFrame(), 2);
}

TEST_F(RuntimeTest, ExceptionsOfGameHandlersReachTheCaller) {
    rt.addFrameHandler("boom", [] { throw std::runtime_error("frame"); });
    // The runtime passes the exception on without swallowing it, and it can still dispatch a press
    // afterwards.
    EXPECT_THROW(rt.frame(), std::runtime_error);
    at("a").on(PET::Press, "boom", [](const PointerEvent&) { throw std::runtime_error("press"); });
    EXPECT_THROW(rt.pointerDown({120, 120}), std::runtime_error);
    EXPECT_THROW(rt.createClip("nothing"), AssetError);
}

TEST(Lifecycle, PlacementActivationAndTheBackKeyCallTheGame) {
    Library library;
    Runtime rt(library, Services{});
    std::vector<std::string> log;
    auto game = std::make_shared<DisplayObject>();
    // Registered before the game is placed, since placing is what calls it. The object must
    // already be on the stage when this runs, and the handler may remove itself.
    rt.addPlacedHandler("init", [&] {
        log.push_back(game->onStage() ? "placed" : "not on stage");
        rt.removePlacedHandler("init");
    });
    rt.setActivateHandler([&] { log.push_back("activate"); });
    rt.setDeactivateHandler([&] { log.push_back("deactivate"); });
    bool configOpen = true;
    rt.setKeyHandler([&](KeyEvent& e) {
        // The back key call returns whether the handler consumed the event: true the first time,
        // false the second because the flag has been cleared.
        if (e.key == Key::Back && configOpen) e.consume();
        configOpen = false;
    });
    rt.place(game);
    rt.deactivate();
    rt.activate();
    EXPECT_EQ(log, (std::vector<std::string>{"placed", "deactivate", "activate"}));
    EXPECT_TRUE(rt.backKey());
    EXPECT_FALSE(rt.backKey());
    // An unconsumed back key does not end the runtime by itself; only the exit call sets this.
    EXPECT_FALSE(rt.exited());
    rt.exit();
    EXPECT_TRUE(rt.exited());
}

TEST(Lifecycle, ScreenSeedAndMissingServices) {
    Library library;
    Services services;
    services.screen.fullScreenWidth = 1920;
    services.screen.fullScreenHeight = 1080;
    services.screen.immersiveAvailable = false;
    services.seed = 42;
    Runtime a(library, services), b(library, services);
    EXPECT_EQ(a.stage().stageWidth(), 1920);
    EXPECT_EQ(a.stage().stageHeight(), 1080);
    EXPECT_FALSE(a.requestImmersive());
    // Equal seeds must give equal sequences, with each value at least 0 and below 1.
    for (int i = 0; i < 5; ++i) {
        const double r = a.random().next();
        EXPECT_EQ(r, b.random().next());
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
    }
    // The services passed in bring neither audio nor a way to open addresses. Using them then
    // throws a logic error, while building the runtime without them is allowed.
    EXPECT_THROW(a.audio(), std::logic_error);
    EXPECT_THROW(a.openUrl("https://example.org"), std::logic_error);
}

}  // namespace
