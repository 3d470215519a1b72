// The kitchen's tests: records at each step of the breakfast chain, and the
// moves that the kitchen's tests share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "common/house.h"
#include "shell/mechanics/scene_clip.h"

namespace kitchentest {

using game::Main;
using house::House;

using Record = std::function<void(Main&)>;

inline void inKitchen(Main& m) { m.kamer = 5; }

inline Record with(std::function<void(Main&)> more) {
    return [more = std::move(more)](Main& m) {
        inKitchen(m);
        more(m);
    };
}

// The chain's steps in the order a player takes them, each as the saved
// flags it leaves.
enum class Step {
    Frame,      // view 501 solved: cupboard 1 open
    Cupboard1,  // view 502 solved: cupboard 2 open
    Cupboard2,  // view 503 solved: cupboard 3 open
    Cupboard3,  // view 504 solved: drawer 1 open
    Fork,       // the fork found
    Drawer2,    // drawer 2 open
    Knife,      // the knife found
    Drawer3,    // drawer 3 open
    Plate,      // the plate found
    UnitDoor,   // the drawer unit's door open
    Glass,      // the glass on the table
    Coffee,     // a cup of coffee on the table
    Toast,      // the toast on the plate
    Fridge,     // the fridge open
    Jar,        // the jar on the table
    Breakfast,  // the breakfast eaten
};

inline void apply(Main& m, Step step) {
    switch (step) {
        case Step::Frame:
            m.kaderkeukensolved = true;
            break;
        case Step::Cupboard1:
            m.keukenkast1solved = true;
            break;
        case Step::Cupboard2:
            m.keukenkast2solved = true;
            break;
        case Step::Cupboard3:
            m.keukenkast3solved = m.keukenlade1open = true;
            break;
        case Step::Fork:
            m.vorkfound = true;
            break;
        case Step::Drawer2:
            m.keukenlade1open = false;
            m.keukenlade2open = true;
            break;
        case Step::Knife:
            m.mesfound = true;
            break;
        case Step::Drawer3:
            m.keukenlade2open = false;
            m.keukenlade3open = true;
            break;
        case Step::Plate:
            m.bordfound = true;
            break;
        case Step::UnitDoor:
            m.keukenlade3open = false;
            m.keukenladedeuropen = true;
            break;
        case Step::Glass:
            m.glasfound = m.glasoptafel = true;
            break;
        case Step::Coffee:
            m.tasoptafel = true;
            break;
        case Step::Toast:
            m.toastopbord = true;
            break;
        case Step::Fridge:
            m.frigoopen = true;
            break;
        case Step::Jar:
            m.bokaaloptafel = true;
            break;
        case Step::Breakfast:
            m.keukensolved = true;
            m.tasoptafel = false;
            break;
    }
}

// Every step up to `last`, then `more`.
inline Record upTo(Step last, std::function<void(Main&)> more = {}) {
    return with([last, more = std::move(more)](Main& m) {
        for (int s = 0; s <= static_cast<int>(last); ++s) apply(m, static_cast<Step>(s));
        if (more) more(m);
    });
}

// Close-up view `view` left as its back or its solution does: the scene
// taken down with `kamer` the view's, `kamer` 5 and a save, then the
// kitchen's return builder.
inline void backFromView(House& h, int view) {
    Main& m = h.game();
    m.kamer = view;
    m.currentScene().tearDown(m.kamer);
    m.kamer = 5;
    m.saveStaat();
    h.clearAudio();
    m.returnFromView(view);
}

}  // namespace kitchentest
