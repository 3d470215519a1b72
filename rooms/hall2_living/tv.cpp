/*
 * Runs the TV's close-up view: remote keys, channels, the tile picture and the falling tiles. A
 * digit goes into channels_, which keeps the typed digits in tvsekwentie and tunes the screen to a
 * matching code; a settled tile turn leads to solvedTest. Both kinds of entry set ballDrop_ before
 * the shared build, and setUp reads it to choose between an ordinary visit and the fall, which
 * step then counts down. Power, digits and tiles live in Main, where the living room reads them
 * for its own small TV.
 */
#include "rooms/hall2_living/tv.h"

#include <string>

#include "assets/symbols.h"
#include "rooms/hall2_living/tv_screen.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

constexpr int kTiles = 36;
constexpr int kDigitKeys = 10;
constexpr std::size_t kKept = 3;

// Frames of the fall: the backs wait them all; the tiles rest while the
// count stands at or above kFallFrom, then drop kFallStep units a frame.
constexpr Int kBallDropFrames = 70;
// The count starts at 70 and is lowered before it is tested: the 30 frames from 69 to 40 rest, and
// the 40 frames from 39 to 0 move, 80 units in all.
constexpr Int kFallFrom = 40;
constexpr double kFallStep = 2;

std::string tile(int n) { return "tv.p" + std::to_string(n); }
std::string digitButton(int d) { return "button_digit" + std::to_string(d); }

}  // namespace

// Compared as a whole with the saved tiles, so length and order both count. Six tiles make a row:
// tile 15, at index 14, is the third in row three and must read 3.
const IntArray& tvSolution() {
    static const IntArray solution = {
        3, 0, 3, 0, 3, 0,  //
        2, 3, 0, 3, 0, 1,  //
        3, 2, 3, 0, 1, 0,  //
        2, 3, 2, 1, 0, 1,  //
        3, 2, 1, 2, 1, 0,  //
        2, 1, 2, 1, 2, 1,  //
    };
    return solution;
}

Tv::Tv(Main& main)
    : TileView(main,
               {.code = kTv,
                .symbol = assets::sym::livingtv,
                .checker = "sceneLivingTvChecker",
                .exit = {.kamer = 7, .saves = true},
                .backButtons = {"button_back", "button_back2"}},
               {.grids = {{.container = "tv",
                           .tile = "p",
                           .count = kTiles,
                           .state = &Main::kaderlivingarray,
                           .pressKey = "onKaderlivingPuzzelyClickEvent"}},
                .ease = &Main::tweenarrayOutFast,
                .dims = true,
                .pressSound = &Main::snd_tile,
                .everyPress = [this] { if (!m.tvdone) hideRemote(); },
                .refused = [this] { return m.tvdone; },
                .settled = [this] { solvedTest(); }},
               {.nothingToHint =
                    [this] {
                        // Quiet during the fall, after the fourth painting, and between solving
                        // the TV and reaching the paintings, a stretch in which none of the rules
                        // in hints() holds.
                        return ballDrop_ || m.painting4revealed ||
                               (m.tvdone && !m.paintingsreached);
                    },
                .setUp = [this] { setUp(); },
                .step = [this] { step(); },
                .busy = [this] { return m.balldroppedtel > 0; }}),
      channels_(main,
                {.field = &Main::tvsekwentie,
                 .keep = kKept,
                 .armed = [this] { return m.tvaan; },
                 .codes = {{.code = kTvChannel123, .effect = [this] { tune("naarch123"); }},
                           {.code = kTvChannel432, .effect = [this] { tune("naarch432"); }},
                           {.code = kTvChannel314,
                            .effect =
                                [this] {
                                    tune("naarch314");
                                    m.takeHint("hint2");
                                }},
                           {.code = kTvChannel242,
                            .when = [this] { return m.paintingsreached; },
                            .effect = [this] { tune("naarch242"); }}},
                 .typed = [this] { zettvdigits(m); },
                 .otherwise = [this] { tune("naaraan"); }}) {}

// One Tv object serves both kinds of entry, so a visit after the ball drop must clear the flag, or
// setUp would play the fall again.
void Tv::enter(int code) {
    ballDrop_ = false;
    m.balldroppedtel = 0;  // a count left by an erased game refuses nothing
    TileView::enter(code);
}

void Tv::enterBallDrop(int code) {
    // Must be set before the base builds the view, because setUp reads it.
    ballDrop_ = true;
    TileView::enter(code);
}

void Tv::resetWorking() { m.balldroppedtel = 0; }

HintTable Tv::hints(int /*code*/) {
    // The conditions overlap: with the TV off and another channel kept, hint1, hint2 and hint3 all
    // hold. The earliest step is therefore listed first.
    return HintTable({
        HintRule("hint1").when([](const Main& main) { return !main.tvdone && !main.tvaan; }),
        HintRule("hint2").when(
            [](const Main& main) { return !main.tvdone && main.tvsekwentie != kTvChannel314; }),
        HintRule("hint3").when([](const Main& main) { return !main.tvdone; }),
        HintRule("hint4").when(
            [](const Main& main) { return main.paintingsreached && !main.painting4revealed; }),
    });
}

void Tv::setUp() {
    zettv(m);
    handlers_.press(clip().need("button_digitred"), "onTvDigitredClickEvent",
                    [this](const plat::PointerEvent&) { redKey(); });
    for (int d = 0; d < kDigitKeys; ++d)
        handlers_.press(clip().need(digitButton(d)),
                        "onTvDigit" + std::to_string(d) + "ClickEvent",
                        [this, d](const plat::PointerEvent&) { digitKey(d); });
    backRule();
    // Tested before balldropped, which the living room has already set when it opens this view for
    // the fall; the other way round the tiles would be hidden instead of falling.
    if (ballDrop_) {
        for (int n : kBallDropTiles) clip().need(tile(n)).setVisible(true);
        hideRemote();
        m.balldroppedtel = kBallDropFrames;
    } else if (m.balldropped) {
        for (int n : kBallDropTiles) clip().need(tile(n)).setVisible(false);
    }
}

void Tv::step() {
    if (m.balldroppedtel <= 0) return;
    // Lowers the count even while the tiles rest, and stops at 0, so the tiles stay where the last
    // frame left them and `busy` turns false.
    if (--m.balldroppedtel >= kFallFrom) return;
    for (int n : kBallDropTiles) {
        plat::DisplayObject& fallen = clip().need(tile(n));
        fallen.setY(fallen.y() + kFallStep);
    }
}

void Tv::redKey() {
    clip().needClip("remote.remred").gotoAndPlay(2);
    plat::Clip& tv = clip().needClip("tv");
    if (m.tvaan) {
        // Cleared before the digits are drawn, since zettvdigits blanks them by this flag.
        // tvsekwentie is kept, which lets the next switch-on return to the same channel.
        m.tvaan = false;
        zettvdigits(m);  // none while off
        tv.gotoAndStop("uit");
        // With the TV off backRule would show the back as well, so a player can always leave by
        // switching off.
        clip().need("button_back").setVisible(true);
        return;
    }
    m.tvaan = true;
    zettvdigits(m);
    tv.gotoAndPlay("naaraan");
    checkChannel();  // back on the channel the kept digits name
    m.takeHint("hint1");
}

void Tv::digitKey(int d) {
    clip().needClip("remote.rem" + std::to_string(d)).gotoAndPlay(2);
    // The key's animation plays even with the TV off; the sequence itself is armed by tvaan. The
    // back is set again only when the press reports true.
    if (channels_.press(static_cast<char>('0' + d))) backRule();
}

void Tv::checkChannel() {
    zettvdigits(m);
    channels_.match();
    backRule();
}

void Tv::tune(const char* label) { clip().needClip("tv").gotoAndPlay(label); }

void Tv::backRule() {
    // All three must hold. Typing one more digit changes the kept three, for instance from 314 to
    // 145, and the back returns.
    const bool waits = m.tvaan && m.tvsekwentie == kTvChannel314 && !m.tvdone;
    clip().need("button_back").setVisible(!waits);
}

void Tv::hideRemote() {
    for (const char* path : {"remote", "button_digitred", "button_remote"})
        clip().need(path).setVisible(false);
    for (int d = 0; d < kDigitKeys; ++d) clip().need(digitButton(d)).setVisible(false);
}

void Tv::solvedTest() {
    if (m.kaderlivingarray != tvSolution()) return;
    // Set before anything else, as it makes the tiles refuse further turns and ends the back's
    // wait.
    m.tvdone = true;
    playSound(m, m.snd_success);
    clip().need("button_back").setVisible(true);
    // Picks a code the cupboard does not already meet. Rows standing at 3, 3, 1 fit the ordinary
    // code, so the alternative is chosen and the third row must still move to 4. This has to
    // precede zetenddigits, which reads the choice, and the save, which keeps it for the drop
    // test.
    m.alterntvcode = cupboardAtDrop(m, false);
    zetenddigits(m);  // the screen's channel and typed digits stay as they are
    for (int n = 1; n <= 4; ++n) clip().need("tv.enddigit" + std::to_string(n)).setVisible(true);
    clip().need("hint3").setVisible(false);
    m.hideGui2();
    m.saveStaat();
}

}  // namespace game
