// The kitchen's third cupboard (view 504): six cups, each press stepping one
// through its four states 1, 2, 3, 4 and round to 1. The cups reading
// 2, 3, 4, 2, 1, 4 solve it within the press that completes them; the
// kitchen is rebuilt and its first drawer opens.
#pragma once

#include "shell/scene_units.h"

namespace game {

// initKeukenKast3, from the kitchen's third cupboard.
class CupDials : public ViewUnit {
public:
    explicit CupDials(Main& m);

    HintTable hints(int code) override;

private:
    void setUp();
    // onCup1ClickEvent .. onCup6ClickEvent: cup `n` (1 to 6) one state on.
    void press(int n);
    // keukenkast3soltest, after every press.
    void solvedTest();
};

}  // namespace game
