/*
 * Creates the scene units and hands them to the game object one by one, roughly in the order the
 * house is walked, from the bedroom to the end scene. A new scene needs its header and a call
 * here.
 */
#include "rooms/scenes.h"

#include <memory>

#include "ending/end_scene.h"
#include "ending/hall3.h"
#include "ending/paintings.h"
#include "rooms/bedroom_hall1_bathroom/bathroom.h"
#include "rooms/bedroom_hall1_bathroom/bathroom_cupboard.h"
#include "rooms/bedroom_hall1_bathroom/bedroom.h"
#include "rooms/bedroom_hall1_bathroom/hall1.h"
#include "rooms/bedroom_hall1_bathroom/mirror.h"
#include "rooms/bedroom_hall1_bathroom/mirror_detail.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"
#include "rooms/hall2_living/basket.h"
#include "rooms/hall2_living/chest_of_drawers.h"
#include "rooms/hall2_living/hall2.h"
#include "rooms/hall2_living/living.h"
#include "rooms/hall2_living/tv.h"
#include "rooms/stairhall_kitchen/cup_dials.h"
#include "rooms/stairhall_kitchen/kitchen.h"
#include "rooms/stairhall_kitchen/kitchen_frame.h"
#include "rooms/stairhall_kitchen/kitchen_piles.h"
#include "rooms/stairhall_kitchen/stair_hall.h"
#include "shell/main.h"

namespace game {

void registerScenes(Main& m) {
    // Each unit is created with a reference to `m` and passed on as a temporary unique_ptr, so
    // ownership leaves this function with the call.
    m.registerScene(std::make_unique<Bedroom>(m));
    m.registerScene(std::make_unique<CarpetHall>(m, firstHall()));
    m.registerScene(std::make_unique<Bathroom>(m));
    m.registerScene(std::make_unique<Mirror>(m));
    m.registerScene(std::make_unique<MirrorDetail>(m));
    // One class serves both pupils; the side passed in is what tells the two units apart.
    m.registerScene(std::make_unique<PupilFrame>(m, PupilFrame::Side::Left));
    m.registerScene(std::make_unique<PupilFrame>(m, PupilFrame::Side::Right));
    m.registerScene(std::make_unique<BathroomCupboard>(m));
    m.registerScene(std::make_unique<StairHall>(m));
    m.registerScene(std::make_unique<Kitchen>(m));
    m.registerScene(std::make_unique<KitchenFrame>(m));
    m.registerScene(std::make_unique<KitchenPiles>(m));
    m.registerScene(std::make_unique<CupDials>(m));
    // The same class as the first hall, run by another table. That table is a static inside
    // secondHall(), so it lives until the program ends and outlasts this call.
    m.registerScene(std::make_unique<CarpetHall>(m, secondHall()));
    m.registerScene(std::make_unique<Living>(m));
    m.registerScene(std::make_unique<Basket>(m));
    m.registerScene(std::make_unique<ChestOfDrawers>(m));
    // A single Tv handles ordinary visits and the ball drop alike, so its fields carry over from
    // one visit to the next.
    m.registerScene(std::make_unique<Tv>(m));
    m.registerScene(std::make_unique<ThirdHall>(m));
    m.registerScene(std::make_unique<PaintingViews>(m));
    m.registerScene(std::make_unique<EndScene>(m));
}

}  // namespace game
