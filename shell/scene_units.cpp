/*
 * Gives scene units their shared behaviour by completing their hooks before the room or view
 * objects receive them. A room unit wraps a single room, while a view unit keeps one view per code
 * and selects by the code last entered. A tile view puts the tile grid's work ahead of the unit's
 * own hooks.
 */
#include "shell/scene_units.h"

#include <algorithm>

#include "shell/main.h"

namespace game {

void hideHintClips(Main& m, const HintTable& table) {
    for (const HintRule& rule : table.rules)
        if (!rule.clip().empty()) m.sceneScherm->need(rule.clip()).setVisible(false);
}

namespace {

// Runs while the unit is still being constructed, so it only captures the reference. A hook the
// unit brought itself is kept.
RoomHooks hidingHints(RoomUnit& unit, RoomHooks hooks, Int code) {
    if (!hooks.hideHints) hooks.hideHints = [&unit, code] { unit.hideHints(code); };
    return hooks;
}

}  // namespace

// ---- RoomUnit

RoomUnit::RoomUnit(Main& main, RoomDef def, RoomHooks hooks)
    : Scene(main), room_(main, handlers_, def, hidingHints(*this, std::move(hooks), def.code)) {}

bool RoomUnit::done() const {
    const Bool Main::*flag = room_.def().done;
    // A room without a done flag has a null member pointer here and counts as not done.
    return flag && m.*flag;
}

double RoomUnit::fromView(int viewCode) const {
    const RoomDef& def = room_.def();
    auto it = def.fromViews.find(viewCode);
    return it == def.fromViews.end() ? def.first.target.x : it->second;
}

void RoomUnit::enterFromView(int viewCode) { room_.enterFromView(fromView(viewCode)); }

void RoomUnit::hideHints(int code) { hideHintClips(m, hints(code)); }

plat::Clip& RoomUnit::clip() const { return *m.sceneScherm; }

// ---- ViewUnit

ViewUnit::ViewUnit(Main& main, ViewDef def, ViewHooks hooks)
    : ViewUnit(main, std::vector<ViewDef>{std::move(def)}, std::move(hooks)) {}

ViewUnit::ViewUnit(Main& main, const std::vector<ViewDef>& defs, ViewHooks hooks) : Scene(main) {
    // `code_` is read when the hook runs, not now, so one shared hook serves whichever view is
    // entered.
    if (!hooks.hideHints) hooks.hideHints = [this] { hideHints(code_); };
    for (const ViewDef& def : defs) {
        // `codes_` and `views_` grow together: view() relies on equal indexes.
        codes_.push_back(def.code);
        views_.push_back(std::make_unique<CloseUpView>(main, handlers_, def, hooks));
    }
    if (!codes_.empty()) code_ = codes_.front();
}

std::vector<int> ViewUnit::codes() const { return codes_; }

void ViewUnit::enter(int code) {
    // A code this unit does not serve leaves `code_` alone, and the view entered last opens again.
    if (std::find(codes_.begin(), codes_.end(), code) != codes_.end()) code_ = code;
    view().enter();
}

// Needs at least one ViewDef; `code_` is then always one of `codes_`, so the search succeeds.
CloseUpView& ViewUnit::view() {
    const auto it = std::find(codes_.begin(), codes_.end(), code_);
    return *views_[static_cast<std::size_t>(it - codes_.begin())];
}

void ViewUnit::hideHints(int code) { hideHintClips(m, hints(code)); }

plat::Clip& ViewUnit::clip() const { return *m.sceneScherm; }

// ---- TileView

TileView::TileView(Main& main, ViewDef def, QuarterTurnConfig tiles, ViewHooks hooks)
    : ViewUnit(main, std::move(def), withTiles(*this, std::move(hooks))),
      tiles_(main, std::move(tiles)) {}

// Called before `tiles_` is constructed, as the base class is initialised first. `self` may be
// captured here, but its tiles may be used only once the hooks run.
ViewHooks TileView::withTiles(TileView& self, ViewHooks hooks) {
    hooks.setUp = [&self, own = std::move(hooks.setUp)] {
        self.tiles_.setUp(*self.m.sceneScherm, self.handlers_);
        if (own) own();
    };
    hooks.step = [&self, own = std::move(hooks.step)] {
        self.tiles_.step();
        if (own && self.view().shown()) own();
    };
    return hooks;
}

}  // namespace game
