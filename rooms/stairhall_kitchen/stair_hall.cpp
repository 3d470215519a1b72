/*
 * Builds the stair hall from its camera views, three path floors, two exits and two machines with
 * dials. Solving floor 1 or 2 shows a flight of stairs and lets the camera go on, and solving
 * floor 3 unlocks the kitchen door. Apart from the floors, the washer and dryer dials form a code
 * that starts the reveal of the first painting. Progress lives in Main's fields, so set-up redraws
 * the room from them, while the press handlers change a field, update the art and save.
 */
#include "rooms/stairhall_kitchen/stair_hall.h"

#include <string>

#include "assets/symbols.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

// Both machines share the same code and differ only in these entries: the art clip, the open and
// close buttons, then the Main fields holding the open flag and the dial.
const StairHall::Machine StairHall::kWasher = {"wasmachien", "button_wasopen", "button_wastoe",
                                               &Main::wasopen, &Main::wasteller};
const StairHall::Machine StairHall::kDryer = {"droogkast", "button_droogopen", "button_droogtoe",
                                              &Main::droogopen, &Main::droogteller};

namespace {

// The views, as offset pairs (x, y): the bathroom door, the washer and the
// dryer, floors 1, 2 and 3.
constexpr ViewPoint kV1{580, 0}, kV2{380, 0}, kV3{-395, -720}, kV4{-1200, -1625},
    kV5{-2005, -2295};

// View stops of the strips and the decor, in the order of their swipe.
constexpr int kDoorStop = 1, kMachinesStop = 2, kFloor1Stop = 3;

// A dial runs 12, 1, 2, ..., 11; frame 1 of its hands shows 12, frame p + 1 shows p.
constexpr Int kDialTurn = 12;
// The machines' frames: closed, open.
constexpr int kClosed = 1, kOpen = 2;
// The frame of the kitchen stairs' steps once the kitchen door is open.
constexpr int kStepsDone = 19;

// The first painting's code.
constexpr Int kWasherCode = 8, kDryerCode = 3;

RoomDef roomDef() {
    return {.code = 4,
            .symbol = assets::sym::traphal,
            .first = {kV1, kV2},
            .back = Entry{{-2205, -2295}, kV5},
            .camera = {.glide = 16, .vertical = true},
            .setUpAfterGui = true,
            .checker = "sceneTraphalChecker"};
}

// Only three views are stops. Floors 2 and 3 (kV4 and kV5) are reached through aimAt instead, from
// a floor's release or one of the strips, which lets the solved flags hold the camera back.
PanDef pan() {
    return {.stops = {{kDoorStop, kV1}, {kMachinesStop, kV2}, {kFloor1Stop, kV3}},
            .swipe = SwipeRule::AlongStops,
            .vertical = true};
}

// A floor's handler names; the record counts the floors from 2.
FloorDef named(int n, FloorDef def) {
    // For n = 1 this gives the press handler "onVloer2yClickEvent" but the swipe area
    // "button_puzzelswiper1": only the hit areas' names use the count from 2.
    const std::string floor = std::to_string(n), hits = "onVloer" + std::to_string(n + 1) + "y";
    def.swiper = "button_puzzelswiper" + floor;
    def.press = hits + "ClickEvent";
    def.release = hits + "stopClickEvent";
    def.swiperPress = "onpuzzelswiper" + floor + "ClickEvent";
    def.swiperRelease = "onpuzzelswiper" + floor + "stopClickEvent";
    return def;
}

FloorDef floor1() {
    return named(1, {.tile = "t",
                     .hit = "bt",
                     .frames = &Main::vloer2array,
                     .count = &Main::vloer2teller,
                     .last = &Main::vloer2laatste,
                     .solved = &Main::trapvloer1solved,
                     .path = {1, 2, 10, 12, 4, 3, 15, 13, 9, 11, 7, 5, 8, 6, 14, 16},
                     .back = kV2,
                     .onward = kV4});
}

FloorDef floor2() {
    return named(2, {.tile = "u",
                     .hit = "bu",
                     .frames = &Main::vloer3array,
                     .count = &Main::vloer3teller,
                     .last = &Main::vloer3laatste,
                     .solved = &Main::trapvloer2solved,
                     .path = {1, 13, 16, 4, 2, 10, 12, 9, 11, 3, 15, 7, 5, 8, 6, 14},
                     .back = kV3,
                     .onward = kV5});
}

// Every armed release on floor 3 but a move back centres it.
FloorDef floor3() {
    // Going on needs no solved floor here because it leads to this floor's own view, kV5, as a tap
    // does.
    return named(3, {.tile = "v",
                     .hit = "bv",
                     .frames = &Main::vloer4array,
                     .count = &Main::vloer4teller,
                     .last = &Main::vloer4laatste,
                     .solved = &Main::trapvloer3solved,
                     .path = {1, 7, 13, 12, 2, 16, 5, 4, 6, 15, 9, 3, 10, 8, 11, 14},
                     .back = kV4,
                     .onward = kV5,
                     .onwardOnceSolved = false,
                     .tap = kV5});
}

// One of a floor's two hints, which take turns while the floor is unsolved
// and leave the hint button shown.
HintRule floorHint(const char* clip, Bool Main::*solved, Int Main::*turn, bool first,
                   ViewPoint view) {
    // The two hints of a pair are given the same turn field and opposite values of `first`.
    // Solving the floor rules out both.
    return HintRule(clip)
        .when([solved](const Main& main) { return !(main.*solved); })
        .alternates(turn, first)
        .at(view.x, view.y)
        .keepsButton();
}

}  // namespace

// The callbacks handed to the floors run inside the press that lights the last tile, after the
// solved flag is set and before that press saves. They therefore only update the art or the lock
// and need no save of their own.
StairHall::StairHall(Main& main)
    : RoomUnit(main, roomDef(),
               {.setUp = [this] { setUp(); },
                .nothingToHint = [this] { return m.painting1revealed; }}),
      stops_(main, pan()),
      toBathroom_(room_, {.checker = "backtobadkamerChecker",
                          .kamer = 3,
                          .gui = GuiEnd::AfterSave,
                          .enter = [this] { m.enterScene(3, Main::Entry::Return); }}),
      toKitchen_(room_,
                 {.checker = "traphallEndChecker",
                  .kamer = 5,
                  .gui = GuiEnd::AfterSave,
                  .enter = [this] { m.enterScene(5); }},
                 Lock{.done = &Main::trapvloer3solved,
                      .rattle = {"deurklink"},
                      .closedArt = {"deurtoe", "deurklink"},
                      .saves = false}),  // the floor press that opens it saves
      floor1_(main, floor1(), [this] { showStairs("trap1"); }),
      floor2_(main, floor2(), [this] { showStairs("trap2"); }),
      floor3_(main, floor3(), [this] { toKitchen_.unlock(); }) {}

// Counts the floors alone; the painting behind the machines' code is not required.
bool StairHall::done() const {
    return m.trapvloer1solved && m.trapvloer2solved && m.trapvloer3solved;
}

// The code argument is ignored, as this unit has a single room. Each floor's pair aims at that
// floor's view, and the last hint aims at the machines.
HintTable StairHall::hints(int) {
    return HintTable({
        floorHint("hint1", &Main::trapvloer1solved, &Main::meerhints2, true, kV3),
        floorHint("hint2", &Main::trapvloer1solved, &Main::meerhints2, false, kV3),
        floorHint("hint3", &Main::trapvloer2solved, &Main::meerhints3, true, kV4),
        floorHint("hint4", &Main::trapvloer2solved, &Main::meerhints3, false, kV4),
        floorHint("hint5", &Main::trapvloer3solved, &Main::meerhints4, true, kV5),
        floorHint("hint6", &Main::trapvloer3solved, &Main::meerhints4, false, kV5),
        // Past the top floor's view, off every view: the way on to the kitchen.
        HintRule("hint7")
            .when([](const Main& main) { return !main.paintingsreached; })
            .at(-2305, -2295),
        HintRule("hint8")
            .when([](const Main& main) { return !main.painting1revealed; })
            .at(kV2.x, kV2.y),
    });
}

// Redraws what earlier visits changed. The stairs appear at once here, without the animation
// showStairs plays when a floor is solved.
void StairHall::setUp() {
    plat::Clip& clip = *m.sceneScherm;
    floor1_.setUp(clip, handlers_);
    floor2_.setUp(clip, handlers_);
    floor3_.setUp(clip, handlers_);
    clip.need("trap1").setVisible(m.trapvloer1solved);
    clip.need("trap2").setVisible(m.trapvloer2solved);
    if (m.trapvloer3solved) {
        toKitchen_.draw();
        clip.needClip("trap2.tredes").gotoAndStop(kStepsDone);
    }
    drawMachine(kWasher);
    drawMachine(kDryer);
    // The machines' note: only from the third hall on, when the clock shows the code.
    clip.need("briefje").setVisible(m.paintingsreached);
    stops_.registerHotspots(handlers_, clip, hotspots());
}

// Collects the room's press areas apart from the floors' own, which StairFloor registers itself.
// The strips with a `works` flag repeat the rule of the floor swipes: the way on from floor 1 or 2
// opens only once that floor is solved, while the strips without a flag are open from the start.
std::vector<Hotspot> StairHall::hotspots() {
    std::vector<Hotspot> list;
    for (int n = kDoorStop; n <= kFloor1Stop; ++n)
        list.push_back(
            {.path = "button_achter" + std::to_string(n), .kind = HotspotKind::Strip, .stop = n});
    list.insert(
        list.end(),
        {
            {.path = "button_kader",
             .stop = kMachinesStop,
             .press = decor(m, &Main::snd_kader, "kader")},
            decorAtRest("button_borstel", &Main::snd_tik, "borstel", "emmer"),
            decorAtRest("button_stof", &Main::snd_kader, "stofzuiger"),
            decorAtRest("button_strijk", &Main::snd_leaves, "strijk"),
            {.path = "button_deur1",
             .stop = kDoorStop,
             .press = onPress([this] { toBathroom_.press(); })},
            strip(4, kV2),
            strip(5, kV4, &Main::trapvloer1solved),
            strip(6, kV3),
            strip(7, kV5, &Main::trapvloer2solved),
            strip(8, kV4),
            {.path = "button_achter9",
             .kind = HotspotKind::PressOnly,
             .press = onPress([this] { toKitchen_.press(); })},
        });
    // The lambdas keep the pointer by value. It points at a static machine entry, so it stays
    // valid after the loop and this method have ended.
    for (const Machine* machine : {&kWasher, &kDryer}) {
        list.push_back({.path = machine->openButton,
                        .stop = kMachinesStop,
                        .press = onPress([this, machine] { openOrStep(*machine); })});
        list.push_back({.path = machine->closeButton,
                        .stop = kMachinesStop,
                        .press = onPress([this, machine] { close(*machine); })});
    }
    return list;
}

// Makes a press area that plays a piece of decor from frame 2, along with a second clip when
// `more` is given. A null `more` leaves it at one.
Hotspot StairHall::decorAtRest(const char* path, plat::SoundPtr Main::*sound, const char* clip,
                               const char* more) {
    return {.path = path,
            .kind = HotspotKind::PressOnly,
            .press = onPress([this, sound, clip, more] {
                plat::Clip& scene = *m.sceneScherm;
                plat::Clip& art = scene.needClip(clip);
                // Has to come before gotoAndPlay, so that it is handed the art as the press found
                // it and not already restarted.
                soundAtRest(m, sound, art);
                art.gotoAndPlay(2);
                if (more) scene.needClip(more).gotoAndPlay(2);
            })};
}

// The flag is read at the press, not when the strip is built, so a strip starts working as soon as
// its floor is solved, without a new set-up. A null `works` means no condition.
Hotspot StairHall::strip(int n, ViewPoint view, Bool Main::*works) {
    return {.path = "button_achter" + std::to_string(n),
            .kind = HotspotKind::PressOnly,
            .press = onPress([this, view, works] {
                if (!works || m.*works) aimAt(m, view);
            })};
}

// Brings the art in line with the open flag. Since a closed machine's dial is put back to 12, it
// can hold neither code number, so both machines must stand open for the painting to be revealed.
void StairHall::drawMachine(const Machine& machine) {
    // Opening and closing set the dial to 12: a closed machine's dial stands there.
    const bool open = m.*machine.open;
    if (!open) m.*machine.dial = kDialTurn;
    m.sceneScherm->needClip(machine.clip).gotoAndStop(open ? kOpen : kClosed);
    if (open) drawDial(machine);
}

// The remainder turns 12 into 0 and so into frame 1, while 3 gives frame 4 and 11 gives frame 12.
// Both hand clips are set to the same frame.
void StairHall::drawDial(const Machine& machine) {
    const std::string clip = machine.clip;
    const int frame = m.*machine.dial % kDialTurn + 1;
    for (const char* hand : {".wijzer", ".wijzer2"})
        m.sceneScherm->needClip(clip + hand).gotoAndStop(frame);
}

// The first press only opens the machine, with its dial at 12; each later press moves the dial on
// by one. From a fresh opening the washer thus needs eight more presses to show 8, and the dryer
// three to show 3.
void StairHall::openOrStep(const Machine& machine) {
    if (!(m.*machine.open)) {
        playSound(m, m.snd_kastclosed);
        m.*machine.open = true;
        m.*machine.dial = kDialTurn;
        drawMachine(machine);
    } else {
        playSound(m, m.snd_tikstil);
        // Wraps within 1 to 12: 12 becomes 1, 7 becomes 8 and 11 becomes 12.
        m.*machine.dial = m.*machine.dial % kDialTurn + 1;
        drawDial(machine);
        if (revealsPainting()) reveal();
    }
    m.saveStaat();  // after the reveal has started: the record still holds this room
}

// Closing loses the dial's position, because drawMachine resets it. A press while already closed
// makes no sound and changes nothing, but still saves.
void StairHall::close(const Machine& machine) {
    if (m.*machine.open) {
        playSound(m, m.snd_kastclosed);
        m.*machine.open = false;
        drawMachine(machine);
    }
    m.saveStaat();
}

// Tested after every dial step of either machine, so the order in which the two are set does not
// matter. Until paintingsreached is set, the right numbers do nothing.
bool StairHall::revealsPainting() const {
    return m.paintingsreached && !m.painting1revealed && m.wasteller == kWasherCode &&
           m.droogteller == kDryerCode;
}

// Leaves for 801 through the room's exit. The hint field is cleared in beforeSave so that the
// exit's save already contains the 0.
void StairHall::reveal() {
    startExit(room_, {.checker = "traphalEndPaintingChecker",
                      .fade = kRevealFade,
                      .kamer = 801,
                      .gui = GuiEnd::AfterSave,
                      .beforeSave = [this] { m.laatstepaintingshint = 0; },
                      .enter = [this] { m.enterScene(801, Main::Entry::Reveal); }});
}

// Makes the flight visible and plays its steps from frame 1. The clip name joins the two levels
// with a dot, as in "trap1.tredes".
void StairHall::showStairs(const char* stairs) {
    plat::Clip& clip = *m.sceneScherm;
    clip.need(stairs).setVisible(true);
    clip.needClip(std::string(stairs) + ".tredes").gotoAndPlay(1);
}

}  // namespace game
