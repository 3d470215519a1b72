#include "rooms/scenes.h"

#include <memory>

#include "ending/hall3.h"
#include "ending/paintings.h"
#include "rooms/bedroom_hall1_bathroom/bathroom.h"
#include "rooms/bedroom_hall1_bathroom/bathroom_cupboard.h"
#include "rooms/bedroom_hall1_bathroom/bedroom.h"
#include "rooms/bedroom_hall1_bathroom/hall1.h"
#include "rooms/bedroom_hall1_bathroom/mirror.h"
#include "rooms/bedroom_hall1_bathroom/mirror_detail.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"
#include "rooms/stairhall_kitchen/stair_hall.h"
#include "shell/main.h"

namespace game {

void registerScenes(Main& m) {
    m.registerScene(std::make_unique<Bedroom>(m));
    m.registerScene(std::make_unique<CarpetHall>(m, firstHall()));
    m.registerScene(std::make_unique<Bathroom>(m));
    m.registerScene(std::make_unique<Mirror>(m));
    m.registerScene(std::make_unique<MirrorDetail>(m));
    m.registerScene(std::make_unique<PupilFrame>(m, PupilFrame::Side::Left));
    m.registerScene(std::make_unique<PupilFrame>(m, PupilFrame::Side::Right));
    m.registerScene(std::make_unique<BathroomCupboard>(m));
    m.registerScene(std::make_unique<StairHall>(m));
    m.registerScene(std::make_unique<ThirdHall>(m));
    m.registerScene(std::make_unique<PaintingViews>(m));
}

}  // namespace game
