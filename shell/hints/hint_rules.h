// The hint rules of a scene as data: hintzetter hides the scene's hint clips,
// runs the table's preparation, then applies the first rule that holds. Each
// scene unit supplies its table through Scene::hints(), e.g.
//
//   HintTable({HintRule("hint1").when([](const Main& main) { return !main.lichtaan; }).at(-100),
//              HintRule("hall.hint2").at(0).keepsButton()});
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "shell/types.h"

namespace game {

class Main;

class HintRule {
public:
    using Condition = std::function<bool(const Main&)>;
    using Dress = std::function<void(const Main&, plat::Clip& hint)>;

    // Shows the hint clip at `clip`, a path below the scene clip ("hall.hint1");
    // "" shows none.
    explicit HintRule(std::string clip = "") : clip_(std::move(clip)) {}

    // Holds only while `condition` does (default: always).
    HintRule& when(Condition condition);
    // Sets the camera target to view offset x (and y: the stair hall).
    HintRule& at(double x);
    HintRule& at(double x, double y);
    // Leaves the hint button visible; by default the rule hides it.
    HintRule& keepsButton();
    // Two rules that share a puzzle take turns through a counter of Main:
    // the first holds only while it is 0 and sets it to 1, the second sets it
    // back to 0.
    HintRule& alternates(Int Main::*counter, bool first);
    // Frame or child settings of the shown clip.
    HintRule& dress(Dress dress);
    // Further work once the clip shows (the third hall's painting memory).
    HintRule& then(std::function<void()> work);

    // The clip the rule shows, as given ("" for none).
    const std::string& clip() const { return clip_; }
    bool holds(const Main& m) const;
    void apply(Main& m) const;

private:
    std::string clip_;
    Condition when_;
    std::optional<double> viewX_, viewY_;
    bool keepsButton_ = false;
    Int Main::*counter_ = nullptr;
    bool first_ = false;
    Dress dress_;
    std::function<void()> then_;
};

struct HintTable {
    HintTable() = default;
    // `prepare` runs after the scene's hint clips are hidden, before the
    // rules (view 503's reset of its cups).
    explicit HintTable(std::vector<HintRule> list, std::function<void()> before = {})
        : rules(std::move(list)), prepare(std::move(before)) {}

    std::vector<HintRule> rules;  // in order of play; none: the code has no hint branch
    std::function<void()> prepare;
};

}  // namespace game
