// The stair hall's three floors of sixteen tiles, each a path puzzle: from
// tile 1 the player lights the tiles along one fixed path; a press on an
// unlit tile off the path unlights the whole floor, and the sixteenth tile
// solves it. Every press on an unsolved floor saves. The floor's hit areas
// and its swipe area also move the camera between the floors: a move right
// or down goes back to the floor before, a move left or up goes on (from
// floors 1 and 2 only once solved).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/types.h"

namespace game {

class HandlerScope;
class Main;

inline constexpr int kFloorTiles = 16;

// The camera target set to a view on both axes.
void aimAt(Main& m, ViewPoint view);

// Tile frames: unlit and lit.
inline constexpr Int kUnlit = 1, kLit = 2;

struct FloorDef {
    std::string tile{};    // tiles <tile>1 .. <tile>16
    std::string hit{};     // their hit areas <hit>1 .. <hit>16
    std::string swiper{};  // the swipe area around them
    IntArray Main::*frames = nullptr;  // each tile's frame, tile 1 first
    Int Main::*count = nullptr;        // tiles lit
    Int Main::*last = nullptr;         // the last tile lit, 0 when none
    Bool Main::*solved = nullptr;
    std::array<int, kFloorTiles> path{};  // the only order that lights the whole floor
    // Camera targets of the releases: a move right or down, a move left or
    // up (only once solved when `onwardOnceSolved`), and a tap (none: the
    // camera stays).
    ViewPoint back{}, onward{};
    bool onwardOnceSolved = true;
    std::optional<ViewPoint> tap{};
    // Handler names: the hit areas' press and release, the swipe area's.
    std::string press{}, release{}, swiperPress{}, swiperRelease{};
};

class StairFloor {
public:
    // `solve` runs in the press that lights the sixteenth tile, before its save.
    StairFloor(Main& m, FloorDef def, std::function<void()> solve);

    // At the room's set-up: a saved floor that no play can leave is emptied,
    // the tiles are drawn from the record and the handlers registered.
    void setUp(plat::Clip& scene, HandlerScope& scope);

    // isvloer<N>buur: the floor's last lit tile is the one before `tile` on the path.
    bool follows(int tile) const;

private:
    void arm(const plat::PointerEvent& e);
    // A press on a hit area: armed; on an unsolved floor the path step and the save.
    void press(const plat::PointerEvent& e);
    void step(int tile);
    void light(int tile);
    void unlightAll();
    // The saved fields of a floor with no tile lit.
    void empty();
    void release(const plat::PointerEvent& e);
    // Whether the saved fields describe a path from tile 1, or the solved floor.
    bool consistent() const;
    plat::Clip& tileClip(int tile) const;

    Main& m_;
    FloorDef def_;
    std::function<void()> solve_;
};

}  // namespace game
