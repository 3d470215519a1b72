// The kitchen, room 5: a wide room between the stair hall and the second
// hall, solved by a breakfast. Its frame and its three upper cupboards open
// close-up views (501 to 504); each view's solution rebuilds the kitchen with
// the next cupboard opening, and the last one opens the first drawer. The
// breakfast chain (kitchen_breakfast.h) does the rest, up to the door to the
// second hall. The door back to the stair hall is always open.
#pragma once

#include <vector>

#include "rooms/stairhall_kitchen/kitchen_breakfast.h"
#include "shell/mechanics/door.h"
#include "shell/mechanics/hotspots.h"
#include "shell/scene_units.h"

namespace game {

// `cup1` .. `cup6` at the states of `cups`, on whichever scene clip is
// current, the kitchen's or the cup dials' view: both carry the same names.
// The piles are drawn by kitchen_piles.h.
void zetcupsjuist(Main& m);

// initSceneKeuken from the stair hall, initSceneKeukenReturn from the second
// hall; initKeukenFromKader, initKeukenFromKast1 .. 3 from its views.
class Kitchen : public RoomUnit {
public:
    explicit Kitchen(Main& m);

    static constexpr int kCode = 5;

    // The room rebuilt at the view's stop; after a view's solution the
    // cupboard closes and the next one (after the cup dials, drawer 1) opens.
    void enterFromView(int viewCode) override;
    HintTable hints(int code) override;
    // The chain's timers and moving flags at rest.
    void resetWorking() override { chain_.resetTimers(); }

private:
    // initKeuken's own steps: the frame picture, the state rules, the
    // hotspots and the item rules.
    void setUp();
    void drawState(plat::Clip& clip);
    void drawItems(plat::Clip& clip);
    std::vector<Hotspot> hotspots();
    // What each return builder does before the set-up.
    void fromFrame();
    void fromCupboard1();
    void fromCupboard2();
    void fromCupboard3();

    ViewStops stops_;
    Door toStairHall_;
    Door toHall2_;
    BreakfastChain chain_;
};

}  // namespace game
