/*
 * Draws the TV from the saved power, digits and solved flag onto the `tv` child of whichever scene
 * clip is current, so room and close-up agree. zettv does the whole screen and calls the two digit
 * functions, which the close-up also uses alone; cupboardAtDrop only reads state.
 */
#include "rooms/hall2_living/tv_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "shell/main.h"
#include "shell/mechanics/typed_sequence.h"

namespace game {

namespace {

constexpr std::size_t kTypedDigits = 3;

// The end code's digits as labels of their `digit`: with the alternative
// code, and without.
constexpr std::array<std::string_view, 4> kEndCodeAlternative = {"op1", "op2", "op4", "op3"};
// Differs from the alternative in the third digit alone, 1 in place of 4, matching the back row
// cupboardAtDrop asks for.
constexpr std::array<std::string_view, 4> kEndCodeOrdinary = {"op1", "op2", "op1", "op3"};

plat::Clip& tv(Main& m) { return m.sceneScherm->needClip("tv"); }

// The rest frame of the channel the typed digits name, "aan" for none.
std::string restFrame(const Main& m) {
    // Power comes first, because the typed digits are kept while the TV is off.
    if (!m.tvaan) return "uit";
    const std::string_view typed = m.tvsekwentie;
    for (std::string_view channel : {kTvChannel123, kTvChannel432, kTvChannel314})
        if (typed == channel) return "ch" + std::string(channel);
    // Channel 242 counts only once the paintings are reached, as in the view's own code list;
    // before that it rests on "aan".
    if (typed == kTvChannel242 && m.paintingsreached) return "ch" + std::string(kTvChannel242);
    return "aan";
}

}  // namespace

bool cupboardAtDrop(const Main& m, bool alternative) {
    if (m.livingkastopening != kBallColumn || m.livingkastopening2 != kBallColumn) return false;
    if (alternative) return m.livingkastopening3 == 4;
    // The ordinary code accepts two positions: 3, 3, 1 and 3, 3, 2 both drop the ball.
    return m.livingkastopening3 == 1 || m.livingkastopening3 == 2;
}

void zettv(Main& m) {
    plat::Clip& screen = tv(m);
    if (m.tvdone) {
        zetenddigits(m);
    } else {
        for (std::size_t i = 0; i < kEndCodeOrdinary.size(); ++i)
            screen.need("enddigit" + std::to_string(i + 1)).setVisible(false);
    }
    screen.gotoAndStop(restFrame(m));
    zettvdigits(m);
}

void zetenddigits(Main& m) {
    plat::Clip& screen = tv(m);
    const auto& code = m.alterntvcode ? kEndCodeAlternative : kEndCodeOrdinary;
    for (std::size_t i = 0; i < code.size(); ++i)
        screen.needClip("enddigit" + std::to_string(i + 1) + ".digit")
            .gotoAndStop(std::string(code[i]));
}

void zettvdigits(Main& m) {
    plat::Clip& screen = tv(m);
    // Only the last three digits count; the record holds no more.
    std::string_view typed = m.tvsekwentie;
    if (typed.size() > kTypedDigits) typed.remove_prefix(typed.size() - kTypedDigits);
    // Counts the hidden places on the left. With "31" typed it is 1: digit1 is hidden, digit2
    // shows 3 and digit3 shows 1. With the TV off it is 3, so no digit is shown or read.
    const std::size_t blank = m.tvaan ? kTypedDigits - typed.size() : kTypedDigits;
    for (std::size_t i = 0; i < kTypedDigits; ++i) {
        plat::Clip& digit = screen.needClip("digit" + std::to_string(i + 1));
        digit.setVisible(i >= blank);
        if (i >= blank) digit.needClip("digit").gotoAndStop("op" + std::string(1, typed[i - blank]));
    }
}

}  // namespace game
