// The stair hall's tests: its views, the camera on both axes, presses that
// end elsewhere, and the floors' paths read from their tables of
// predecessors.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/house.h"
#include "shell/mechanics/scene_clip.h"

namespace stairhall {

using game::Main;
using house::House;

struct View {
    double x, y;
};

inline constexpr View kV1{580, 0}, kV2{380, 0}, kV3{-395, -720}, kV4{-1200, -1625},
    kV5{-2005, -2295};

inline void inStairHall(Main& m) { m.kamer = 4; }


// The camera target of a view, as `doelx` and `doely` hold it.
struct Target {
    game::Int x, y;
    bool operator==(const Target&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Target& t) {
    return os << "(" << t.x << ", " << t.y << ")";
}

inline Target target(House& h, View v) {
    return {game::viewTargetX(h.game(), v.x), game::viewTargetY(h.game(), v.y)};
}

inline Target targetNow(House& h) { return {h.game().doelx, h.game().doely}; }

// The camera glided onto a view, on both axes.
inline void standAt(House& h, View v) {
    const Target t = target(h, v);
    h.game().doelx = t.x;
    h.game().doely = t.y;
    h.until([&] { return h.scene().x() == t.x && h.scene().y() == t.y; }, 400);
}

// A press at the centre of a clip and its release `dx`, `dy` pixels away.
inline void drag(House& h, const std::string& path, double dx, double dy) {
    const plat::Point p = testgame::centre(h.at(path));
    EXPECT_TRUE(h.onScreen(p)) << path << " off the screen";
    h.rt().pointerDown(p);
    h.rt().pointerUp({p.x + dx, p.y + dy});
}

// A floor as its table gives it: tile N's one allowed predecessor at index N
// (0 for tile 1, which only starts the path).
struct Floor {
    int number;
    const char* hit;   // hit areas <hit>N
    const char* tile;  // tiles <tile>N
    View view;
    std::array<int, 17> before;
    game::IntArray Main::*frames;
    game::Int Main::*count;
    game::Int Main::*last;
    game::Bool Main::*solved;
    const char* countKey;  // the record's key of `count`
};

inline const Floor kFloors[] = {
    {1, "bt", "t", kV3, {0, 0, 1, 4, 12, 7, 8, 11, 5, 13, 2, 9, 10, 15, 6, 3, 14},
     &Main::vloer2array, &Main::vloer2teller, &Main::vloer2laatste, &Main::trapvloer1solved, "vloer2teller"},
    {2, "bu", "u", kV4, {0, 0, 4, 11, 16, 7, 8, 15, 5, 12, 2, 9, 10, 1, 6, 3, 13},
     &Main::vloer3array, &Main::vloer3teller, &Main::vloer3laatste, &Main::trapvloer2solved, "vloer3teller"},
    {3, "bv", "v", kV5, {0, 0, 12, 9, 5, 16, 4, 1, 10, 15, 3, 8, 13, 7, 11, 6, 2},
     &Main::vloer4array, &Main::vloer4teller, &Main::vloer4laatste, &Main::trapvloer3solved, "vloer4teller"},
};

// The order that lights the whole floor: from tile 1, each time the tile
// whose predecessor was lit last.
inline std::vector<int> pathOf(const Floor& f) {
    std::vector<int> path = {1};
    while (path.size() < 16) {
        const auto next = std::find(f.before.begin() + 2, f.before.end(), path.back());
        if (next == f.before.end()) break;
        path.push_back(static_cast<int>(next - f.before.begin()));
    }
    return path;
}

inline std::string hitOf(const Floor& f, int n) { return f.hit + std::to_string(n); }
inline std::string tileOf(const Floor& f, int n) { return f.tile + std::to_string(n); }

// The earlier floors solved, so that this one is the first with a hint.
inline void solvedBefore(Main& m, int floor) {
    for (const Floor& f : kFloors) {
        if (f.number >= floor) break;
        m.*f.solved = true;
        m.*f.frames = game::IntArray(16, 2);
        m.*f.count = 16;
        m.*f.last = f.number == 1 ? 16 : 14;
    }
}

inline void allSolved(Main& m) {
    inStairHall(m);
    solvedBefore(m, 4);
}

}  // namespace stairhall
