/*
 * Builds the hall whose sixteen-tile carpet solves the paintings. When the carpet settles, endTest
 * compares tapijt3array with the arrangements table; a match opens that painting's view to solve
 * it or, for the last one, solves it here and unlocks the front door to scene 9. The revealed,
 * solved and hinted flags in Main, reached through the member pointers in paintings(), tie the
 * carpet, the door and the hints together.
 */
#include "ending/hall3.h"

#include <algorithm>
#include <functional>
#include <string>

#include "assets/symbols.h"
#include "ending/paintings.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

constexpr double kEnd = 560;
constexpr int kTiles = 16;
constexpr int kLastHint = 9;  // hint5 .. hint9: the hints once every painting is revealed

std::string hallPath(const std::string& child) { return "hall." + child; }
std::string hintPath(int n) { return hallPath("hint" + std::to_string(n)); }

// Adds two quarter turns to every tile: 0 becomes 2, and 3 becomes (3 + 2) % 4 = 1. The table
// takes the result as a second answer for paintings 1 to 3.
IntArray halfTurned(IntArray tiles) {
    for (Int& t : tiles) t = (t + 2) % 4;
    return tiles;
}

RoomDef roomDef() {
    return {.code = 8,
            .symbol = assets::sym::hall3,
            .first = {{200}, {0}},
            .camera = {.ends = EndStops{-kEnd, kEnd}},
            .overlay = OverlayLayer::BelowGui,
            .setUpAfterGui = true,
            .checker = "sceneHall3Checker"};
}

bool allSolved(const Main& m) {
    return std::all_of(paintings().begin(), paintings().end(),
                       [&m](const Painting& p) { return m.*p.solved; });
}

bool anyCovered(const Main& m) {
    return std::any_of(paintings().begin(), paintings().end(),
                       [&m](const Painting& p) { return !(m.*p.revealed); });
}

}  // namespace

// Seven rows: two each for paintings 1 to 3 and one for painting 4, whose half-turned form isn't
// accepted. The painting number counts from 1, so endTest takes 1 off it to index paintings().
const std::vector<Arrangement>& arrangements() {
    static const std::vector<Arrangement> table = [] {
        const IntArray first[] = {
            {0, 2, 0, 2, 2, 0, 2, 0, 0, 2, 0, 2, 2, 0, 2, 0},
            {2, 3, 2, 3, 0, 1, 0, 1, 2, 3, 2, 3, 0, 1, 0, 1},
            {3, 2, 1, 0, 1, 0, 3, 2, 3, 2, 1, 0, 1, 0, 3, 2},
        };
        std::vector<Arrangement> out;
        for (int n = 1; n <= 3; ++n) {
            out.push_back({n, first[n - 1]});
            out.push_back({n, halfTurned(first[n - 1])});
        }
        out.push_back({4, {2, 3, 0, 1, 1, 0, 3, 2, 0, 1, 2, 3, 3, 2, 1, 0}});
        return out;
    }();
    return table;
}

// Picks a painting not yet revealed, going round from the one after the last hinted. With last = 2
// and 1, 3 and 4 covered, the loop tries 3 first; with last = 4 it starts at 1. A single covered
// painting is returned whatever the last was, and 0 means there is none to hint.
int nextPaintingToHint(const Main& m) {
    std::vector<int> covered;
    for (const Painting& p : paintings())
        if (!(m.*p.revealed)) covered.push_back(p.number);
    if (covered.size() <= 1) return covered.empty() ? 0 : covered.front();
    const int last = std::clamp<int>(m.laatstepaintingshint, 0, 4);
    for (int i = 0; i < 4; ++i) {
        const int n = (last + i) % 4 + 1;
        if (std::find(covered.begin(), covered.end(), n) != covered.end()) return n;
    }
    return 0;
}

// The members work through callbacks: a tile press centres the camera on the carpet, afterCamera
// steps the carpet, and settled runs endTest. Once hall3done is set, runs returns false. The lock
// pans to -kEnd, the same place as kFrontDoorStop.
ThirdHall::ThirdHall(Main& main)
    : RoomUnit(main, roomDef(),
               {.setUp = [this] { setUp(); }, .afterCamera = [this] { carpet_.step(); }}),
      stops_(main,
             {.stops = {{kLivingStop, {kEnd}}, {kCarpetStop, {0}}, {kFrontDoorStop, {-kEnd}}}}),
      carpet_(main, {.grids = {{.container = "hall",
                                .tile = "tap",
                                .count = kTiles,
                                .state = &Main::tapijt3array,
                                .hit = "t",
                                .pressKey = "onTapijt3PuzzelyClickEvent"}},
                     .ease = &Main::tweenarrayOutFast,
                     .dims = true,
                     .pressSound = &Main::snd_tile,
                     .everyPress = [this] { stops_.centre(kCarpetStop); },
                     .runs = [this] { return !m.hall3done; },
                     .settled = [this] { endTest(); }}),
      toLiving_(room_, {.checker = "backtolivingChecker",
                        .kamer = 7,
                        .enter = [this] { m.enterScene(7, Main::Entry::Return); }}),
      frontDoor_(room_,
                 {.checker = "hall3EndChecker",
                  .fade = kEndFade,
                  .beforeSave = [this] { m.uitgespeeld = true; },
                  .enter = [this] { m.enterScene(9); }},
                 Lock{.done = &Main::hall3done,
                      .rattle = {hallPath("deurklink"), hallPath("deurtoe1.luik")},
                      .closedArt = {hallPath("deurtoe1"), hallPath("deurklink")},
                      .openArt = {hallPath("deuropen1")},
                      .pan = -kEnd}) {}

// The arrow's rule comes first and applies while a painting is covered; then each unsolved
// painting n has hint n + 4, so painting 1 has hint5. The last rule has no condition.
HintTable ThirdHall::hints(int) {
    std::vector<HintRule> rules = {HintRule(hallPath("hintpijl"))
                                       .when(anyCovered)
                                       .at(0)
                                       .keepsButton()
                                       .then([this] { showPaintingHint(); })};
    for (const Painting& p : paintings())
        rules.push_back(
            HintRule(hintPath(p.number + 4)).when([solved = p.solved](const Main& main) {
                return !(main.*solved);
            }));
    rules.push_back(HintRule(hintPath(kLastHint)));
    return HintTable(std::move(rules));
}

void ThirdHall::hideHints(int) { hall3Hidehints(); }

// Leaves a painting hint already given on the screen: the hints are switched off, then one whose
// hinted flag is set comes back with the arrow. A laatstepaintingshint of 0 clears the flags, so
// nothing comes back.
void ThirdHall::hall3Hidehints() {
    plat::Clip& scene = clip();
    scene.need(hallPath("hintpijl")).setVisible(false);
    for (const Painting& p : paintings()) scene.need(hintPath(p.number)).setVisible(false);
    for (const Painting& p : paintings()) {
        if (m.laatstepaintingshint == 0) m.*p.hinted = false;
        if (!(m.*p.hinted)) continue;
        scene.need(hintPath(p.number)).setVisible(true);
        scene.need(hallPath("hintpijl")).setVisible(true);
    }
    for (int n = 5; n <= kLastHint; ++n) scene.need(hintPath(n)).setVisible(false);
}

void ThirdHall::showPaintingHint() {
    const int n = nextPaintingToHint(m);
    if (n == 0) return;
    clip().need(hintPath(n)).setVisible(true);
    // Has to be set before hall3Hidehints, which clears every hinted flag while this is 0 and
    // would take the new hint away.
    m.laatstepaintingshint = n;
    for (const Painting& p : paintings()) m.*p.hinted = p.number == n;
    hall3Hidehints();
}

void ThirdHall::setUp() {
    plat::Clip& scene = clip();
    m.paintingsreached = true;  // saved with the next save
    drawPaintings(m, scene.need("hall"));
    drawFrontDoor();
    carpet_.setUp(scene, handlers_);
    stops_.registerHotspots(handlers_, scene, hotspots());
    // endTest hides these when the hall is solved; a hall entered again after that needs it
    // repeated here, once the carpet is set up.
    if (m.hall3done) carpet_.hideHitAreas();
}

std::vector<Hotspot> ThirdHall::hotspots() {
    std::vector<Hotspot> list = {
        {.path = hallPath("button_achter"), .kind = HotspotKind::Strip, .stop = kCarpetStop},
        {.path = "deurliving",
         .stop = kLivingStop,
         .press = onPress([this] { toLiving_.press(); })},
        {.path = "deuroutside",
         .stop = kFrontDoorStop,
         .press = onPress([this] { frontDoor_.press(); })},
        {.path = "deur1", .stop = kLivingStop},
        {.path = "deur2", .stop = kFrontDoorStop},
    };
    for (const Painting& p : paintings())
        list.push_back({.path = "buttonpainting" + std::to_string(p.number),
                        .kind = HotspotKind::PressOnly,
                        .press = onPress([this, code = p.code] { openView(code); })});
    list.push_back({.path = "buttonparaplu", .stop = kFrontDoorStop, .press = onPress([this] {
                        plat::Clip& umbrella = clip().needClip(hallPath("paraplu"));
                        soundAtRest(m, &Main::snd_tikstil, umbrella);
                        soundAtRest(m, &Main::snd_cupdowndelay, umbrella);
                        umbrella.gotoAndPlay(2);
                    })});
    list.push_back({.path = "buttonkapstok",
                    .stop = kFrontDoorStop,
                    .press = decor(m, &Main::snd_kader, hallPath("kapstok.tas"))});
    list.push_back({.path = "buttonplant",
                    .stop = kLivingStop,
                    .press = decor(m, &Main::snd_leaves, hallPath("plant"))});
    return list;
}

void ThirdHall::endTest() {
    for (const Arrangement& a : arrangements()) {
        const Painting& p = paintings()[static_cast<std::size_t>(a.painting - 1)];
        // A match counts for a painting that is revealed and not yet solved, and needs all 16
        // tiles equal. An arrangement laid before its painting is revealed does nothing.
        if (!(m.*p.revealed) || m.*p.solved || m.tapijt3array != a.tiles) continue;
        playSound(m, m.snd_success);
        const bool last =
            std::all_of(paintings().begin(), paintings().end(),
                        [&](const Painting& o) { return o.number == p.number || m.*o.solved; });
        if (!last) {
            // The hall goes at once; its view solves the painting and saves.
            room_.openView(p.code, Main::Entry::Solve);
            return;
        }
        // The last painting is solved without its view, so the flag, the picture's frame and the
        // save are done here; the break then leads to the door test.
        m.*p.solved = true;
        clip().needClip(hallPath(p.clip())).gotoAndStop(kPaintingSolvedFrame);
        m.saveStaat();
        break;
    }
    // Stands outside the loop so that a state with every painting solved but hall3done unset, as
    // saved just above, still unlocks the door when the carpet next settles.
    if (!m.hall3done && allSolved(m)) {
        carpet_.hideHitAreas();
        frontDoor_.unlock();  // the flag, the sound, the door drawn open, the pan and the save
    }
}

void ThirdHall::drawFrontDoor() {
    plat::Clip& scene = clip();
    // Goes by the paintings' solved flags, not by hall3done; the closed door's two parts and the
    // open door are shown in turn, never together.
    const bool open = allSolved(m);
    scene.need(hallPath("deurtoe1")).setVisible(!open);
    scene.need(hallPath("deurklink")).setVisible(!open);
    scene.need(hallPath("deuropen1")).setVisible(open);
}

}  // namespace game
