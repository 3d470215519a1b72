// The kitchen's breakfast chain: the hotspots that each act once the steps
// before them are done (the frame and cupboards lead into their close-up
// views; the drawers give the fork, the knife and the plate; the drawer
// unit's door the glass; coffee and toast from the start; the fridge, the
// milk, the jar; the meal), the four found overlays, and the chain's timers,
// which the kitchen's per-frame checker steps. The timers and their moving
// flags are not saved and stand still while the kitchen is not shown: a count
// left over runs on after the next build of the kitchen. Only the erase and
// the launch start them at rest, as the saved flags describe things.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/mechanics/door.h"
#include "shell/mechanics/found_overlay.h"
#include "shell/mechanics/hotspots.h"

namespace game {

// The kitchen's view stops, from the stair hall's door to the second hall's,
// and their view offsets.
namespace kitchen {
inline constexpr int kStairHallDoor = 1, kFrame = 2, kCupboard1 = 3, kCupboard2 = 4, kCupboard3 = 5,
                     kHall2Door = 6;
inline constexpr double kStopViews[] = {960, 760, 300, 75, -165, -620};
inline constexpr double stopView(int stop) { return kStopViews[stop - 1]; }
// The table stands in cupboard 1's view; the open door to the second hall
// draws the camera a little short of its end stop.
inline constexpr double kTableView = 300;
inline constexpr double kOpenDoorView = -550;
// The close-up views of the frame and the three upper cupboards.
inline constexpr int kFrameView = 501, kBowlsView = 502, kCupsView = 503, kCupDialsView = 504;
}  // namespace kitchen

class BreakfastChain {
public:
    // `openView`: the room taken down and the close-up view of that code built.
    BreakfastChain(Main& m, HandlerScope& scope, ViewStops& stops, Door& toHall2,
                   std::function<void(int)> openView);

    // The chain's sixteen hotspots, for the kitchen's table.
    std::vector<Hotspot> hotspots();
    // Every build: the found overlays hidden.
    void hideOverlays();
    // The timers and moving flags at rest: at the erase and at the launch.
    void resetTimers();
    // One frame of the timers, from the kitchen's checker after its camera step.
    void step();

private:
    void arm(const plat::PointerEvent& e) { stops_.arm(e); }
    plat::Clip& clip() const;
    plat::Clip& toast() const;

    void onFrame(const plat::PointerEvent& e);
    void onCupboard1(const plat::PointerEvent& e);
    void onCupboard2(const plat::PointerEvent& e);
    void onCupboard3(const plat::PointerEvent& e);
    void onDrawers(const plat::PointerEvent& e);
    void onDrawerDoor(const plat::PointerEvent& e);
    void onCupRack(const plat::PointerEvent& e);
    void onEspressoMaker(const plat::PointerEvent& e);
    void onToast(const plat::PointerEvent& e);
    void onToaster(const plat::PointerEvent& e);
    void onFridge(const plat::PointerEvent& e);
    void onFridgeDoor(const plat::PointerEvent& e);
    void onMilk(const plat::PointerEvent& e);
    void onJar(const plat::PointerEvent& e);
    void onMeal(const plat::PointerEvent& e);
    void onHall2Door(const plat::PointerEvent& e);
    // A locked cupboard or door: `snd_kastclosed` and its doors' rattle.
    void rattle(std::initializer_list<const char*> doors);
    // A found item's dismissal: the camera to the table, the item there.
    void laidOnTable(const char* item);
    // The toaster's lever up with the toast in it: the toast lands.
    void pop();
    void drinkCoffee();
    void drinkMilk();

    Main& m_;
    ViewStops& stops_;
    Door& toHall2_;
    std::function<void(int)> openView_;
    FoundOverlay fork_, knife_, plate_, jar_;
};

}  // namespace game
