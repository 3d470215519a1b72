/*
 * Turns presses and releases on hotspots into a new camera target. registerHotspots ties a press
 * to arm, to the hotspot's own action or to both, and the release of strips and swipes to stop.
 * stop compares the release point with the pointer x kept by arm, then calls swipe or centre,
 * which write doelx. The armed flag and the pointer positions are fields of Main, so one press and
 * its release share them across calls.
 */
#include "shell/mechanics/hotspots.h"

#include <algorithm>
#include <iterator>

#include "shell/handlers.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

const plat::HandlerKey kPressKey = "hotspot";
const plat::HandlerKey kReleaseKey = "hotspotstop";

}  // namespace

plat::PointerHandler decor(Main& m, plat::SoundPtr Main::*sound, std::string art) {
    return [&m, sound, art = std::move(art)](const plat::PointerEvent&) {
        playSound(m, m.*sound);
        m.sceneScherm->needClip(art).gotoAndPlay(2);
    };
}

void soundAtRest(Main& m, plat::SoundPtr Main::*sound, const plat::Clip& art) {
    if (art.currentFrame() == 1) playSound(m, m.*sound);
}

ViewStops::ViewStops(Main& m, PanDef def) : m_(m), def_(std::move(def)) {}

void ViewStops::registerHotspots(HandlerScope& scope, plat::DisplayObject& scene,
                                 const std::vector<Hotspot>& hotspots) {
    for (const Hotspot& h : hotspots) {
        plat::DisplayObject& clip = scene.need(h.path);
        switch (h.kind) {
            case HotspotKind::Strip:
                scope.press(clip, kPressKey, [this](const plat::PointerEvent& e) { arm(e); });
                break;
            case HotspotKind::Swipe:
                // press and arms are copied into the handler, so the table need not outlive this
                // call, but this object must outlive the handler.
                scope.press(clip, kPressKey,
                            [this, press = h.press, arms = h.arms](const plat::PointerEvent& e) {
                                // If arms fails, ba1state is left as it was, so the release after
                                // an unarmed press neither swipes nor centres.
                                if (!arms || arms()) arm(e);
                                if (press) press(e);
                            });
                break;
            case HotspotKind::PressOnly:
                if (h.press) scope.press(clip, kPressKey, h.press);
                break;
        }
        if (h.kind != HotspotKind::PressOnly)
            scope.release(clip, kReleaseKey,
                          [this, n = h.stop](const plat::PointerEvent& e) { stop(n, e); });
    }
}

void ViewStops::arm(const plat::PointerEvent& e) {
    m_.ba1state = true;
    m_.muisx1 = toInt(e.stage.x);
    if (def_.vertical) m_.muisy1 = toInt(e.stage.y);
}

void ViewStops::stop(int n, const plat::PointerEvent& e) {
    if (m_.ba1state && (!def_.gate || def_.gate())) {
        m_.muisx2 = toInt(e.stage.x);
        // With swipeafstand 50, a press at 300 and a release at 380 give 80 and so swipe(-1); a
        // move of exactly 50 still counts as a tap.
        const Int moved = m_.muisx2 - m_.muisx1;
        if (moved > m_.swipeafstand)
            swipe(-1);
        else if (moved < -m_.swipeafstand)
            swipe(1);
        else
            centre(n);
    }
    m_.ba1state = false;
    m_.muisx1 = toInt(e.stage.x);
}

void ViewStops::swipe(int direction) {
    if (direction != -1 && direction != 1) return;
    if (def_.swipe == SwipeRule::Step) {
        // Direction 1 lowers the target: at scale 2 it goes from 0 to -800.
        m_.doelx = toInt(m_.doelx - direction * kSwipeStep * m_.scalefactor);
        return;
    }
    // Along the stops: from the stop the target stands on to its neighbour.
    const auto on = std::find_if(def_.stops.begin(), def_.stops.end(), [&](const auto& stop) {
        // Exact equality finds the stop because centre sets doelx with this same call; a target
        // that matches no stop ignores the swipe.
        return m_.doelx == viewTargetX(m_, stop.second.x);
    });
    if (on == def_.stops.end()) return;
    // There is no wrap-around: a swipe past the last or the first stop leaves the target where it
    // is.
    if (direction == 1 && std::next(on) != def_.stops.end()) centre(std::next(on)->first);
    if (direction == -1 && on != def_.stops.begin()) centre(std::prev(on)->first);
}

void ViewStops::centre(int n) {
    const auto stop = def_.stops.find(n);
    if (stop == def_.stops.end()) return;
    m_.doelx = viewTargetX(m_, stop->second.x);
    if (def_.vertical) m_.doely = viewTargetY(m_, stop->second.y);
}

}  // namespace game
