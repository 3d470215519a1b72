/*
 * Runs a screen of 96 turnable tiles whose picture the player can change. `open` picks the
 * starting design, places the buttons and registers the press and frame handlers; from then on the
 * presses and the per-frame checker drive everything. The current design lives in `eindpattern` on
 * Main, which the tiles read through `frameAt`. `pmBackClick` undoes the registrations, so the two
 * must stay in step.
 */
#include "ending/pattern_maker.h"

#include <string>

#include "shell/main.h"

namespace game {

namespace {

constexpr int kTiles = 96;
constexpr int kFirstDesign = 2;
constexpr int kDesigns = 4;
constexpr double kEdgeInset = 50;  // the buttons' distance from the screen's edges

}  // namespace

const PatternMaker::Button PatternMaker::kButtons[4] = {
    {"bolback", -1, "pmBackClick", &PatternMaker::pmBackClick},
    {"bolplus", 1, "pmPlusClick", &PatternMaker::pmPlusClick},
    {"bolhide", 1, "pmHideClick", &PatternMaker::pmHideClick},
    {"bolvraag", -1, "pmVraagClick", &PatternMaker::pmVraagClick},
};

// A press on a tile brings the buttons back, which is the way out of the state `pmHideClick`
// leaves. `frameAt` reads the design when it is called, not when the maker is built.
PatternMaker::PatternMaker(Main& main, HandlerScope& scope, std::function<void()> back)
    : m(main),
      scope_(scope),
      back_(std::move(back)),
      tiles_(main, {.grids = {{.tile = "p",
                               .count = kTiles,
                               .pressKey = "pmYClick",
                               .frameAt = [&main] { return static_cast<int>(main.eindpattern); }}},
                    .ease = &Main::tweenarrayOutFast,
                    .everyPress = [this] { showButtons(true); }}) {}

void PatternMaker::open() {
    m.eindpattern = kFirstDesign;
    plat::Clip& clip = *m.sceneScherm;
    // Half the stage width in unscaled units: a width of 1920 at scale 1 gives 960, so the buttons
    // stand at -910 and 910. Their y is left alone.
    const double half = m.stageWidth / 2.0 / m.scalefactor;
    for (const Button& b : kButtons) {
        plat::DisplayObject& button = clip.need(b.name);
        button.setX(b.side * (half - kEdgeInset));
        scope_.press(button, b.key, [this, press = b.press](auto&) { (this->*press)(); });
    }
    // A maker left hidden shows its buttons again when it is opened anew.
    showButtons(true);
    tiles_.setUp(clip, scope_);
    plat::DisplayObject& uitleg = clip.need("boluitleg");
    scope_.press(uitleg, "pmUitlegClick", [this](auto&) { pmUitlegClick(); });
    uitleg.setVisible(false);
    scope_.frame("sceneEndChecker3", [this] { sceneEndChecker3(); });
}

void PatternMaker::showButtons(bool visible) {
    for (const Button& b : kButtons) m.sceneScherm->need(b.name).setVisible(visible);
}

// Each key must match the one used at registration. `back_` comes last, so that the next screen
// starts without the maker's handlers.
void PatternMaker::pmBackClick() {
    scope_.removeFrame("sceneEndChecker3");
    plat::Clip& clip = *m.sceneScherm;
    for (const Button& b : kButtons)
        scope_.off(clip.need(b.name), plat::PointerEventType::Press, b.key);
    scope_.off(clip.need("boluitleg"), plat::PointerEventType::Press, "pmUitlegClick");
    for (int n = 1; n <= kTiles; ++n)
        scope_.off(clip.need("p" + std::to_string(n)), plat::PointerEventType::Press, "pmYClick");
    back_();
}

void PatternMaker::pmPlusClick() {
    // Cycles 2, 3, 4, 1 and back to 2, staying within frames 1 to 4.
    m.eindpattern = m.eindpattern % kDesigns + 1;
    tiles_.showFrame(m.eindpattern);
}

void PatternMaker::pmHideClick() {
    showButtons(false);
    m.sceneScherm->need("boluitleg").setVisible(false);
}

void PatternMaker::pmVraagClick() { m.sceneScherm->need("boluitleg").setVisible(true); }

void PatternMaker::pmUitlegClick() { m.sceneScherm->need("boluitleg").setVisible(false); }

void PatternMaker::sceneEndChecker3() {
    if (m.isdeactivated) return;
    tiles_.step();
}

}  // namespace game
