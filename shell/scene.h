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
    // initScene<X>: the first entry.
    virtual void enter() = 0;
    // initScene<X>Return: the return entry; rooms without one enter anew.
    virtual void enterReturn() { enter(); }
    // Whether Play resumes this room through its return entry (its done flag).
    virtual bool done() const { return false; }
    // init<Room>From<View>: the room rebuilt on leaving its close-up view
    // `viewCode` (back button or solution).
    virtual void enterFromView(int /*viewCode*/) { enterReturn(); }
    // initPainting<N>reveal: a painting view's reveal entry.
    virtual void enterReveal() { enter(); }
    // The title's patterns button (the unit serving 9 opens the pattern maker).
    virtual void enterFromTitle() { enter(); }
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
