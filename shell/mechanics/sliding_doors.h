// A cupboard front of sliding doors on parallel tracks, one behind the other.
// Each track has one position more than doors, so one position of every track
// stands open. A button per position opens it on the frontmost track still
// closed there, by sliding the neighbouring door into that track's opening;
// the room's per-frame checker calls step() to move the sliding door.
//
// The working state is Main's: `kastmoving`, `deur` (doors numbered front
// track first, from the left), the tracks' target fields and openings.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "shell/types.h"

namespace game {

class HandlerScope;
class Main;

struct SlidingTrack {
    Int Main::*opening{};              // the open position, 1 at the left
    Int Main::*target{};               // x the sliding door of this track runs to
    std::vector<std::string> doors{};  // in the cupboard clip, from the left
};

struct SlidingDoorsConfig {
    std::string cupboard{};              // the clip holding the doors, in the scene clip
    std::string button{};                // position button `<button><p>` on the scene clip
    std::string handler{};               // its press handler `<handler><p>ClickEvent`
    std::vector<SlidingTrack> tracks{};  // front to back, each with the same number of doors
    double view = 0;                     // every press sets the camera target to this view
    std::function<bool()> guard{};       // nothing at all happens while it fails
    std::function<void(int)> allOpen{};  // the press finds every track open at its position
    std::function<void()> afterPress{};  // after every press made while no door slides
    std::function<void()> snapped{};     // in the frame a slide ends; may leave the scene
};

class SlidingDoors {
public:
    SlidingDoors(Main& m, SlidingDoorsConfig config);
    // The button handlers hold on to the instance.
    SlidingDoors(const SlidingDoors&) = delete;
    SlidingDoors& operator=(const SlidingDoors&) = delete;

    // Puts every door of `scene` at rest where its track's opening puts it
    // (an opening out of range first set to the nearest position), clears
    // `kastmoving` and registers the position buttons in `scope`.
    void setUp(plat::DisplayObject& scene, HandlerScope& scope);
    // The press on the button of position p (1 at the left).
    void press(int position);
    // One frame of the sliding door, from the room's per-frame checker: half
    // its remaining way, or onto its target once it is less than 2 units from
    // it, on whichever side (a door already on its target ends the slide).
    void step();

    // The x of a position in the cupboard's units.
    static double positionX(int position);

private:
    int positions() const;
    int doorsPerTrack() const;
    // The frontmost track closed at p decides: a slide into its opening when
    // that is next to p, else nothing. False when every track is open at p.
    bool open(int position);

    Main& m_;
    SlidingDoorsConfig config_;
    std::vector<std::weak_ptr<plat::DisplayObject>> doors_;  // by `deur` - 1
};

}  // namespace game
