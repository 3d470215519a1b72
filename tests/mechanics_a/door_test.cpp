// Door fade-outs and locked doors between two stand-in rooms.
#include "shell/mechanics/door.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using fixture::Game;

game::Exit toRoom3() { return {.checker = "fxEndChecker", .kamer = 3}; }

game::Lock hall1Lock() {
    return {.done = &game::Main::hall1done,
            .rattle = {"deurklink"},
            .closedArt = {"deurklink", "deurtoe"},
            .openArt = {"deuropen"},
            .pan = -560};
}

// Room 2 with its door `deur` to room 3, by default locked by `hall1done`.
struct TwoRooms {
    // The lambdas capture `this`, so a TwoRooms has to stay where it was built; the tests keep it
    // as a local. The press and draw hooks look up `door` only when they run, so a later `setDoor`
    // replaces the door for them too. Call it before `enterA`, whose set-up draws the door that is
    // there at that moment.
    TwoRooms() {
        b = g.room(fixture::hallDef(3, "sceneFxBChecker"));  // the room code's song: songDowney
        setDoor(toRoom3(), hall1Lock());
        a->hotspots = {
            {.path = "deur",
             .kind = game::HotspotKind::Swipe,
             .stop = 5,
             .press = [this](const plat::PointerEvent&) { door->press(); }},
            {.path = "button_plant",
             .kind = game::HotspotKind::PressOnly,
             .press = [this](const plat::PointerEvent&) { ++plantPresses; }},
        };
        a->onSetUp = [this] { door->draw(); };
    }

    // The door's exit leads to room 3's first entry unless it says otherwise.
    void setDoor(game::Exit exit, std::optional<game::Lock> lock = std::nullopt,
                 std::function<bool()> usable = {}) {
        if (!exit.enter) exit.enter = [this] { b->enter(); };
        door = std::make_unique<game::Door>(a->room, exit, lock, usable);
    }

    // Enters room 2 and lets it fade in.
    void enterA() {
        // Ten frames take away the fade-in's overlay, which would otherwise catch the taps. The
        // log is cleared last, so that the counts and volumes in a test start after the entry's
        // own song.
        a->enter();
        g.frames(10);
        g.backend().clearAudioLog();
    }

    // Height 600 makes the scale 1, so scene units are pixels, and the odd width puts the middle
    // at 499.5: the door's stop gives 499.5 - 560 = -60.5, cut to -60. `g` comes first because the
    // rooms are built from it; the door refers to `a->room` and, declared after it, is destroyed
    // before it.
    Game g{{999, 600}};
    std::unique_ptr<fixture::Room> a = g.room();
    std::unique_ptr<fixture::Room> b;
    std::unique_ptr<game::Door> door;
    int plantPresses = 0;
};

TEST(LockedDoor, RattlesAndCentresItsViewWithoutFadeOrSave) {
    TwoRooms r;
    r.enterA();
    r.g.tap("deur");
    EXPECT_EQ(r.g.plays("sndHandle"), 1);
    const auto& klink = static_cast<plat::Clip&>(r.g.at("deurklink"));
    EXPECT_EQ(klink.currentFrame(), 2);
    EXPECT_TRUE(klink.isPlaying());
    EXPECT_EQ(r.g.m->fadescherm, nullptr);
    EXPECT_FALSE(r.g.rt().hasFrameHandler("fxEndChecker"));
    EXPECT_EQ(r.g.m->doelx, -60);  // the door's view stop, -560
    EXPECT_FALSE(r.g.stored("kamer"));
}

TEST(LockedDoor, UnlockOpensPansAndSavesAndALaterBuildDrawsItOpenQuietly) {
    TwoRooms r;
    r.enterA();
    r.door->unlock();
    EXPECT_TRUE(r.g.m->hall1done);
    EXPECT_EQ(r.g.plays("sndHandleopen"), 1);
    EXPECT_FALSE(r.g.at("deurklink").visible());
    EXPECT_FALSE(r.g.at("deurtoe").visible());
    EXPECT_TRUE(r.g.at("deuropen").visible());
    EXPECT_EQ(r.g.m->doelx, -60);
    EXPECT_EQ(r.g.stored("hall1done"), plat::Value{true});

    r.a->room.takeDown();
    // The log still holds the unlock's own opening sound; without this the count of zero below
    // would fail whatever the rebuild does.
    r.g.backend().clearAudioLog();
    r.a->enter();
    EXPECT_FALSE(r.g.at("deurtoe").visible());
    EXPECT_TRUE(r.g.at("deuropen").visible());
    EXPECT_EQ(r.g.plays("sndHandleopen"), 0);
    EXPECT_EQ(r.g.m->doelx, 859);  // the entry's target, no pan
}

TEST(LockedDoor, UnlockWithoutPanOrSave) {
    TwoRooms r;
    r.enterA();
    game::Lock lock = hall1Lock();
    lock.pan.reset();
    lock.saves = false;
    game::Door quiet(r.a->room, toRoom3(), lock);
    // The lock's pan would give -60, so finding 123 again shows that `unlock` left the camera
    // alone.
    r.g.m->doelx = 123;
    quiet.unlock();
    EXPECT_EQ(r.g.m->doelx, 123);
    EXPECT_FALSE(r.g.stored("hall1done"));
}

// The kitchen's door: open for the fade-out as soon as its flag is set, drawn
// open (sound, art, pan) only at the end of its countdown, without a save.
TEST(LockedDoor, ALockThatOpensLaterLeadsOutAtOnceAndShowsItOpenAfterItsCountdown) {
    // With the null member pointer the door keeps the countdown itself, with the other it lies in
    // the game object's field. The cast is needed because both list elements must have one type,
    // and a bare `nullptr` has its own.
    for (game::Int game::Main::*field : {static_cast<game::Int game::Main::*>(nullptr),
                                         &game::Main::keukensolvedtel}) {
        SCOPED_TRACE(field ? "counted in keukensolvedtel" : "counted in the door");
        TwoRooms r;
        game::Lock lock = hall1Lock();
        lock.saves = false;
        lock.opensAfter = 60;
        lock.countdown = field;
        r.setDoor(toRoom3(), lock);
        // The room calls `step` once a frame after its camera move, which makes `opensAfter` a
        // number of frames: 59 leave the closed art standing, the 60th swaps it.
        r.a->afterCamera = [&] { r.door->step(); };
        r.enterA();
        r.g.m->doelx = 123;
        r.door->unlock();
        EXPECT_TRUE(r.g.m->hall1done);
        // The flag and `open()` change at once, ahead of the art: until the countdown ends the
        // door leads out although it still looks closed.
        EXPECT_TRUE(r.door->open());
        if (field) {
            EXPECT_EQ((*r.g.m).*field, 60);
        }
        r.g.frames(59);
        EXPECT_EQ(r.g.plays("sndHandleopen"), 0);
        EXPECT_TRUE(r.g.at("deurtoe").visible());
        EXPECT_FALSE(r.g.at("deuropen").visible());
        r.g.frames(1);
        EXPECT_EQ(r.g.plays("sndHandleopen"), 1);
        EXPECT_FALSE(r.g.at("deurtoe").visible());
        EXPECT_FALSE(r.g.at("deurklink").visible());
        EXPECT_TRUE(r.g.at("deuropen").visible());
        EXPECT_EQ(r.g.m->doelx, -60);
        EXPECT_FALSE(r.g.stored("hall1done")) << "nothing saved";
        r.g.frames(100);
        EXPECT_EQ(r.g.plays("sndHandleopen"), 1);
    }
}

TEST(LockedDoor, ALockThatOpensLaterLeadsOutDuringItsCountdownAndItsOpeningFollowsALaterBuild) {
    TwoRooms r;
    game::Lock lock = hall1Lock();
    lock.opensAfter = 60;
    r.setDoor(toRoom3(), lock);
    r.a->afterCamera = [&] { r.door->step(); };
    r.enterA();
    r.door->unlock();
    EXPECT_EQ(r.g.stored("hall1done"), plat::Value{true}) << "the unlock's own save";
    // Five of the 60 frames pass here, so at most 55 are left when the door is pressed; the 100
    // frames after the return cover them.
    r.g.frames(5);
    r.g.tap("deur");
    EXPECT_TRUE(r.g.rt().hasFrameHandler("fxEndChecker"));
    r.g.frames(10);
    EXPECT_EQ(r.g.m->kamer, 3);

    // Back in the room before the countdown has ended: drawn open at once and
    // quietly; the countdown left over runs on, and its opening follows once.
    r.b->room.takeDown();
    r.g.backend().clearAudioLog();
    r.a->enter();
    EXPECT_FALSE(r.g.at("deurtoe").visible());
    EXPECT_TRUE(r.g.at("deuropen").visible());
    EXPECT_EQ(r.g.plays("sndHandleopen"), 0);
    r.g.frames(100);
    EXPECT_EQ(r.g.plays("sndHandleopen"), 1);
}

TEST(DoorFade, TenFramesWithOneFootstepAndTheSongFadingThenTheSwitch) {
    TwoRooms r;
    // Setting the flag before the entry gives an open door without the sound, pan and save that
    // `unlock` would add.
    r.g.m->hall1done = true;
    r.enterA();
    // The clip is held because the switch puts room 3's clip into `sceneScherm`. The camera is
    // still gliding at this point: of the 200.5 pixels from 1059.5 to 859 about 53 are left after
    // ten frames. An unchanged `x` therefore shows that the camera was stopped, not that it had
    // arrived.
    plat::ClipPtr roomA = r.g.m->sceneScherm;
    const double x = roomA->x();
    r.g.tap("deur");

    ASSERT_TRUE(r.g.m->fadeisthere);
    EXPECT_EQ(r.g.m->fadescherm->alpha(), 0);
    EXPECT_EQ(r.g.m->fadescherm->color(), game::kFadeBlack);
    EXPECT_EQ(r.g.rt().stage().children().back(), r.g.m->fadescherm);
    EXPECT_FALSE(r.g.rt().hasFrameHandler("sceneFxChecker"));
    EXPECT_TRUE(r.g.m->spr_buttonhint);  // the buttons go at the switch

    r.g.tap("button_plant");  // the overlay takes every press
    EXPECT_EQ(r.plantPresses, 0);

    // Alpha and volume mirror each other, 0.3 against 0.7 in frame 3. Both are checked with a
    // tolerance because repeated tenths are not exact in binary.
    for (int frame = 1; frame <= 9; ++frame) {
        r.g.frames(1);
        EXPECT_NEAR(r.g.m->fadescherm->alpha(), frame / 10.0, 1e-9);
        EXPECT_NEAR(r.g.volumes().back(), 1 - frame / 10.0, 1e-9);
        EXPECT_EQ(roomA->x(), x);  // the room stands still
        EXPECT_EQ(r.g.plays("sndVoet"), 1);
    }
    EXPECT_EQ(r.g.m->kamer, 2);
    EXPECT_EQ(r.b->setUps, 0);

    r.g.frames(1);
    EXPECT_EQ(r.g.volumes().back(), 0);
    EXPECT_EQ(r.g.plays("sndVoet"), 1);
    EXPECT_EQ(roomA->parent(), nullptr);
    EXPECT_TRUE(r.a->handlers().empty());
    EXPECT_EQ(r.g.m->kamer, 3);
    EXPECT_EQ(r.g.stored("kamer"), plat::Value{3});
    // The destination is built and fades in from the next frame on.
    EXPECT_EQ(r.b->setUps, 1);
    EXPECT_TRUE(r.b->room.shown());
    EXPECT_EQ(r.g.plays("songDowney"), 1);
    EXPECT_EQ(r.g.m->fadescherm->alpha(), 1);
    r.g.frames(1);
    EXPECT_NEAR(r.g.m->fadescherm->alpha(), 0.9, 1e-9);
}

TEST(DoorFade, WithSoundOffNoFootstepButTheSongStillFades) {
    TwoRooms r;
    r.g.m->hall1done = true;
    r.g.m->soundon = false;
    r.enterA();
    r.g.tap("deur");
    r.g.frames(10);
    EXPECT_EQ(r.g.plays("sndVoet"), 0);
    EXPECT_EQ(r.g.volumes().size(), 11u);
    EXPECT_EQ(r.g.m->kamer, 3);
}

TEST(DoorFade, StandsStillWhileDeactivated) {
    TwoRooms r;
    r.g.m->hall1done = true;
    r.enterA();
    r.g.tap("deur");
    r.g.frames(3);
    r.g.m->isdeactivated = true;
    // Twenty frames would finish the fade if they counted. The seven after the pause complete it,
    // 3 + 7 = 10.
    r.g.frames(20);
    EXPECT_NEAR(r.g.m->fadescherm->alpha(), 0.3, 1e-9);
    EXPECT_EQ(r.g.m->kamer, 2);
    r.g.m->isdeactivated = false;
    r.g.frames(7);
    EXPECT_EQ(r.g.m->kamer, 3);
    EXPECT_EQ(r.g.plays("sndVoet"), 1);
}

TEST(DoorFade, TheOverlayButtonsGoWhenTheExitSaysSo) {
    for (auto gui : {game::GuiEnd::AtPress, game::GuiEnd::AtSwitch, game::GuiEnd::AfterSave}) {
        bool buttonsAtSave = false;
        TwoRooms r;
        game::Exit exit = toRoom3();
        exit.gui = gui;
        exit.beforeSave = [&] { buttonsAtSave = r.g.m->spr_buttonhint != nullptr; };
        // Without a lock the first tap starts the fade-out. The hook then looks just before the
        // save: `AtPress` buttons went with the tap, `AtSwitch` ones outlast the tap but not until
        // the hook, `AfterSave` ones are still there.
        r.setDoor(exit);
        r.enterA();
        r.g.tap("deur");
        EXPECT_EQ(r.g.m->spr_buttonhint != nullptr, gui != game::GuiEnd::AtPress);
        r.g.frames(10);
        EXPECT_EQ(buttonsAtSave, gui == game::GuiEnd::AfterSave);
        EXPECT_TRUE(r.g.m->spr_buttonhint);  // room 3's
    }
}

TEST(RevealFade, SuccessAtThePressNoFootstepAndTheSongPlaysOn) {
    TwoRooms r;
    int kamerAtHook = 0;
    // `setDoor` still fills in room 3 as the destination, while 802 is the number that gets saved.
    // The hook already sees it, so `kamer` is set before `beforeSave` runs.
    r.setDoor({.checker = "fxEndPaintingChecker",
               .fade = game::kRevealFade,
               .kamer = 802,
               .beforeSave = [&] { kamerAtHook = r.g.m->kamer; }});
    r.enterA();
    r.g.tap("deur");
    EXPECT_EQ(r.g.plays("sndSuccess"), 1);
    r.g.frames(10);
    EXPECT_EQ(r.g.plays("sndVoet"), 0);
    EXPECT_TRUE(r.g.volumes().empty());
    EXPECT_EQ(kamerAtHook, 802);
    EXPECT_EQ(r.g.stored("kamer"), plat::Value{802});
}

TEST(EndFade, LightOverlayInHundredthsKeepsTheRoomCode) {
    TwoRooms r;
    r.setDoor({.checker = "hall3EndChecker", .fade = game::kEndFade, .beforeSave = [&] {
                   r.g.m->uitgespeeld = true;
               }});
    r.enterA();
    r.g.tap("deur");
    EXPECT_EQ(r.g.m->fadescherm->color(), game::kFadeLight);
    // The frames before the switch, in the game's own arithmetic: the alpha
    // adds its step each frame until it lies above the end.
    int before = 0;
    // Repeated adding gives the same rounding as the game; a count from dividing `end` by `step`
    // could be off by a frame. `next` is tested before `alpha` takes it, so `alpha` stops at the
    // last value not above the end.
    double alpha = 0;
    for (double next = alpha + game::kEndFade.step; next <= game::kEndFade.end;
         next += game::kEndFade.step) {
        alpha = next;
        ++before;
    }
    ASSERT_GT(before, 90);  // about 95 frames of hundredths
    r.g.frames(before);
    EXPECT_DOUBLE_EQ(r.g.m->fadescherm->alpha(), alpha);
    EXPECT_DOUBLE_EQ(r.g.volumes().back(), 1 - alpha);
    EXPECT_EQ(r.b->setUps, 0);
    r.g.frames(1);  // above the end: the switch
    EXPECT_EQ(r.b->setUps, 1);
    EXPECT_EQ(r.g.plays("sndVoet"), 0);
    // This exit names no `kamer`, so the current 2 is saved. The flag set in `beforeSave` lands in
    // the same save, which is why the hook has to run first.
    EXPECT_EQ(r.g.stored("kamer"), plat::Value{2});
    EXPECT_EQ(r.g.stored("uitgespeeld"), plat::Value{true});
}

TEST(Door, AnUnusableDoorDoesNothing) {
    TwoRooms r;
    bool light = false;
    // The condition is asked at the press, so a change of `light` counts without a new door. While
    // it is false the press does not even reach the lock's rattle.
    r.setDoor(toRoom3(), hall1Lock(), [&] { return light; });
    r.enterA();
    r.g.tap("deur");
    EXPECT_EQ(r.g.plays("sndHandle"), 0);
    light = true;
    r.g.tap("deur");
    EXPECT_EQ(r.g.plays("sndHandle"), 1);
}

}  // namespace
