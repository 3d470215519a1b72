/*
 * Keeps the second hall as one constant table, built on the first call and returned by reference,
 * which the scene registration hands to a CarpetHall for its behaviour.
 */
#include "rooms/hall2_living/hall2.h"

#include "assets/symbols.h"

namespace game {

const CarpetHallDef& secondHall() {
    // `solved` has one entry per tile, tile N at index N - 1: tile 1 reads 3 (-90 degrees), tile 2
    // reads 0 (straight). Its length has to go with `tiles`.
    static const CarpetHallDef hall{
        .code = 6,
        .symbol = assets::sym::hall2,
        .checker = "sceneHall2Checker",
        .done = &Main::hall2done,
        .carpet = &Main::tapijt2array,
        .tiles = 20,
        .solved = {3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0},
        .pressKey = "onTapijt2PuzzelyClickEvent",
        .end = 700,
        .overlay = OverlayLayer::AboveGui,
        .meerhints = &Main::meerhints5,
        .decor = {{"button_kader", CarpetHall::kBackStop, &Main::snd_kader, "kader"},
                  {"button_plant", CarpetHall::kOnwardStop, &Main::snd_leaves, "plant"},
                  {"deur1", CarpetHall::kBackStop},
                  {"deur1n", CarpetHall::kBackStop},
                  {"deur2", CarpetHall::kOnwardStop},
                  {"deur2n", CarpetHall::kOnwardStop}},
        .back = {"deurkeuken", "backtokeukenChecker", 5, Main::Entry::Return},
        .onward = {"deurliving", "hall2EndChecker", 7, Main::Entry::First},
        .openDoorArms = false,
    };
    return hall;
}

}  // namespace game
