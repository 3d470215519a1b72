// The living room's chest of drawers (view 703): four arrow keys on its top
// drawer feed a typed sequence of their numbers, which keeps the last nine.
// Before the third hall the drawer code opens the drawer once the basket is
// open, and the remote in it can be taken back to the living room; from the
// third hall on, until the fourth painting is revealed, the painting code
// leaves at once for that painting's reveal.
#pragma once

#include "shell/mechanics/typed_sequence.h"
#include "shell/scene_units.h"

namespace game {

inline constexpr int kLadekast = 703;

// initLivingLadekast.
class ChestOfDrawers : public ViewUnit {
public:
    explicit ChestOfDrawers(Main& m);

    HintTable hints(int code) override;

private:
    void setUp();
    // onLadekastpijl1ClickEvent .. onLadekastpijl4ClickEvent.
    void key(int n);
    void openDrawer();
    // The fourth painting's secret.
    void toPainting();
    // onLadekastRemoteClickEvent: out like the back, with the remote once
    // the drawer is open.
    void takeRemote();

    TypedSequence keys_;
};

}  // namespace game
