#include "rooms/hall2_living/hall2.h"

#include <string>

#include "assets/symbols.h"
#include "shell/main.h"

namespace game {

namespace {

constexpr int kTiles = 20;
const IntArray kSolved = {3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0};
constexpr int kKitchenEnd = 1, kCarpet = 3, kLivingEnd = 5;
constexpr double kKitchenView = 700, kLivingView = -700;
const char* const kHints[] = {"hall.hint1", "hall.hint2", "hall.hint3"};

RoomDef roomDef() {
    return {.code = 6,
            .symbol = assets::sym::hall2,
            .song = &Main::theSongHall1,
            .first = {{700}, {500}},
            .back = Entry{{-700}, {-500}},
            .camera = {.ends = EndStops{-700, 700}},
            .overlay = OverlayLayer::AboveGui,
            .setUpAfterGui = true,
            .checker = "sceneHall2Checker"};
}

}  // namespace

Hall2::Hall2(Main& main)
    : Scene(main),
      room_(main, handlers_, roomDef(),
            {.hideHints = [this] { hideHints(6); },
             .setUp = [this] { setUp(); },
             .nothingToHint = [this] { return m.paintingsreached; },
             .afterCamera = [this] { carpet_.step(); }}),
      stops_(main, {.stops = {{kKitchenEnd, {kKitchenView}},
                              {kCarpet, {0}},
                              {kLivingEnd, {kLivingView}}}}),
      carpet_(
          main,
          {.grids =
               {{"hall", "tap", kTiles, &Main::tapijt2array, "t", {}, "onTapijt2PuzzelyClickEvent"}},
           .ease = &Main::tweenarrayOutFast,
           .dims = true,
           .pressSound = &Main::snd_tile,
           .everyPress = [this] { stops_.centre(kCarpet); },
           .refused = [this] { return m.hall2done; },
           .runs = [this] { return !m.hall2done; },
           .settled = [this] { endTest(); }}),
      toBedroom_(room_, {.checker = "backtokeukenChecker",
                         .kamer = 5,
                         .enter = [this] { m.enterScene(5, Main::Entry::Return); }}),
      toBathroom_(room_,
                  {.checker = "hall2EndChecker", .kamer = 7, .enter = [this] { m.enterScene(7); }},
                  Lock{.done = &Main::hall2done,
                       .rattle = {"hall.deurklink"},
                       .closedArt = {"hall.deurklink", "hall.deurtoe"},
                       .pan = kLivingView}) {}

void Hall2::hideHints(int) {
    for (const char* hint : kHints) m.sceneScherm->need(hint).setVisible(false);
}

HintTable Hall2::hints(int) {
    const auto unsolved = [](const Main& main) { return !main.hall2done; };
    return HintTable({
        HintRule("hall.hint1").when(unsolved).alternates(&Main::meerhints5, true).at(0).keepsButton(),
        HintRule("hall.hint2").when(unsolved).alternates(&Main::meerhints5, false).at(0).keepsButton(),
        HintRule("hall.hint3").at(kLivingView),
    });
}

void Hall2::setUp() {
    plat::Clip& clip = *m.sceneScherm;
    carpet_.setUp(clip, handlers_);
    if (m.hall2done) hideHitAreas();
    toBathroom_.draw();
    stops_.registerHotspots(handlers_, clip, hotspots());
}

std::vector<Hotspot> Hall2::hotspots() {
    const auto door = [](Door& d) { return [&d](const plat::PointerEvent&) { d.press(); }; };
    return {
        {.path = "hall.button_achter", .kind = HotspotKind::Strip, .stop = kCarpet},
        {.path = "deur1", .stop = kKitchenEnd},
        {.path = "deur1n", .stop = kKitchenEnd},
        {.path = "deur2", .stop = kLivingEnd},
        {.path = "deur2n", .stop = kLivingEnd},
        {.path = "button_kader", .stop = kKitchenEnd, .press = decor(m, &Main::snd_kader, "hall.kader")},
        {.path = "button_plant", .stop = kLivingEnd, .press = decor(m, &Main::snd_leaves, "hall.plant")},
        {.path = "deurkeuken", .stop = kKitchenEnd, .press = door(toBedroom_)},
        {.path = "deurliving", .stop = kLivingEnd, .press = door(toBathroom_)},
    };
}

void Hall2::endTest() {
    if (m.tapijt2array != kSolved) return;
    m.sceneScherm->need("hall.hint1").setVisible(false);
    m.sceneScherm->need("hall.hint2").setVisible(false);
    hideHitAreas();
    toBathroom_.unlock();
}

void Hall2::hideHitAreas() {
    for (int n = 1; n <= kTiles; ++n)
        m.sceneScherm->need("hall.t" + std::to_string(n)).setVisible(false);
}

}  // namespace game
