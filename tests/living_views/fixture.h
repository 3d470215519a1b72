// The living room's close-up views on the headless backend with the game's
// art, beside a stand-in living room that records how it is rebuilt.
// Presses go through the runtime's hit-testing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/headless_game.h"
#include "common/stand_in.h"
#include "ending/paintings.h"
#include "soak/invariants.h"
#include "rooms/hall2_living/basket.h"
#include "rooms/hall2_living/chest_of_drawers.h"
#include "rooms/hall2_living/tv.h"

namespace livingviews {

using testgame::Screen;

class Game : public testgame::Game {
public:
    explicit Game(Screen screen = {}) : testgame::Game(screen) {
        m->intitelscherm = m->intitelschermvoorsound = false;  // under way in the game
        m->registerScene(std::make_unique<game::Basket>(*m));
        m->registerScene(std::make_unique<game::ChestOfDrawers>(*m));
        m->registerScene(std::make_unique<game::Tv>(*m));
        m->registerScene(std::make_unique<game::PaintingViews>(*m));
        auto room = std::make_unique<testgame::StandIn>(*m, std::vector<int>{7});
        living = room.get();
        m->registerScene(std::move(room));
    }

    // The view of `code` opened from the living room and faded in.
    void open(int code) {
        m->enterScene(7);
        living->openView(code);
        fadeIn();
    }
    // The living room was rebuilt once, from view `code`, with `kamer` 7 saved.
    testing::AssertionResult returnedOnceFrom(int code) {
        return testgame::returnedOnceFrom(*this, *living, code);
    }

    testgame::StandIn* living = nullptr;
};

}  // namespace livingviews
