// The kitchen's picture frame (view 501): two grids of nine quarter-turn
// tiles, the left showing the tile art's frame 1 and the right its frame 2.
// Both grids standing in the solved arrangement (tile 5 of each free) solve
// it; the kitchen is rebuilt and cupboard 1 opens.
#pragma once

#include <vector>

#include "shell/mechanics/closeup_view.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/scene.h"

namespace game {

// The arrangement that solves the frame, tile N at index N - 1; index 4
// (tile 5) is never compared.
bool kitchenFrameSolved(const IntArray& tiles);

class KitchenFrame : public Scene {
public:
    explicit KitchenFrame(Main& m);

    std::vector<int> codes() const override { return {kCode}; }
    // initKaderKeuken.
    void enter(int code) override;
    // kaderkeukenHidehints.
    void hideHints(int code) override;
    HintTable hints(int code) override;

private:
    static constexpr int kCode = 501;

    // kaderkeukensoltest, after every settled turn of either grid.
    void solvedTest();

    QuarterTurnTiles tiles_;
    CloseUpView view_;
};

}  // namespace game
