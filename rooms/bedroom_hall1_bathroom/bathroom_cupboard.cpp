/*
 * Decides, after each settled turn of the twelve door tiles, whether to record a flag or open the
 * cupboard. TileView calls solvedTest through its `settled` hook, and a right board leads on to
 * open, which saves and leaves the view. The bathroom reads the same `kastarray`, `kastrichtingR`
 * and `kastsolved` when it builds its scene and hints.
 */
#include "rooms/bedroom_hall1_bathroom/bathroom_cupboard.h"

#include <algorithm>
#include <array>

#include "assets/symbols.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

using Boards = std::array<IntArray, 2>;

// The doors' checkerboards, tiles 1-4 / 5-8 / 9-12; each second board is the
// first with every tile half-turned.
const Boards kBoards31 = {{
    {3, 1, 3, 1, 1, 3, 1, 3, 3, 1, 3, 1},
    {1, 3, 1, 3, 3, 1, 3, 1, 1, 3, 1, 3},
}};
const Boards kBoards02 = {{
    {0, 2, 0, 2, 2, 0, 2, 0, 0, 2, 0, 2},
    {2, 0, 2, 0, 0, 2, 0, 2, 2, 0, 2, 0},
}};

constexpr int kTiles = 12;

// Whole arrays are compared, so one wrong tile fails the test, while either phase of the
// checkerboard passes.
bool showsOneOf(const IntArray& tiles, const Boards& boards) {
    return std::find(boards.begin(), boards.end(), tiles) != boards.end();
}

}  // namespace

// Hints are offered only between solving the mirror and opening the cupboard, since before that
// the board to make is not yet fixed.
BathroomCupboard::BathroomCupboard(Main& main)
    : TileView(main,
               {.code = 305,
                .symbol = assets::sym::badkamerkast,
                .checker = "sceneBadkamerKastChecker"},
               {.grids = {{.container = "kast",
                           .tile = "p",
                           .count = kTiles,
                           .state = &Main::kastarray,
                           .pressKey = "onKastPuzzelyClickEvent"}},
                .ease = &Main::tweenarrayOutFast,
                .dims = true,
                .clearBack = true,
                .pressSound = &Main::snd_tilestil,
                .refused = [this] { return m.kastsolved; },
                .runs = [this] { return !m.kastsolved; },
                .settled = [this] { solvedTest(); }},
               {.nothingToHint = [this] { return m.kastsolved || !m.spiegelsolved; }}) {}

HintTable BathroomCupboard::hints(int /*code*/) {
    return HintTable({HintRule("hint1").dress([](const Main& main, plat::Clip& hint) {
        hint.gotoAndStop(main.kastrichtingR ? 2 : 1);
    })});
}

void BathroomCupboard::solvedTest() {
    if (m.kastsolved) return;
    if (!m.spiegelsolved) {
        // Overwritten on each turn, true or false: turning one tile away from the 3/1 board clears
        // the flag again, and the last settled turn before the mirror is solved counts.
        m.kastrichtingR = showsOneOf(m.kastarray, kBoards31);
        m.saveStaat();
        return;
    }
    // The mirror shows the 0/2 board once kastrichtingR is set, else the 3/1 board.
    if (showsOneOf(m.kastarray, m.kastrichtingR ? kBoards02 : kBoards31)) open();
}

void BathroomCupboard::open() {
    // Set and saved before leaving, so that the bathroom finds the cupboard solved when it is
    // built again.
    m.kastsolved = true;
    m.sceneScherm->need("hint1").setVisible(false);
    playSound(m, m.snd_kastopen);
    m.saveStaat();
    view().leave();
}

}  // namespace game
