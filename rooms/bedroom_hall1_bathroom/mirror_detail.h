// The mirror detail (302): the face's two pupils, which the left and right
// picture frames have to reproduce with their tiles. Its first visit chooses
// them against what the frames show at that moment, and saves the choice.
#pragma once

#include <vector>

#include "shell/scene_units.h"
#include "shell/types.h"

namespace game {

inline constexpr int kSpiegeldetail = 302;

struct Pupils {
    Int left = 0;
    Int right = 0;
};

// Each pupil is the first pattern, in order 1 to 3, that its own frame does
// not show, the right one also differing from the left.
Pupils choosePupils(const IntArray& kaderlinks, const IntArray& kaderrechts);

// initSpiegeldetail, from the mirror's glasses.
class MirrorDetail : public ViewUnit {
public:
    explicit MirrorDetail(Main& m);

private:
    void setUp();
};

}  // namespace game
