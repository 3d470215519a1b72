#include "ending/pattern_maker.h"

#include <string>

#include "shell/main.h"

namespace game {

namespace {

constexpr int kTiles = 96;
constexpr int kFirstDesign = 2;
constexpr int kDesigns = 4;
constexpr double kEdgeInset = 50;  // the buttons' distance from the screen's edges
const char* const kButtons[] = {"bolback", "bolplus", "bolhide", "bolvraag"};

}  // namespace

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
    const double half = m.stageWidth / 2.0 / m.scalefactor;
    const struct {
        const char* button;
        double x;
        const char* key;
        void (PatternMaker::*handler)();
    } buttons[] = {{"bolback", -half + kEdgeInset, "pmBackClick", &PatternMaker::pmBackClick},
                   {"bolplus", half - kEdgeInset, "pmPlusClick", &PatternMaker::pmPlusClick},
                   {"bolhide", half - kEdgeInset, "pmHideClick", &PatternMaker::pmHideClick},
                   {"bolvraag", -half + kEdgeInset, "pmVraagClick", &PatternMaker::pmVraagClick}};
    for (const auto& b : buttons) {
        plat::DisplayObject& button = clip.need(b.button);
        button.setX(b.x);
        scope_.press(button, b.key, [this, h = b.handler](auto&) { (this->*h)(); });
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
    for (const char* button : kButtons) m.sceneScherm->need(button).setVisible(visible);
}

void PatternMaker::pmBackClick() {
    scope_.removeFrame("sceneEndChecker3");
    plat::Clip& clip = *m.sceneScherm;
    const struct {
        const char* button;
        const char* key;
    } handlers[] = {{"bolback", "pmBackClick"}, {"bolplus", "pmPlusClick"},
                    {"bolhide", "pmHideClick"}, {"bolvraag", "pmVraagClick"},
                    {"boluitleg", "pmUitlegClick"}};
    for (const auto& h : handlers)
        scope_.off(clip.need(h.button), plat::PointerEventType::Press, h.key);
    for (int n = 1; n <= kTiles; ++n)
        scope_.off(clip.need("p" + std::to_string(n)), plat::PointerEventType::Press, "pmYClick");
    back_();
}

void PatternMaker::pmPlusClick() {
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
