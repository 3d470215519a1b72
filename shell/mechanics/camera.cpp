/*
 * Moves a scene clip toward the camera target by a fraction each frame, then limits that target
 * for the next frame.
 */
#include "shell/mechanics/camera.h"

#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"

namespace game {

// With glide 8, a clip at 0 and a target of 80 goes to 10, then 18.75; the snap below one pixel
// ends an otherwise ever smaller approach.
double glideToward(double position, Int target, int glide) {
    if (target > position)
        return target - position < 1 ? target : position + (target - position) / glide;
    if (target < position)
        return position - target < 1 ? target : position - (position - target) / glide;
    return position;
}

void cameraStep(Main& m, plat::DisplayObject& clip, const CameraDef& camera) {
    clip.setX(glideToward(clip.x(), m.doelx, camera.glide));
    if (camera.vertical) clip.setY(glideToward(clip.y(), m.doely, camera.glide));
    if (camera.ends) clampTarget(m, *camera.ends);
}

// The slack only decides when to act: the target goes back to the stop itself, not to the slack's
// edge.
void clampTarget(Main& m, const EndStops& ends) {
    if (m.doelx < viewX(m, ends.kmin - kEndStopSlack))
        m.doelx = viewTargetX(m, ends.kmin);
    else if (m.doelx > viewX(m, ends.kmax + kEndStopSlack))
        m.doelx = viewTargetX(m, ends.kmax);
}

}  // namespace game
