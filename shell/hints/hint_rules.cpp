/*
 * Collects the parts of a hint rule through chained setters; holds then decides whether it applies
 * and apply carries out the parts that were set.
 */
#include "shell/hints/hint_rules.h"

#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"

namespace game {

HintRule& HintRule::when(Condition condition) {
    when_ = std::move(condition);
    return *this;
}

HintRule& HintRule::at(double x) {
    viewX_ = x;
    return *this;
}

HintRule& HintRule::at(double x, double y) {
    viewX_ = x;
    viewY_ = y;
    return *this;
}

HintRule& HintRule::keepsButton() {
    keepsButton_ = true;
    return *this;
}

HintRule& HintRule::alternates(Int Main::*counter, bool first) {
    counter_ = counter;
    first_ = first;
    return *this;
}

HintRule& HintRule::dress(Dress dress) {
    dress_ = std::move(dress);
    return *this;
}

HintRule& HintRule::then(std::function<void()> work) {
    then_ = std::move(work);
    return *this;
}

// Only the first rule of a pair tests the counter, so the second must come after it in the table.
bool HintRule::holds(const Main& m) const {
    if (counter_ && first_ && m.*counter_ != 0) return false;
    return !when_ || when_(m);
}

void HintRule::apply(Main& m) const {
    if (counter_) m.*counter_ = first_ ? 1 : 0;
    if (viewX_) m.doelx = viewTargetX(m, *viewX_);
    if (viewY_) m.doely = viewTargetY(m, *viewY_);
    if (!clip_.empty()) {
        plat::Clip& hint = m.sceneScherm->needClip(clip_);
        hint.setVisible(true);
        if (dress_) dress_(m, hint);
    }
    // Runs for a rule without a clip too, and before the hint button is hidden.
    if (then_) then_();
    if (!keepsButton_) m.hideGui2();
}

}  // namespace game
