// Fade overlays of the scenes: a full-screen rectangle of one colour in
// `fadescherm`, on top of everything on the screen, taking every press that
// lands on it at any alpha.
#pragma once

#include <cstdint>

namespace game {

class Main;

inline constexpr uint32_t kFadeBlack = 0x000000;
inline constexpr uint32_t kFadeLight = 0xDDFFFF;  // into and in the end scene

// Fade-in of every scene entry: from alpha 1, lowered by 0.1 a frame,
// removed on the first frame below 0.1.
inline constexpr double kFadeInStep = 0.1;
inline constexpr double kFadeInGone = 0.1;

// A new overlay at `alpha` in `fadescherm`, added on top of the screen, and
// `fadeisthere` set. An overlay still present is taken off first.
void addFadeOverlay(Main& m, uint32_t colour, double alpha);
// The same overlay made ready but not yet on the screen (the title's, until
// its splash comes up): `m.addToScreen(m.fadescherm)` shows it.
void prepareFadeOverlay(Main& m, uint32_t colour, double alpha);
// Takes `fadescherm` off the screen when present; `fadeisthere` cleared.
void removeFadeOverlay(Main& m);
// One frame of a fade-in while `fadeisthere` is set: the overlay's alpha
// lowered by `step`, the overlay removed on the first frame below `gone`.
void fadeInStep(Main& m, double step = kFadeInStep, double gone = kFadeInGone);

}  // namespace game
