#include "rooms/stairhall_kitchen/kitchen_piles.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "assets/symbols.h"
#include "shell/main.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

constexpr int kPiles = 3;
constexpr int kSlots = 3;      // slots 1 (bottom) to 3 (top)
constexpr int kLifted = 4;     // the item held above the pile
constexpr int kMoveFrames = 6;  // a move ends at the sixth frame after its press
constexpr std::array<char, kPiles> kLetters = {'a', 'b', 'c'};

// The lift flag of each pile (its top item lifted, or during a transfer the
// pile it came from) and its landing flag (an item flying onto it).
constexpr std::array<Bool Main::*, kPiles> kLifts = {&Main::b1state, &Main::b2state,
                                                     &Main::b3state};
constexpr std::array<Bool Main::*, kPiles> kLandings = {&Main::b11state, &Main::b12state,
                                                        &Main::b13state};

// The piles of one cupboard as the drawing sees them: slot clips
// `<item><letter><slot>`, each with an inner clip `<item>` whose frame is
// the item, and the flying clips `<item><letter>4`.
struct PileSet {
    const char* item;
    std::array<IntArray Main::*, kPiles> piles;
    void (*draw)(Main&);  // the piles at rest
};

const PileSet kBowls = {"kom", {&Main::koma, &Main::komb, &Main::komc}, zetkommenjuist};
const PileSet kCups = {"tas", {&Main::tasa, &Main::tasb, &Main::tasc}, zettassenjuist};

// The saucers under each cup pile show the colour that pile wants.
const std::pair<const char*, int> kSaucers[] = {{"ondertasa", 3}, {"ondertasaa", 3},
                                                {"ondertasb", 2}, {"ondertasbb", 2},
                                                {"ondertasc", 1}, {"ondertascc", 1}};

// The cup colour each pile is solved with (its saucers show it).
constexpr std::array<Int, kPiles> kCupTargets = {3, 2, 1};
// The bowl each pile's bottom slot is solved with.
constexpr std::array<Int, kPiles> kBowlTargets = {3, 2, 1};
// The third painting's stack on pile b, from the bottom.
constexpr std::array<Int, kSlots> kPaintingStack = {1, 3, 2};

const std::array<IntArray, kPiles> kCupStart = {
    {{0, 2, 2, 0, 0}, {0, 1, 1, 0, 0}, {0, 3, 3, 0, 0}}};

Int entry(const IntArray& pile, int index) {
    return index < static_cast<int>(pile.size()) ? pile[index] : 0;
}

// A pile the press may change: the record's check gives every pile its five entries.
bool wellFormed(const IntArray& pile) { return pile.size() == kLifted + 1; }

// The highest filled slot; 0 when the pile is empty.
int topItemSlot(const IntArray& pile) {
    for (int s = kSlots; s >= 1; --s)
        if (entry(pile, s) != 0) return s;
    return 0;
}

// The lowest empty slot; 0 when the pile is full.
int topFreeSlot(const IntArray& pile) {
    for (int s = 1; s <= kSlots; ++s)
        if (entry(pile, s) == 0) return s;
    return 0;
}

std::string slotName(const PileSet& set, int pile, int slot) {
    return set.item + std::string(1, kLetters[pile]) + std::to_string(slot);
}

plat::Clip& slotClip(Main& m, const PileSet& set, int pile, int slot) {
    return m.sceneScherm->needClip(slotName(set, pile, slot));
}

plat::Clip& flyingClip(Main& m, const PileSet& set, int pile) {
    return slotClip(m, set, pile, kLifted);
}

// A slot clip at rest in its slot with `item`.
void showAtRest(plat::Clip& slot, const PileSet& set, Int item) {
    slot.needClip(set.item).gotoAndStop(item);
    slot.gotoAndStop("down");
    slot.setVisible(true);
}

// The piles of `set` at rest: each slot with its item or hidden, the flying clips hidden.
void drawPiles(Main& m, const PileSet& set) {
    for (int p = 0; p < kPiles; ++p) {
        const IntArray& items = m.*set.piles[p];
        flyingClip(m, set, p).setVisible(false);
        for (int s = kSlots; s >= 1; --s) {
            plat::Clip& slot = slotClip(m, set, p, s);
            if (const Int item = entry(items, s))
                showAtRest(slot, set, item);
            else
                slot.setVisible(false);
        }
    }
}

}  // namespace

void zetkommenjuist(Main& m) { drawPiles(m, kBowls); }

void zettassenjuist(Main& m) {
    for (const auto& [saucer, colour] : kSaucers)
        m.sceneScherm->needClip(saucer).gotoAndStop(colour);
    drawPiles(m, kCups);
}

void dropLiftedItem(IntArray& a, IntArray& b, IntArray& c) {
    for (IntArray* pile : {&a, &b, &c}) {
        IntArray& items = *pile;
        if (entry(items, kLifted) == 0) continue;
        if (const int s = topFreeSlot(items)) {
            items[s] = items[kLifted];
            items[kLifted] = 0;
        }
        return;
    }
}

struct KitchenPiles::Row {
    bool cups;  // the cup cupboard; else the bowls'
    Int code;
    const char* symbol;
    const char* checker;
    const PileSet& set;
    std::array<const char*, kPiles> pressKeys;
    plat::SoundPtr Main::*shelfSound;  // an item landing on the empty shelf
    std::array<const char*, 2> doors;  // stopped at "open"
    const char* front;                 // hidden at entry
    bool frameCopies;                  // the frame's right-grid tiles 2, 3, 5, 6, 8, 9
    Bool Main::*nothingToHint;  // the hint button hidden at entry while it is set; none: never
    // The note of the goal, at frame 1 before the third hall is reached and
    // at frame 2, the third painting's stack, after; none: no note.
    const char* note;
};

namespace {

using Row = KitchenPiles::Row;

const std::array<Row, 2> kCupboards = {{
    {false, 502, assets::sym::keukenkast1, "sceneKeukenKast1Checker", kBowls,
     {"onKomaClickEvent", "onKombClickEvent", "onKomcClickEvent"}, &Main::snd_cupdown,
     {"deur1", "deur2"}, "voortassen1", true, &Main::painting3revealed, "aanwijzing"},
    {true, 503, assets::sym::keukenkast2, "sceneKeukenKast2Checker", kCups,
     {"onTasaClickEvent", "onTasbClickEvent", "onTascClickEvent"}, &Main::snd_cup,
     {"deur3", "deur4"}, "voortassen2", false, nullptr, nullptr},
}};

const Row& rowOf(int code) { return code == kCupboards[1].code ? kCupboards[1] : kCupboards[0]; }

std::vector<ViewDef> viewDefs() {
    std::vector<ViewDef> defs;
    for (const Row& row : kCupboards)
        defs.push_back({.code = row.code,
                        .symbol = row.symbol,
                        .checker = row.checker,
                        .exit = {.kamer = 5, .saves = true}});
    return defs;
}

}  // namespace

KitchenPiles::KitchenPiles(Main& main)
    : ViewUnit(main, viewDefs(),
               {.nothingToHint = [this] { return row().nothingToHint && m.*row().nothingToHint; },
                .setUp = [this] { setUp(); },
                .step = [this] { step(); }}) {}

const KitchenPiles::Row& KitchenPiles::row() const { return rowOf(code()); }

HintTable KitchenPiles::hints(int code) {
    if (rowOf(code).cups)
        return HintTable({HintRule("hint1").keepsButton()}, [this] { resetCups(); });
    return HintTable(
        {HintRule("hint1").when([](const Main& main) { return !main.paintingsreached; }),
         HintRule("hint2")});
}

void KitchenPiles::resetWorking() { clearMove(); }

void KitchenPiles::clearMove() {
    m.levelmoving = false;
    m.kliktel = 0;
    for (int p = 0; p < kPiles; ++p) {
        m.*kLifts[p] = false;
        m.*kLandings[p] = false;
    }
}

void KitchenPiles::setUp() {
    clearMove();
    if (row().frameCopies)
        drawMiniature(m, clip(),
                      {.tile = "pp",
                       .state = &Main::kader2array,
                       .frame = 2,
                       .clearBack = true,
                       .numbers = {2, 3, 5, 6, 8, 9}});
    for (const char* door : row().doors) clip().needClip(door).gotoAndStop("open");
    clip().need(row().front).setVisible(false);
    if (row().note) clip().needClip(row().note).gotoAndStop(m.paintingsreached ? 2 : 1);
    row().set.draw(m);
    for (int p = 0; p < kPiles; ++p)
        handlers_.press(clip().need("button" + std::string(1, kLetters[p])), row().pressKeys[p],
                        [this, p](const plat::PointerEvent&) { press(p); });
}

void KitchenPiles::press(int pile) {
    if (m.levelmoving) return;
    for (int p = 0; p < kPiles; ++p) {
        if (!(m.*kLifts[p])) continue;
        if (p == pile)
            setBack(pile);
        else
            transfer(p, pile);
        return;
    }
    lift(pile);
}

void KitchenPiles::lift(int pile) {
    IntArray& items = m.*row().set.piles[pile];
    const int s = topItemSlot(items);
    if (s == 0 || !wellFormed(items)) return;
    slotClip(m, row().set, pile, s).gotoAndPlay("goup");
    items[kLifted] = items[s];
    items[s] = 0;
    m.*kLifts[pile] = true;
    startMove();
}

void KitchenPiles::setBack(int pile) {
    IntArray& items = m.*row().set.piles[pile];
    const int s = topFreeSlot(items);  // the slot it was lifted from
    if (s == 0 || !wellFormed(items)) return;
    landingSound(s);
    slotClip(m, row().set, pile, s).gotoAndPlay("godown");
    items[s] = items[kLifted];
    items[kLifted] = 0;
    m.*kLifts[pile] = false;
    startMove();
}

void KitchenPiles::transfer(int from, int to) {
    IntArray& source = m.*row().set.piles[from];
    IntArray& target = m.*row().set.piles[to];
    const int s = topFreeSlot(target);
    // A full pile takes nothing: the item stays lifted.
    if (s == 0 || !wellFormed(source) || !wellFormed(target)) return;
    plat::Clip& flying = flyingClip(m, row().set, from);
    flying.needClip(row().set.item).gotoAndStop(source[kLifted]);
    flying.setVisible(true);
    landingSound(s);
    flying.gotoAndPlay(std::string("go") + kLetters[to] + std::to_string(s));
    target[s] = source[kLifted];
    source[kLifted] = 0;
    if (const int emptied = topFreeSlot(source))
        slotClip(m, row().set, from, emptied).setVisible(false);
    startMove();
    m.*kLandings[to] = true;
}

void KitchenPiles::startMove() {
    m.kliktel = 0;
    m.levelmoving = true;
}

void KitchenPiles::landingSound(int slot) {
    playSound(m, slot == 1 ? m.*row().shelfSound : m.snd_cup);
}

void KitchenPiles::step() {
    if (!m.levelmoving) return;
    if (++m.kliktel < kMoveFrames) return;
    for (int p = 0; p < kPiles; ++p) {
        if (!(m.*kLandings[p])) continue;
        const IntArray& items = m.*row().set.piles[p];
        if (const int s = topItemSlot(items))
            showAtRest(slotClip(m, row().set, p, s), row().set, items[s]);
        for (int q = 0; q < kPiles; ++q) {
            if (q == p || !(m.*kLifts[q])) continue;
            flyingClip(m, row().set, q).setVisible(false);
            m.*kLifts[q] = false;
        }
        m.*kLandings[p] = false;
    }
    if (row().cups)
        cupsTest();
    else
        bowlsTest();
    m.levelmoving = false;
}

void KitchenPiles::bowlsTest() {
    auto slot = [this](int pile, int s) { return entry(m.*kBowls.piles[pile], s); };
    if (!m.keukenkast1solved && slot(0, 1) == kBowlTargets[0] && slot(1, 1) == kBowlTargets[1] &&
        slot(2, 1) == kBowlTargets[2]) {
        m.keukenkast1solved = true;
        view().leave();
        return;
    }
    if (m.keukenkast1solved && m.paintingsreached && !m.painting3revealed &&
        slot(1, 1) == kPaintingStack[0] && slot(1, 2) == kPaintingStack[1] &&
        slot(1, 3) == kPaintingStack[2]) {
        playSound(m, m.snd_success);
        view().leaveTo([this] {
            m.kamer = 803;
            m.saveStaat();
            m.enterScene(803, Main::Entry::Reveal);
        });
    }
}

void KitchenPiles::cupsTest() {
    for (int p = 0; p < kPiles; ++p) {
        const IntArray& items = m.*kCups.piles[p];
        if (entry(items, 1) != kCupTargets[p] || entry(items, 2) != kCupTargets[p]) return;
    }
    m.keukenkast2solved = true;
    view().leave();
}

void KitchenPiles::resetCups() {
    playSound(m, m.snd_cup);
    clearMove();
    for (int p = 0; p < kPiles; ++p) m.*kCups.piles[p] = kCupStart[p];
    kCups.draw(m);
    m.saveStaat();
}

}  // namespace game
