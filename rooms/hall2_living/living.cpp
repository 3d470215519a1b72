/*
 * Builds the living room from the saved flags and passes its presses on to close-up views, doors,
 * the cupboard and the cat. Both ways in, from a hall and back from a view, are given
 * drawFurniture as their drawing step, and setUp adds the overlays and the hotspots. A cupboard
 * slide that snaps into place runs dropTest, which records the ball drop and enters the TV view;
 * once the rows later stand open at the ball's column, the ball can be found. That find decides
 * what a press on the cat does.
 */
#include "rooms/hall2_living/living.h"

#include <string>
#include <utility>

#include "assets/symbols.h"
#include "rooms/hall2_living/tv_screen.h"
#include "shell/main.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/mechanics/sound.h"
#include "shell/mechanics/typed_sequence.h"

namespace game {

namespace {

// The close-up views opened from the room, and the third hall.
constexpr int kMandLock = 701, kMand = 702, kLadekast = 703, kTv = 704, kHall3 = 8;

// View stops, from the second hall's door to the cat.
constexpr int kDoorStop = 1, kTvStop = 3, kBasketStop = 4, kCatStop = 5;
// The x of stops 1 to 5, falling as the stop number rises: the door at 665, the cat at -305.
constexpr double kStops[] = {665, 465, 190, -115, -305};

// Stops count from 1 and the array from 0, so `stop` must lie in 1 to 5: kTvStop, 3, reads
// kStops[2], which is 190.
double stopView(int stop) { return kStops[stop - 1]; }

// The TV's picture, drawn as the TV view left it.
const Miniature kTvPicture = {.container = "tv", .tile = "p", .state = &Main::kaderlivingarray};
// A return from a view lands at the stop its hotspot belongs to; both basket views, locked and
// open, share the basket's stop at -115.
RoomDef roomDef() {
    return {.code = 7,
            .symbol = assets::sym::living,
            .done = &Main::catverdwijn,
            .first = {{stopView(kDoorStop)}, {465}},
            .back = Entry{{stopView(kCatStop)}, {-105}},
            .camera = {.ends = EndStops{stopView(kCatStop), stopView(kDoorStop)}},
            .overlay = OverlayLayer::BelowGui,
            .setUpAfterGui = true,
            .checker = "sceneLivingChecker",
            .fromViews = {{kMandLock, stopView(kBasketStop)},
                          {kMand, stopView(kBasketStop)},
                          {kLadekast, stopView(kCatStop)},
                          {kTv, stopView(kTvStop)}}};
}

PanDef pan() {
    PanDef p;
    for (int n = kDoorStop; n <= kCatStop; ++n) p.stops[n] = {stopView(n)};
    return p;
}

// One sliding row. `row` is the letter in its door names, so "v" gives deurv1, deurv2 and deurv3;
// `opening` is the field the drop test reads, `target` the one resetWorking clears.
SlidingTrack track(Int Main::*opening, Int Main::*target, const char* row) {
    SlidingTrack t{opening, target, {}};
    for (int k = 1; k <= 3; ++k) t.doors.push_back(std::string("deur") + row + std::to_string(k));
    return t;
}

}  // namespace

// The hooks given to the base name cupboard_, which is constructed after it; that works as long as
// they run once the room is complete. `beforeSave` on the third hall's door clears the painting
// hint ahead of the save, so the saved game carries the cleared value.
Living::Living(Main& main)
    : RoomUnit(main, roomDef(),
               {.beforeInit = [this] { drawFurniture(); },
                .setUp = [this] { setUp(); },
                .nothingToHint = [this] { return m.painting4revealed; },
                .afterCamera = [this] { cupboard_.step(); }}),
      stops_(main, pan()),
      cupboard_(main, {.cupboard = "kast",
                       .button = "button_kastdeur",
                       .handler = "onLivingKastdeur",
                       .tracks = {track(&Main::livingkastopening, &Main::deurdoelx, "v"),
                                  track(&Main::livingkastopening2, &Main::deurdoelx2, "m"),
                                  track(&Main::livingkastopening3, &Main::deurdoelx3, "a")},
                       .view = stopView(kTvStop),
                       .allOpen = [this](int column) { onCupboardOpen(column); },
                       .afterPress = [this] { m.saveStaat(); },
                       .snapped = [this] { dropTest(); }}),
      remote_(main, handlers_, "foundremote",
              [this] { m.doelx = toInt(m.sceneScherm->x()); }),  // the camera stops where it stands
      ball_(main, handlers_, "foundbal",
            [this] { m.sceneScherm->need("kast.bal").setVisible(false); }),
      toHall2_(room_, {.checker = "backtohall2Checker",
                       .kamer = 6,
                       .enter = [this] { m.enterScene(6, Main::Entry::Return); }}),
      toHall3_(room_, {.checker = "livingEndChecker",
                       .kamer = kHall3,
                       .beforeSave = [this] { m.laatstepaintingshint = 0; },
                       .enter = [this] { m.enterScene(kHall3); }}) {}

void Living::enterFromView(int viewCode) {
    room_.enterFromView(fromView(viewCode), [this] { drawFurniture(); });
}

// Clears a slide under way and the row targets. The three livingkastopening fields are left alone,
// so the rows keep their arrangement.
void Living::resetWorking() {
    m.kastmoving = false;
    m.deur = m.deurdoelx = m.deurdoelx2 = m.deurdoelx3 = 0;
}

HintTable Living::hints(int) {
    const auto until = [](Bool Main::*flag) {
        return [flag](const Main& main) { return !(main.*flag); };
    };
    // Listed in the order the room is played, each rule holding until its flag is set. With the
    // basket solved and the drawer still shut, hint1 has dropped out and hint2 points to the cat's
    // stop, -305. The last rule ends on painting4revealed, the flag `nothingToHint` tests.
    return HintTable({
        HintRule("hint1").when(until(&Main::mandsolved)).at(stopView(kBasketStop)),
        HintRule("hint2").when(until(&Main::ladekastsolved)).at(stopView(kCatStop)),
        HintRule("hint0").when(until(&Main::remotefound)).at(stopView(kCatStop)),
        HintRule("hint3").when(until(&Main::tvdone)).at(stopView(kTvStop)),
        HintRule("hint4").when(until(&Main::balldropped)).at(stopView(kTvStop)),
        HintRule("hint5").when(until(&Main::balfound)).at(stopView(kTvStop)),
        HintRule("hint6").when(until(&Main::paintingsreached)).at(stopView(kCatStop)),
        HintRule("hint7").when(until(&Main::painting4revealed)).at(stopView(kBasketStop)),
    });
}

// Works on the current scene clip, and zettv looks up its `tv` child there too, so sceneScherm
// must already be this room's clip.
void Living::drawFurniture() {
    plat::Clip& clip = *m.sceneScherm;
    cupboard_.setUp(clip, handlers_);  // `kastmoving` cleared, every door at rest
    zettv(m);
    if (m.mandsolved) clip.needClip("mand").gotoAndStop(2);
    if (m.ladekastsolved) clip.needClip("ladekast.ladeboven").gotoAndStop("isopen");
    // The fourth painting's code: only from the third hall on, when it opens something.
    clip.need("briefje").setVisible(m.paintingsreached);
}

void Living::setUp() {
    plat::Clip& clip = *m.sceneScherm;
    remote_.hide();
    ball_.hide();
    // The ball lies in the cupboard only between its drop and its find.
    clip.need("kast.bal").setVisible(m.balldropped && !m.balfound);
    drawMiniature(m, clip, kTvPicture);
    if (m.catverdwijn) clip.need("cat").setVisible(false);
    stops_.registerHotspots(handlers_, clip, hotspots());
    // The find follows remote_.hide() above, which would otherwise undo it. The flag is cleared
    // first, so a later build does not find the remote again.
    if (m.remotejustfound) {
        // Taken in the chest of drawers' view: found here, at this build.
        m.remotejustfound = false;
        remote_.find({.flag = &Main::remotefound});
    }
    if (m.remotefound) clip.need("ladekast.ladeboven.lade.remote").setVisible(false);
    // Tiles 15, 16, 21 and 22 are the middle of the six-by-six picture; after the drop the room
    // shows the same hole as the TV view.
    if (m.balldropped)
        for (int n : kBallDropTiles) clip.need("tv.p" + std::to_string(n)).setVisible(false);
}

std::vector<Hotspot> Living::hotspots() {
    std::vector<Hotspot> list;
    for (int n = kDoorStop; n <= kCatStop; ++n)
        list.push_back(
            {.path = "button_achter" + std::to_string(n), .kind = HotspotKind::Strip, .stop = n});
    list.insert(list.end(),
                {
                    {.path = "button_deur",
                     .stop = kDoorStop,
                     .press = onPress([this] { toHall2_.press(); })},
                    {.path = "button_tv", .stop = kTvStop, .press = onPress([this] { onTv(); })},
                    {.path = "button_kader",
                     .stop = kBasketStop,
                     .press = decor(m, &Main::snd_kader, "kader")},
                    {.path = "button_mand",
                     .stop = kBasketStop,
                     .press = onPress([this] { onMand(); })},
                    {.path = "button_cat",
                     .stop = kCatStop,
                     .press = onPress([this] { onCat(); }),
                     .arms = [this] { return !m.catverdwijn; }},
                    {.path = "button_ladekast",
                     .stop = kCatStop,
                     .press = onPress([this] { openView(kLadekast); })},
                });
    return list;
}

void Living::onMand() { openView(m.mandsolved ? kMand : kMandLock); }

// Until the remote is found, a press on the TV does nothing.
void Living::onTv() {
    if (m.remotefound) openView(kTv);
}

// Three stages share this spot. Without the ball the cat just plays its reaction; with the ball
// the press sets catverdwijn, plays the vanishing and saves; from then on the press goes to the
// third hall's door. The first test must come first, since balfound stays true after the cat has
// gone.
void Living::onCat() {
    if (m.catverdwijn) return toHall3_.press();
    playSound(m, m.snd_bloop);
    plat::Clip& cat = m.sceneScherm->needClip("cat");
    if (!m.balfound) return cat.gotoAndPlay(2);
    m.catverdwijn = true;
    cat.gotoAndPlay("verdwijn");
    m.saveStaat();
}

void Living::onCupboardOpen(int column) {
    // Other columns, a cupboard opened before the drop and a ball already taken all end here.
    if (column != kBallColumn || !m.balldropped || m.balfound) return;
    ball_.find({.flag = &Main::balfound, .hint = "hint5"});
}

void Living::dropTest() {
    // Needs the solved TV and the rows at the arrangement its end code gives: 3, 3 and then 1 or 2
    // for the ordinary code, 3, 3, 4 for the alternative. balldropped in the test keeps later
    // slides from dropping the ball twice.
    if (!m.tvdone || m.balldropped || !cupboardAtDrop(m, m.alterntvcode)) return;
    playSound(m, m.snd_success);
    m.balldropped = true;
    // Switches the TV on at channel 314, so that the view about to open shows the picture the
    // tiles fall from. Saving before openView means a game loaded from this save already has the
    // ball dropped.
    m.tvaan = true;
    m.tvsekwentie = std::string(kTvChannel314);
    m.saveStaat();
    room_.openView(kTv, Main::Entry::BallDrop);
}

}  // namespace game
