/*
 * Supplies the first hall as one row of data for the shared carpet hall code: the fields of Main
 * it works on, given as member pointers, the turns that solve the carpet, and the two doors with
 * the view each leads to.
 */
#include "rooms/bedroom_hall1_bathroom/hall1.h"

#include "assets/symbols.h"

namespace game {

// The row is built on the first call and lives until the program ends, so a caller may keep the
// reference. `solved` has one entry for each of the `tiles`.
const CarpetHallDef& firstHall() {
    static const CarpetHallDef hall{
        .code = 2,
        .symbol = assets::sym::hall1,
        .checker = "sceneHall1Checker",
        .done = &Main::hall1done,
        .carpet = &Main::tapijt1array,
        .tiles = 16,
        .solved = {1, 3, 1, 3, 3, 1, 3, 1, 0, 2, 0, 2, 2, 0, 2, 0},
        .pressKey = "onTapijtPuzzelyClickEvent",
        .end = 560,
        .overlay = OverlayLayer::BelowGui,
        .meerhints = &Main::meerhints1,
        .decor = {{"deur1", CarpetHall::kBackStop},
                  {"deur2", CarpetHall::kOnwardStop},
                  {"button_kaderboom", CarpetHall::kBackStop, &Main::snd_kader, "kader"},
                  {"button_plant", CarpetHall::kBackStop, &Main::snd_leaves, "plant"},
                  {"button_plant2", CarpetHall::kOnwardStop, &Main::snd_leaves, "plant2"}},
        .back = {"deurslaapkamer", "backtoslaapkamerChecker", 1, Main::Entry::Return},
        .onward = {"deurbadkamer", "hall1EndChecker", 3, Main::Entry::First},
    };
    return hall;
}

}  // namespace game
