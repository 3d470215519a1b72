// The first hall, room 2: the corridor between the bedroom and the bathroom.
// Its carpet of sixteen quarter-turn tiles opens the locked bathroom door
// once every tile shows its solved turn; the bedroom door is always open.
// It is a row of the carpet halls.
#pragma once

#include "shell/carpet_hall.h"

namespace game {

const CarpetHallDef& firstHall();

}  // namespace game
