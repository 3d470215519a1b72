#include "rooms/bedroom_hall1_bathroom/hall1.h"

#include <string>

#include "assets/symbols.h"
#include "shell/main.h"

namespace game {

namespace {

constexpr int kTiles = 16;

// The carpet's codes once solved, tile 1 first.
const IntArray kSolved = {1, 3, 1, 3, 3, 1, 3, 1, 0, 2, 0, 2, 2, 0, 2, 0};

// View stops: the bedroom door's end, the carpet, the bathroom door's end.
constexpr int kBedroomEnd = 1, kCarpet = 3, kBathroomEnd = 5;
constexpr double kBedroomView = 560, kBathroomView = -560;

const char* const kHints[] = {"hall.hint1", "hall.hint2", "hall.hint3"};

RoomDef roomDef() {
    return {.code = 2,
            .symbol = assets::sym::hall1,
            .song = &Main::theSongHall1,
            .first = {{560}, {360}},
            .back = Entry{{-560}, {-360}},
            .camera = {.ends = EndStops{-560, 560}},
            .checker = "sceneHall1Checker"};
}

}  // namespace

Hall1::Hall1(Main& main)
    : Scene(main),
      room_(main, handlers_, roomDef(),
            {.hideHints = [this] { hideHints(2); },
             .setUp = [this] { setUp(); },
             .nothingToHint = [this] { return m.paintingsreached; },
             .afterCamera = [this] { carpet_.step(); }}),
      stops_(main, {.stops = {{kBedroomEnd, {kBedroomView}},
                              {kCarpet, {0}},
                              {kBathroomEnd, {kBathroomView}}}}),
      carpet_(
          main,
          {.grids =
               {{"hall", "tap", kTiles, &Main::tapijt1array, "t", {}, "onTapijtPuzzelyClickEvent"}},
           .ease = &Main::tweenarrayOutFast,
           .dims = true,
           .pressSound = &Main::snd_tile,
           .everyPress = [this] { stops_.centre(kCarpet); },
           .refused = [this] { return m.hall1done; },
           .runs = [this] { return !m.hall1done; },
           .settled = [this] { endTest(); }}),
      toBedroom_(room_, {.checker = "backtoslaapkamerChecker",
                         .kamer = 1,
                         .enter = [this] { m.enterScene(1, Main::Entry::Return); }}),
      toBathroom_(room_,
                  {.checker = "hall1EndChecker", .kamer = 3, .enter = [this] { m.enterScene(3); }},
                  Lock{.done = &Main::hall1done,
                       .rattle = {"hall.deurklink"},
                       .closedArt = {"hall.deurklink", "hall.deurtoe"},
                       .pan = kBathroomView}) {}

void Hall1::hideHints(int) {
    for (const char* hint : kHints) m.sceneScherm->need(hint).setVisible(false);
}

HintTable Hall1::hints(int) {
    const auto unsolved = [](const Main& m) { return !m.hall1done; };
    return HintTable({
        HintRule("hall.hint1")
            .when(unsolved)
            .alternates(&Main::meerhints1, true)
            .at(0)
            .keepsButton(),
        HintRule("hall.hint2")
            .when(unsolved)
            .alternates(&Main::meerhints1, false)
            .at(0)
            .keepsButton(),
        HintRule("hall.hint3").at(kBathroomView),
    });
}

void Hall1::setUp() {
    plat::Clip& clip = *m.sceneScherm;
    carpet_.setUp(clip, handlers_);
    if (m.hall1done) hideHitAreas();
    toBathroom_.draw();
    stops_.registerHotspots(handlers_, clip, hotspots());
}

std::vector<Hotspot> Hall1::hotspots() {
    const auto door = [](Door& d) { return [&d](const plat::PointerEvent&) { d.press(); }; };
    return {
        {.path = "hall.button_achter", .kind = HotspotKind::Strip, .stop = kCarpet},
        {.path = "deur1", .stop = kBedroomEnd},
        {.path = "deur2", .stop = kBathroomEnd},
        {.path = "button_kaderboom",
         .stop = kBedroomEnd,
         .press = decor(m, &Main::snd_kader, "hall.kader")},
        {.path = "button_plant",
         .stop = kBedroomEnd,
         .press = decor(m, &Main::snd_leaves, "hall.plant")},
        {.path = "button_plant2",
         .stop = kBathroomEnd,
         .press = decor(m, &Main::snd_leaves, "hall.plant2")},
        {.path = "deurslaapkamer", .stop = kBedroomEnd, .press = door(toBedroom_)},
        {.path = "deurbadkamer", .stop = kBathroomEnd, .press = door(toBathroom_)},
    };
}

void Hall1::endTest() {
    if (m.tapijt1array != kSolved) return;
    m.sceneScherm->need("hall.hint1").setVisible(false);
    m.sceneScherm->need("hall.hint2").setVisible(false);
    hideHitAreas();
    toBathroom_.unlock();  // the flag, the sound, the door drawn open, the pan and the save
}

void Hall1::hideHitAreas() {
    for (int n = 1; n <= kTiles; ++n)
        m.sceneScherm->need("hall.t" + std::to_string(n)).setVisible(false);
}

}  // namespace game
