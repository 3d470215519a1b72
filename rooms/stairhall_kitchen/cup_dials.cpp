/*
 * Runs the six cups of the third cupboard on the array the kitchen draws too. A press steps one
 * cup, redraws it and tests the whole row; a solved row sets its flag and leaves the view.
 */
#include "rooms/stairhall_kitchen/cup_dials.h"

#include <array>
#include <string>

#include "assets/symbols.h"
#include "rooms/stairhall_kitchen/kitchen.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

constexpr int kCups = 6;
constexpr Int kStates = 4;
// Cup N is at index N - 1, so cup 3 must read 4.
const IntArray kSolved = {2, 3, 4, 2, 1, 4};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

CupDials::CupDials(Main& main)
    : ViewUnit(main,
               {.code = 504,
                .symbol = assets::sym::keukenkast3,
                .checker = "sceneKeukenKast3Checker",
                .exit = {.kamer = 5, .saves = true}},
               {.setUp = [this] { setUp(); }}) {}

HintTable CupDials::hints(int /*code*/) { return HintTable({HintRule("hint1")}); }

void CupDials::setUp() {
    for (const char* door : {"deur5", "deur6"}) clip().needClip(door).gotoAndStop("open");
    zetcupsjuist(m);
    for (int n = 1; n <= kCups; ++n)
        handlers_.press(clip().need(numbered("button", n)), numbered("onCup", n) + "ClickEvent",
                        [this, n](const plat::PointerEvent&) { press(n); });
}

void CupDials::press(int n) {
    // Ignores a press on a cup the saved array has no entry for.
    if (static_cast<int>(m.cups.size()) < n) return;
    playSound(m, m.snd_cup2);
    Int& state = m.cups[n - 1];
    // 3 becomes 4, and 4 or more wraps to 1.
    state = state >= kStates ? 1 : state + 1;
    clip().needClip(numbered("cup", n)).gotoAndStop(state);
    solvedTest();
}

void CupDials::solvedTest() {
    if (m.cups != kSolved) return;
    // Set before leaving, because the kitchen reads it on return to choose between reopening the
    // cupboard and opening its drawer.
    m.keukenkast3solved = true;
    view().leave();
}

}  // namespace game
