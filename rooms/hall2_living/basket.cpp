/*
 * Drives the number lock and the open basket as two views of one unit, told apart by code(). A
 * wheel press goes through turn to codeTest, which on the right digits disarms the lock and starts
 * a countdown in `pauzeteller`. The step callback counts it down and then enters the open basket.
 * The digits, the solved flag and the countdown all live in Main, so setUp first clears a pending
 * countdown and repairs digits out of range.
 */
#include "rooms/hall2_living/basket.h"

#include <array>
#include <string>

#include "assets/symbols.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

constexpr int kWheels = 3;
constexpr std::array<Int Main::*, kWheels> kDigits = {&Main::manddigit1, &Main::manddigit2,
                                                      &Main::manddigit3};
// Compared wheel by wheel with kDigits, so both arrays need kWheels entries in the same order.
constexpr std::array<Int, kWheels> kCode = {8, 6, 9};
constexpr Int kDigitCount = 10;
// Frames from the solving press to the open basket.
constexpr Int kSwitchFrames = 10;

const char* const kBack = "onSlotBackClickEvent";

std::string wheel(int n) { return "digit" + std::to_string(n); }
std::string wheelKey(int n) { return "onSlotDigit" + std::to_string(n) + "ClickEvent"; }

// A wheel's digit as the record holds it; one the wheel cannot show reads 0.
Int digitOf(const Main& m, int n) {
    const Int d = m.*kDigits[n - 1];
    return d >= 0 && d < kDigitCount ? d : 0;
}

}  // namespace

Basket::Basket(Main& main)
    : ViewUnit(main,
               {{.code = kMandSlot,
                 .symbol = assets::sym::livingmandslot,
                 .checker = "sceneLivingMandSlotChecker",
                 .exit = {.kamer = 7, .saves = true},
                 .backButtons = {}},  // its own, disarmed by the code
                {.code = kMand,
                 .symbol = assets::sym::livingmand,
                 .checker = "sceneLivingMandChecker",
                 .exit = {.kamer = 7, .saves = true}}},
               {.nothingToHint = [this] { return code() == kMand && m.ladekastsolved; },
                .setUp = [this] { setUp(); },
                .step = [this] { step(); }}) {}

HintTable Basket::hints(int /*code*/) { return HintTable({HintRule("hint1")}); }

void Basket::resetWorking() { m.pauzeteller = 0; }

void Basket::setUp() {
    if (code() == kMand) {
        clip().needClip("mand").gotoAndStop(2);
        return;
    }
    m.pauzeteller = 0;
    for (int n = 1; n <= kWheels; ++n) {
        // The repaired digit is written back because codeTest reads the field directly, without
        // digitOf.
        m.*kDigits[n - 1] = digitOf(m, n);
        clip().needClip(wheel(n) + ".digit").gotoAndStop("op" + std::to_string(digitOf(m, n)));
    }
    registerLock();
}

void Basket::registerLock() {
    for (int n = 1; n <= kWheels; ++n)
        handlers_.press(clip().need("button_" + wheel(n)), wheelKey(n),
                        [this, n](const plat::PointerEvent&) { turn(n); });
    handlers_.press(clip().need("button_back"), kBack,
                    [this](const plat::PointerEvent&) { view().leave(); });
}

// The keys must be the ones registerLock used, since a handler is removed by its object, event
// type and key.
void Basket::unregisterLock() {
    for (int n = 1; n <= kWheels; ++n)
        handlers_.off(clip().need("button_" + wheel(n)), plat::PointerEventType::Press, wheelKey(n));
    handlers_.off(clip().need("button_back"), plat::PointerEventType::Press, kBack);
}

void Basket::turn(int n) {
    playSound(m, m.snd_numberlock);
    // The wheel wraps: from 9 the next digit is (9 + 1) % 10 = 0. The label "naar0" then plays the
    // turn to it.
    const Int d = (digitOf(m, n) + 1) % kDigitCount;
    m.*kDigits[n - 1] = d;
    clip().needClip(wheel(n) + ".digit").gotoAndPlay("naar" + std::to_string(d));
    codeTest();
}

void Basket::codeTest() {
    bool open = true;
    for (int n = 1; n <= kWheels; ++n) open = open && m.*kDigits[n - 1] == kCode[n - 1];
    if (open) {
        m.mandsolved = true;
        unregisterLock();  // no wheel turns, no way back until the basket shows
        m.pauzeteller = kSwitchFrames;
    }
    // Every press is saved, not only the solving one, so the wheels keep their digits.
    // `mandsolved` is set before this, so the save made on the solving press already includes it.
    m.saveStaat();
}

void Basket::step() {
    if (code() != kMandSlot || m.pauzeteller <= 0) return;
    // From 10, nine steps leave 1 and the tenth reaches 0 and goes on to the switch. The guard
    // above then stops further steps, so the switch happens once.
    if (--m.pauzeteller > 0) return;
    playSound(m, m.snd_kastclosed);
    view().leaveTo([this] { m.enterScene(kMand); });
}

}  // namespace game
