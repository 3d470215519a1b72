// The bases of the scene units: a room, a close-up view, and a close-up view
// that is a grid of quarter-turn tiles. Each is built from its Def and gives
// by default what every unit would otherwise restate: its codes, its entries,
// done() from the done flag, the song from the room-code table, the return
// from a view, and hideHints() hiding every clip that hints() names.
//
// A new room, in its own unit under rooms/<group>/:
//   1. A RoomDef: the code, the clip's symbol, the done flag, the two
//      entries, the end stops, the checker's name and, by view code, the view
//      stop each of its close-up views returns it to (fromViews). No song:
//      the room code's is taken.
//   2. class Kitchen : public RoomUnit, with RoomHooks for what is its own:
//      setUp (the state drawn, ViewStops::registerHotspots), nothingToHint,
//      beforeCamera/afterCamera (timers, turns, Door::step of a lock that
//      opens later), beforeInit (drawn before the set-up, the living room).
//   3. hints(): the HintTable; hideHints() follows from it. A hotspot opens
//      a close-up view with openView(code); doors are Door members built on
//      room_. Override enterFromView only where a return prepares something.
//   4. One line in rooms/scenes.cpp: m.registerScene(std::make_unique<Kitchen>(m)).
// A close-up view is a ViewUnit (a TileView when it is a grid of tiles)
// from a ViewDef and ViewHooks; a unit that serves several codes gives one
// ViewDef a code and reads code() to know which one is entered. A hall whose
// only puzzle is its carpet is a row of CarpetHall (shell/carpet_hall.h).
#pragma once

#include <memory>
#include <vector>

#include "shell/mechanics/closeup_view.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/mechanics/scene_entry.h"
#include "shell/scene.h"

namespace game {

// Hides every clip that `table` names, on the current scene clip.
void hideHintClips(Main& m, const HintTable& table);

class RoomUnit : public Scene {
public:
    // Empty hooks.hideHints: hideHints(code).
    RoomUnit(Main& m, RoomDef def, RoomHooks hooks);

    std::vector<int> codes() const override { return {room_.def().code}; }
    void enter(int) override { room_.enter(); }
    void enterReturn(int) override { room_.enterReturn(); }
    bool done() const override;
    // Rebuilt at the view stop that the RoomDef gives for `viewCode` (the
    // first entry's target for a view it does not name).
    void enterFromView(int viewCode) override;
    void hideHints(int code) override;

protected:
    // The view stop a return from `viewCode` rebuilds the room at.
    double fromView(int viewCode) const;
    // The room taken down at once and the close-up view `code` entered.
    void openView(int code) { room_.openView(code); }
    plat::Clip& clip() const;

    RoomScene room_;
};

class ViewUnit : public Scene {
public:
    // Empty hooks.hideHints: hideHints(code()); empty returnTo: the room of
    // the view's code rebuilt.
    ViewUnit(Main& m, ViewDef def, ViewHooks hooks);
    // One unit for several views, one ViewDef each, sharing the hooks.
    ViewUnit(Main& m, const std::vector<ViewDef>& defs, ViewHooks hooks);

    std::vector<int> codes() const override;
    void enter(int code) override;
    void hideHints(int code) override;

protected:
    // The code the view was entered with last, and its view.
    int code() const { return code_; }
    CloseUpView& view();
    plat::Clip& clip() const;

private:
    std::vector<std::unique_ptr<CloseUpView>> views_;
    std::vector<int> codes_;
    int code_ = 0;
};

// A close-up view that is a grid of quarter-turn tiles: its set-up draws
// the tiles from their arrays and registers their presses before
// hooks.setUp; its frame step turns them before hooks.step, which does not
// run once a settle's test has left the view.
class TileView : public ViewUnit {
public:
    TileView(Main& m, ViewDef def, QuarterTurnConfig tiles, ViewHooks hooks = {});

protected:
    QuarterTurnTiles tiles_;

private:
    static ViewHooks withTiles(TileView& self, ViewHooks hooks);
};

}  // namespace game
