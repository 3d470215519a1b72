/*
 * Places the doors of each track around its open position and slides one door at a time. A press
 * goes through open(), which picks the door, stores its target and sets `kastmoving`; step() then
 * moves that door until it snaps and clears the flag. While the flag is set, further presses start
 * no slide.
 */
#include "shell/mechanics/sliding_doors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "shell/handlers.h"
#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

constexpr double kPositionSpacing = 80;
constexpr double kSnapDistance = 2;

}  // namespace

SlidingDoors::SlidingDoors(Main& m, SlidingDoorsConfig config)
    : m_(m), config_(std::move(config)) {}

double SlidingDoors::positionX(int position) {
    // Position 2 is the origin: positions 1, 2 and 3 stand at -80, 0 and 80.
    return kPositionSpacing * (position - 2);
}

int SlidingDoors::doorsPerTrack() const {
    return config_.tracks.empty() ? 0 : static_cast<int>(config_.tracks.front().doors.size());
}

int SlidingDoors::positions() const {
    return doorsPerTrack() + 1;
}

void SlidingDoors::setUp(plat::DisplayObject& scene, HandlerScope& scope) {
    plat::DisplayObject& cupboard = scene.need(config_.cupboard);
    doors_.clear();
    for (const auto& track : config_.tracks) {
        // A saved opening the cupboard does not have would lock every door:
        // it is taken as the nearest position there is.
        Int& gap = m_.*track.opening;
        gap = std::clamp(gap, 1, positions());
        for (int k = 1; k <= static_cast<int>(track.doors.size()); ++k) {
            plat::DisplayObject& door = cupboard.need(track.doors[k - 1]);
            // Doors from the opening onward shift one position right. With two doors and opening
            // 2, door 1 stands at -80 and door 2 at 80.
            door.setX(positionX(k < gap ? k : k + 1));
            doors_.push_back(door.weak_from_this());
        }
    }
    m_.kastmoving = false;
    for (int p = 1; p <= positions(); ++p) {
        scope.press(scene.need(config_.button + std::to_string(p)),
                    config_.handler + std::to_string(p) + "ClickEvent",
                    [this, p](const plat::PointerEvent&) { press(p); });
    }
}

void SlidingDoors::press(int position) {
    if (config_.guard && !config_.guard()) return;
    // Set before the slide test, so a press during a slide still moves the camera target.
    m_.doelx = viewTargetX(m_, config_.view);
    if (m_.kastmoving) return;
    if (!open(position) && config_.allOpen) config_.allOpen(position);
    if (config_.afterPress) config_.afterPress();
}

bool SlidingDoors::open(int position) {
    for (std::size_t t = 0; t < config_.tracks.size(); ++t) {
        const SlidingTrack& track = config_.tracks[t];
        Int& gap = m_.*track.opening;
        if (gap == position) continue;
        // Returning true without a slide stops the search: a closed track in front hides those
        // behind it, even if its opening is too far away.
        if (std::abs(gap - position) != 1 || gap < 1 || gap > positions()) return true;
        playSound(m_, m_.snd_schuiver);
        m_.kastmoving = true;
        // A door left of the opening has its position as number, one to the right has one less.
        // With two doors per track, second track, opening 3 and position 2, this gives 2 + 2 = 4.
        m_.deur =
            static_cast<int>(t) * doorsPerTrack() + (position < gap ? position : position - 1);
        // Needs the old opening, so it comes before `gap` changes. The opening is updated as the
        // slide starts, not when it ends.
        m_.*track.target = toInt(positionX(gap));
        gap = position;
        return true;
    }
    return false;
}

void SlidingDoors::step() {
    if (!m_.kastmoving) return;
    const int index = m_.deur - 1;
    std::shared_ptr<plat::DisplayObject> door;
    if (index >= 0 && index < static_cast<int>(doors_.size())) door = doors_[index].lock();
    // Without a door the slide could never finish, and the flag would block every later press.
    if (!door) {
        m_.kastmoving = false;
        return;
    }
    const double target = m_.*config_.tracks[index / doorsPerTrack()].target;
    const double left = target - door->x();
    if (std::abs(left) >= kSnapDistance) {
        // From 80 units away the rest shrinks to 40, 20, 10, 5, 2.5 and 1.25, and the seventh
        // frame snaps.
        door->setX(door->x() + left / 2);
        return;
    }
    door->setX(target);
    m_.kastmoving = false;
    // Comes last, with the flag already cleared, because the hook may leave the scene.
    if (config_.snapped) config_.snapped();
}

}  // namespace game
