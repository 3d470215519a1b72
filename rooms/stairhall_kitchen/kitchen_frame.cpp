/*
 * A close-up view of two grids of nine tiles, solved when both match the same fixed pattern.
 * TileView works on the two arrays in Main and calls back into solvedTest(), which marks the frame
 * solved and leaves for the kitchen.
 */
#include "rooms/stairhall_kitchen/kitchen_frame.h"

#include <array>

#include "assets/symbols.h"
#include "shell/main.h"

namespace game {

namespace {

constexpr int kTiles = 9;
constexpr std::size_t kFree = 4;  // tile 5
const std::array<Int, kTiles> kSolved = {0, 0, 1, 3, 0, 1, 3, 2, 2};

}  // namespace

// The middle tile, index 4, may hold any value: {0, 0, 1, 3, 2, 1, 3, 2, 2} passes, while a
// difference at another index fails. The size is tested first because the loop reads `tiles` up to
// the pattern's length.
bool kitchenFrameSolved(const IntArray& tiles) {
    if (tiles.size() != kSolved.size()) return false;
    for (std::size_t i = 0; i < kSolved.size(); ++i)
        if (i != kFree && tiles[i] != kSolved[i]) return false;
    return true;
}

KitchenFrame::KitchenFrame(Main& main)
    : TileView(main,
               {.code = 501,
                .symbol = assets::sym::kaderkeuken,
                .checker = "sceneKaderKeukenChecker",
                .exit = {.kamer = 5, .saves = true}},
               {.grids = {{.tile = "p",
                           .count = kTiles,
                           .state = &Main::kader1array,
                           .frame = 1,
                           .pressKey = "onKaderKeukenlinksyClickEvent"},
                          {.tile = "pp",
                           .count = kTiles,
                           .state = &Main::kader2array,
                           .frame = 2,
                           .pressKey = "onKaderKeukenrechtsyClickEvent"}},
                .ease = &Main::tweenarrayOutFast,
                .dims = true,
                .clearBack = true,
                .pressSound = &Main::snd_tilestil,
                .runs = [this] { return !m.kaderkeukensolved; },
                .settled = [this] { solvedTest(); }}) {}

HintTable KitchenFrame::hints(int /*code*/) { return HintTable({HintRule("hint1")}); }

void KitchenFrame::solvedTest() {
    if (m.kaderkeukensolved) return;
    if (!kitchenFrameSolved(m.kader1array) || !kitchenFrameSolved(m.kader2array)) return;
    // Set before leaving, so that the exit, which is marked as saving, finds the frame solved and
    // a repeated call returns at the top.
    m.kaderkeukensolved = true;
    view().leave();
}

}  // namespace game
