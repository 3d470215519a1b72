// The bedroom, room 1: the first scene of a new game. The player makes light
// (curtain, wall socket, lamp cable, cord) while the alarm clock rings, then
// finds seven clothes; dismissing the last find opens the door to the first
// hall. The room does not pan before the light has been on once.
#pragma once

#include <vector>

#include "shell/mechanics/door.h"
#include "shell/mechanics/found_overlay.h"
#include "shell/mechanics/hotspots.h"
#include "shell/mechanics/sliding_doors.h"
#include "shell/scene_units.h"

namespace game {

// initSceneSlaapkamer, the first entry of a new game; initSceneSlaapkamerReturn
// from the first hall.
class Bedroom : public RoomUnit {
public:
    explicit Bedroom(Main& m);

    // The pillow's window closed: an erase inside it must not carry it over.
    void resetWorking() override { m.kussenteller = 0; }
    HintTable hints(int code) override;

    // The seven clothes.
    enum class Garment { Slip, Tshirt, Schoen1, Broek, Kous2, Kous1, Schoen2 };
    // The five overlay clips; the socks share one, and so do the shoes.
    enum class Overlay { Slip, Tshirt, Schoen, Broek, Kous };
    struct Drawer;

private:
    // initSlaapkamer: the saved state drawn on the fresh clip, the handlers.
    void setUp();
    void drawClothes();
    void drawDrawers();
    // The light art from the four saved light flags. A press in the dark
    // leaves the lit lamp and clock art as it was (under `donker`); a set-up
    // and every press with the light on draw all of it.
    void drawLight(bool all);
    void drawAlarm();
    void drawDuvet();
    void registerHotspots();

    // sceneSlaapkamerChecker's own steps, between the fade-in and the camera.
    void alarmStep();
    void pillowStep();

    void onGordijn();
    void onStopcontact();
    void onNachtlampkabel();
    void onKoord();
    void onAlarm();
    void startAlarm();
    void silenceAlarm();

    // Whether a press moves the duvet or a drawer; one that does not finds
    // the garment there, and a find never arms a swipe.
    bool duvetMoves() const;
    bool drawerMoves(const Drawer& drawer) const;
    void onSlip();
    void onTshirt();
    void onBed();
    void onDrawer(const Drawer& drawer);
    void onKussen();
    void onWardrobeOpen(int position);
    void find(Garment garment);
    bool allFound() const;
    void slaapkamerendtest();

    FoundOverlay& overlay(Overlay which);

    ViewStops stops_;
    std::vector<FoundOverlay> overlays_;  // by Overlay
    SlidingDoors wardrobe_;
    Door door_;
};

}  // namespace game
