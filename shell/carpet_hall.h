// A hall whose one puzzle is its carpet: quarter-turn tiles `tap<N>` in the
// child `hall`, pressed through the hit areas `t<N>`; the carpet in its
// solved arrangement opens the door onward, the door back is always open.
// Three view stops (+end, 0, -end), the decor hotspots on the scene clip
// with their art in `hall`, two alternating carpet hints and the door's
// hint. Each hall is one row of data: the first hall's is in
// rooms/bedroom_hall1_bathroom/hall1.cpp.
#pragma once

#include <string>
#include <vector>

#include "shell/main.h"
#include "shell/mechanics/door.h"
#include "shell/mechanics/hotspots.h"
#include "shell/scene_units.h"

namespace game {

// A decor hotspot: its release centres view stop `stop` (1, 3 or 5); its
// press plays `sound` and `art` (in `hall`) from frame 2; none: it only pans.
struct HallDecor {
    std::string hotspot{};
    int stop = 0;
    plat::SoundPtr Main::*sound = nullptr;
    std::string art{};
};

// A door hotspot, the exit checker's name and the destination's entry.
struct HallDoor {
    std::string hotspot{};
    std::string checker{};
    Int to = 0;
    Main::Entry entry = Main::Entry::First;
};

struct CarpetHallDef {
    Int code = 0;
    std::string symbol{};
    std::string checker{};              // the per-frame checker
    Bool Main::*done = nullptr;         // the carpet solved: the door onward open
    IntArray Main::*carpet = nullptr;   // the tiles' codes, saved
    int tiles = 0;                      // tap1 .. tap<tiles>, t1 .. t<tiles>
    IntArray solved{};                  // the carpet's codes once solved
    std::string pressKey{};             // the hit areas' press handler
    double end = 0;                     // the end stops, the door back's +end, onward -end
    OverlayLayer overlay = OverlayLayer::BelowGui;  // AboveGui: it covers the buttons
    Int Main::*meerhints = nullptr;     // the two carpet hints take turns through it
    std::vector<HallDecor> decor{};
    HallDoor back{};                    // at +end
    HallDoor onward{};                  // at -end, locked by `done`
    bool openDoorArms = true;           // a press on the open door onward arms a swipe too
};

class CarpetHall : public RoomUnit {
public:
    CarpetHall(Main& m, CarpetHallDef def);

    HintTable hints(int code) override;

    // View stops: the door back, the carpet, the door onward.
    static constexpr int kBackStop = 1, kCarpetStop = 3, kOnwardStop = 5;

private:
    void setUp();
    std::vector<Hotspot> hotspots();
    // <x>endtest, after every settled turn.
    void endTest();

    CarpetHallDef def_;
    ViewStops stops_;
    QuarterTurnTiles carpet_;
    Door back_;
    Door onward_;
};

}  // namespace game
