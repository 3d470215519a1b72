/*
 * Builds the bathroom from the state kept on Main and ties its hotspots back to that state. Each
 * build runs setUp, which settles the stair-hall door first, then draws the miniatures and the
 * flag-driven art, and registers the hotspots last. The puzzles are not worked out here: unsolved
 * frames, the mirror and the cupboard open their own views, and the flags those leave behind are
 * read on the next build. Three presses in the toilet area also feed a typed sequence, whose
 * completed code starts the fade to scene 802.
 */
#include "rooms/bedroom_hall1_bathroom/bathroom.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "assets/symbols.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"
#include "shell/main.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/mechanics/sound.h"

namespace game {

// The keys of the painting secret.
const Bathroom::SecretKey Bathroom::kSecretKeys[] = {
    {"button_wc", &Main::snd_toilet, "wc", nullptr, "wc", '1'},
    {"button_vuilbak", &Main::snd_trash, "vuilbak", nullptr, "vuilbak", '2'},
    {"button_flush", &Main::snd_flush, "wc.deflush", "wc", "wc.deflush", '3'},
};

namespace {

// The close-up views opened from the room.
constexpr int kMirror = 301, kMirrorDetail = 302, kLeftFrame = 303, kRightFrame = 304,
              kCupboard = 305;

// View stops, from the first hall's door to the stair hall's.
constexpr int kHallEnd = 1, kToilet = 2, kCupboardStop = 3, kMirrorStop = 4, kRightFrameStop = 5,
              kStairHallEnd = 6;
// Ordered by stop number, because stopView indexes it. The first and last values are also the
// camera's two ends in roomDef, so a change to either has to be made in both places.
constexpr double kStops[] = {1050, 700, 300, -10, -300, -800};

// Stops count from 1 and the array from 0, so stopView(kMirrorStop) reads kStops[3], which is -10.
// There is no range check: a stop must lie between 1 and 6.
double stopView(int stop) { return kStops[stop - 1]; }

// The toilet roll unrolls up to its frame 11; the towel rack cycles through 4.
constexpr Int kToiletRollEnd = 11;
constexpr Int kTowelRackFrames = 4;

// Each row names the saved tile array that its miniature is drawn from. `kastarray` is the same
// field the cupboard view's grid turns, so the small doors show the tiles as they were left there.
const Miniature kMiniatures[] = {
    {.container = "kast", .tile = "p", .state = &Main::kastarray},
    {.container = "kaderl.kader", .tile = "p", .state = &Main::kaderlinksarray},
    {.container = "kaderr.kader", .tile = "p", .state = &Main::kaderrechtsarray},
};

// The two entries start at opposite ends: a first visit at 1050, by the first hall's door, and a
// return at -800, by the stair hall's. The second number of each pair lies 200 nearer the middle
// of the room.
RoomDef roomDef() {
    return {.code = 3,
            .symbol = assets::sym::badkamer,
            .done = &Main::badkamerdone,
            .first = {{1050}, {850}},
            .back = Entry{{-800}, {-600}},
            .camera = {.ends = EndStops{-800, 1050}},
            .checker = "sceneBadkamerChecker",
            // The left frame returns to the cupboard's view, the mirror's detail to the mirror's.
            .fromViews = {{kMirror, stopView(kMirrorStop)},
                          {kMirrorDetail, stopView(kMirrorStop)},
                          {kLeftFrame, stopView(kCupboardStop)},
                          {kRightFrame, stopView(kRightFrameStop)},
                          {kCupboard, stopView(kCupboardStop)}}};
}

PanDef pan() {
    PanDef p;
    // Filled under the stop numbers themselves, without the shift by one that kStops needs, so
    // that they match the `.stop` of the hotspots.
    for (int n = kHallEnd; n <= kStairHallEnd; ++n) p.stops[n] = {stopView(n)};
    return p;
}

// A hotspot that arms, acts and centres view stop `stop` on its release.
Hotspot swipe(const char* path, int stop, plat::PointerHandler press) {
    return {.path = path, .stop = stop, .press = std::move(press)};
}

void hide(plat::Clip& clip, std::initializer_list<const char*> paths) {
    for (const char* path : paths) clip.need(path).setVisible(false);
}

// A pupil picture of a hint stopped at the pattern chosen for its frame.
HintRule::Dress showsPattern(std::string picture, Int Main::*chosen) {
    // The lambda owns its copy of the name and keeps a pointer to the field, not its value. The
    // pattern is therefore read when the hint is dressed, and a choice made after the table was
    // built still shows.
    return [picture = std::move(picture), chosen](const Main& main, plat::Clip& hint) {
        showPupilPattern(hint.needClip(picture), main.*chosen);
    };
}

}  // namespace

// The glasses' overlay gets an empty last argument where the bedroom passes its end test: finding
// the glasses does not open the door, which setUp decides from the two frames alone. The typed
// sequence is armed from the moment `paintingsreached` is set until the second painting is
// revealed.
Bathroom::Bathroom(Main& main)
    : RoomUnit(main, roomDef(),
               {.setUp = [this] { setUp(); },
                .nothingToHint = [this] { return m.painting2revealed; },
                .afterCamera = [this] { reflect(); }}),
      stops_(main, pan()),
      toHall_(room_, {.checker = "backtohallChecker",
                      .kamer = 2,
                      .enter = [this] { m.enterScene(2, Main::Entry::Return); }}),
      toStairHall_(
          room_,
          {.checker = "badkamerEndChecker", .kamer = 4, .enter = [this] { m.enterScene(4); }},
          Lock{.done = &Main::badkamerdone,
               .rattle = {"deurklink"},
               .closedArt = {"deurklink", "deurtoe"},
               .pan = stopView(kStairHallEnd),
               .saves = false}),
      glasses_(main, handlers_, "foundbril", {}),
      spiegelsekwentie_(main,
                        {.field = &Main::spiegelsekwentie,
                         .keep = 9,
                         .armed = [this] { return m.paintingsreached && !m.painting2revealed; },
                         .codes = {{.code = kSpiegelCode, .effect = [this] { reveal(); }}}}) {}

// The rules follow the order in which the room is solved, so they must not be reshuffled. With the
// mirror and the cupboard solved but the glasses not found, the first rule that holds is hint3, at
// view 300. "hint1" appears twice because the mirror has to be visited again to choose the pupils.
HintTable Bathroom::hints(int) {
    return HintTable({
        HintRule("hint1")
            .when([](const Main& main) { return !main.spiegelsolved; })
            .at(stopView(kMirrorStop)),
        HintRule("hint2")
            .when([](const Main& main) { return !main.kastsolved; })
            .at(stopView(kCupboardStop))
            .dress([](const Main& main, plat::Clip& hint) {
                // The same flag picks the board that opens the cupboard: frame 2 goes with the 0/2
                // board, frame 1 with the 3/1 board.
                hint.gotoAndStop(main.kastrichtingR ? 2 : 1);
            }),
        HintRule("hint3")
            .when([](const Main& main) { return !main.brilfound; })
            .at(stopView(kCupboardStop)),
        HintRule("hint1")
            .when([](const Main& main) { return !main.pupillengekozen; })
            .at(stopView(kMirrorStop)),
        HintRule("hint4")
            .when([](const Main& main) { return !main.pupillinkssolved; })
            .at(stopView(kCupboardStop))
            .dress(showsPattern("pupill", &Main::pupilgekozenl)),
        HintRule("hint5")
            .when([](const Main& main) { return !main.pupilrechtssolved; })
            .at(stopView(kRightFrameStop))
            .dress(showsPattern("pupilr", &Main::pupilgekozenr)),
        HintRule("hint6")
            .when([](const Main& main) { return !main.paintingsreached; })
            .at(stopView(kStairHallEnd)),
        HintRule("hint7")
            .when([](const Main& main) { return !main.painting2revealed; })
            .at(stopView(kToilet)),
    });
}

void Bathroom::setUp() {
    plat::Clip& clip = *m.sceneScherm;
    // Without the test on `badkamerdone` every later build would unlock the door again, with its
    // sound and pan, instead of just drawing it.
    if (m.pupillinkssolved && m.pupilrechtssolved && !m.badkamerdone)
        toStairHall_.unlock();  // the flag, the sound and the pan to the door; saved later
    else
        toStairHall_.draw();
    for (const Miniature& mini : kMiniatures) drawMiniature(m, clip, mini);
    drawFromFlags(clip);
    stops_.registerHotspots(handlers_, clip, hotspots());
}

// These steps hide art but never show it again, so they count on a freshly built scene in which
// everything starts visible.
void Bathroom::drawFromFlags(plat::Clip& clip) {
    glasses_.hide();
    if (!m.kastsolved)
        hide(clip, {"kastopen", "bril"});
    else if (m.brilfound)
        hide(clip, {"bril"});
    // Comes after the door step in setUp: on the build that unlocks the door the flag is already
    // set, and this art stays in view at once.
    if (!m.badkamerdone) hide(clip, {"deurtraphal", "brilaf"});
    // Both counters are used directly as frame numbers, which count from 1.
    clip.needClip("wcrol").gotoAndStop(m.wcrolteller);
    clip.needClip("handdoekrek").gotoAndStop(m.handdoekteller);
}

std::vector<Hotspot> Bathroom::hotspots() {
    std::vector<Hotspot> list;
    for (int n = kHallEnd; n <= kStairHallEnd; ++n)
        list.push_back(
            {.path = "button_achter" + std::to_string(n), .kind = HotspotKind::Strip, .stop = n});
    list.insert(list.end(),
                {
                    swipe("button_deur1", kHallEnd, onPress([this] { toHall_.press(); })),
                    swipe("button_deur2", kStairHallEnd, onPress([this] { toStairHall_.press(); })),
                    swipe("button_kader", kToilet, decor(m, &Main::snd_kader, "kader")),
                    pictureFrame("button_kaderlinks", kCupboardStop, &Main::pupillinkssolved,
                                 kLeftFrame, "kaderl"),
                    pictureFrame("button_kaderrechts", kRightFrameStop, &Main::pupilrechtssolved,
                                 kRightFrame, "kaderr"),
                    swipe("button_kast", kCupboardStop, onPress([this] { cupboard(); })),
                    secretKey(kSecretKeys[0]),
                    secretKey(kSecretKeys[1]),
                    secretKey(kSecretKeys[2]),
                    swipe("button_wcrol", kToilet, onPress([this] { toiletRoll(); })),
                    swipe("button_plant", kStairHallEnd, decor(m, &Main::snd_leaves, "plant")),
                    swipe("button_handdoekrek", kRightFrameStop, onPress([this] { towelRack(); })),
                    {.path = "button_spiegel",
                     .kind = HotspotKind::PressOnly,
                     .press = onPress([this] { openView(kMirror); })},
                });
    return list;
}

// A picture frame opens its close-up view until it is solved; then it arms
// and shakes.
Hotspot Bathroom::pictureFrame(const char* path, int stop, Bool Main::*solved, int view,
                               const char* art) {
    // Both lambdas read the flag when they run, not when the hotspot is made. While
    // `pupillinkssolved` is false, a press on the left frame opens view 303 and does not arm;
    // afterwards the same hotspot only shakes the frame.
    return {.path = path,
            .stop = stop,
            .press =
                [this, solved, view,
                 shake = decor(m, &Main::snd_kader, art)](const plat::PointerEvent& e) {
                    if (m.*solved)
                        shake(e);
                    else
                        openView(view);
                },
            .arms = [this, solved] { return m.*solved; }};
}

Hotspot Bathroom::secretKey(const SecretKey& key) {
    // The handler holds `key` by reference, so the key has to outlive the hotspot. The entries of
    // the static kSecretKeys do; a temporary would not.
    return {.path = key.hotspot,
            .stop = kToilet,
            .press = onPress([this, &key] {
                plat::Clip& clip = *m.sceneScherm;
                // The sound has to come before the animation, as it plays only while the clip
                // rests at frame 1. For the flush both are "wc.deflush", so starting the animation
                // first would silence it.
                soundAtRest(m, key.sound, clip.needClip(key.sounding));
                // Of the three keys only the flush sets this: its animation is nested inside "wc",
                // which is put back to frame 1 first.
                if (key.rests) clip.needClip(key.rests).gotoAndStop(1);
                clip.needClip(key.plays).gotoAndPlay(2);
                // The digit counts on every press, even one whose sound was held back because the
                // clip was still moving.
                spiegelsekwentie_.press(key.digit);
            })};
}

void Bathroom::toiletRoll() {
    // The counter stops at the last frame: a press at 10 moves it to 11, and further presses
    // change nothing and make no sound.
    if (m.wcrolteller < kToiletRollEnd) {
        playSound(m, m.snd_leaves);
        ++m.wcrolteller;
        m.sceneScherm->needClip("wcrol").gotoAndStop(m.wcrolteller);
    }
    m.saveStaat();
}

void Bathroom::towelRack() {
    playSound(m, m.snd_kader);
    // The remainder keeps the frame within 1 to 4: 3 becomes 4, and 4 becomes 4 % 4 + 1 = 1.
    m.handdoekteller = m.handdoekteller % kTowelRackFrames + 1;
    m.sceneScherm->needClip("handdoekrek").gotoAndStop(m.handdoekteller);
    m.saveStaat();
}

// The press has three meanings in turn: it opens view 305 while the cupboard is unsolved, then
// collects the glasses, and after that does nothing.
void Bathroom::cupboard() {
    if (!m.kastsolved) return openView(kCupboard);
    if (m.brilfound) return;
    m.ba1state = false;  // the release that follows does not pan
    glasses_.find({.flag = &Main::brilfound, .hint = "hint3", .art = {"bril"}});
}

void Bathroom::reflect() {
    plat::Clip& clip = *m.sceneScherm;
    const double atMirrorView = viewX(m, stopView(kMirrorStop));
    // The reflection is a child of the moving scene, so it is shifted by the opposite of the
    // scene's offset, divided by the scale because its x is in scene units. At scale 2, a scene
    // 100 past the mirror's view gives -50, which cancels the 100 on screen. It runs after the
    // camera step to use the position of the current frame.
    clip.need("spiegelbeeld").setX(-(clip.x() - atMirrorView) / m.scalefactor);
}

void Bathroom::reveal() {
    // The hint counter is cleared in `beforeSave` so that the save made on the way out already
    // holds the 0.
    startExit(room_, {.checker = "badkamerEndPaintingChecker",
                      .fade = kRevealFade,
                      .kamer = 802,
                      .beforeSave = [this] { m.laatstepaintingshint = 0; },
                      .enter = [this] { m.enterScene(802, Main::Entry::Reveal); }});
}

}  // namespace game
