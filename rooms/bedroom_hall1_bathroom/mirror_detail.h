// The mirror detail (302): the face's two pupils, which the left and right
// picture frames have to reproduce with their tiles. Its first visit chooses
// them against what the frames show at that moment, and saves the choice.
#pragma once

#include <vector>

#include "shell/mechanics/closeup_view.h"
#include "shell/scene.h"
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

class MirrorDetail : public Scene {
public:
    explicit MirrorDetail(Main& m);

    std::vector<int> codes() const override { return {kSpiegeldetail}; }
    // initSpiegeldetail
    void enter(int) override { view_.enter(); }

private:
    void setUp();

    CloseUpView view_;
};

}  // namespace game
