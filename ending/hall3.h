// The third hall, room 8, the last room of the house: the door back to the
// living room, four paintings on the wall, a carpet of sixteen quarter-turn
// tiles, decor and the front door. A painting revealed by its secret in an
// earlier room is solved by laying its arrangement on the carpet: in its
// close-up view while others are still unsolved, in the hall for the last
// one, which opens the front door into the end scene. While a painting is
// still covered the hint button steps through the covered ones and the hall
// remembers the one it showed.
#pragma once

#include <vector>

#include "shell/mechanics/door.h"
#include "shell/mechanics/hotspots.h"
#include "shell/scene_units.h"

namespace game {

// An arrangement of the carpet that solves a painting.
struct Arrangement {
    int painting;  // 1 to 4
    IntArray tiles;
};
// The seven arrangements in the order the carpet is tested against them:
// each painting's own, and for paintings 1 to 3 the same turned by a half
// turn; painting 4 has no half-turned form.
const std::vector<Arrangement>& arrangements();

// The painting the next painting hint shows: the one covered painting when
// there is one, else the next covered one after `laatstepaintingshint` in
// the cycle 1, 2, 3, 4, 1; 0 when none is covered.
int nextPaintingToHint(const Main& m);

// initSceneHall3 (from the living room and on resume) and
// initHall3FromPainting (the back of a painting view).
class ThirdHall : public RoomUnit {
public:
    explicit ThirdHall(Main& m);

    HintTable hints(int code) override;
    // hall3Hidehints: the hint clips hidden, the remembered painting hint
    // shown again.
    void hideHints(int code) override;

    static constexpr int kLivingStop = 1, kCarpetStop = 3, kFrontDoorStop = 5;

private:
    void setUp();
    std::vector<Hotspot> hotspots();
    void hall3Hidehints();
    // The painting hint's own work once its arrow shows.
    void showPaintingHint();
    // hall3endtest, after every settled turn.
    void endTest();
    void drawFrontDoor();

    ViewStops stops_;
    QuarterTurnTiles carpet_;
    Door toLiving_;
    Door frontDoor_;
};

}  // namespace game
