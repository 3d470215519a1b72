// The kitchen's close-up views on the headless backend with the game's art,
// beside a stand-in kitchen that records how it is rebuilt. Presses go
// through the runtime's hit-testing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/headless_game.h"
#include "common/stand_in.h"
#include "ending/paintings.h"
#include "rooms/stairhall_kitchen/cup_dials.h"
#include "rooms/stairhall_kitchen/kitchen_frame.h"
#include "rooms/stairhall_kitchen/kitchen_piles.h"

namespace kitchenviews {

using testgame::Screen;

class Game : public testgame::Game {
public:
    explicit Game(Screen screen = {}) : testgame::Game(screen) {
        m->registerScene(std::make_unique<game::KitchenFrame>(*m));
        m->registerScene(std::make_unique<game::KitchenPiles>(*m));
        m->registerScene(std::make_unique<game::CupDials>(*m));
        m->registerScene(std::make_unique<game::PaintingViews>(*m));
        auto room = std::make_unique<testgame::StandIn>(*m, std::vector<int>{5});
        kitchen = room.get();
        m->registerScene(std::move(room));
    }

    // The view of `code` entered and faded in.
    void open(int code) {
        m->enterScene(code);
        fadeIn();
    }
    // The kitchen was rebuilt once, from view `code`, with `kamer` 5 saved.
    testing::AssertionResult returnedOnceFrom(int code) {
        return testgame::returnedOnceFrom(*this, *kitchen, code);
    }
    // The kitchen as the views see it: each return notes the view and the `kamer` it found.
    testgame::StandIn* kitchen = nullptr;
};

}  // namespace kitchenviews
