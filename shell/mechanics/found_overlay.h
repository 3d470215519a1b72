// The found overlay of an item: a child `found<item>` of the room's clip
// that shows the item large. At the find the flag is set, both overlay
// buttons hide, `snd_founditem` plays, the item's art leaves the room, the
// overlay comes up in the middle of the screen and the find is saved; a tap
// on the overlay hides it, shows the buttons and runs the room's follow-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "shell/types.h"

namespace game {

class HandlerScope;
class Main;

struct Find {
    Bool Main::*flag = nullptr;      // the found flag, saved
    std::string hint{};              // the hint clip that points at the item; empty: none
    std::vector<std::string> art{};  // the item's art hidden in the room
};

// One overlay clip; finds that share it (two socks) share its follow-up.
class FoundOverlay {
public:
    FoundOverlay(Main& m, HandlerScope& scope, std::string clip, std::function<void()> followUp);

    // Every set-up of the room.
    void hide();
    // The find, with the overlay at the middle of the screen.
    void find(const Find& item);
    // The find, with the overlay at x in the scene clip's units.
    void findAt(const Find& item, double x);
    bool showing() const;

private:
    void dismiss(plat::DisplayObject& overlay);

    Main& m_;
    HandlerScope& scope_;
    std::string clip_;
    std::function<void()> followUp_;
};

}  // namespace game
