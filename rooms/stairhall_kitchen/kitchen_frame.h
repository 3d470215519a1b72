// The kitchen's picture frame (view 501): two grids of nine quarter-turn
// tiles, the left showing the tile art's frame 1 and the right its frame 2.
// Both grids standing in the solved arrangement (tile 5 of each free) solve
// it; the kitchen is rebuilt and cupboard 1 opens.
#pragma once

#include "shell/scene_units.h"

namespace game {

// The arrangement that solves the frame, tile N at index N - 1; index 4
// (tile 5) is never compared.
bool kitchenFrameSolved(const IntArray& tiles);

// initKaderKeuken, from the kitchen's frame.
class KitchenFrame : public TileView {
public:
    explicit KitchenFrame(Main& m);

    HintTable hints(int code) override;

private:
    // kaderkeukensoltest, after every settled turn of either grid.
    void solvedTest();
};

}  // namespace game
