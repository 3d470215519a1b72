// The living room's TV (view 704): the remote's red key switches it on and
// off, its digit keys type channels of which the last three count, and on
// channel 314 the picture of 36 quarter-turn tiles can be turned into its
// solution, which shows the end code the cupboard drops the ball by. The
// ball drop enters the view once more: the remote gone, the four centre
// tiles fall out while the backs wait.
#pragma once

#include "shell/mechanics/typed_sequence.h"
#include "shell/scene_units.h"

namespace game {

inline constexpr int kTv = 704;

// The picture that solves the TV, tile N at index N - 1.
const IntArray& tvSolution();

// initLivingTv and initLivingTvBalldrop.
class Tv : public TileView {
public:
    explicit Tv(Main& m);

    void enter(int code) override;
    void enterBallDrop(int code) override;
    HintTable hints(int code) override;
    // No ball falling.
    void resetWorking() override;

private:
    void setUp();
    void step();
    // onTvDigitredClickEvent.
    void redKey();
    // onTvDigit0ClickEvent .. onTvDigit9ClickEvent.
    void digitKey(int d);
    // checktvkanaal as the red key runs it: the digits drawn, the channel
    // tuned, the back set.
    void checkChannel();
    void tune(const char* label);
    // button_back hidden while channel 314's picture waits for its solve.
    void backRule();
    // The remote and its keys, hidden by a tile press and the ball drop.
    void hideRemote();
    // tvendtest, after every settled turn.
    void solvedTest();

    bool ballDrop_ = false;  // the entry under way is the ball drop's
    TypedSequence channels_;
};

}  // namespace game
