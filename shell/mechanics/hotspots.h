// Hotspots, view stops and swipe. Every press on a swipe-capable hotspot
// arms a swipe (`ba1state`, the pointer x in `muisx1`); its release, over the
// hotspot or outside it, runs the hotspot's view stop, which swipes when the
// finger moved more than `swipeafstand` and otherwise centres that stop's
// view. A room gives its view stops and its hotspot table; the kinds are:
// - Strip: a background strip, whose press only arms;
// - Swipe: arms (while `arms` holds, when given), then does its own action;
// - PressOnly: acts at once, never arms, has no release.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/services.h"
#include "shell/mechanics/scene_clip.h"

namespace game {

class HandlerScope;
class Main;

// A swipe shifts the target 400 units from where it stands, or (the stair
// hall) steps it to the neighbouring view stop, in the order of their
// numbers, when it stands on one.
enum class SwipeRule { Step, AlongStops };

inline constexpr double kSwipeStep = 400;

struct PanDef {
    std::map<int, ViewPoint> stops{};  // by number: stop<x><N>
    SwipeRule swipe = SwipeRule::Step;
    bool vertical = false;         // stops set `doely`, arming keeps `muisy1` (the stair hall)
    std::function<bool()> gate{};  // the stops act only while it holds; empty: always
};

enum class HotspotKind { Strip, Swipe, PressOnly };

struct Hotspot {
    std::string path{};  // below the scene clip, dotted ("hall.button_achter")
    HotspotKind kind = HotspotKind::Swipe;
    int stop = 0;                  // the view stop its release runs (Strip, Swipe)
    plat::PointerHandler press{};  // its own action (Swipe, PressOnly)
    std::function<bool()> arms{};  // Swipe: arms only while it holds; empty: always
};

// A press handler that runs `action`, whatever the event.
template <typename Action>
plat::PointerHandler onPress(Action action) {
    return [action = std::move(action)](const plat::PointerEvent&) { action(); };
}

// The own action of a decor hotspot: `sound`, then `art` (a path below the
// scene clip) played from its frame 2.
plat::PointerHandler decor(Main& m, plat::SoundPtr Main::*sound, std::string art);

// `sound`, only while `art` rests at frame 1: a press during its play is silent.
void soundAtRest(Main& m, plat::SoundPtr Main::*sound, const plat::Clip& art);

class ViewStops {
public:
    ViewStops(Main& m, PanDef def);

    // Registers the press and release handlers of every hotspot on `scene`.
    void registerHotspots(HandlerScope& scope, plat::DisplayObject& scene,
                          const std::vector<Hotspot>& hotspots);

    // An arming press: `ba1state` set, the pointer kept in `muisx1`.
    void arm(const plat::PointerEvent& e);
    // stop<x><N>, run by a release: swipe, or centre view stop n on a tap;
    // then disarmed in every case.
    void stop(int n, const plat::PointerEvent& e);
    // swipe<X>: -1 (finger to the right) or 1 (finger to the left).
    void swipe(int direction);
    // The camera target set to view stop n at once.
    void centre(int n);

private:
    Main& m_;
    PanDef def_;
};

}  // namespace game
