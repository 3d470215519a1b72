// The bathroom cupboard (view 305): twelve quarter-turn tiles on its doors.
// Until the mirror's face is solved each settled turn records, and saves,
// whether the doors show the 3/1 checkerboard (`kastrichtingR`); the solved
// face turns its pattern into the board that flag names, and from then on
// the cupboard opens on that board, never on the one it showed.
#pragma once

#include <vector>

#include "shell/mechanics/closeup_view.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/scene.h"

namespace game {

class BathroomCupboard : public Scene {
public:
    explicit BathroomCupboard(Main& m);

    std::vector<int> codes() const override { return {kCode}; }
    // initBadkamerKast.
    void enter(int code) override;
    // badkamerkastHidehints.
    void hideHints(int code) override;
    HintTable hints(int code) override;

private:
    static constexpr int kCode = 305;

    // kastsoltest, after every settled turn.
    void solvedTest();
    void open();

    QuarterTurnTiles tiles_;
    CloseUpView view_;
};

}  // namespace game
