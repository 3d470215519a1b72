// The kitchen's two pile cupboards: three bowls on three piles (view 502,
// cupboard 1) and six cups in three colours (view 503, cupboard 2). A press
// on a pile lifts its top item; a press on the same pile sets it back, one
// on another pile with room moves it there. Every move lasts six frames,
// during which the piles take no presses; a pile's solved test runs at a
// move's end. Both views are this one unit, each built from its row of the
// cupboards' table. Once the third hall has been reached, the bowls stacked
// 1, 3, 2 on pile b reveal the third painting.
//
// Pile arrays (`koma` .. `komc`, `tasa` .. `tasc`): index 0 unused and 0,
// indices 1 to 3 the slots from the bottom (0 empty, else the item 1..3),
// index 4 the item lifted above the pile.
#pragma once

#include "shell/scene_units.h"

namespace game {

// The piles at rest, on whichever scene clip is current, the kitchen's or a
// cupboard view's: both carry the same child names.
// The bowl piles `koma`, `komb`, `komc` (slots `kom<p><s>`).
void zetkommenjuist(Main& m);
// The saucers, then the cup piles `tasa`, `tasb`, `tasc`.
void zettassenjuist(Main& m);
// A bowl or cup left lifted above one of three piles (index 4 of its array)
// put back onto that pile; only the first pile, in the order a, b, c, that
// holds a lifted item is changed. Nothing is saved.
void dropLiftedItem(IntArray& a, IntArray& b, IntArray& c);

// initKeukenKast1 and initKeukenKast2, from the kitchen's first two
// cupboards: one unit for both views, each drawn from its row.
class KitchenPiles : public ViewUnit {
public:
    struct Row;  // what tells the two cupboards apart

    explicit KitchenPiles(Main& m);

    HintTable hints(int code) override;
    // A move's flags and frame count, lifts and landings cleared.
    void resetWorking() override;

private:
    // The row of the cupboard entered last.
    const Row& row() const;
    void clearMove();
    void setUp();
    // onKomaClickEvent .. onTascClickEvent: a press on pile 0, 1 or 2.
    void press(int pile);
    void lift(int pile);
    void setBack(int pile);
    void transfer(int from, int to);
    void startMove();
    // The landing sound of a slot of this cupboard.
    void landingSound(int slot);
    // sceneKeukenKast1Checker / sceneKeukenKast2Checker after the fade-in:
    // a move's frames, and at its end the landings and the solved test.
    void step();
    // keukenkast1soltest: the solution, then the third painting's secret.
    void bowlsTest();
    // keukenkast2soltest.
    void cupsTest();
    // keukenkast2resetcups: the cups back at their start, any move cut short, saved.
    void resetCups();
};

}  // namespace game
