// The splash and the title screen: one clip, `titelscene`, shown first as the
// splash (the maker's credit on a black cover), then, with the cover and the
// credit hidden, as the title with its balls. Play fades it out and opens the
// room that `kamer` names.
#pragma once

#include "platform/display.h"
#include "shell/handlers.h"

namespace game {

class Main;

class TitleScreen {
public:
    explicit TitleScreen(Main& m);

    // Builds the clip, not yet shown, and starts the splash delay.
    void initSceneTitle();
    // The erase tear-down: checkers, button handlers, overlay and clip go.
    void endTitel();
    // The handlers the splash and the title have registered.
    const HandlerScope& handlers() const { return handlers_; }

private:
    void layOut(plat::Clip& clip) const;
    void BeforeIntroChecker();
    void QFChecker();
    void onQFClickEvent();
    void TitleChecker();
    void onTitleClickEvent();
    void TitleOutChecker();
    void onTitlePatternsClickEvent();
    // Takes the title off the screen: its handlers, overlay and clip.
    void leave();

    Main& m;
    HandlerScope handlers_;
};

}  // namespace game
