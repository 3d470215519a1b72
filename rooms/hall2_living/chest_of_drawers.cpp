/*
 * Turns presses on four keys into a sequence that can set off one of two effects: opening the
 * drawer or leaving for painting 4. `paintingsreached` decides which code counts, as one needs it
 * clear and the other needs it set. Opening the drawer sets `ladekastsolved`, without which a
 * press on the remote only leaves the view. The progress is kept in Main, and setUp draws it on
 * the clip again at each entry.
 */
#include "rooms/hall2_living/chest_of_drawers.h"

#include <string>

#include "assets/symbols.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

constexpr int kKeys = 4;
constexpr std::size_t kKept = 9;
constexpr int kPainting4 = 804;

const std::string kDrawer = "ladekast.ladeboven";
// Built from kDrawer, which therefore has to be defined above it.
const std::string kLade = kDrawer + ".lade";

// Shared by the painting code and "hint2", so that hint is offered just while the code has an
// effect.
bool secretArmed(const Main& m) { return m.paintingsreached && !m.painting4revealed; }

}  // namespace

ChestOfDrawers::ChestOfDrawers(Main& main)
    : ViewUnit(main,
               {.code = kLadekast,
                .symbol = assets::sym::livingladekast,
                .checker = "sceneLivingLadekastChecker",
                .exit = {.kamer = 7, .saves = true},
                .backButtons = {kLade + ".button_back"}},
               {// Before the third hall only while the basket is open and the
                // remote still in the drawer; after it until painting 4 shows.
                .nothingToHint =
                    [this] {
                        return m.painting4revealed || (!m.mandsolved && !m.paintingsreached) ||
                               (m.remotefound && !m.paintingsreached);
                    },
                .setUp = [this] { setUp(); }}),
      keys_(main, {.field = &Main::ladesekwentie,
                   .keep = kKept,
                   .codes = {{.code = kLadeDrawerCode,
                              .when = [this] { return !m.paintingsreached && m.mandsolved; },
                              .effect = [this] { openDrawer(); }},
                             {.code = kLadePaintingCode,
                              .when = [this] { return secretArmed(m); },
                              .effect = [this] { toPainting(); }}}}) {}

// The conditions exclude each other, so at most one hint applies: `ladekastsolved` separates the
// first two, and the third needs `paintingsreached`, which both of them rule out.
HintTable ChestOfDrawers::hints(int /*code*/) {
    return HintTable({
        HintRule("hint1").when(
            [](const Main& main) { return !main.paintingsreached && !main.ladekastsolved; }),
        HintRule("hint0").when(
            [](const Main& main) { return !main.paintingsreached && main.ladekastsolved; }),
        HintRule("hint2").when([](const Main& main) { return secretArmed(main); }),
    });
}

void ChestOfDrawers::setUp() {
    // A drawer opened earlier is shown at rest in its open state; openDrawer plays the movement
    // instead.
    if (m.ladekastsolved) clip().needClip(kDrawer).gotoAndStop("isopen");
    plat::Clip& lade = clip().needClip(kLade);
    if (m.remotefound) lade.need("remote").setVisible(false);
    for (int n = 1; n <= kKeys; ++n)
        handlers_.press(lade.need("knop" + std::to_string(n)),
                        "onLadekastpijl" + std::to_string(n) + "ClickEvent",
                        [this, n](const plat::PointerEvent&) { key(n); });
    handlers_.press(lade.need("button_remote"), "onLadekastRemoteClickEvent",
                    [this](const plat::PointerEvent&) { takeRemote(); });
}

void ChestOfDrawers::key(int n) {
    playSound(m, m.snd_press);
    clip().needClip(kLade + ".knop" + std::to_string(n)).gotoAndPlay(2);
    // The sequence takes characters: key 3 becomes '3'. This holds for single digits only, so
    // kKeys cannot pass 9.
    keys_.press(static_cast<char>('0' + n));
}

void ChestOfDrawers::openDrawer() {
    m.ladekastsolved = true;
    playSound(m, m.snd_drawer);
    clip().needClip(kDrawer).gotoAndPlay("open");
    // The hint on screen belongs to the closed drawer and would be out of date once it opens.
    clip().need("hint1").setVisible(false);
    m.hideGui2();
    m.saveStaat();
}

void ChestOfDrawers::toPainting() {
    playSound(m, m.snd_success);
    view().leaveTo([this] {
        // `kamer` is set before the save, so the record names the painting's view before that
        // scene is entered.
        m.kamer = kPainting4;
        m.saveStaat();
        m.enterScene(kPainting4, Main::Entry::Reveal);
    });
}

void ChestOfDrawers::takeRemote() {
    // Only `remotejustfound` is set here; `remotefound` stays as it was. The view is left in every
    // case, even with the drawer shut or the remote already taken.
    if (!m.remotefound && m.ladekastsolved) m.remotejustfound = true;
    view().leave();
}

}  // namespace game
