// A close-up view: a scene of its own showing one object of a room large,
// with its own room code, no camera and a back button. A room's hotspot
// opens it at once (the room taken down, no fade-out, no save, the song
// plays on); the view fades in, and its back, its solution or a link to
// another view takes it down at once and builds what follows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/mechanics/scene_entry.h"
#include "shell/types.h"

namespace game {

class HandlerScope;
class Main;

// What leaving the view does with `kamer` and the record: set to the room
// and saved (kitchen, living room), set and not saved (paintings), or left
// to the room's set-up and not saved (bathroom).
struct ViewExit {
    std::optional<Int> kamer{};
    bool saves = false;
};

struct ViewDef {
    Int code = 0;          // `kamer` while the view is shown
    std::string symbol{};  // the view's clip
    double offset = 0;     // the clip's view offset (the painting views)
    OverlayLayer overlay = OverlayLayer::AboveGui;
    std::string checker{};  // the per-frame checker's name
    ViewExit exit{};
    std::vector<std::string> backButtons = {"button_back"};  // paths below the clip
};

// A room's hotspot opening the close-up view `code`: the room taken down at
// once (every handler of `room`, its checker among them, a fade overlay
// still present, the clip and the overlay buttons; no fade-out, no save, the
// song plays on), then the view's entry by its code (`entry`: the solve or
// ball-drop entry a room's puzzle leads into).
void openView(Main& m, HandlerScope& room, int code, Main::Entry entry = Main::Entry::First);

struct ViewHooks {
    std::function<void()> hideHints{};      // the view's hint clips hidden
    std::function<bool()> nothingToHint{};  // the hint button hidden at entry; empty: never
    std::function<void()> setUp{};          // the state drawn, the view's own handlers
    std::function<void()> step{};           // each frame, after the fade-in
    std::function<bool()> busy{};           // every exit is refused while it holds (see leave)
    // The room's return builder init<Room>From<View>; empty: Main::returnFromView.
    std::function<void()> returnTo{};
};

class CloseUpView {
public:
    CloseUpView(Main& m, HandlerScope& scope, ViewDef def, ViewHooks hooks);

    // The view's entry: `kamer`, the clip, the overlay buttons and the entry
    // overlay in the order its ViewDef gives, hints hidden, state and handlers (the
    // back buttons among them), the checker last.
    void enter();
    // Back or a solution that leaves: the view taken down, `kamer` and the
    // save as its ViewDef says, then the room's return builder. False, and
    // nothing done, while the view is busy: an exit of the view's own (a
    // solution, a timed link) runs once `busy` no longer holds.
    bool leave();
    // A link to another view: taken down, then `next` (no `kamer`, no save).
    bool leaveTo(const std::function<void()>& next);
    // The erase tear-down: the view taken down, nothing built.
    void takeDown();
    bool shown() const;

private:
    bool refused() const;
    void checker();

    Main& m_;
    HandlerScope& scope_;
    ViewDef def_;
    ViewHooks hooks_;
    std::weak_ptr<plat::Clip> clip_;
};

}  // namespace game
