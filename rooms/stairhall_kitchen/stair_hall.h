// The stair hall, room 4, between the bathroom and the kitchen: the one room
// whose camera glides on two axes. Its five views lie at different heights:
// the bathroom door (V1), the washer, the dryer and the cat picture (V2),
// and three floors of path puzzles (V3, V4, V5) joined by stairs that show
// once the floor above is solved. The third floor opens the kitchen door.
// Once the third hall has been reached, the washer's and the dryer's dials
// hold the code that reveals the first painting.
#pragma once

#include <vector>

#include "rooms/stairhall_kitchen/stair_floors.h"
#include "shell/mechanics/door.h"
#include "shell/mechanics/hotspots.h"
#include "shell/scene_units.h"

namespace game {

// initSceneTraphal from the bathroom, initSceneTraphalReturn from the
// kitchen and, once every floor is solved, from the title.
class StairHall : public RoomUnit {
public:
    explicit StairHall(Main& m);

    bool done() const override;
    HintTable hints(int code) override;

private:
    // The washer or the dryer.
    struct Machine {
        const char* clip;
        const char* openButton;
        const char* closeButton;
        Bool Main::*open;
        Int Main::*dial;
    };
    static const Machine kWasher, kDryer;

    // initTraphal's own steps: the floors, the stairs, the kitchen door, the
    // machines and the hotspots.
    void setUp();
    std::vector<Hotspot> hotspots();
    // A decor piece sounds only while `clip` rests at frame 1, then plays
    // `clip` and `more` from frame 2.
    Hotspot decorAtRest(const char* path, plat::SoundPtr Main::*sound, const char* clip,
                        const char* more = nullptr);
    // A press-only strip that sets a view, while `works` holds when given.
    Hotspot strip(int n, ViewPoint view, Bool Main::*works = nullptr);

    void drawMachine(const Machine& machine);
    void drawDial(const Machine& machine);
    void openOrStep(const Machine& machine);
    void close(const Machine& machine);
    // The first painting's code on the dials, once the third hall is reached.
    bool revealsPainting() const;
    void reveal();
    void showStairs(const char* stairs);

    ViewStops stops_;
    Door toBathroom_;
    Door toKitchen_;
    StairFloor floor1_, floor2_, floor3_;
};

}  // namespace game
