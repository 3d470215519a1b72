/*
 * Builds the kitchen from the saved flags and plays the step from one cupboard to the next when a
 * close-up view returns solved. enterFromView picks the return's drawing step, which either draws
 * its cupboard standing open or starts the unlock and sets keukendeeljuistsolved. setUp then draws
 * the rest, leaves the moving cupboards alone while that flag is set, and clears it at the end.
 * The food and table items belong to chain_, which is stepped after the camera and shares the pan
 * stops and the door to the second hall.
 */
#include "rooms/stairhall_kitchen/kitchen.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "assets/symbols.h"
#include "rooms/stairhall_kitchen/kitchen_piles.h"
#include "shell/main.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/mechanics/sound.h"

namespace game {

using namespace kitchen;

namespace {

// The frame picture's two grids, copies of the frame view's tiles.
const Miniature kFrameTiles[] = {
    {.container = "kader.kader",
     .tile = "p",
     .state = &Main::kader1array,
     .frame = 1,
     .clearBack = true,
     .numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.container = "kader.kader",
     .tile = "pp",
     .state = &Main::kader2array,
     .frame = 2,
     .clearBack = true,
     .numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9}},
};

// Cupboard 2's doors are drawn twice: in front of the neighbouring
// cupboards' doors (`voor`) and behind them (`achter`).
const std::initializer_list<const char*> kCupboard2Front = {"deur3voor", "deur4voor"};
const std::initializer_list<const char*> kCupboard2Back = {"deur3achter", "deur4achter"};
// Both copies of both doors are moved together, so switching between the front and back copy never
// shows a door in another position.
const std::initializer_list<const char*> kCupboard2Doors = {"deur3voor", "deur3achter", "deur4voor",
                                                            "deur4achter"};

// Each of the four views returns to the stop of the thing it shows, so the camera stands before
// the frame or cupboard just left.
RoomDef roomDef() {
    return {.code = Kitchen::kCode,
            .symbol = assets::sym::keuken,
            .done = &Main::keukensolved,
            .first = {{960}, {760}},
            .back = Entry{{-620}, {-420}},
            .camera = {.ends = EndStops{stopView(kHall2Door), stopView(kStairHallDoor)}},
            .checker = "sceneKeukenChecker",
            .fromViews = {{kFrameView, stopView(kFrame)},
                          {kBowlsView, stopView(kCupboard1)},
                          {kCupsView, stopView(kCupboard2)},
                          {kCupDialsView, stopView(kCupboard3)}}};
}

PanDef pan() {
    PanDef p;
    for (int n = kStairHallDoor; n <= kHall2Door; ++n) p.stops[n] = {stopView(n)};
    return p;
}

void show(plat::Clip& clip, std::initializer_list<const char*> paths, bool visible) {
    for (const char* path : paths) clip.need(path).setVisible(visible);
}

// Puts clips straight at a label, for things that already stand that way when the kitchen is
// built.
void stopAt(plat::Clip& clip, std::initializer_list<const char*> paths, const char* label) {
    for (const char* path : paths) clip.needClip(path).gotoAndStop(label);
}

// Starts clips moving from a label, for doors and drawers whose movement the player should see.
void playFrom(plat::Clip& clip, std::initializer_list<const char*> paths, const char* label) {
    for (const char* path : paths) clip.needClip(path).gotoAndPlay(label);
}

// The three cupboards drawn standing open, as after each one's unlock.
void drawCupboard1Open(Main& m, plat::Clip& clip) {
    // Only door 3 goes to its back copy here; door 4 is left as it is. Opening cupboard 3 sends
    // both doors behind.
    show(clip, {"deur3voor"}, false);
    show(clip, {"deur3achter"}, true);
    stopAt(clip, {"deur1", "deur2"}, "open");
    show(clip, {"voortassen1"}, false);
    zetkommenjuist(m);
}

void drawCupboard2Open(Main& m, plat::Clip& clip) {
    show(clip, kCupboard2Front, true);
    show(clip, kCupboard2Back, false);
    // Covers the hidden back copies as well, ready for cupboard 3, whose opening brings them into
    // view.
    stopAt(clip, kCupboard2Doors, "open");
    show(clip, {"voortassen2"}, false);
    zettassenjuist(m);
}

void drawCupboard3Open(Main& m, plat::Clip& clip) {
    show(clip, kCupboard2Front, false);
    show(clip, kCupboard2Back, true);
    stopAt(clip, {"deur5", "deur6"}, "open");
    show(clip, {"voortassen3"}, false);
    zetcupsjuist(m);
}

// Callers run this before they draw a cupboard, so a bowl still marked as lifted when the view was
// left is settled first.
void dropBowls(Main& m) { dropLiftedItem(m.koma, m.komb, m.komc); }
void dropCups(Main& m) { dropLiftedItem(m.tasa, m.tasb, m.tasc); }

}  // namespace

// Uses each saved state as the frame of its cup and stops after six. A shorter array leaves the
// remaining cups untouched. It draws on the current scene clip, so the kitchen and the cups'
// close-up view can both call it.
void zetcupsjuist(Main& m) {
    plat::Clip& clip = *m.sceneScherm;
    for (std::size_t i = 0; i < m.cups.size() && i < 6; ++i)
        clip.needClip("cup" + std::to_string(i + 1)).gotoAndStop(m.cups[i]);
}

// The lock and the room's own `done` use the same flag, keukensolved. The door opens after a count
// of 60 held in keukensolvedtel. chain_ is given stops_ and toHall2_ to work with and opens views
// through room_, so leaving for a view takes the room's usual path.
Kitchen::Kitchen(Main& main)
    : RoomUnit(main, roomDef(),
               {.setUp = [this] { setUp(); },
                .nothingToHint = [this] { return m.painting3revealed; },
                .afterCamera = [this] { chain_.step(); }}),
      stops_(main, pan()),
      toStairHall_(room_, {.checker = "backtotraphalChecker",
                           .kamer = 4,
                           .enter = [this] { m.enterScene(4, Main::Entry::Return); }}),
      toHall2_(room_,
               {.checker = "keukenEndChecker", .kamer = 6, .enter = [this] { m.enterScene(6); }},
               Lock{.done = &Main::keukensolved,
                    .rattle = {"deurklink"},
                    .closedArt = {"deurtoe", "deurklink"},
                    .openArt = {"deur_hall2"},
                    .pan = kOpenDoorView,
                    .saves = false,
                    .opensAfter = 60,
                    .countdown = &Main::keukensolvedtel}),
      chain_(main, handlers_, stops_, toHall2_, [this](int code) { room_.openView(code); }) {}

void Kitchen::enterFromView(int viewCode) {
    // Filled with the drawing step for the view being left; a code outside the four leaves it
    // empty. The step has to run before setUp, as it may set keukendeeljuistsolved, which
    // drawState reads.
    std::function<void()> prepare;
    switch (viewCode) {
        case kFrameView:
            prepare = [this] { fromFrame(); };
            break;
        case kBowlsView:
            prepare = [this] { fromCupboard1(); };
            break;
        case kCupsView:
            prepare = [this] { fromCupboard2(); };
            break;
        case kCupDialsView:
            prepare = [this] { fromCupboard3(); };
            break;
    }
    room_.enterFromView(fromView(viewCode), prepare);
}

HintTable Kitchen::hints(int) {
    const auto rule = [](const char* hint, bool (*holds)(const Main&), double view) {
        return HintRule(hint).when(holds).at(view);
    };
    // Listed in playing order, each rule with the x to look at. In a new game hint1 holds at 760;
    // once the frame is solved, hint2 at 300 is the first that does. hint7 and hint8 appear twice
    // because plate and glass need the same hint at different points. Once toastopbord is set, the
    // rules for putting down the glass, for the cup and for the bread all fall away, whatever
    // their own flags say.
    return HintTable({
        rule(
            "hint1", [](const Main& main) { return !main.kaderkeukensolved; }, 760),
        rule(
            "hint2", [](const Main& main) { return !main.keukenkast1solved; }, 300),
        rule(
            "hint3", [](const Main& main) { return !main.keukenkast2solved; }, 75),
        rule(
            "hint4", [](const Main& main) { return !main.keukenkast3solved; }, -165),
        rule(
            "hint5", [](const Main& main) { return !main.vorkfound; }, -165),
        rule(
            "hint6", [](const Main& main) { return !main.mesfound; }, -165),
        rule(
            "hint7", [](const Main& main) { return !main.bordfound; }, -165),
        rule(
            "hint7", [](const Main& main) { return !main.glasfound && main.keukenlade3open; },
            -165),
        rule(
            "hint8", [](const Main& main) { return !main.glasfound && main.keukenladedeuropen; },
            -165),
        rule(
            "hint8", [](const Main& main) { return !main.glasoptafel && !main.toastopbord; }, -165),
        rule(
            "hint9",
            [](const Main& main) {
                return !main.tasoptafel && !main.tasopmaker && !main.toastopbord;
            },
            -165),
        rule(
            "hint10", [](const Main& main) { return !main.tasoptafel && !main.toastopbord; }, -165),
        rule(
            "hint11", [](const Main& main) { return !main.toastopbord && !main.broodintoaster; },
            300),
        rule(
            "hint12", [](const Main& main) { return !main.toastopbord; }, 300),
        rule(
            "hint13", [](const Main& main) { return !main.bokaaloptafel && !main.keukensolved; },
            75),
        rule(
            "hint14", [](const Main& main) { return !main.keukensolved; }, 300),
        rule(
            "hint15", [](const Main& main) { return !main.paintingsreached; }, -620),
        rule(
            "hint16", [](const Main& main) { return !main.painting3revealed; }, 300),
    });
}

void Kitchen::setUp() {
    plat::Clip& clip = *m.sceneScherm;
    for (const Miniature& mini : kFrameTiles) drawMiniature(m, clip, mini);
    // drawState comes before drawItems because both handle the toast: the first sets it playing
    // from its flags, the second rests and hides it once the kitchen is solved. Reversed, the
    // eaten toast would be set playing again.
    drawState(clip);
    stops_.registerHotspots(handlers_, clip, hotspots());
    drawItems(clip);
    // Cleared only after drawState has read it. Left set, it would make the next build skip the
    // open cupboard and drawer 1.
    m.keukendeeljuistsolved = false;
}

void Kitchen::drawState(plat::Clip& clip) {
    stopAt(clip, {"frigodeur"}, m.frigoopen ? "open" : "toe");
    // The two fridge buttons take turns, one for the closed fridge and one for its open door, so
    // exactly one is visible.
    show(clip, {"button_frigo"}, !m.frigoopen);
    show(clip, {"button_frigodeur"}, m.frigoopen);
    // A return builder playing an unlock leaves the cupboards and drawer 1 to it.
    if (!m.keukendeeljuistsolved) {
        // With the cupboards solved in order, at most one of the three tests holds. If the frame
        // and cupboard 1 are solved but cupboard 2 is not, only the second one applies and
        // cupboard 2 stands open.
        if (m.kaderkeukensolved && !m.keukenkast1solved) {
            dropBowls(m);
            drawCupboard1Open(m, clip);
        }
        // Cupboard 1 in use again for the third painting: its drawing stays.
        if (m.keukenkast1solved && m.paintingsreached) dropBowls(m);
        if (m.keukenkast1solved && !m.keukenkast2solved) {
            dropCups(m);
            drawCupboard2Open(m, clip);
        }
        if (m.keukenkast2solved && !m.keukenkast3solved) {
            dropCups(m);
            drawCupboard3Open(m, clip);
        }
        // Inside the guard because fromCupboard3 sets keukenlade1open while the drawer is still
        // sliding; stopping it at "open" here would cut that movement short.
        if (m.keukenlade1open) {
            show(clip, {"deur4voor"}, true);
            show(clip, {"deur4achter"}, false);
            stopAt(clip, {"lade1"}, "open");
            show(clip, {"voortassen3"}, false);
        }
    }
    // Drawers 2 and 3 and door 7 take no part in an unlock, so they are drawn on every build.
    if (m.keukenlade2open) stopAt(clip, {"lade2"}, "open");
    if (m.keukenlade3open) {
        stopAt(clip, {"lade3"}, "open");
        if (m.bordfound) show(clip, {"lade3.lade.bord"}, false);
    }
    if (m.keukenladedeuropen) {
        stopAt(clip, {"deur7"}, "open");
        if (m.glasfound) clip.needClip("glasinkast").gotoAndStop(11);
    }
    if (m.broodintoaster) playFrom(clip, {"toaster.toast"}, "toaster");
    if (m.toastopbord) playFrom(clip, {"toaster.toast"}, "bord");
    // A lever left down before this build comes up when its count runs out.
    if (m.toastermoving) {
        // Comes after the bread was set playing, so that with the lever down the bread ends at
        // "toasterdown" instead.
        stopAt(clip, {"toaster.hendel"}, "isdown");
        if (m.broodintoaster) stopAt(clip, {"toaster.toast"}, "toasterdown");
    }
}

void Kitchen::drawItems(plat::Clip& clip) {
    // Starts with the chain's overlays hidden, so none is left showing over the freshly built
    // room.
    chain_.hideOverlays();
    // A found item keeps the clip's own state.
    if (!m.vorkfound) show(clip, {"vork"}, false);
    if (!m.mesfound) show(clip, {"mes"}, false);
    if (!m.bordfound) show(clip, {"bord"}, false);
    if (!m.bokaaloptafel) show(clip, {"bokaaloptafel"}, false);
    if (!m.melkoptafel) show(clip, {"melkoptafel"}, false);
    // The jug is drawn in two places, and one flag hides either the copy on the table or the one
    // at its old place.
    if (m.bokaaloptafel) show(clip, {"bokaal"}, false);
    toHall2_.draw();
    if (m.keukensolved) {
        clip.needClip("bokaaloptafel").gotoAndStop(2);
        // The toast has been eaten.
        plat::Clip& toast = clip.needClip("toaster.toast");
        toast.gotoAndStop(1);
        toast.setVisible(false);
    } else {
        // Follows the door's own drawing, so an unsolved kitchen ends with the open passage
        // hidden.
        show(clip, {"deur_hall2"}, false);
    }
    // Unlike the items above, the glas clip is set both ways: shown and placed when the glass is
    // on the table, hidden otherwise.
    show(clip, {"glas"}, m.glasoptafel);
    if (m.glasoptafel) stopAt(clip, {"glas"}, "optafel");
    // With neither flag set the espresso clip stays as the scene made it.
    if (m.tasoptafel) stopAt(clip, {"espresso"}, "tafel");
    if (m.tasopmaker) stopAt(clip, {"espresso"}, "maker");
}

std::vector<Hotspot> Kitchen::hotspots() {
    std::vector<Hotspot> list;
    for (int n = kStairHallDoor; n <= kHall2Door; ++n)
        list.push_back(
            {.path = "button_achter" + std::to_string(n), .kind = HotspotKind::Strip, .stop = n});
    list.push_back({.path = "button_kaderfruit",
                    .stop = kHall2Door,
                    .press = decor(m, &Main::snd_kader, "kaderfruit")});
    list.push_back({.path = "button_deur",
                    .stop = kStairHallDoor,
                    .press = [this](const plat::PointerEvent&) { toStairHall_.press(); }});
    // The chain's hotspots join the room's own in one list, so a single registerHotspots call
    // covers them all.
    for (Hotspot& h : chain_.hotspots()) list.push_back(std::move(h));
    return list;
}

void Kitchen::fromFrame() {
    plat::Clip& clip = *m.sceneScherm;
    // An unsolved frame leaves the doors alone; the bowls are drawn in either case.
    if (m.kaderkeukensolved) {
        // Cupboard 1 opens, and the camera pans to it.
        m.keukendeeljuistsolved = true;
        playSound(m, m.snd_kastopendelay);
        m.doelx = viewTargetX(m, stopView(kCupboard1));
        // Door 3 moves to its back copy before cupboard 1's doors start, the same arrangement
        // drawCupboard1Open uses at rest, so the next build matches the end of this movement.
        show(clip, {"deur3voor"}, false);
        show(clip, {"deur3achter"}, true);
        playFrom(clip, {"deur1", "deur2"}, "naaropen");
        show(clip, {"voortassen1"}, false);
    }
    zetkommenjuist(m);
}

void Kitchen::fromCupboard1() {
    plat::Clip& clip = *m.sceneScherm;
    // Done on every return, solved or not, before any bowl is drawn.
    dropBowls(m);
    // In the painting phase the view opens again; its returns find it open.
    if (!m.keukenkast1solved || m.paintingsreached) return drawCupboard1Open(m, clip);
    // Cupboard 1 closes, cupboard 2 opens, and the camera pans to it.
    m.keukendeeljuistsolved = true;
    playSound(m, m.snd_kastopendelay);
    m.doelx = viewTargetX(m, stopView(kCupboard2));
    playFrom(clip, {"deur1", "deur2"}, "naartoe");
    // Brings cupboard 2's front copies into view before they start to open, undoing the switch
    // made for cupboard 1.
    show(clip, kCupboard2Front, true);
    show(clip, kCupboard2Back, false);
    playFrom(clip, kCupboard2Doors, "naaropen");
    zetkommenjuist(m);
    zettassenjuist(m);
    // Both are hidden, because during the change neither cupboard is fully shut: one is closing
    // while the other opens.
    show(clip, {"voortassen1", "voortassen2"}, false);
}

void Kitchen::fromCupboard2() {
    plat::Clip& clip = *m.sceneScherm;
    dropCups(m);
    // Unlike cupboard 1 there is no painting case: a solved cupboard 2 always hands over to
    // cupboard 3.
    if (!m.keukenkast2solved) return drawCupboard2Open(m, clip);
    // Cupboard 2 closes, cupboard 3 opens, and the camera pans to it.
    m.keukendeeljuistsolved = true;
    playSound(m, m.snd_kastopendelay);
    m.doelx = viewTargetX(m, stopView(kCupboard3));
    // Sends both of cupboard 2's doors behind before cupboard 3 opens, so they close at the back
    // while doors 5 and 6 swing open.
    show(clip, kCupboard2Front, false);
    show(clip, kCupboard2Back, true);
    playFrom(clip, kCupboard2Doors, "naartoe");
    playFrom(clip, {"deur5", "deur6"}, "naaropen");
    zettassenjuist(m);
    zetcupsjuist(m);
    show(clip, {"voortassen2", "voortassen3"}, false);
}

void Kitchen::fromCupboard3() {
    plat::Clip& clip = *m.sceneScherm;
    dropCups(m);
    if (!m.keukenkast3solved) return drawCupboard3Open(m, clip);
    // Cupboard 3 closes and drawer 1, below it, opens where the camera stands.
    m.keukendeeljuistsolved = true;
    playSound(m, m.snd_kastopen);
    playSound(m, m.snd_cutlery);
    // Only door 4 returns to the front, as drawState does for an open drawer 1; door 3 is not
    // touched here.
    show(clip, {"deur4voor"}, true);
    show(clip, {"deur4achter"}, false);
    playFrom(clip, {"deur5", "deur6"}, "naartoe");
    playFrom(clip, {"lade1"}, "gaopen");
    zetcupsjuist(m);
    show(clip, {"voortassen3"}, false);
    // The one return that records progress of its own. It sets the flag and saves at once, so a
    // game loaded later shows the drawer open; in this build keukendeeljuistsolved, set above,
    // keeps drawState from stopping the sliding drawer.
    m.keukenlade1open = true;
    m.saveStaat();
}

}  // namespace game
