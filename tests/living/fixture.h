// The living room reached by Play from a crafted record.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "common/house.h"
#include "shell/mechanics/scene_clip.h"

namespace living {

using game::Main;
using house::House;
using Record = std::function<void(Main&)>;

inline void inLiving(Main& m) { m.kamer = 7; }

inline Record with(std::function<void(Main&)> more) {
    return [more = std::move(more)](Main& m) {
        inLiving(m);
        more(m);
    };
}

// The TV picture solved, as the TV view leaves it.
inline void tvSolved(Main& m) {
    m.mandsolved = m.ladekastsolved = m.remotefound = true;
    m.tvaan = m.tvdone = true;
    m.tvsekwentie = "314";
}

inline std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

// The view taken down as its own exit does, and the room rebuilt from it.
inline void backFromView(House& h, int view) {
    h.game().currentScene().tearDown(h.game().kamer);
    h.game().kamer = 7;
    h.clearAudio();
    h.game().returnFromView(view);
}

}  // namespace living
