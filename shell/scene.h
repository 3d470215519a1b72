// One screen of the game (a room, a close-up view, the end scenes): built by
// its entries, driven by its per-frame checker, taken down by its exit or by
// its erase tear-down. Each scene unit derives from Scene and registers itself
// with the game object for the room codes it serves.
#pragma once

#include <vector>

#include "shell/handlers.h"
#include "shell/hints/hint_rules.h"

namespace game {

class Main;

class Scene {
public:
    explicit Scene(Main& m);
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The room codes this unit serves (a room and the views built in it).
    virtual std::vector<int> codes() const = 0;
    // Each entry is given the room code it is entered with: a unit that
    // serves several codes learns from it which one, never from `kamer`.
    // initScene<X>: the first entry.
    virtual void enter(int code) = 0;
    // initScene<X>Return: the return entry; rooms without one enter anew.
    virtual void enterReturn(int code) { enter(code); }
    // Whether Play resumes this room through its return entry (its done flag).
    virtual bool done() const { return false; }
    // init<Room>From<View>: the room rebuilt on leaving its close-up view
    // `viewCode` (back button or solution).
    virtual void enterFromView(int viewCode);
    // initPainting<N>reveal: a painting view's reveal entry.
    virtual void enterReveal(int code) { enter(code); }
    // initPainting<N>solv: a painting view's solve entry (the third hall's carpet).
    virtual void enterSolve(int code) { enter(code); }
    // initLivingTvBalldrop: the TV view entered by the living room's ball drop.
    virtual void enterBallDrop(int code) { enter(code); }
    // The title's patterns button (the unit serving 9 opens the pattern maker).
    virtual void enterFromTitle(int code) { enter(code); }
    // The unit's working fields that the record does not hold (timers,
    // moving flags, counters of views) back at their start values. Run for
    // every registered unit, current or not, by every erase and at launch;
    // it touches fields only, never the display.
    virtual void resetWorking() {}
    // endKamer<N>: the erase tear-down while `code` is current. By default
    // every handler of handlers(), the fade overlays (fadescherm, fadescherm2),
    // the clip (sceneScherm) and the overlay buttons go.
    virtual void tearDown(int code);
    // <x>Hidehints for the current code.
    virtual void hideHints(int /*code*/) {}
    // hintzetter's rules for the current code; none: a hint press there only
    // shows the overlay buttons.
    virtual HintTable hints(int /*code*/) { return {}; }

    HandlerScope& handlers() { return handlers_; }

protected:
    Main& m;
    HandlerScope handlers_;
};

}  // namespace game
