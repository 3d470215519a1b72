// The bathroom's frame and cupboard views on the headless backend with the
// game's art, beside a stand-in bathroom that records how it is rebuilt.
// Presses go through the runtime's hit-testing.
#pragma once

#include <memory>

#include "common/headless_game.h"
#include "common/stand_in.h"
#include "common/tile_pictures.h"
#include "rooms/bedroom_hall1_bathroom/bathroom_cupboard.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"

namespace bathviews {

using testgame::oneTurnShort;
using testgame::Screen;

class Game : public testgame::Game {
public:
    explicit Game(Screen screen = {}) : testgame::Game(screen) {
        m->registerScene(std::make_unique<game::PupilFrame>(*m, game::PupilFrame::Side::Left));
        m->registerScene(std::make_unique<game::PupilFrame>(*m, game::PupilFrame::Side::Right));
        m->registerScene(std::make_unique<game::BathroomCupboard>(*m));
        auto room = std::make_unique<testgame::StandIn>(*m, std::vector<int>{3});
        bathroom = room.get();
        m->registerScene(std::move(room));
    }

    // The view of `code` opened from the room and faded in.
    void open(int code) {
        bathroom->openView(code);
        fadeIn();
    }

    testgame::StandIn* bathroom = nullptr;
};


}  // namespace bathviews
