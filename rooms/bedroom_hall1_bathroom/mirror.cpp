#include "rooms/bedroom_hall1_bathroom/mirror.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "assets/symbols.h"
#include "rooms/bedroom_hall1_bathroom/mirror_detail.h"
#include "shell/main.h"

namespace game {

namespace {

struct Feature {
    const char* clip;
    const char* drag;  // the stem of its handlers' names; "" for one that is never dragged
};

// By feature code; the code's home slot has the same number (the cheeks
// may stand in each other's).
constexpr std::array<Feature, kFaceSlots> kFeatures = {{
    {"wangb", ""},
    {"oogl", "Oogl"},
    {"oogr", "Oogr"},
    {"wangl", "Wangl"},
    {"wangr", "Wangr"},
    {"mond", "Mond"},
}};

// The face art that dims with the features.
constexpr std::array<const char*, 3> kFaceArt = {"gelaat", "neus", "neusvoor"};

// Quarter turns the solve queues on each pattern tile, by `kastrichtingR`,
// for the odd and the even rows of six tiles.
constexpr int kRowLength = 6;
using TurnRow = std::array<int, kRowLength>;
constexpr std::array<std::array<TurnRow, 2>, 2> kBoardTurns = {{
    {{{3, 0, 0, 3, 3, 0}, {2, 1, 1, 2, 2, 1}}},  // the 3/1 board
    {{{0, 1, 1, 0, 0, 1}, {3, 2, 2, 3, 3, 2}}},  // the 0/2 board
}};

// The board those turns give from the start pattern, likewise.
constexpr std::array<std::array<TurnRow, 2>, 2> kBoards = {{
    {{{3, 1, 3, 1, 3, 1}, {1, 3, 1, 3, 1, 3}}},
    {{{0, 2, 0, 2, 0, 2}, {2, 0, 2, 0, 2, 0}}},
}};

int ofBoard(const std::array<std::array<TurnRow, 2>, 2>& table, bool kastrichtingR, int tile) {
    const int i = tile - 1;
    return table[kastrichtingR][(i / kRowLength) % 2][i % kRowLength];
}

constexpr double kSolvedAlpha = 0.5;
constexpr double kDimPerSettle = 0.01;

bool glassesHint(const Main& m) {
    return m.brilfound && !m.pupillinkssolved && !m.pupilrechtssolved;
}

bool paintingHint(const Main& m) { return m.paintingsreached && !m.painting2revealed; }

std::string dragKey(Int code, const char* part) {
    return std::string("Drag") + kFeatures[code].drag + part;
}

bool isFeature(Int code) { return code >= 0 && code < kFaceSlots; }

bool draggable(Int code) { return *kFeatures[code].drag != '\0'; }

// Slots with a code and a place; a short record leaves the rest out.
int slotCount(const Main& m) {
    const std::size_t n =
        std::min({m.gelaat.size(), m.gelaatx.size(), m.gelaaty.size(), std::size_t{kFaceSlots}});
    return static_cast<int>(n);
}

}  // namespace

bool faceIsRight(const IntArray& g) {
    if (g.size() < kFaceSlots) return false;
    const bool cheeks = (g[3] == 3 && g[4] == 4) || (g[3] == 4 && g[4] == 3);
    return g[0] == 0 && g[1] == 1 && g[2] == 2 && cheeks && g[5] == 5;
}

Mirror::Mirror(Main& main)
    : TileView(main,
               {.code = kSpiegel, .symbol = assets::sym::spiegel, .checker = "sceneSpiegelChecker"},
               {.grids = {{.tile = "p", .count = kPatternTiles, .state = &Main::spiegelarray}},
                .ease = &Main::tweenarrayOut,
                .settled = [this] { onPatternSettled(); }},
               {.nothingToHint =
                    [this] { return m.spiegelsolved && !glassesHint(m) && !paintingHint(m); },
                .setUp = [this] { setUp(); },
                .busy = [this] { return tiles_.turning(); }}) {}

void Mirror::enter(int code) {
    // A solved face whose record still holds the start states (saved while
    // its tiles turned, before this was mended) shows its board from now on.
    if (m.spiegelsolved) writeBoard();
    TileView::enter(code);
}

HintTable Mirror::hints(int /*code*/) {
    return HintTable({HintRule("hint1").when([](const Main& g) { return !g.spiegelsolved; }),
                      HintRule("hint2").when(glassesHint), HintRule("hint3").when(paintingHint)});
}

void Mirror::setUp() {
    if (m.spiegelsolved) m.gelaat = {0, 1, 2, 3, 4, 5};
    zetGelaat();
    drawGlasses();
    for (Int code = 0; code < kFaceSlots; ++code)
        if (draggable(code)) registerDrag(code);
    if (m.spiegelsolved && !m.brilfound)
        for (plat::DisplayObject* part : faceParts()) part->setAlpha(kSolvedAlpha);
    drawClue();
}

// On the face while they are found and the bathroom is not done; the
// pattern is hidden behind them.
void Mirror::drawGlasses() {
    plat::Clip& clip = *m.sceneScherm;
    const bool wearing = m.brilfound && !m.badkamerdone;
    clip.need("bril").setVisible(wearing);
    clip.need("stars").setVisible(wearing);
    clip.need("button_bril").setVisible(false);
    if (m.spiegelsolved || m.brilfound) armGlasses();
    if (wearing) hidepattern();
}

void Mirror::registerDrag(Int code) {
    plat::DisplayObject& feature = m.sceneScherm->need(kFeatures[code].clip);
    handlers_.press(feature, dragKey(code, "start"),
                    [this, code](const plat::PointerEvent&) { dragStart(code); });
    handlers_.release(feature, dragKey(code, "stop"),
                      [this, code](const plat::PointerEvent&) { dragStop(code); });
}

// Once the third hall has been reached the clue stands in the cheeks' place
// and leaves like the back button.
void Mirror::drawClue() {
    plat::Clip& clip = *m.sceneScherm;
    plat::DisplayObject& clue = clip.need("spiegelcode");
    clue.setVisible(m.paintingsreached);
    if (!m.paintingsreached) return;
    handlers_.press(clue, "onSpiegelBackClickEvent",
                    [this](const plat::PointerEvent&) { view().leave(); });
    clip.need("wangl").setVisible(false);
    clip.need("wangr").setVisible(false);
}

void Mirror::armGlasses() {
    plat::DisplayObject& glasses = m.sceneScherm->need("button_bril");
    glasses.setVisible(true);
    handlers_.press(glasses, "onSpiegelbrilClickEvent",
                    [this](const plat::PointerEvent&) { onSpiegelbrilClickEvent(); });
}

void Mirror::onSpiegelbrilClickEvent() {
    if (m.brilfound && !m.badkamerdone)
        view().leaveTo([this] { m.enterScene(kSpiegeldetail); });
    else
        view().leave();
}

void Mirror::dragStart(Int code) {
    if (m.spiegelsolved) return;
    handlers_.move(*m.display, dragKey(code, "Move"),
                   [this, code](const plat::PointerEvent& e) { dragMove(code, e); });
}

// The feature follows the finger, `dragoffset` above and left of it.
void Mirror::dragMove(Int code, const plat::PointerEvent& e) {
    if (m.spiegelsolved) return;
    plat::Clip& clip = *m.sceneScherm;
    const plat::Point pointer = clip.globalToLocal(e.stage);
    plat::DisplayObject& feature = clip.need(kFeatures[code].clip);
    feature.setX(pointer.x - m.dragoffset);
    feature.setY(pointer.y - m.dragoffset);
    checkGelaatsDistance(pointer, getGelaatsPlaats(code), code);
}

// Ends the drag wherever the release lands, also as the release outside
// that a lost pointer gives.
void Mirror::dragStop(Int code) {
    // Gone in every case: a move handler left behind would rearrange a solved face.
    handlers_.off(*m.display, plat::PointerEventType::Move, dragKey(code, "Move"));
    if (m.spiegelsolved) return;
    zetGelaat();
    testGelaat();
}

int Mirror::getGelaatsPlaats(Int code) const {
    const int slots = slotCount(m);
    for (int slot = 0; slot < slots; ++slot)
        if (m.gelaat[slot] == code) return slot;
    return 0;
}

// The dragged feature takes the first other slot near the pointer; that
// slot's feature goes to the one it left.
void Mirror::checkGelaatsDistance(plat::Point pointer, int slot, Int code) {
    const int slots = slotCount(m);
    for (int n = 0; n < slots; ++n) {
        if (n == slot) continue;
        m.distance = std::hypot(pointer.x - m.gelaatx[n], pointer.y - m.gelaaty[n]);
        if (m.distance < kSwapDistance) {
            m.gelaat[slot] = m.gelaat[n];
            m.gelaat[n] = code;
            zetGelaat();
            return;
        }
    }
}

void Mirror::zetGelaat() {
    const int slots = slotCount(m);
    for (int slot = 0; slot < slots; ++slot) {
        const Int code = m.gelaat[slot];
        if (!isFeature(code)) continue;
        plat::DisplayObject& feature = m.sceneScherm->need(kFeatures[code].clip);
        feature.setX(m.gelaatx[slot]);
        feature.setY(m.gelaaty[slot]);
    }
}

void Mirror::testGelaat() {
    if (m.spiegelsolved || !faceIsRight(m.gelaat)) return;
    m.spiegelsolved = true;
    m.sceneScherm->need("hint1").setVisible(false);
    m.hideGui2();
    armGlasses();
    for (int tile = 1; tile <= kPatternTiles; ++tile)
        tiles_.queue(0, tile, ofBoard(kBoardTurns, m.kastrichtingR, tile));
    // The record takes the board at once, not the start states the tiles
    // turn from: the game may end before their last turn has settled.
    writeBoard();
    m.saveStaat();
}

void Mirror::writeBoard() {
    if (m.spiegelarray.size() < kPatternTiles) m.spiegelarray.resize(kPatternTiles, 0);
    for (int tile = 1; tile <= kPatternTiles; ++tile)
        m.spiegelarray[tile - 1] = ofBoard(kBoards, m.kastrichtingR, tile);
}

void Mirror::hidepattern() {
    for (int tile = 1; tile <= kPatternTiles; ++tile)
        m.sceneScherm->need("p" + std::to_string(tile)).setVisible(false);
}

// Each settled turn dims the face a little. The settle has written the
// tile's code on the way; the field keeps the board, so that a save made
// while the tiles turn (a setting in the config screen) stores the board.
void Mirror::onPatternSettled() {
    for (plat::DisplayObject* part : faceParts()) part->setAlpha(part->alpha() - kDimPerSettle);
    writeBoard();
}

std::vector<plat::DisplayObject*> Mirror::faceParts() const {
    std::vector<plat::DisplayObject*> parts;
    for (const char* art : kFaceArt) parts.push_back(&m.sceneScherm->need(art));
    for (const Feature& feature : kFeatures) parts.push_back(&m.sceneScherm->need(feature.clip));
    return parts;
}

}  // namespace game
