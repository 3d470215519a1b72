/*
 * Runs both picture frames from one class, the side choosing a table row of member pointers into
 * Main. The tile view turns the tiles and calls solvedTest when a turn settles, which compares the
 * frame's tile array with the pattern its selector names. The mirror detail must have chosen the
 * pupils first: until then a frame cannot be solved and has nothing to hint. The same pattern
 * table serves that choice and the test here.
 */
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"

#include <array>

#include "assets/symbols.h"
#include "shell/main.h"

namespace game {

struct PupilFrame::Row {
    Int code;
    const char* symbol;
    const char* checker;
    const char* pressKey;
    IntArray Main::*tiles;
    Bool Main::*solved;
    Int Main::*selector;  // the number of the pupil pattern the frame must show
    const char* pupil;    // the hint's picture of that pattern: frame n shows pattern n
};

namespace {

using Row = PupilFrame::Row;

// The order matters: rowOf takes index 0 for the left frame and 1 for the right.
const std::array<Row, 2> kFrames = {{
    {303, assets::sym::kaderlinks, "sceneKaderlinksChecker", "onKaderlinksPuzzelyClickEvent",
     &Main::kaderlinksarray, &Main::pupillinkssolved, &Main::pupilgekozenl, "pupill"},
    {304, assets::sym::kaderrechts, "sceneKaderrechtsChecker", "onKaderrechtsPuzzelyClickEvent",
     &Main::kaderrechtsarray, &Main::pupilrechtssolved, &Main::pupilgekozenr, "pupilr"},
}};

const std::array<IntArray, 3> kPupilPatterns = {{
    {3, 1, 2, 0, 1, 3, 0, 2, 0, 2, 1, 3, 2, 0, 3, 1},
    {3, 1, 2, 0, 1, 1, 2, 2, 0, 0, 3, 3, 2, 0, 3, 1},
    {3, 2, 1, 0, 0, 3, 0, 3, 1, 2, 1, 2, 2, 3, 0, 1},
}};

constexpr int kTiles = 16;

const Row& rowOf(PupilFrame::Side side) { return kFrames[side == PupilFrame::Side::Left ? 0 : 1]; }

}  // namespace

// Numbers count from 1 and the table from 0, so pattern 3 is entry 2. The pointer leads into the
// static table and stays valid.
const IntArray* pupilPattern(Int number) {
    if (number < 1 || number > static_cast<Int>(kPupilPatterns.size())) return nullptr;
    return &kPupilPatterns[number - 1];
}

void showPupilPattern(plat::Clip& picture, Int number) {
    if (pupilPattern(number)) picture.gotoAndStop(number);
}

PupilFrame::PupilFrame(Main& main, Side side) : PupilFrame(main, rowOf(side)) {}

// `row_` is bound only after the TileView base is built, so the base takes its plain values from
// the parameter `row`. The lambdas read `row_` through `this` and must not run before construction
// ends.
PupilFrame::PupilFrame(Main& main, const Row& row)
    : TileView(main, {.code = row.code, .symbol = row.symbol, .checker = row.checker},
               {.grids = {{.container = "kader",
                           .tile = "p",
                           .count = kTiles,
                           .state = row.tiles,
                           .pressKey = row.pressKey}},
                .ease = &Main::tweenarrayOutFast,
                .dims = true,
                .clearBack = true,
                .pressSound = &Main::snd_tilestil,
                .refused = [this] { return m.*row_.solved; },
                .runs = [this] { return !(m.*row_.solved); },
                .settled = [this] { solvedTest(); }},
               {.nothingToHint = [this] { return !m.pupillengekozen; }}),
      row_(row) {}

HintTable PupilFrame::hints(int /*code*/) {
    return HintTable({HintRule("hint1").dress([this](const Main& main, plat::Clip& hint) {
        hint.need("pijl").setVisible(false);
        showPupilPattern(hint.needClip(row_.pupil), main.*row_.selector);
    })});
}

void PupilFrame::solvedTest() {
    // Without the first check, a later settle on a solved frame would save and leave again.
    if (m.*row_.solved || !m.pupillengekozen) return;
    const IntArray* target = pupilPattern(m.*row_.selector);
    // The whole arrays are compared, so a record with more or fewer than sixteen codes never
    // matches.
    if (!target || m.*row_.tiles != *target) return;
    m.*row_.solved = true;
    m.saveStaat();
    view().leave();
}

}  // namespace game
