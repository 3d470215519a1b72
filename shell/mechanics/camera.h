// The camera of a room: each frame the scene clip glides toward the camera
// target (`doelx`, and `doely` in the stair hall), and a target beyond the
// room's ends by more than the slack is set back to the nearer end.
#pragma once

#include <optional>

#include "platform/display.h"
#include "shell/types.h"

namespace game {

class Main;

// The outermost view stops: kmin at the room's right end, kmax at its left.
struct EndStops {
    double kmin = 0;
    double kmax = 0;
};

// How far a target may lie beyond an end stop before the clamp sets it back.
inline constexpr double kEndStopSlack = 100;

struct CameraDef {
    int glide = 8;                   // the clip covers 1/glide of the remaining way a frame
    bool vertical = false;           // y glides as well, after x (the stair hall)
    std::optional<EndStops> ends{};  // none: no clamp
};

// One axis of the glide: onto the target when closer than one pixel, else
// 1/glide of the way there.
double glideToward(double position, Int target, int glide);

// The camera step and then the clamp of the target, in this order, so that a
// target far beyond an end draws the clip one frame outward before it is set
// back.
void cameraStep(Main& m, plat::DisplayObject& clip, const CameraDef& camera);
void clampTarget(Main& m, const EndStops& ends);

}  // namespace game
