/*
 * Turns presses on the kitchen's things into steps of one puzzle chain, with progress held in
 * flags on Main. A handler tests the flags of earlier steps, starts sounds and clip animations,
 * sets the flags that later steps test, and saves. Waits are counters on Main paired with a moving
 * flag: a handler starts one, step() counts it down, and presses that would clash are refused
 * meanwhile. Flags that describe things are mostly set as their animation starts, so the save made
 * then already holds the end state. The toaster differs: pop() decides its result when the lever
 * comes up.
 */
#include "rooms/stairhall_kitchen/kitchen_breakfast.h"

#include <initializer_list>
#include <utility>

#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/mechanics/sound.h"

namespace game {

using namespace kitchen;

namespace {

// Frames each timer runs: the toast into the toaster and out of it, the
// toaster's lever, the espresso maker, a cup to the maker and to the table.
constexpr Int kToastIn = 26, kToastOut = 22, kLever = 150, kBrew = 60, kCupToMaker = 11,
              kCupToTable = 15;

// The glass behind the drawer unit's door, once taken.
constexpr int kGlassTaken = 11;

}  // namespace

// The overlays' callbacks and the hotspots capture `this`, so the chain must stay at one address
// for as long as they can be called. The callbacks run on an overlay's dismissal. The jar has one
// of its own because it is only made visible at the table, with no animation to play.
BreakfastChain::BreakfastChain(Main& m, HandlerScope& scope, ViewStops& stops, Door& toHall2,
                               std::function<void(int)> openView)
    : m_(m),
      stops_(stops),
      toHall2_(toHall2),
      openView_(std::move(openView)),
      fork_(m, scope, "foundvork", [this] { laidOnTable("vork"); }),
      knife_(m, scope, "foundmes", [this] { laidOnTable("mes"); }),
      plate_(m, scope, "foundbord", [this] { laidOnTable("bord"); }),
      jar_(m, scope, "foundbokaal", [this] {
          m_.doelx = viewTargetX(m_, kTableView);
          clip().need("bokaaloptafel").setVisible(true);
      }) {}

// The table itself arms nothing here, so a handler decides by calling arm() or not. Presses that
// find an item, take the glass, pour the milk or eat the meal leave the swipe unarmed; a new
// handler that forgets arm() would make its hotspot a dead spot for swiping.
std::vector<Hotspot> BreakfastChain::hotspots() {
    using Handler = void (BreakfastChain::*)(const plat::PointerEvent&);
    // Each press arms the swipe itself, in the cases that do.
    const auto hotspot = [this](const char* path, int stop, Handler handler) {
        return Hotspot{
            .path = path,
            .stop = stop,
            .press = [this, handler](const plat::PointerEvent& e) { (this->*handler)(e); },
            .arms = [] { return false; }};
    };
    return {
        hotspot("button_kader", kFrame, &BreakfastChain::onFrame),
        hotspot("button_kast1", kCupboard1, &BreakfastChain::onCupboard1),
        hotspot("button_kast2", kCupboard2, &BreakfastChain::onCupboard2),
        hotspot("button_kast3", kCupboard3, &BreakfastChain::onCupboard3),
        hotspot("button_lades", kCupboard3, &BreakfastChain::onDrawers),
        hotspot("button_ladesdeur", kCupboard3, &BreakfastChain::onDrawerDoor),
        hotspot("button_toaster", kCupboard1, &BreakfastChain::onToaster),
        hotspot("button_toast", kCupboard1, &BreakfastChain::onToast),
        hotspot("button_bokaal", kCupboard2, &BreakfastChain::onJar),
        hotspot("button_melk", kCupboard2, &BreakfastChain::onMilk),
        hotspot("button_maal", kCupboard1, &BreakfastChain::onMeal),
        hotspot("button_deur2", kHall2Door, &BreakfastChain::onHall2Door),
        hotspot("button_espressomaker", kCupboard3, &BreakfastChain::onEspressoMaker),
        hotspot("button_tassen", kCupboard3, &BreakfastChain::onCupRack),
        hotspot("button_frigodeur", kCupboard2, &BreakfastChain::onFridgeDoor),
        hotspot("button_frigo", kCupboard2, &BreakfastChain::onFridge),
    };
}

void BreakfastChain::hideOverlays() {
    for (FoundOverlay* overlay : {&fork_, &knife_, &plate_, &jar_}) overlay->hide();
}

// Counts and flags must be cleared together. step() drops a moving flag only when its count goes
// from 1 to 0, so a flag left true beside a zero count would block its handlers for good.
void BreakfastChain::resetTimers() {
    m_.toasttel = m_.toastertel = m_.espressotel = m_.tastel = m_.keukensolvedtel = 0;
    m_.toastmoving = m_.toastermoving = m_.espressomoving = m_.tassenmoving = false;
}

// Zero means at rest, and each count acts once, on the frame that brings it to zero: a toast count
// of 26 clears `toastmoving` on the 26th step.
void BreakfastChain::step() {
    if (m_.toasttel > 0 && --m_.toasttel == 0) m_.toastmoving = false;
    if (m_.toastertel > 0 && --m_.toastertel == 0) {
        m_.toastermoving = false;
        clip().needClip("toaster.hendel").gotoAndPlay("goup");
        // pop() starts `toasttel` again at 22. As the toast count was already handled above, the
        // new one loses its first frame on the next step, not on this one.
        if (m_.broodintoaster) pop();
    }
    if (m_.espressotel > 0 && --m_.espressotel == 0) m_.espressomoving = false;
    if (m_.tastel > 0 && --m_.tastel == 0) m_.tassenmoving = false;
    // The breakfast eaten a while ago: the door's art opens, with its pan and no save.
    toHall2_.step();
}

plat::Clip& BreakfastChain::clip() const { return *m_.sceneScherm; }

plat::Clip& BreakfastChain::toast() const { return clip().needClip("toaster.toast"); }

void BreakfastChain::laidOnTable(const char* item) {
    m_.doelx = viewTargetX(m_, kTableView);
    plat::Clip& art = clip().needClip(item);
    art.gotoAndPlay(2);
    art.setVisible(true);
}

void BreakfastChain::rattle(std::initializer_list<const char*> doors) {
    playSound(m_, m_.snd_kastclosed);
    for (const char* door : doors) clip().needClip(door).gotoAndPlay("vast");
}

void BreakfastChain::onFrame(const plat::PointerEvent& e) {
    arm(e);
    if (!m_.kaderkeukensolved) return openView_(kFrameView);
    playSound(m_, m_.snd_kader);
    clip().needClip("kader").gotoAndPlay(2);
}

void BreakfastChain::onCupboard1(const plat::PointerEvent& e) {
    arm(e);
    // Open again at any time once the third hall is reached: the third painting's secret.
    if ((m_.kaderkeukensolved && !m_.keukenkast1solved) || m_.paintingsreached)
        return openView_(kBowlsView);
    rattle({"deur1", "deur2"});
}

// The upper cupboards open in a fixed order: this one needs the frame and cupboard 1 solved, and
// cupboard 3 needs this one solved too. Once its own puzzle is solved it only rattles.
void BreakfastChain::onCupboard2(const plat::PointerEvent& e) {
    arm(e);
    if (m_.kaderkeukensolved && m_.keukenkast1solved && !m_.keukenkast2solved)
        return openView_(kCupsView);
    rattle({"deur3voor", "deur3achter", "deur4voor", "deur4achter"});
}

void BreakfastChain::onCupboard3(const plat::PointerEvent& e) {
    arm(e);
    if (m_.kaderkeukensolved && m_.keukenkast1solved && m_.keukenkast2solved &&
        !m_.keukenkast3solved)
        return openView_(kCupDialsView);
    rattle({"deur5", "deur6"});
}

// One hotspot walks through the whole unit, guided by which drawer is open and what has been
// found. From drawer 1 open, successive presses find the fork, change to drawer 2, find the knife,
// change to drawer 3, find the plate, then close drawer 3 and open the unit's door. The flag given
// to each find() is the one the next branch tests.
void BreakfastChain::onDrawers(const plat::PointerEvent& e) {
    plat::Clip& c = clip();
    if (m_.keukenkast3solved && m_.keukenlade1open && !m_.vorkfound)
        return fork_.find({.flag = &Main::vorkfound, .hint = "hint5"});
    if (m_.keukenlade1open && m_.vorkfound) {
        playSound(m_, m_.snd_kastopen);
        playSound(m_, m_.snd_cutlery);
        arm(e);
        c.needClip("lade1").gotoAndPlay("gatoe");
        c.needClip("lade2").gotoAndPlay("gaopen");
        // The two flags change together, before the save, so that one drawer counts as open at a
        // time; the branches rely on that to pick the right step.
        m_.keukenlade1open = false;
        m_.keukenlade2open = true;
        return m_.saveStaat();
    }
    if (m_.keukenlade2open && !m_.mesfound)
        return knife_.find({.flag = &Main::mesfound, .hint = "hint6"});
    if (m_.keukenlade2open && m_.mesfound) {
        playSound(m_, m_.snd_kastopen);
        playSound(m_, m_.snd_cutlery);
        arm(e);
        // The locked rattle at the end of this method hides the plate, so it has to be shown again
        // before drawer 3 opens.
        c.need("lade3.lade.bord").setVisible(true);
        c.needClip("lade2").gotoAndPlay("gatoe");
        c.needClip("lade3").gotoAndPlay("gaopen");
        m_.keukenlade2open = false;
        m_.keukenlade3open = true;
        return m_.saveStaat();
    }
    if (m_.keukenlade3open && !m_.bordfound)
        return plate_.find({.flag = &Main::bordfound, .hint = "hint7", .art = {"lade3.lade.bord"}});
    if (m_.keukenlade3open && m_.bordfound) {
        m_.takeHint("hint7");
        arm(e);
        playSound(m_, m_.snd_kastopen);
        c.needClip("lade3").gotoAndPlay("gatoe");
        c.needClip("deur7").gotoAndPlay("naaropen");
        m_.keukenlade3open = false;
        m_.keukenladedeuropen = true;
        return m_.saveStaat();
    }
    // No drawer open: before the cup dials are solved, or once the unit's door is open.
    arm(e);
    playSound(m_, m_.snd_kastclosed);
    c.needClip("lade1").gotoAndPlay(18);
    c.needClip("lade2").gotoAndPlay(17);
    c.need("lade3.lade.bord").setVisible(false);
    c.needClip("lade3").gotoAndPlay(18);
}

void BreakfastChain::onDrawerDoor(const plat::PointerEvent& e) {
    plat::Clip& c = clip();
    // `bordfound` alone is not enough: the plate can be found while drawer 3 still stands open,
    // and the unit's door opens only with the press that closes that drawer.
    const bool doorOpen = m_.bordfound && !m_.keukenlade3open;
    // `glasfound` records that the glass was ever taken, `glasoptafel` that it stands on the table
    // now. Drinking the milk clears only the second, so a later press here comes back through this
    // branch and sets the glass down again for a refill.
    if (doorOpen && (!m_.glasfound || !m_.glasoptafel)) {
        m_.takeHint("hint8");
        if (!m_.glasfound) {
            // The glass taken from behind the door.
            playSound(m_, m_.snd_glass);
            c.needClip("glasinkast").gotoAndPlay(2);
            m_.glasfound = true;
        } else {
            // The glass emptied at the meal comes back to the table.
            playSound(m_, m_.snd_cupdowndelay);
        }
        m_.glasoptafel = true;
        m_.doelx = viewTargetX(m_, kTableView);
        plat::Clip& glass = c.needClip("glas");
        glass.setVisible(true);
        glass.gotoAndPlay("naartafel");
        return m_.saveStaat();
    }
    if ((!m_.bordfound && !m_.keukenlade3open) || !m_.keukenladedeuropen) {
        arm(e);
        playSound(m_, m_.snd_kastclosed);
        c.needClip("deur7").gotoAndPlay("vast");
    }
    // Otherwise the glass stands on the table: nothing at all.
}

void BreakfastChain::onCupRack(const plat::PointerEvent& e) {
    arm(e);
    // There is a single cup: while it is on the maker or the table, or while cup or maker is
    // moving, the rack gives nothing.
    if (m_.espressomoving || m_.tassenmoving || m_.tasopmaker || m_.tasoptafel) return;
    playSound(m_, m_.snd_cup2delay);
    m_.takeHint("hint9");
    m_.tastel = kCupToMaker;
    // Set at once, not after the 11 frames of movement; `tassenmoving` is what keeps the maker
    // from being used until the cup has arrived.
    m_.tasopmaker = true;
    clip().needClip("espresso").gotoAndPlay("naarmaker");
    m_.tassenmoving = true;
    m_.saveStaat();
}

void BreakfastChain::onEspressoMaker(const plat::PointerEvent& e) {
    arm(e);
    // `koffieintas` becomes true as the brewing starts, so this test is what holds the cup on the
    // maker for the 60 frames. Without it a second press could carry it off at once.
    if (m_.espressomoving || m_.tassenmoving) return;
    if (!m_.koffieintas) {
        // Without a cup on the maker it runs its time and changes nothing.
        playSound(m_, m_.snd_espresso);
        m_.espressotel = kBrew;
        m_.espressomoving = true;
        if (m_.tasopmaker) {
            m_.koffieintas = true;
            m_.saveStaat();
        }
        clip().needClip("espressomaker").gotoAndPlay(2);
        return;
    }
    if (!m_.tasopmaker) return;
    playSound(m_, m_.snd_cupdowndelay);
    m_.takeHint("hint10");
    m_.tastel = kCupToTable;
    m_.tasoptafel = true;
    m_.tasopmaker = false;
    // Clearing this with `tasopmaker` puts the maker back to its brewing step, so after the coffee
    // is drunk the rack and maker can serve another cup.
    m_.koffieintas = false;
    clip().needClip("espresso").gotoAndPlay("naartafel");
    m_.tassenmoving = true;
    m_.saveStaat();
}

void BreakfastChain::onToast(const plat::PointerEvent& e) {
    arm(e);
    // Toast that missed the plate can be put in again: pop() has cleared `broodintoaster`, and the
    // press works once the 22 frames of its landing are over.
    if (m_.toastopbord || m_.broodintoaster || m_.toastermoving || m_.toastmoving) return;
    m_.toasttel = kToastIn;
    m_.toastmoving = true;
    m_.broodintoaster = true;
    m_.takeHint("hint11");
    toast().gotoAndPlay("gointoaster");
    m_.saveStaat();
}

void BreakfastChain::onToaster(const plat::PointerEvent& e) {
    arm(e);
    if (m_.toastopbord || m_.toastermoving || m_.toastmoving) return;
    // An empty toaster only lowers and raises its lever.
    playSound(m_, m_.snd_toaster);
    // After 150 frames step() raises the lever and, if there is bread inside, calls pop().
    // onToast() refuses while the lever moves, so bread cannot be added halfway.
    m_.toastertel = kLever;
    m_.toastermoving = true;
    clip().needClip("toaster.hendel").gotoAndPlay("godown");
    if (m_.broodintoaster) toast().gotoAndPlay("godowntoaster");
}

void BreakfastChain::pop() {
    m_.toasttel = kToastOut;
    m_.toastmoving = true;
    m_.broodintoaster = false;
    // It lands on the plate once the coffee stands on the table and the glass
    // has been found; else it bounces off the one that is there, or falls.
    const char* landing = "govantafel";
    // The coffee must be standing there at this moment, but the glass need only have been found.
    // With the coffee already drunk and the glass found, the toast takes the "gotegenmelk" path
    // and must be toasted again.
    if (m_.tasoptafel && m_.glasfound) {
        landing = "goopbord";
        m_.toastopbord = true;
    } else if (m_.tasoptafel) {
        landing = "gotegenkoffie";
    } else if (m_.glasfound) {
        landing = "gotegenmelk";
    }
    toast().gotoAndPlay(landing);
    if (m_.tasoptafel || m_.glasfound) playSound(m_, m_.snd_glasstik);
    // The toaster's hint is done however the toast lands: a bounce must not
    // leave it shown with the hint button hidden.
    m_.takeHint("hint12");
    m_.saveStaat();
}

void BreakfastChain::onFridge(const plat::PointerEvent& e) {
    arm(e);
    if (m_.frigoopen) return;
    playSound(m_, m_.snd_kader);
    m_.frigoopen = true;
    clip().needClip("frigodeur").gotoAndPlay("naaropen");
    // The two hotspots change places with the door's state, so the open door has its own press
    // area. The `frigoopen` tests also ignore a press that comes to the wrong one.
    clip().need("button_frigo").setVisible(false);
    clip().need("button_frigodeur").setVisible(true);
    m_.saveStaat();
}

void BreakfastChain::onFridgeDoor(const plat::PointerEvent& e) {
    arm(e);
    if (!m_.frigoopen) return;
    playSound(m_, m_.snd_kader);
    // A closed fridge also stops the milk from being poured and the jar from being found, since
    // both test this flag.
    m_.frigoopen = false;
    clip().needClip("frigodeur").gotoAndPlay("naartoe");
    clip().need("button_frigo").setVisible(true);
    clip().need("button_frigodeur").setVisible(false);
    m_.saveStaat();
}

void BreakfastChain::onMilk(const plat::PointerEvent& e) {
    // The glass has to be on the table now, so after a drink it must first be fetched again at the
    // drawer unit's door. Any other press only moves the bottle and arms the swipe.
    if (m_.glasfound && !m_.melkoptafel && m_.frigoopen && m_.glasoptafel) {
        playSound(m_, m_.snd_pour);
        m_.melkoptafel = true;
        clip().needClip("fles").gotoAndPlay("optafel");
        plat::Clip& milk = clip().needClip("melkoptafel");
        milk.setVisible(true);
        milk.gotoAndPlay(1);
        return m_.saveStaat();
    }
    playSound(m_, m_.snd_cup2);
    clip().needClip("fles").gotoAndPlay("opfrigo");
    arm(e);
}

void BreakfastChain::onJar(const plat::PointerEvent& e) {
    // `toastopbord` stands for the earlier steps too, as pop() sets it only with coffee on the
    // table and the glass found. Once the jar is on the table, a press here just arms the swipe.
    if (!m_.bokaaloptafel && m_.frigoopen && m_.toastopbord)
        return jar_.find({.flag = &Main::bokaaloptafel, .hint = "hint13", .art = {"bokaal"}});
    if (!m_.bokaaloptafel) {
        playSound(m_, m_.snd_cup2);
        clip().needClip("bokaal").gotoAndPlay("opfrigo");
    }
    arm(e);
}

void BreakfastChain::onMeal(const plat::PointerEvent& e) {
    if (m_.bokaaloptafel && !m_.keukensolved) {
        // The breakfast: what stands there is drunk, then eaten.
        if (m_.melkoptafel || m_.tasoptafel) {
            // Drinks are optional for the meal. Both are finished in this one press, with a single
            // slurp for the two.
            if (m_.melkoptafel) drinkMilk();
            if (m_.tasoptafel) drinkCoffee();
            playSound(m_, m_.snd_slurp);
        }
        playSound(m_, m_.snd_muncher);
        clip().needClip("happer").gotoAndPlay(2);
        toHall2_.unlock();  // open at once; its art opens later
        m_.takeHint("hint14");
        return m_.saveStaat();
    }
    // A drink made before the meal is ready, or after it: the coffee first.
    if (m_.tasoptafel || m_.melkoptafel) {
        playSound(m_, m_.snd_slurp);
        // Outside the meal one press takes one drink: with coffee and milk both out, the first
        // press empties the cup and the second the glass.
        if (m_.tasoptafel)
            drinkCoffee();
        else
            drinkMilk();
        return m_.saveStaat();
    }
    arm(e);
}

void BreakfastChain::onHall2Door(const plat::PointerEvent& e) {
    // Open as soon as the breakfast is eaten, also before its art opens.
    if (!m_.keukensolved) arm(e);
    toHall2_.press();
}

// Neither drink method saves; onMeal() does so once after calling them. With the cup off both
// maker and table, the rack will give it again.
void BreakfastChain::drinkCoffee() {
    m_.tasoptafel = false;
    clip().needClip("espresso").gotoAndStop(1);
}

void BreakfastChain::drinkMilk() {
    m_.melkoptafel = false;
    m_.glasoptafel = false;
    clip().need("melkoptafel").setVisible(false);
    clip().need("glas").setVisible(false);
}

}  // namespace game
