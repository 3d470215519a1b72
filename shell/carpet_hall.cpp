/*
 * Turns one row of hall data into a playable room. The constructor ties the carpet, the view stops
 * and the two doors to callbacks, and setUp puts them on the scene clip. The room's afterCamera
 * hook steps the carpet; a settled turn reaches endTest, which compares the saved tile codes with
 * the solution and unlocks the door onward. From then on the flag behind def_.done makes the
 * carpet refuse turns and switches off its two hints.
 */
#include "shell/carpet_hall.h"

namespace game {

namespace {

// The entries glide 200 units inward from the door they come through.
constexpr double kEntryGlide = 200;

// With end 300 the first entry glides from 300 to 100 and the one from the far side from -300 to
// -100. An overlay above the buttons also moves the set-up after theirs.
RoomDef roomDef(const CarpetHallDef& hall) {
    return {.code = hall.code,
            .symbol = hall.symbol,
            .done = hall.done,
            .first = {{hall.end}, {hall.end - kEntryGlide}},
            .back = Entry{{-hall.end}, {-hall.end + kEntryGlide}},
            .camera = {.ends = EndStops{-hall.end, hall.end}},
            .overlay = hall.overlay,
            .setUpAfterGui = hall.overlay == OverlayLayer::AboveGui,
            .checker = hall.checker};
}

std::string hallPath(const std::string& child) { return "hall." + child; }

}  // namespace

// The base copies what it needs from def before def is moved into def_; after that only def_ may
// be read. Members initialise in declaration order, so def_ must stay declared ahead of the stops,
// the carpet and the doors. The callbacks handed to the base use members that do not exist yet at
// that point, so they may run only after construction.
CarpetHall::CarpetHall(Main& main, CarpetHallDef def)
    : RoomUnit(main, roomDef(def),
               {.setUp = [this] { setUp(); },
                .nothingToHint = [this] { return m.paintingsreached; },
                .afterCamera = [this] { carpet_.step(); }}),
      def_(std::move(def)),
      stops_(main, {.stops = {{kBackStop, {def_.end}},
                              {kCarpetStop, {0}},
                              {kOnwardStop, {-def_.end}}}}),
      carpet_(main, {.grids = {{.container = "hall",
                                .tile = "tap",
                                .count = def_.tiles,
                                .state = def_.carpet,
                                .hit = "t",
                                .pressKey = def_.pressKey}},
                     .ease = &Main::tweenarrayOutFast,
                     .dims = true,
                     .pressSound = &Main::snd_tile,
                     .everyPress = [this] { stops_.centre(kCarpetStop); },
                     .refused = [this] { return m.*def_.done; },
                     .runs = [this] { return !(m.*def_.done); },
                     .settled = [this] { endTest(); }}),
      back_(room_, {.checker = def_.back.checker,
                    .kamer = def_.back.to,
                    .enter = [this] { m.enterScene(def_.back.to, def_.back.entry); }}),
      onward_(room_,
              {.checker = def_.onward.checker,
               .kamer = def_.onward.to,
               .enter = [this] { m.enterScene(def_.onward.to, def_.onward.entry); }},
              Lock{.done = def_.done,
                   .rattle = {hallPath("deurklink")},
                   .closedArt = {hallPath("deurklink"), hallPath("deurtoe")},
                   .pan = -def_.end}) {}

// With the counter at 0 hint1 applies and sets it to 1; the next request skips to hint2, which
// sets it back to 0. Once the carpet is solved neither holds, and hint3, which has no condition,
// points to the door onward.
HintTable CarpetHall::hints(int) {
    const auto unsolved = [done = def_.done](const Main& main) { return !(main.*done); };
    return HintTable({
        HintRule(hallPath("hint1"))
            .when(unsolved)
            .alternates(def_.meerhints, true)
            .at(0)
            .keepsButton(),
        HintRule(hallPath("hint2"))
            .when(unsolved)
            .alternates(def_.meerhints, false)
            .at(0)
            .keepsButton(),
        HintRule(hallPath("hint3")).at(-def_.end),
    });
}

void CarpetHall::setUp() {
    carpet_.setUp(clip(), handlers_);
    // In a hall solved earlier no turn will settle and reach endTest, so the hit areas are hidden
    // here.
    if (m.*def_.done) carpet_.hideHitAreas();
    onward_.draw();
    stops_.registerHotspots(handlers_, clip(), hotspots());
}

std::vector<Hotspot> CarpetHall::hotspots() {
    // Holds the door by reference, so it may be given only doors that outlive the handlers, such
    // as the two members.
    const auto door = [](Door& d) { return [&d](const plat::PointerEvent&) { d.press(); }; };
    std::vector<Hotspot> list = {
        {.path = hallPath("button_achter"), .kind = HotspotKind::Strip, .stop = kCarpetStop}};
    for (const HallDecor& item : def_.decor) {
        Hotspot spot{.path = item.hotspot, .stop = item.stop};
        if (item.sound) spot.press = decor(m, item.sound, hallPath(item.art));
        list.push_back(std::move(spot));
    }
    list.push_back({.path = def_.back.hotspot, .stop = kBackStop, .press = door(back_)});
    Hotspot onward{.path = def_.onward.hotspot, .stop = kOnwardStop, .press = door(onward_)};
    // Asked anew at each call, so the unlocking takes effect without registering the hotspots
    // again.
    if (!def_.openDoorArms) onward.arms = [this] { return !onward_.open(); };
    list.push_back(std::move(onward));
    return list;
}

void CarpetHall::endTest() {
    // Every tile must match; one wrong code leaves the door locked.
    if (m.*def_.carpet != def_.solved) return;
    clip().need(hallPath("hint1")).setVisible(false);
    clip().need(hallPath("hint2")).setVisible(false);
    carpet_.hideHitAreas();
    onward_.unlock();  // the flag, the sound, the door drawn open, the pan and the save
}

}  // namespace game
