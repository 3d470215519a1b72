// The pattern maker: the end carpet's 96 tiles on frame 6 of the end clip,
// a quarter turn per press, with a design button, a hide button, an
// explanation and a back button. No overlay buttons, no sounds, nothing saved.
#pragma once

#include <functional>

#include "shell/handlers.h"
#include "shell/mechanics/quarter_turn_tile.h"

namespace game {

class Main;

class PatternMaker {
public:
    // `back`: the way to the end carpet, called once the maker's handlers are gone.
    PatternMaker(Main& m, HandlerScope& scope, std::function<void()> back);

    // The set-up on the end clip in `sceneScherm`, already at frame 6.
    void open();

private:
    void pmBackClick();
    void pmPlusClick();
    void pmHideClick();
    void pmVraagClick();
    void pmUitlegClick();
    void sceneEndChecker3();
    void showButtons(bool visible);

    // The four buttons: at the left (-1) or right (+1) edge, with their press.
    struct Button {
        const char* name;
        int side;
        const char* key;
        void (PatternMaker::*press)();
    };
    static const Button kButtons[4];

    Main& m;
    HandlerScope& scope_;
    std::function<void()> back_;
    QuarterTurnTiles tiles_;
};

}  // namespace game
