// The second hall, room 6: the corridor between the kitchen and the living
// room. Its carpet of twenty quarter-turn tiles opens the locked living-room
// door once every odd tile stands at -90 degrees and every even tile
// straight; the kitchen door is always open. It is a row of the carpet halls.
#pragma once

#include "shell/carpet_hall.h"

namespace game {

const CarpetHallDef& secondHall();

}  // namespace game
