/*
 * Runs the bedroom: its light, curtain, lamp and alarm clock, and the search for seven garments
 * that opens the door. Tables describe the art, garments, hints, drawers and decor, and the set-up
 * and hotspot code loops over them. A press handler changes flags on Main and then redraws what
 * depends on them, so the redraw has to follow the change. Garments are collected through find and
 * a small set of shared overlays, each given the end test that unlocks the door. The alarm and
 * pillow counters advance before each camera step, the wardrobe after it.
 */
#include "rooms/bedroom_hall1_bathroom/bedroom.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "assets/symbols.h"
#include "shell/main.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

// View offsets of the five view stops.
constexpr double kClockView = -100;  // stopslaap1, also the first entry's view
constexpr double kBedView = 230;
constexpr double kWardrobeView = 555;
constexpr double kDrawersView = -600;
// This view and the wardrobe's 555 are also the camera's two ends in roomDef, so moving either
// stop moves the limit with it.
constexpr double kDoorView = -900;

constexpr int kRingEvery = 20;     // frames between two rings of the alarm
constexpr int kReRing = 90;        // frames of silence before it rings again
constexpr int kPillowWindow = 20;  // frames a lifted pillow gives to find the sock

// ---- light art

// The four saved flags that decide the light art.
struct Light {
    // lightOf fills these by position. Swapping two of them would still compile and would draw the
    // room from the wrong flags.
    bool lit, curtainClosed, clock, lamp;

    bool dark() const { return !lit; }
    // The moon lights the nightstand through the open curtain, or the lamp does.
    bool moonlit() const { return dark() && (!curtainClosed || lamp); }
};

struct LightArt {
    const char* child;
    // A plain function pointer, so a row's lambda cannot capture anything: its answer depends on
    // the four flags in Light and nothing else.
    bool (*shown)(const Light&);
    bool keptInDark = false;  // lit art under `donker`: a press in the dark leaves it
};

// clang-format off
const LightArt kLightArt[] = {
    {"donker",               [](const Light& l) { return l.dark(); }},
    {"ladenkastdonker",      [](const Light& l) { return l.dark(); }},
    {"raamdonker",           [](const Light& l) { return l.dark(); }},
    {"nachtraam",            [](const Light& l) { return l.dark(); }},
    {"gordijntoedonker",     [](const Light& l) { return l.dark() && l.curtainClosed; }},
    {"gordijnopendonker",    [](const Light& l) { return l.dark() && !l.curtainClosed; }},
    {"nachtkastdonker",      [](const Light& l) { return l.moonlit(); }},
    {"nachtlampdonker",      [](const Light& l) { return l.moonlit(); }},
    {"nachtkastkabelsdonker",[](const Light& l) { return l.moonlit(); }},
    {"stopcontactdonker",    [](const Light& l) { return l.moonlit(); }},
    {"vloerdonker",          [](const Light& l) { return l.moonlit(); }},
    {"wekkerindonker",       [](const Light& l) { return l.moonlit() && l.clock; }},
    {"wekkeruitdonker",      [](const Light& l) { return l.moonlit() && !l.clock; }},
    {"nachtlampindonker",    [](const Light& l) { return l.moonlit() && l.lamp; }},
    {"nachtlampuitdonker",   [](const Light& l) { return l.moonlit() && !l.lamp; }},
    {"gordijntoe",           [](const Light& l) { return l.lit && l.curtainClosed; }},
    {"gordijnopen",          [](const Light& l) { return l.lit && !l.curtainClosed; }},
    {"nachtlampin",          [](const Light& l) { return l.lamp; }, true},
    {"nachtlampuit",         [](const Light& l) { return !l.lamp; }, true},
    {"wekkerin",             [](const Light& l) { return l.clock; }, true},
    {"wekkeruit",            [](const Light& l) { return !l.clock; }, true},
    {"wekkerdigits",         [](const Light& l) { return l.clock; }},
    {"nachtlampaan",         [](const Light& l) { return l.lamp; }},
    {"koord",                [](const Light& l) { return l.lit || l.lamp; }},
};
// clang-format on

Light lightOf(const Main& m) { return {m.lichtaan, m.gordijn_toe, m.wekker_in, m.nachtlamp_in}; }

// ---- clothes

struct GarmentDef {
    Find find;
    // Seven garments share five overlays: both shoes use Schoen and both socks use Kous.
    Bedroom::Overlay overlay;
};

// By Bedroom::Garment.
const GarmentDef kGarments[] = {
    {{&Main::slipfound, "hint4", {"slip"}}, Bedroom::Overlay::Slip},
    {{&Main::tshirtfound, "hint5", {"tshirt"}}, Bedroom::Overlay::Tshirt},
    {{&Main::schoen1found, "hint6", {"schoen1"}}, Bedroom::Overlay::Schoen},
    {{&Main::broekfound, "hint7", {"ladekast.ladeboven.lade.broek"}}, Bedroom::Overlay::Broek},
    {{&Main::kous2found, "hint8", {"ladekast.ladeonder.lade.kous2"}}, Bedroom::Overlay::Kous},
    {{&Main::kous1found, "hint9", {"kous1"}}, Bedroom::Overlay::Kous},
    {{&Main::schoen2found, "hint10", {"kast.schoen2"}}, Bedroom::Overlay::Schoen},
};

// The enum value is the row index, so kGarments must keep the order of Bedroom::Garment; a row
// moved on its own would collect the wrong garment.
const GarmentDef& garmentDef(Bedroom::Garment garment) { return kGarments[static_cast<int>(garment)]; }

// Each drawer body holds both garments; each drawer shows only its own.
const char* const kOtherDrawersGarment[] = {"ladekast.ladeboven.lade.kous2",
                                          "ladekast.ladeonder.lade.broek"};

// By Bedroom::Overlay.
const char* const kOverlayClips[] = {"foundslip", "foundtshirt", "foundschoen", "foundbroek",
                                     "foundkous"};

// Once the light is on, hint rules 4 to 12 name the first step not yet done.
struct StepHint {
    const char* clip;
    Bool Main::*done;
    double view;
};

// The order of the rows is the order in which help is given. With the slip and the T-shirt found
// and the first shoe missing, hint6 is next, at the bed's view of 230.
const StepHint kStepHints[] = {
    {"hint4", &Main::slipfound, kClockView},
    {"hint5", &Main::tshirtfound, kDoorView},
    {"hint6", &Main::schoen1found, kBedView},
    {"hint7", &Main::broekfound, kDrawersView},
    {"hint8", &Main::kous2found, kDrawersView},
    {"hint9", &Main::kous1found, kBedView},
    {"hint10", &Main::schoen2found, kWardrobeView},
    {"hint11", &Main::paintingsreached, kDoorView},
    {"hint12", &Main::painting1revealed, kClockView},
};

RoomDef roomDef() {
    return {.code = 1,
            .symbol = assets::sym::slaapkamer,
            .done = &Main::slaapkamerdone,
            .first = {{kClockView}, {kClockView}},
            .back = Entry{{kDoorView}, {kDoorView + 200}},
            .camera = {.glide = 8, .ends = EndStops{kDoorView, kWardrobeView}},
            .overlay = OverlayLayer::BelowGui,
            .checker = "sceneSlaapkamerChecker"};
}

}  // namespace

struct Bedroom::Drawer {
    const char* clip;  // the drawer clip, its own hotspot
    Bool Main::*closed;
    Garment garment;
};

namespace {

const Bedroom::Drawer kDrawers[] = {
    {"ladekast.ladeboven", &Main::ladeboventoe, Bedroom::Garment::Broek},
    {"ladekast.ladeonder", &Main::ladeondertoe, Bedroom::Garment::Kous2},
};

// Decor: with the light on, a sound and the clip played from frame 2.
struct Decor {
    const char* hotspot;
    int stop;
    plat::SoundPtr Main::*sound;
    const char* clip;
};

const Decor kDecor[] = {
    {"button_kader", 3, &Main::snd_kader, "kader"},
    {"button_plant2", 3, &Main::snd_leaves, "plant2"},
    {"button_plant", 4, &Main::snd_leaves, "plant"},
};

}  // namespace

// The stops' gate reads `lichtaangeweest`, which stays set once the light has been on, even if it
// is switched off again. The wardrobe and the door ask for `lichtaan` instead, so they need the
// light on at that moment.
Bedroom::Bedroom(Main& main)
    : RoomUnit(main, roomDef(),
               {.setUp = [this] { setUp(); },
                .nothingToHint = [this] { return m.painting1revealed; },
                .beforeCamera =
                    [this] {
                        alarmStep();
                        pillowStep();
                    },
                .afterCamera = [this] { wardrobe_.step(); }}),
      stops_(main, {.stops = {{1, {kClockView}},
                              {2, {kBedView}},
                              {3, {kWardrobeView}},
                              {4, {kDrawersView}},
                              {5, {kDoorView}}},
                    .gate = [this] { return m.lichtaangeweest; }}),
      wardrobe_(main, {.cupboard = "kast",
                       .button = "button_kastdeur",
                       .handler = "onKastdeur",
                       .tracks = {{&Main::kastopening, &Main::deurdoelx, {"deur1", "deur2"}},
                                  {&Main::kastopening2, &Main::deurdoelx2, {"deur3", "deur4"}}},
                       .view = kWardrobeView,
                       .guard = [this] { return m.lichtaan; },
                       .allOpen = [this](int position) { onWardrobeOpen(position); }}),
      door_(room_,
            {.checker = "slaapkamerEndChecker",
             .kamer = 2,
             .gui = GuiEnd::AtPress,
             .enter = [this] { m.enterScene(2); }},
            Lock{.done = &Main::slaapkamerdone,
                 .rattle = {"deurklink"},
                 .closedArt = {"deurklink", "deurtoe"},
                 .pan = kDoorView},
            [this] { return m.lichtaan; }) {
    // Reserving the full size first keeps the vector from reallocating as the overlays are added,
    // so none of them is moved after it was constructed with the handlers.
    overlays_.reserve(std::size(kOverlayClips));
    for (const char* overlay : kOverlayClips)
        overlays_.emplace_back(main, handlers_, overlay, [this] { slaapkamerendtest(); });
}

// Indexes by enum value, so kOverlayClips must keep the order of Bedroom::Overlay.
FoundOverlay& Bedroom::overlay(Overlay which) { return overlays_[static_cast<int>(which)]; }

// The first three rules cover the dark room and depend on their order. Hint1 is for a closed
// curtain and hint2 for an open one, both with the lamp off. Hint3 tests only for darkness, so
// placed earlier it would hide the other two; here it is left with the case where the lamp glows.
HintTable Bedroom::hints(int /*code*/) {
    std::vector<HintRule> rules;
    rules.push_back(
        HintRule("hint1")
            .when([](const Main& main) {
                return !main.lichtaan && main.gordijn_toe && !main.nachtlamp_in;
            })
            .at(kClockView));
    rules.push_back(
        HintRule("hint2")
            .when([](const Main& main) {
                return !main.lichtaan && !main.gordijn_toe && !main.nachtlamp_in;
            })
            .at(kClockView));
    rules.push_back(
        HintRule("hint3").when([](const Main& main) { return !main.lichtaan; }).at(kClockView));
    for (const StepHint& step : kStepHints) {
        rules.push_back(HintRule(step.clip)
                            .when([done = step.done](const Main& main) { return !(main.*done); })
                            .at(step.view));
    }
    return HintTable(std::move(rules));
}

// ---- set-up

void Bedroom::setUp() {
    drawClothes();
    // Has to come before the door is drawn: if all seven garments are found but the flag is not
    // yet set, the door is then drawn as unlocked, without the unlock step.
    if (allFound()) m.slaapkamerdone = true;
    door_.draw();
    drawDrawers();
    wardrobe_.setUp(clip(), handlers_);
    // A new scene needs every piece of light art set, including the rows that a press in the dark
    // would leave alone.
    drawLight(true);
    if (m.paintingsreached) clip().needClip("wekkerdigits").gotoAndStop(2);
    drawAlarm();
    drawDuvet();
    for (FoundOverlay& found : overlays_) found.hide();
    registerHotspots();
}

void Bedroom::drawClothes() {
    // Only found garments are touched; the art of the others is expected to be visible already in
    // the new scene.
    for (const GarmentDef& garment : kGarments) {
        if (!(m.*garment.find.flag)) continue;
        for (const auto& art : garment.find.art) clip().need(art).setVisible(false);
    }
    for (const char* art : kOtherDrawersGarment) clip().need(art).setVisible(false);
}

void Bedroom::drawDrawers() {
    // These labels put the drawer straight into its resting position, while onDrawer plays the
    // movement from "toe" or "open".
    for (const Drawer& drawer : kDrawers)
        clip().needClip(drawer.clip).gotoAndStop(m.*drawer.closed ? "istoe" : "isopen");
}

void Bedroom::drawLight(bool all) {
    const Light light = lightOf(m);
    for (const LightArt& art : kLightArt) {
        // With `all` false, lit art under the dark layer is skipped while the light is off.
        // Pulling the lamp's plug in the dark thus leaves "nachtlampin" as it was, and switching
        // the light on brings it up to date, because `light.lit` is then true.
        if (all || light.lit || !art.keptInDark)
            clip().need(art.child).setVisible(art.shown(light));
    }
}

void Bedroom::drawAlarm() {
    // Tested first because it overrides the plug: once the paintings are reached, the clock stays
    // silent even when it is plugged in.
    if (m.paintingsreached) {
        silenceAlarm();
    } else if (m.wekker_in) {
        startAlarm();
    } else {
        clip().need("alarm").setVisible(false);
    }
}

void Bedroom::drawDuvet() {
    clip().need("donsoverslag").setVisible(m.bedopen);
    clip().need("donstoe").setVisible(!m.bedopen);
}

void Bedroom::registerHotspots() {
    using E = const plat::PointerEvent&;
    std::vector<Hotspot> hotspots;
    for (int n = 1; n <= 5; ++n)
        hotspots.push_back(
            {.path = "button_achter" + std::to_string(n), .kind = HotspotKind::Strip, .stop = n});
    // Each `arms` test mirrors the choice its handler makes: a press that moves the pillow, the
    // duvet or a drawer arms, and a press that collects a garment does not. If a handler's
    // condition changes, its `arms` has to change too.
    hotspots.insert(
        hotspots.end(),
        {
            {.path = "button_alarm", .stop = 1, .press = [this](E) { onAlarm(); }},
            {.path = "button_gordijn", .stop = 1, .press = [this](E) { onGordijn(); }},
            {.path = "button_stopcontact", .stop = 1, .press = [this](E) { onStopcontact(); }},
            {.path = "button_nachtlampkabel",
             .stop = 1,
             .press = [this](E) { onNachtlampkabel(); }},
            {.path = "button_koord",
             .kind = HotspotKind::PressOnly,
             .press = [this](E) { onKoord(); }},
            {.path = "button_slip",
             .kind = HotspotKind::PressOnly,
             .press = [this](E) { onSlip(); }},
            {.path = "button_kussen",
             .stop = 2,
             .press = [this](E) { onKussen(); },
             .arms = [this] { return m.lichtaan && m.kussenteller == 0; }},
            {.path = "button_bed",
             .stop = 2,
             .press = [this](E) { onBed(); },
             .arms = [this] { return m.lichtaan && duvetMoves(); }},
            {.path = "button_tshirt",
             .stop = 5,
             .press = [this](E) { onTshirt(); },
             .arms = [this] { return m.lichtaan && m.tshirtfound; }},
            {.path = "button_deur", .stop = 5, .press = [this](E) { door_.press(); }},
        });
    // The lambdas keep a reference to the row, which works because kDrawers is static and the loop
    // variable is itself a reference.
    for (const Drawer& drawer : kDrawers) {
        hotspots.push_back({.path = drawer.clip,
                            .stop = 4,
                            .press = [this, &drawer](E) { onDrawer(drawer); },
                            .arms = [this, &drawer] { return m.lichtaan && drawerMoves(drawer); }});
    }
    for (const Decor& item : kDecor) {
        // The decor handler is made once and kept in the lambda, while the light is tested at each
        // press, so switching it needs no new registration.
        hotspots.push_back({.path = item.hotspot,
                            .stop = item.stop,
                            .press = [this, act = decor(m, item.sound, item.clip)](E e) {
                                if (m.lichtaan) act(e);
                            }});
    }
    stops_.registerHotspots(handlers_, clip(), hotspots);
}

// ---- per-frame

void Bedroom::alarmStep() {
    // The order of the tests matters: the counter advances only while the clock is plugged in and
    // silent. After the alarm is silenced at 0, the 90th step starts it again, and startAlarm puts
    // the counter back to 0.
    if (m.wekker_in && !m.alarm_aan && ++m.alarmteller == kReRing && !m.paintingsreached)
        startAlarm();
    if (!m.alarm_aan) return;
    // startAlarm sets the counter to 20, so the first step rings at once and leaves 19. The 20th
    // step takes it from 1 to 0 and back to 20, and the 21st rings again.
    if (m.alarmsoundteller == kRingEvery) playSound(m, m.snd_alarm);
    if (--m.alarmsoundteller == 0) m.alarmsoundteller = kRingEvery;
}

void Bedroom::pillowStep() {
    // Zero means the pillow is down. A press sets 1 and each step adds one, so the 20th step
    // reaches 21 and drops it back to 0.
    if (m.kussenteller > 0 && ++m.kussenteller > kPillowWindow) m.kussenteller = 0;
}

// ---- light and alarm clock

void Bedroom::onGordijn() {
    m.takeHint("hint1");
    playSound(m, m.snd_curtain);
    // The curtain moves whether or not there is light, which makes it the way out of a room with
    // no light at all.
    m.gordijn_toe = !m.gordijn_toe;
    drawLight(false);
    m.saveStaat();
}

// The clock and the lamp share one socket. This handler plugs in the clock only when the lamp is
// out, and onNachtlampkabel the lamp only when both are out, so neither handler leaves both
// plugged in.
void Bedroom::onStopcontact() {
    // In the dark the plugs can be reached only by moonlight through the open
    // curtain; behind the closed one only the glowing lamp's plug can be pulled.
    const bool seen = m.lichtaan || !m.gordijn_toe;
    if (seen || m.nachtlamp_in) {
        playSound(m, m.snd_tikstil);
        // When the socket can be seen, a press pulls the clock if it is in, plugs it in if the
        // socket is empty, and otherwise pulls the lamp. When it cannot be seen, the first two
        // tests fail and the lamp is pulled.
        if (seen && m.wekker_in) {
            m.wekker_in = false;
            silenceAlarm();
        } else if (seen && !m.nachtlamp_in) {
            m.wekker_in = true;
            // After the paintings are reached the clock still gets its power and its lit art, but
            // the alarm no longer starts.
            if (!m.paintingsreached) startAlarm();
        } else {
            m.nachtlamp_in = false;
        }
        drawLight(false);
    }
    m.saveStaat();
}

void Bedroom::onNachtlampkabel() {
    // This cable only plugs the lamp in; pulling it out again is done at the socket.
    const bool socketFree = !m.wekker_in && !m.nachtlamp_in;
    if (socketFree && (m.lichtaan || !m.gordijn_toe)) {
        playSound(m, m.snd_tikstil);
        if (!m.lichtaan) m.takeHint("hint2");
        m.nachtlamp_in = true;
        drawLight(false);
    }
    m.saveStaat();
}

void Bedroom::onKoord() {
    // In the dark the cord works only while the lamp glows, the same condition under which its art
    // is shown.
    if (m.lichtaan || m.nachtlamp_in) {
        // Tested before the flip below, so this is the press that turns the light on. The flag it
        // sets opens the gate of the view stops for good.
        if (!m.lichtaan) {
            m.takeHint("hint3");
            m.lichtaangeweest = true;
        }
        playSound(m, m.snd_switch);
        m.lichtaan = !m.lichtaan;
        clip().needClip("koord").gotoAndPlay(2);
        // Must follow the flip, because drawLight reads `lichtaan` afresh.
        drawLight(false);
    }
    m.saveStaat();
}

void Bedroom::onAlarm() {
    if (!m.alarm_aan) return;
    silenceAlarm();
    // Starts the silent count that alarmStep runs to 90. The clock stays plugged in, so this press
    // only postpones the next ring; pulling the plug ends it.
    m.alarmteller = 0;
}

void Bedroom::startAlarm() {
    m.alarm_aan = true;
    m.alarmsoundteller = kRingEvery;
    m.alarmteller = 0;
    plat::Clip& alarm = clip().needClip("alarm");
    alarm.gotoAndPlay(1);
    alarm.setVisible(true);
}

// Leaves the plug and the silent count alone, so a caller that wants the full pause before the
// next ring resets `alarmteller` itself.
void Bedroom::silenceAlarm() {
    m.alarm_aan = false;
    clip().need("alarm").setVisible(false);
}

// ---- clothes, wardrobe and door

void Bedroom::find(Garment garment) {
    const GarmentDef& def = garmentDef(garment);
    overlay(def.overlay).find(def.find);
}

// Reads the saved flags instead of keeping a count, so the order of finding does not matter and
// setUp can use the same test after a load.
bool Bedroom::allFound() const {
    return std::all_of(std::begin(kGarments), std::end(kGarments),
                       [this](const GarmentDef& garment) { return m.*garment.find.flag; });
}

void Bedroom::slaapkamerendtest() {
    if (allFound()) door_.unlock();
}

void Bedroom::onSlip() {
    if (!m.lichtaan) return;
    // The hotspot is hidden on the first press with the light on. If the slip was already found
    // before this build, that is all the press does.
    clip().need("button_slip").setVisible(false);
    if (!m.slipfound) find(Garment::Slip);
}

void Bedroom::onTshirt() {
    if (!m.lichtaan) return;
    if (m.tshirtfound)
        playSound(m, m.snd_tikstil);
    else
        find(Garment::Tshirt);
    clip().needClip("hanger").gotoAndPlay(2);
}

// False only while the duvet is closed and the first shoe not yet found; onBed then collects the
// shoe and leaves the duvet as it is.
bool Bedroom::duvetMoves() const { return m.bedopen || m.schoen1found; }

// An open drawer refuses to close while its garment is still inside: with the top drawer open and
// `broekfound` false, the press takes the trousers, and the next one can close it.
bool Bedroom::drawerMoves(const Drawer& drawer) const {
    return m.*drawer.closed || m.*garmentDef(drawer.garment).find.flag;
}

void Bedroom::onBed() {
    if (m.lichtaan) {
        if (duvetMoves()) {
            m.bedopen = !m.bedopen;
            drawDuvet();
        } else {
            find(Garment::Schoen1);
        }
    }
    m.saveStaat();
}

void Bedroom::onDrawer(const Drawer& drawer) {
    if (!m.lichtaan) return;
    if (drawerMoves(drawer)) {
        // A reference, so the flip writes the saved field, and the label below is chosen from the
        // new state.
        Bool& closed = m.*drawer.closed;
        playSound(m, m.snd_drawer);
        closed = !closed;
        clip().needClip(drawer.clip).gotoAndPlay(closed ? "toe" : "open");
    } else {
        find(drawer.garment);
    }
    m.saveStaat();
}

void Bedroom::onKussen() {
    if (!m.lichtaan) return;
    // The first press lifts the pillow, and a second one while the counter still runs takes the
    // sock. Once the sock is found, presses do nothing until the pillow is down again.
    if (m.kussenteller == 0) {
        clip().needClip("kussen").gotoAndPlay(2);
        m.kussenteller = 1;
    } else if (!m.kous1found) {
        find(Garment::Kous1);
    }
}

void Bedroom::onWardrobeOpen(int position) {
    // The wardrobe reports every position at which it is fully open; only position 1 yields the
    // shoe, and only once.
    if (position != 1 || m.schoen2found) return;
    const GarmentDef& shoe = garmentDef(Garment::Schoen2);
    // The other garments use plain find. Here the overlay is also given the x that
    // "button_kastdeur2" has at this moment.
    overlay(shoe.overlay).findAt(shoe.find, clip().need("button_kastdeur2").x());
}

}  // namespace game
