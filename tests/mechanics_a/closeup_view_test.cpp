// Close-up views opened from the stand-in room and left again, and scene
// changes made inside a frame step or a press.
#include "shell/mechanics/closeup_view.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "shell/scene_units.h"

namespace {

using fixture::Game;

// A close-up view unit of the stand-in art.
class View : public game::ViewUnit {
public:
    using ViewUnit::ViewUnit;
    // These three pass on to the unit's own view, so a test can query it, follow a link or take it
    // down without a press.
    bool shown() { return view().shown(); }
    // Returns false when the view refuses to go, and then `next` is not run.
    bool leaveTo(const std::function<void()>& next) { return view().leaveTo(next); }
    void takeDown() { view().takeDown(); }
};

// The stand-in room with a close-up view that it opens from its kader and
// that returns to the room at view +300.
struct RoomAndView {
    // The default exit neither sets kamer nor saves. The hooks and the hotspot capture `this`, so
    // a RoomAndView must stay where it was built and not be copied or moved.
    explicit RoomAndView(game::ViewExit exit = {},
                         game::OverlayLayer layer = game::OverlayLayer::AboveGui) {
        auto unit = std::make_unique<View>(
            *g.m,
            game::ViewDef{.code = 301,
                          .symbol = "fx_view",
                          .overlay = layer,
                          .checker = "sceneFxViewChecker",
                          .exit = exit},
            game::ViewHooks{
                .hideHints = [this] { g.at("hint1").setVisible(false); },
                .step = [this] { ++viewSteps; },
                .busy = [this] { return busy; },
                .returnTo =
                    [this] {
                        // Read before the room is entered, because the room's set-up puts its own
                        // kamer, 2, in place of whatever the exit left.
                        kamerAtReturn = g.m->kamer;
                        room->room.enterFromView(300);
                    },
            });
        // The plain pointer is taken before the move, which leaves `unit` empty.
        view = unit.get();
        g.m->registerScene(std::move(unit));
        room->hotspots = {
            {.path = "button_kader",
             .kind = game::HotspotKind::Swipe,
             .stop = 3,
             .press = [this](const plat::PointerEvent&) { room->room.openView(301); }}};
    }

    // The view opened from the room, both faded in.
    void openView() {
        // Ten frames let each fade-in finish; until then an overlay could take the press meant for
        // a button.
        room->enter();
        g.frames(10);
        g.tap("button_kader");
        g.frames(10);
    }

    // An odd width puts the middle of the screen at 499.5, so a position rounded to whole units
    // would show up in the tests. It is declared before `room`, whose initializer uses it.
    Game g{{999, 600}};
    std::unique_ptr<fixture::Room> room = g.room();
    // Not owned: the unit belongs to the game it was registered with.
    View* view = nullptr;
    bool busy = false;
    int viewSteps = 0;
    int kamerAtReturn = 0;
};

TEST(CloseUpView, OpensAtOnceFromTheRoomEvenDuringItsFadeIn) {
    RoomAndView r;
    r.room->enter();
    r.g.frames(3);
    // Both pointers are held from before the change, as sceneScherm and fadescherm refer to the
    // view's own objects afterwards.
    plat::ClipPtr roomClip = r.g.m->sceneScherm;
    plat::RectPtr roomOverlay = r.g.m->fadescherm;
    r.room->room.openView(301);  // the overlay would take a press on the hotspot

    EXPECT_EQ(roomClip->parent(), nullptr);
    EXPECT_EQ(roomClip->need("button_kader").handlerCount(), 0u);
    EXPECT_FALSE(r.g.rt().hasFrameHandler("sceneFxChecker"));
    EXPECT_EQ(roomOverlay->parent(), nullptr);
    EXPECT_TRUE(r.view->shown());
    EXPECT_EQ(r.g.m->kamer, 301);
    // The view stands centred, at 999 / 2 = 499.5 and 600 / 2 = 300, wherever the room's camera
    // was.
    EXPECT_DOUBLE_EQ(r.g.m->sceneScherm->x(), 499.5);
    EXPECT_DOUBLE_EQ(r.g.m->sceneScherm->y(), 300);
    // A new overlay at full strength, not the room's half-faded one carried over.
    EXPECT_EQ(r.g.m->fadescherm->alpha(), 1);
    EXPECT_FALSE(r.g.at("hint1").visible());
    EXPECT_EQ(r.g.plays("songHall1"), 1);  // the room's song plays on
    EXPECT_FALSE(r.g.stored("kamer"));

    r.g.frames(10);
    EXPECT_FALSE(r.g.m->fadeisthere);
    // One step per frame from the first, so the view's own work already runs during its fade-in.
    EXPECT_EQ(r.viewSteps, 10);
}

TEST(CloseUpView, TheEntryOverlayCoversTheButtonsOrLiesBelowThem) {
    for (auto layer : {game::OverlayLayer::AboveGui, game::OverlayLayer::BelowGui}) {
        RoomAndView r({}, layer);
        r.room->enter();
        r.g.frames(10);
        r.g.tap("button_kader");
        // The stage's last child is drawn on top, so the overlay covers the buttons exactly when
        // it comes last.
        const bool covered = r.g.rt().stage().children().back() == r.g.m->fadescherm;
        EXPECT_EQ(covered, layer == game::OverlayLayer::AboveGui);
    }
}

TEST(CloseUpView, BackSetsKamerAndSavesAsTheViewSaysThenRebuildsTheRoomAtItsView) {
    struct Case {
        game::ViewExit exit;
        int kamerAtReturn;
        bool saved;
    };
    // The middle number is what returnTo finds in kamer. With no kamer in the exit it is still the
    // view's own 301.
    const Case cases[] = {
        {{}, 301, false},                        // bathroom: left to the room's set-up
        {{.kamer = 2, .saves = true}, 2, true},  // kitchen, living room
        {{.kamer = 8}, 8, false},                // paintings
    };
    for (const Case& c : cases) {
        RoomAndView r(c.exit);
        r.openView();
        r.g.tap("button_back");
        EXPECT_FALSE(r.view->shown());
        EXPECT_EQ(r.kamerAtReturn, c.kamerAtReturn);
        EXPECT_EQ(r.g.stored("kamer").has_value(), c.saved);
        // The same in all three cases, since the room sets its own kamer on entry.
        EXPECT_EQ(r.g.m->kamer, 2);
        EXPECT_TRUE(r.room->room.shown());
        // The screen's middle plus the view the room was entered at, 499.5 + 300 = 799.5; doelx
        // holds it without the half.
        EXPECT_DOUBLE_EQ(r.g.m->sceneScherm->x(), 799.5);
        EXPECT_EQ(r.g.m->doelx, 799);
        EXPECT_EQ(r.g.plays("songHall1"), 1);
        // One set-up for the first entry and one for the return.
        EXPECT_EQ(r.room->setUps, 2);
    }
}

TEST(CloseUpView, ExitsAreRefusedWhileTheViewIsBusy) {
    RoomAndView r;
    r.openView();
    // Busy is asked at each attempt to leave, so both ways out are refused now and the back works
    // as soon as it is cleared.
    r.busy = true;
    r.g.tap("button_back");
    EXPECT_TRUE(r.view->shown());
    EXPECT_FALSE(r.view->leaveTo([] { FAIL() << "a link while busy"; }));
    r.busy = false;
    r.g.tap("button_back");
    EXPECT_TRUE(r.room->room.shown());
}

TEST(CloseUpView, ALinkOpensTheNextViewWithoutTheRoom) {
    // This exit would set kamer to 2 and save it. A link must do neither, which the checks on
    // kamer and the record below confirm.
    RoomAndView r({.kamer = 2, .saves = true});
    // Built directly and not registered, with no hooks. Its checker has a name of its own, so the
    // test can tell that the first view's frame handler is gone.
    game::CloseUpView detail(*r.g.m, r.room->handlers(),
                             {.code = 302, .symbol = "fx_view", .checker = "sceneFxDetailChecker"},
                             {});
    r.openView();
    EXPECT_TRUE(r.view->leaveTo([&] { detail.enter(); }));
    EXPECT_TRUE(detail.shown());
    EXPECT_EQ(r.g.m->kamer, 302);
    EXPECT_FALSE(r.g.stored("kamer"));
    EXPECT_FALSE(r.g.rt().hasFrameHandler("sceneFxViewChecker"));
    // Still only the first entry: the room was not rebuilt between the two views.
    EXPECT_EQ(r.room->setUps, 1);
}

TEST(CloseUpView, TakeDownLeavesNothingOfTheView) {
    RoomAndView r;
    r.room->enter();
    r.room->room.openView(301);  // during the room's fade-in: the view's overlay is up
    // Held so that the clip can still be examined once the view has let go of it.
    plat::ClipPtr clip = r.g.m->sceneScherm;
    r.view->takeDown();
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(clip->need("button_back").handlerCount(), 0u);
    EXPECT_TRUE(r.view->handlers().empty());
    EXPECT_EQ(r.g.m->fadescherm, nullptr);
    // The buttons over the scene go too, not just the view's clip and overlay.
    EXPECT_EQ(r.g.m->spr_buttonconfig, nullptr);
}

TEST(SceneChange, AViewOpenedBeforeTheCameraStepEndsTheRoomsFrame) {
    RoomAndView r;
    r.room->enter();
    int after = 0;
    r.room->afterCamera = [&] { ++after; };
    r.g.frames(2);
    plat::ClipPtr roomClip = r.g.m->sceneScherm;
    const double x = roomClip->x();
    // Opens the view from inside the room's frame handler, at the point before the camera moves.
    // The rest of that frame must then be dropped, or it would work on a scene already taken down.
    r.room->beforeCamera = [&] { r.room->room.openView(301); };
    r.g.frames(1);
    EXPECT_TRUE(r.view->shown());
    EXPECT_EQ(roomClip->x(), x);                       // no camera step on the old room
    EXPECT_DOUBLE_EQ(r.g.m->sceneScherm->x(), 499.5);  // nor on the view
    EXPECT_EQ(after, 2);                               // nor the room's own work
    EXPECT_EQ(r.viewSteps, 0);                         // the view starts next frame
    r.g.frames(1);
    EXPECT_EQ(r.viewSteps, 1);
}

TEST(SceneChange, AReleaseAfterAPressThatLeftTheRoomMovesNothing) {
    RoomAndView r;
    r.room->enter();
    r.g.frames(10);
    const int doelx = r.g.m->doelx;
    // The press opens the view and the release comes 200 units further on. Had the room still been
    // there, that would have counted as a swipe and moved doelx.
    r.g.tap("button_kader", 200);  // would be a swipe on the room
    EXPECT_TRUE(r.view->shown());
    EXPECT_EQ(r.g.m->doelx, doelx);
}

}  // namespace
