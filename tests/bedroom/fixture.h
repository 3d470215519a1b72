// The bedroom on the headless backend with the game's art and its store, as
// start-up leaves the game object; no other room is registered, so its door
// leads to the placeholder. Presses go through the runtime's hit-testing.
#pragma once

#include "common/headless_game.h"

namespace bedroomtest {

using testgame::Screen;

class Game : public testgame::Game {
public:
    // On the default screen a scene unit is one pixel, so view offset k is
    // the clip x 499.5 + k and the camera target 499.5 + k cut toward zero.
    explicit Game(Screen screen = {999, 600});

    // The bedroom's first or return entry with the fields as they stand:
    // build() leaves it at its first frame, enter() lets it fade in.
    void build(game::Main::Entry entry = game::Main::Entry::First);
    void enter(game::Main::Entry entry = game::Main::Entry::First);
    // The camera moved to view offset k and settled there.
    void look(double k);

    // The view offset the scene clip stands at.
    double view() const;
    // Where view offset k puts the camera target.
    game::Int target(double k) const;
};

}  // namespace bedroomtest
