// A room scene: its two builders (first entry and return), the builder that
// returns from a close-up view, its set-up with the black entry overlay and
// the overlay buttons, and its per-frame checker (pause test, fade-in,
// camera, the room's own work). A room's unit gives its own values in a
// RoomDef and its own steps as hooks; everything else is done here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services.h"
#include "shell/main.h"
#include "shell/mechanics/camera.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/types.h"

namespace game {

class HandlerScope;

// Where a builder places the clip, and the camera target it sets. Every
// builder but the bedroom's first starts 200 units outside its target, so
// the room glides inward while it fades in.
struct Entry {
    ViewPoint start{};
    ViewPoint target{};
};

// The entry overlay is added before the overlay buttons (they lie above it
// and take presses during the fade-in) or after them (it covers them until
// it is gone).
enum class OverlayLayer { BelowGui, AboveGui };

struct RoomDef {
    Int code = 0;                          // `kamer` while the room is shown
    std::string symbol{};                  // the scene clip's library symbol
    Bool Main::*done = nullptr;            // Play resumes through the return entry while set
    Entry first{};
    std::optional<Entry> back{};  // the return builder; none: it enters as the first
    CameraDef camera{};
    OverlayLayer overlay = OverlayLayer::BelowGui;
    bool setUpAfterGui = false;  // the state is drawn once the buttons exist
    std::string checker{};       // the per-frame checker's name
    // The view stop each close-up view of the room rebuilds it at, by the view's code.
    std::map<int, double> fromViews{};
};

struct RoomHooks {
    // The first and the return builder's own step, once the clip is on the
    // game object and before init<X> (the living room draws its cupboard,
    // TV, basket and drawer here); the builders from a view take `prepare`.
    std::function<void()> beforeInit{};
    std::function<void()> hideHints{};  // <x>Hidehints
    std::function<void()> setUp{};      // the state drawn from the fields, the handlers registered
    std::function<bool()> nothingToHint{};  // the hint button is hidden at entry; empty: never
    std::function<void()> beforeCamera{};   // each frame, after the fade-in
    std::function<void()> afterCamera{};    // each frame, after the clamp: the room's own work
};

class RoomScene {
public:
    // `scope` holds every handler the room registers, its checker included.
    RoomScene(Main& m, HandlerScope& scope, RoomDef def, RoomHooks hooks);

    // initScene<X> and initScene<X>Return: the room code's song from its beginning, a
    // new clip at the entry's start, the target set, then init().
    void enter();
    void enterReturn();
    // init<Room>From<View>: the room rebuilt standing at view offset k
    // (no glide, no song change); `prepare` runs before init().
    void enterFromView(double k, const std::function<void()>& prepare = {});
    // A hotspot's press that opens the close-up view `code`: the room taken
    // down at once (no fade-out, no save, the song plays on), then the
    // view's entry.
    void openView(int code, Main::Entry entry = Main::Entry::First);

    // Stops the per-frame checker: the room stands still (a door fade-out).
    void stopChecker();
    // Takes the room down at once (an erase, a close-up view's entry):
    // takeDownScene on its scope, the checker among its handlers.
    void takeDown();
    // The room's clip is the current scene.
    bool shown() const;

    Main& main() const { return m_; }
    HandlerScope& scope() const { return scope_; }
    const RoomDef& def() const { return def_; }

private:
    void build(const Entry& entry);
    // init<X>: swipe disarmed, `kamer`, hints hidden, entry overlay, state
    // and handlers, overlay buttons with the hint-button rule, checker last.
    void init();
    void checker();

    Main& m_;
    HandlerScope& scope_;
    RoomDef def_;
    RoomHooks hooks_;
    std::weak_ptr<plat::Clip> clip_;
};

}  // namespace game
