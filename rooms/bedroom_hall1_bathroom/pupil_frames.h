// The bathroom's two picture frames, the left (view 303) and the right (view
// 304): sixteen quarter-turn tiles each, solved when they show the pupil
// pattern that the mirror detail chose for that frame. Both frames are this
// one unit, each built from its row of the frames' table.
#pragma once

#include <vector>

#include "platform/display.h"
#include "shell/scene_units.h"

namespace game {

// The three pupil patterns (1 to 3) as a frame's tile codes, tile N at
// index N - 1; nullptr for any other number.
const IntArray* pupilPattern(Int number);
// The pupil picture stopped at the frame of pattern `number`; a number that
// names no pattern leaves the picture as it stands.
void showPupilPattern(plat::Clip& picture, Int number);

// initKaderlinks / initKaderrechts, from the bathroom's frames.
class PupilFrame : public TileView {
public:
    enum class Side { Left, Right };
    struct Row;  // what tells the two frames apart

    PupilFrame(Main& m, Side side);

    HintTable hints(int code) override;

private:
    PupilFrame(Main& m, const Row& row);
    // kaderlinkssoltest / kaderrechtssoltest, after every settled turn.
    void solvedTest();

    const Row& row_;
};

}  // namespace game
