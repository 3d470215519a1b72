// The first hall, room 2: the corridor between the bedroom and the bathroom.
// Its carpet of sixteen quarter-turn tiles opens the locked bathroom door
// once every tile shows its solved turn; the bedroom door is always open.
#pragma once

#include <vector>

#include "shell/mechanics/door.h"
#include "shell/mechanics/hotspots.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/mechanics/scene_entry.h"
#include "shell/scene.h"

namespace game {

class Hall1 : public Scene {
public:
    explicit Hall1(Main& m);

    std::vector<int> codes() const override { return {2}; }
    // initSceneHall1, from the bedroom door.
    void enter(int) override { room_.enter(); }
    // initSceneHall1Return, from the bathroom door.
    void enterReturn(int) override { room_.enterReturn(); }
    bool done() const override { return m.hall1done; }
    // hall1Hidehints.
    void hideHints(int code) override;
    HintTable hints(int code) override;

private:
    // initHall1's own steps: the carpet, the bathroom door, the hotspots.
    void setUp();
    std::vector<Hotspot> hotspots();
    // hall1endtest, after every settled turn.
    void endTest();
    // The carpet takes no more presses.
    void hideHitAreas();

    RoomScene room_;
    ViewStops stops_;
    QuarterTurnTiles carpet_;
    Door toBedroom_;
    Door toBathroom_;
};

}  // namespace game
