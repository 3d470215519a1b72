// The living room, room 7: the hub of the basket (701, 702), the chest of
// drawers (703) and the TV (704). Its sliding-door cupboard under the TV
// drops a ball once the TV picture is solved and its rows reach the drop
// arrangement; the taken ball makes the cat vanish, and the cat's spot then
// leads on to the third hall. The door back to the second hall is always open.
#pragma once

#include <vector>

#include "shell/mechanics/door.h"
#include "shell/mechanics/found_overlay.h"
#include "shell/mechanics/hotspots.h"
#include "shell/mechanics/sliding_doors.h"
#include "shell/scene_units.h"

namespace game {

// initSceneLiving from the second hall, initSceneLivingReturn from the third.
class Living : public RoomUnit {
public:
    explicit Living(Main& m);

    // initLivingFromMand, initLivingFromLadekast, initLivingFromTv: the
    // furniture drawn as the builders draw it.
    void enterFromView(int viewCode) override;
    HintTable hints(int code) override;
    // The cupboard at rest.
    void resetWorking() override;

private:
    // What every build draws before the room's own set-up: the cupboard
    // doors, the TV, the basket, the drawer and the fourth painting's note.
    void drawFurniture();
    // initLiving's own steps: the state drawn from the flags, the handlers,
    // the remote's find when it was just taken.
    void setUp();
    std::vector<Hotspot> hotspots();
    void onMand();
    void onTv();
    void onCat();
    // The cupboard's column 3 with every row open there.
    void onCupboardOpen(int column);
    // The drop test, in the frame a slide ends.
    void dropTest();

    ViewStops stops_;
    SlidingDoors cupboard_;
    FoundOverlay remote_;
    FoundOverlay ball_;
    Door toHall2_;
    Door toHall3_;
};

}  // namespace game
