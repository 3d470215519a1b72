// The bathroom cupboard (view 305): twelve quarter-turn tiles on its doors.
// Until the mirror's face is solved each settled turn records, and saves,
// whether the doors show the 3/1 checkerboard (`kastrichtingR`); the solved
// face turns its pattern into the board that flag names, and from then on
// the cupboard opens on that board, never on the one it showed.
#pragma once

#include <vector>

#include "shell/scene_units.h"

namespace game {

// initBadkamerKast, from the bathroom's cupboard.
class BathroomCupboard : public TileView {
public:
    explicit BathroomCupboard(Main& m);

    HintTable hints(int code) override;

private:
    // kastsoltest, after every settled turn.
    void solvedTest();
    void open();
};

}  // namespace game
