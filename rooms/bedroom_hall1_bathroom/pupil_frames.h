// The bathroom's two picture frames, the left (view 303) and the right (view
// 304): sixteen quarter-turn tiles each, solved when they show the pupil
// pattern that the mirror detail chose for that frame. Both frames are this
// one unit, each built from its row of the frames' table.
#pragma once

#include <vector>

#include "platform/display.h"
#include "shell/mechanics/closeup_view.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/scene.h"

namespace game {

// The three pupil patterns (1 to 3) as a frame's tile codes, tile N at
// index N - 1; nullptr for any other number.
const IntArray* pupilPattern(Int number);
// The pupil picture stopped at the frame of pattern `number`; a number that
// names no pattern leaves the picture as it stands.
void showPupilPattern(plat::Clip& picture, Int number);

class PupilFrame : public Scene {
public:
    enum class Side { Left, Right };
    struct Row;  // what tells the two frames apart

    PupilFrame(Main& m, Side side);

    std::vector<int> codes() const override;
    // initKaderlinks / initKaderrechts.
    void enter(int code) override;
    // kaderlinksHidehints / kaderrechtsHidehints.
    void hideHints(int code) override;
    HintTable hints(int code) override;

private:
    // kaderlinkssoltest / kaderrechtssoltest, after every settled turn.
    void solvedTest();

    const Row& row_;
    QuarterTurnTiles tiles_;
    CloseUpView view_;
};

}  // namespace game
