// The third hall's tests: records of the hall and its paintings, the carpet
// laid from an arrangement, and the painting views entered as their callers
// enter them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "common/house.h"
#include "common/tile_pictures.h"
#include "ending/hall3.h"
#include "ending/paintings.h"
#include "shell/mechanics/scene_clip.h"

namespace hall3test {

using game::IntArray;
using game::Main;
using house::House;
using testgame::oneTurnShort;

inline void inHall(Main& m) { m.kamer = 8; }

// Paintings by number, as the record holds their flags.
using Numbers = std::set<int>;

inline const game::Painting& painting(int n) {
    return game::paintings()[static_cast<std::size_t>(n - 1)];
}

inline std::function<void(Main&)> hallWith(Numbers revealed, Numbers solved = {},
                                           IntArray carpet = IntArray(16, 0)) {
    return [=](Main& m) {
        m.kamer = 8;
        for (int n : revealed) m.*painting(n).revealed = true;
        for (int n : solved) m.*painting(n).solved = true;
        m.hall3done = solved.size() == 4;
        m.tapijt3array = carpet;
    };
}

// Painting n's first arrangement (its only one for painting 4).
inline IntArray arrangementOf(int n) {
    for (const game::Arrangement& a : game::arrangements())
        if (a.painting == n) return a.tiles;
    return {};
}

inline IntArray halfTurned(IntArray tiles) {
    for (auto& t : tiles) t = (t + 2) % 4;
    return tiles;
}


inline std::string hallPath(const std::string& child) { return "hall." + child; }
inline std::string tileHit(int n) { return hallPath("t" + std::to_string(n)); }
inline std::string tileArt(int n) { return hallPath("tap" + std::to_string(n)); }
inline std::string hallPainting(int n) { return hallPath("painting" + std::to_string(n)); }

// A turn with the fast ease takes six frames: five steps and the settle.
inline constexpr int kTurnFrames = 6;

// The hall played in from `record` and faded in, standing at its centre view.
inline void inHallFrom(House& h, const std::function<void(Main&)>& record) {
    h.playIn(record);
    h.viewAt(0);
    h.clearAudio();
}

// The view of `code` entered as its caller enters it: the scene beneath
// taken down, `kamer` set to the code, then the entry.
inline void enterView(House& h, int code, Main::Entry entry) {
    Main& m = h.game();
    game::takeDownScene(m, m.currentScene().handlers());
    m.kamer = code;
    m.enterScene(code, entry);
}

// A cover's alpha, in the hall or in a view.
inline double coverAlpha(House& h, const std::string& paintingPath) {
    return h.at(paintingPath + ".paintingreveal").alpha();
}

}  // namespace hall3test
