// The breakfast chain: the drawers and their finds, the drawer unit's door,
// the coffee and the toast with their timers, the fridge, the milk, the jar,
// the meal and the door to the second hall.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixture.h"

namespace kitchentest {
namespace {

// The kitchen's views of the chain's things.
constexpr double kTable = 300, kFridge = 75, kDrawers = -165, kHall2Door = -620;

// A press on `hotspot` with the room standing at `view` (put there at once,
// so that no frame runs), released as a swipe to the right, the audio log
// cleared first. True when the press armed the swipe: the release then moved
// the camera target 400 units on from the view.
bool press(House& h, const std::string& hotspot, double view) {
    Main& m = h.game();
    // The camera target and the scene's own position get the same value, so the room already
    // stands where it is headed. An armed swipe from an earlier press is overwritten here too,
    // which lets a test press again and again without panning back.
    m.doelx = h.target(view);
    h.scene().setX(m.doelx);
    h.clearAudio();
    h.tap(hotspot, m.swipeafstand + 1);
    // False covers two outcomes: the target stayed at the view, or the press sent the camera
    // somewhere else, such as the table. A test that has to tell them apart compares doelx itself
    // afterwards.
    return m.doelx == game::toInt(h.target(view) + 400 * m.scalefactor);
}

// Meant for expecting true. A false result would also come from one hidden button, so the checks
// for hidden buttons look at both separately.
bool buttonsShown(House& h) {
    return h.game().spr_buttonhint->visible() && h.game().spr_buttonconfig->visible();
}

using Sounds = std::vector<std::string>;

// One house plays all the rows, so every row starts from what the row before left behind and their
// order matters. The start is the record with cupboard 3 solved: drawer 1 open and the fork not
// yet found.
TEST(KitchenBreakfast, TheDrawersOpenOneAfterAnotherAndGiveTheForkTheKnifeAndThePlate) {
    struct Press {
        const char* name;
        const char* tap;  // a drawers' press, or a found overlay's dismissal
        Sounds sounds;
        // Compared for the drawers' presses alone; in the rows that tap an overlay away the value
        // is not read.
        bool arms;
        std::function<void(House&)> check;
    };
    // Builds the check for a find. The returned lambda copies the three pointers, which point to
    // string literals, so it can run long after this call has returned.
    const auto found = [](const char* overlay, const char* flag, const char* hint) {
        return [=](House& h) {
            EXPECT_TRUE(h.at(overlay).visible());
            // The overlay belongs in the middle of the stage wherever the room has been panned, so
            // the middle is converted to the scene's units. With a stage 1000 wide, the scene at
            // -200 and a scale of 2, x is (500 + 200) / 2 = 350. The division calls for a
            // tolerance.
            EXPECT_NEAR(h.at(overlay).x(),
                        (h.game().stageWidth / 2.0 - h.scene().x()) / h.game().scalefactor, 1e-9);
            EXPECT_FALSE(h.game().spr_buttonhint->visible());
            EXPECT_FALSE(h.game().spr_buttonconfig->visible());
            EXPECT_FALSE(h.at(hint).visible());
            // The find is in the save while its overlay still shows, so the item does not depend
            // on the overlay being tapped away.
            EXPECT_EQ(h.stored(flag), plat::Value(true));
        };
    };
    // Builds the check for a dismissed find: the tap hides the overlay, brings both buttons back,
    // sends the camera to the table and starts the item's clip there from frame 2.
    const auto laid = [](const char* overlay, const char* item) {
        return [=](House& h) {
            EXPECT_FALSE(h.at(overlay).visible());
            EXPECT_TRUE(buttonsShown(h));
            EXPECT_EQ(h.game().doelx, h.target(kTable));
            EXPECT_TRUE(h.at(item).visible());
            EXPECT_EQ(h.clip(item).currentFrame(), 2);
            EXPECT_TRUE(h.clip(item).isPlaying());
        };
    };
    const Press steps[] = {
        {"the fork",
         "button_lades",
         {"sndFounditem"},
         false,
         found("foundvork", "vorkfound", "hint5")},
        {"the fork on the table", "foundvork", {}, false, laid("foundvork", "vork")},
        {"drawer 2",
         "button_lades",
         {"sndKastopen", "sndCutlery"},
         true,
         [](House& h) {
             // One press does two things: it closes the drawer whose item was taken and opens the
             // next. Both flags are in the save, so a reload finds drawer 2 open and drawer 1
             // shut.
             EXPECT_EQ(h.clip("lade1").currentLabel(), "gatoe");
             EXPECT_EQ(h.clip("lade2").currentLabel(), "gaopen");
             EXPECT_EQ(h.stored("keukenlade1open"), plat::Value(false));
             EXPECT_EQ(h.stored("keukenlade2open"), plat::Value(true));
         }},
        {"the knife",
         "button_lades",
         {"sndFounditem"},
         false,
         found("foundmes", "mesfound", "hint6")},
        {"the knife on the table", "foundmes", {}, false, laid("foundmes", "mes")},
        {"drawer 3 with the plate",
         "button_lades",
         {"sndKastopen", "sndCutlery"},
         true,
         [](House& h) {
             EXPECT_EQ(h.clip("lade2").currentLabel(), "gatoe");
             EXPECT_EQ(h.clip("lade3").currentLabel(), "gaopen");
             // The plate can be seen lying in the drawer until the next press takes it.
             EXPECT_TRUE(h.at("lade3.lade.bord").visible());
             EXPECT_EQ(h.stored("keukenlade3open"), plat::Value(true));
         }},
        {"the plate",
         "button_lades",
         {"sndFounditem"},
         false,
         [&](House& h) {
             // The shared check is built and run on the spot, then one more is added: the plate
             // must have left the drawer once it is found. Capturing by reference works because
             // the helper lives as long as the table of steps.
             found("foundbord", "bordfound", "hint7")(h);
             EXPECT_FALSE(h.at("lade3.lade.bord").visible());
         }},
        {"the plate on the table", "foundbord", {}, false, laid("foundbord", "bord")},
        {"the drawer unit's door",
         "button_lades",
         {"sndKastopen"},
         true,
         [](House& h) {
             // With all three items found, the press that closes drawer 3 opens the unit's door
             // instead of a further drawer.
             EXPECT_EQ(h.clip("lade3").currentLabel(), "gatoe");
             EXPECT_EQ(h.clip("deur7").currentLabel(), "naaropen");
             EXPECT_EQ(h.stored("keukenlade3open"), plat::Value(false));
             EXPECT_EQ(h.stored("keukenladedeuropen"), plat::Value(true));
         }},
        {"no drawer open any more",
         "button_lades",
         {"sndKastclosed"},
         true,
         [](House& h) {
             // With the chain played out, a press gives the same sound and the same three frames
             // as a press before drawer 1 was opened. The plate must not reappear in drawer 3
             // while it moves.
             EXPECT_EQ(h.clip("lade1").currentFrame(), 18);
             EXPECT_EQ(h.clip("lade2").currentFrame(), 17);
             EXPECT_EQ(h.clip("lade3").currentFrame(), 18);
             EXPECT_FALSE(h.at("lade3.lade.bord").visible());
         }},
    };
    House h;
    h.playIn(upTo(Step::Cupboard3));
    for (const Press& s : steps) {
        SCOPED_TRACE(s.name);
        // The conversion to a string makes this a comparison of text; two plain char pointers
        // would be compared by address.
        if (std::string(s.tap) == "button_lades") {
            EXPECT_EQ(press(h, s.tap, kDrawers), s.arms);
        } else {
            h.clearAudio();
            h.tap(s.tap);
        }
        // The log was cleared just before the tap, and the lists are compared in order, so an
        // extra sound, a missing one or a swapped pair fails the row.
        EXPECT_EQ(h.plays(), s.sounds);
        s.check(h);
    }
}

TEST(KitchenBreakfast, TheDrawersRattleBeforeTheCupDialsAreSolvedAndSaveNothing) {
    House h;
    // Cupboard 3 is still unsolved in this record, so no drawer is open and the press has nothing
    // to hand out.
    h.playIn(upTo(Step::Cupboard2));
    EXPECT_TRUE(press(h, "button_lades", kDrawers));
    EXPECT_EQ(h.plays(), Sounds{"sndKastclosed"});
    EXPECT_EQ(h.clip("lade1").currentFrame(), 18);
    EXPECT_EQ(h.clip("lade2").currentFrame(), 17);
    EXPECT_EQ(h.clip("lade3").currentFrame(), 18);
    // The record put 5 into kamer in the running game, yet the store has no such entry. Any save
    // that wrote the room would show up here.
    EXPECT_FALSE(h.stored("kamer"));
}

TEST(KitchenBreakfast, TwoOverlaysMayShowAtOnceAndEachTapDismissesItsOwn) {
    House h;
    // Drawer 3 is open with the plate still in it, and the two extra flags let the jar be taken as
    // well. They are set out of the chain's order so that two finds can be waiting together.
    h.playIn(upTo(Step::Drawer3, [](Main& m) { m.frigoopen = m.toastopbord = true; }));
    press(h, "button_bokaal", kFridge);
    press(h, "button_lades", kDrawers);
    ASSERT_TRUE(h.at("foundbord").visible());
    ASSERT_TRUE(h.at("foundbokaal").visible());
    EXPECT_FALSE(h.at("bokaal").visible());
    // The save already counts the jar as on the table, although the jar there is drawn after its
    // overlay is dismissed.
    EXPECT_EQ(h.stored("bokaaloptafel"), plat::Value(true));
    h.tap("foundbokaal");
    EXPECT_TRUE(h.at("foundbord").visible());
    EXPECT_FALSE(h.at("foundbokaal").visible());
    EXPECT_TRUE(h.at("bokaaloptafel").visible());
    // The buttons come back with the first dismissal, even though the plate's overlay is still up.
    EXPECT_TRUE(buttonsShown(h));
    h.tap("foundbord");
    EXPECT_FALSE(h.at("foundbord").visible());
    EXPECT_TRUE(h.at("bord").visible());
}

TEST(KitchenBreakfast, AnOverlaysTapHandlerGoesWithTheKitchen) {
    // While an overlay shows, the config button is hidden: no erase. The
    // door is the way out.
    House h;
    h.playIn(upTo(Step::Cupboard3));
    press(h, "button_lades", kDrawers);
    // The shared pointer keeps the overlay alive after the kitchen is taken down, so that its
    // handlers can still be asked about at the end.
    const std::shared_ptr<plat::DisplayObject> overlay = h.at("foundvork").shared_from_this();
    // Without this the last check would prove nothing: a handler that had not been set in the
    // first place would pass it too.
    ASSERT_TRUE(overlay->hasHandler(plat::PointerEventType::Press));
    h.viewAt(960);
    h.tap("button_deur");
    h.until([&] { return h.game().kamer != 5; }, 12);
    EXPECT_FALSE(overlay->hasHandler(plat::PointerEventType::Press));
}

TEST(KitchenBreakfast, TheDrawerUnitsDoorGivesTheGlassAndBringsItBackOnceDrunk) {
    struct Case {
        const char* name;
        Record record;
        Sounds sounds;
        bool arms;
        bool glassComes;  // to the table, the camera with it
    };
    // The found flag and the table flag part ways once the glass is drunk: found stays true and
    // the table flag goes false. The door then hands the glass out again with a different sound.
    // While the glass stands on the table the press does nothing.
    const Case cases[] = {
        {"before the plate", upTo(Step::Cupboard3), {"sndKastclosed"}, true, false},
        {"drawer 3 still open", upTo(Step::Plate), {"sndKastclosed"}, true, false},
        {"the door open", upTo(Step::UnitDoor), {"sndGlass"}, false, true},
        {"the glass drunk",
         upTo(Step::Glass, [](Main& m) { m.glasoptafel = false; }),
         {"sndCupdowndelay"},
         false,
         true},
        {"the glass on the table", upTo(Step::Glass), {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        // Read before the press, because the press itself sets the flag; the cupboard's clip is
        // judged by it further down.
        const bool found = h.game().glasfound;
        h.tapHint();  // the door's hint, where a rule names it
        const bool hinted = h.at("hint8").visible();
        const bool armed = press(h, "button_ladesdeur", kDrawers);
        EXPECT_EQ(armed, c.arms);
        EXPECT_EQ(h.plays(), c.sounds);
        if (!c.glassComes) {
            if (c.arms) {
                // A refused press that arms also shows the door as stuck. The row that neither
                // arms nor brings the glass must leave the camera at the drawers, which the false
                // from press() alone would not prove.
                EXPECT_EQ(h.clip("deur7").currentLabel(), "vast");
            } else {
                EXPECT_EQ(h.game().doelx, h.target(kDrawers));
            }
            continue;
        }
        EXPECT_TRUE(h.game().glasfound && h.game().glasoptafel);
        EXPECT_EQ(h.stored("glasoptafel"), plat::Value(true));
        EXPECT_EQ(h.game().doelx, h.target(kTable));
        EXPECT_TRUE(h.at("glas").visible());
        EXPECT_EQ(h.clip("glas").currentLabel(), "naartafel");
        // The glass in the cupboard starts at frame 2 the first time and at frame 11 when it had
        // been found before.
        EXPECT_EQ(h.clip("glasinkast").currentFrame(), found ? 11 : 2);
        EXPECT_FALSE(h.at("hint8").visible());
        // Asking for a hint hides the hint button. If the door's own hint was up, taking the glass
        // removes it and the button returns; otherwise the button stays hidden.
        EXPECT_EQ(h.game().spr_buttonhint->visible(), hinted);
    }
}

// The timers: each refuses its presses for exactly its count of frames.
TEST(KitchenBreakfast, EachTimerRefusesItsPressesForItsFramesAndNotOneMore) {
    // A row starts a timer, runs one frame less than its count and presses, then runs the last
    // frame and presses again. For a cup to the maker, with a count of 11, the press after 10
    // frames is refused and the one after 11 is taken.
    struct Case {
        const char* name;
        Record record;
        std::function<void(House&)> start;
        int frames;
        const char* refused;  // pressed in the last frame of the count, then one frame later
        double view;
        const char* acts;  // the sound of the press that is taken
    };
    // The wait is for a timer that begins later than the press. The toast's 22 frames start when
    // the lever comes up, 150 frames after it went down, so that row waits 150 before its count
    // begins.
    const auto tapAt = [](const char* hotspot, double view, int wait = 0) {
        return [=](House& h) {
            press(h, hotspot, view);
            h.frames(wait);
        };
    };
    const Case cases[] = {
        {"a cup to the maker", inKitchen, tapAt("button_tassen", kDrawers), 11,
         "button_espressomaker", kDrawers, "sndEspresso"},
        {"the maker's run, no cup on it", inKitchen, tapAt("button_espressomaker", kDrawers), 60,
         "button_tassen", kDrawers, "sndCup2delay"},
        {"the maker's run into a cup", with([](Main& m) { m.tasopmaker = true; }),
         tapAt("button_espressomaker", kDrawers), 60, "button_espressomaker", kDrawers,
         "sndCupdowndelay"},
        {"a cup to the table", with([](Main& m) { m.tasopmaker = m.koffieintas = true; }),
         tapAt("button_espressomaker", kDrawers), 15, "button_espressomaker", kDrawers,
         "sndEspresso"},
        {"the toast into the toaster", inKitchen, tapAt("button_toast", kTable), 26,
         "button_toaster", kTable, "sndToaster"},
        {"the lever of an empty toaster", inKitchen, tapAt("button_toaster", kTable), 150,
         "button_toaster", kTable, "sndToaster"},
        {"the toast out of the toaster", with([](Main& m) { m.broodintoaster = true; }),
         tapAt("button_toaster", kTable, 150), 22, "button_toaster", kTable, "sndToaster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        c.start(h);
        h.frames(c.frames - 1);
        EXPECT_TRUE(press(h, c.refused, c.view)) << "a refused press still arms";
        // The log was cleared by this same press, so sounds from the starting press cannot be
        // mistaken for an answer.
        EXPECT_EQ(h.plays(c.acts), 0);
        h.frames(1);
        // The refused press left an armed swipe behind; press() first puts the camera back at the
        // view, so this second try starts from the same place as the first.
        press(h, c.refused, c.view);
        EXPECT_EQ(h.plays(c.acts), 1);
    }
}

TEST(KitchenBreakfast, TheToastLandsOnThePlateOnlyWithTheCoffeeOnTheTableAndTheGlassFound) {
    struct Case {
        bool coffee, glass;
        const char* landing;
        bool tik;
    };
    // Coffee alone or the glass alone makes the toast bounce, with a different label for each;
    // both together put it on the plate. With neither it falls off the table, and there is nothing
    // to tick against.
    const Case cases[] = {{true, false, "gotegenkoffie", true},
                          {false, true, "gotegenmelk", true},
                          {true, true, "goopbord", true},
                          {false, false, "govantafel", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landing);
        House h;
        h.playIn(with([&](Main& m) {
            m.broodintoaster = true;
            m.tasoptafel = c.coffee;
            m.glasfound = c.glass;  // whether or not the glass stands on the table
        }));
        press(h, "button_toaster", kTable);
        EXPECT_EQ(h.clip("toaster.toast").currentLabel(), "godowntoaster");
        EXPECT_FALSE(h.stored("broodintoaster"));  // the lever saves nothing
        // One frame short of the lever's 150: the toast must still be in the toaster.
        h.frames(149);
        EXPECT_TRUE(h.game().broodintoaster);
        // Cleared so that the tick counted below can come from the last frame alone.
        h.clearAudio();
        h.frames(1);
        EXPECT_EQ(h.clip("toaster.toast").currentLabel(), c.landing);
        EXPECT_EQ(h.clip("toaster.hendel").currentLabel(), "goup");
        EXPECT_EQ(h.plays("sndGlasstik"), c.tik ? 1 : 0);
        // The toaster is emptied in all four cases, and this is saved even when the toast missed
        // the plate, so the player can try again with a toaster that is free.
        EXPECT_FALSE(h.game().broodintoaster);
        EXPECT_EQ(h.game().toastopbord, c.coffee && c.glass);
        EXPECT_EQ(h.stored("toastopbord"), plat::Value(c.coffee && c.glass));
        EXPECT_EQ(h.stored("broodintoaster"), plat::Value(false));
    }
}

TEST(KitchenBreakfast, ABouncingToastTakesTheToastersHintAwayAndShowsTheButtons) {
    // The coffee drunk after the lever went down: the toast bounces off the glass.
    for (bool onThePlate : {false, true}) {
        SCOPED_TRACE(onThePlate ? "on the plate" : "bouncing");
        House h;
        h.playIn(upTo(Step::Coffee, [](Main& m) { m.broodintoaster = true; }));
        h.tapHint();
        // The hint must be up and the button hidden beforehand, otherwise the checks after the pop
        // would pass without the toast having changed anything.
        ASSERT_TRUE(h.at("hint12").visible());
        ASSERT_FALSE(h.game().spr_buttonhint->visible());
        press(h, "button_toaster", kTable);
        // Drinking the coffee clears its flag while the lever is down. The landing is chosen when
        // the lever comes up, so the toast then finds just the glass and bounces.
        if (!onThePlate) press(h, "button_maal", kTable);
        EXPECT_EQ(h.game().tasoptafel, onThePlate);
        h.frames(150);
        EXPECT_EQ(h.clip("toaster.toast").currentLabel(), onThePlate ? "goopbord" : "gotegenmelk");
        EXPECT_FALSE(h.at("hint12").visible());
        EXPECT_TRUE(buttonsShown(h));
    }
}

TEST(KitchenBreakfast, OnceOnThePlateTheToastAndTheToasterOnlyArm) {
    House h;
    h.playIn(upTo(Step::Toast));
    for (const char* hotspot : {"button_toast", "button_toaster"}) {
        EXPECT_TRUE(press(h, hotspot, kTable)) << hotspot;
        EXPECT_TRUE(h.plays().empty()) << hotspot;
        EXPECT_EQ(h.clip("toaster.toast").currentLabel(), "bord") << hotspot;
    }
    // Neither press may start a timer: a count begun here would hold up the toaster for nothing.
    EXPECT_FALSE(h.game().toastermoving || h.game().toastmoving);
}

TEST(KitchenBreakfast, TheCoffeeGoesFromTheRackToTheMakerAndTheTable) {
    House h;
    h.playIn(inKitchen);
    press(h, "button_tassen", kDrawers);
    EXPECT_EQ(h.plays(), Sounds{"sndCup2delay"});
    EXPECT_EQ(h.clip("espresso").currentLabel(), "naarmaker");
    EXPECT_EQ(h.stored("tasopmaker"), plat::Value(true));
    // These are the cup's 11 frames on its way to the maker; a press before they have passed would
    // be refused. The 60 frames further down are the maker's run.
    h.frames(11);
    press(h, "button_espressomaker", kDrawers);
    EXPECT_EQ(h.plays(), Sounds{"sndEspresso"});
    EXPECT_EQ(h.stored("koffieintas"), plat::Value(true));
    EXPECT_EQ(h.clip("espressomaker").currentFrame(), 2);
    h.frames(60);
    press(h, "button_tassen", kDrawers);  // a cup stands on the maker
    EXPECT_TRUE(h.plays().empty());
    press(h, "button_espressomaker", kDrawers);
    EXPECT_EQ(h.plays(), Sounds{"sndCupdowndelay"});
    EXPECT_EQ(h.clip("espresso").currentLabel(), "naartafel");
    // The three flags change together: the cup is on the table, off the maker, and the coffee no
    // longer counts as in a cup on the maker.
    EXPECT_EQ(h.stored("tasoptafel"), plat::Value(true));
    EXPECT_EQ(h.stored("tasopmaker"), plat::Value(false));
    EXPECT_EQ(h.stored("koffieintas"), plat::Value(false));
    // Drunk while still on its way: gone at once, but the rack waits for the move.
    press(h, "button_maal", kTable);
    EXPECT_EQ(h.plays(), Sounds{"sndSlurp"});
    EXPECT_EQ(h.clip("espresso").currentFrame(), 1);
    press(h, "button_tassen", kDrawers);
    EXPECT_TRUE(h.plays().empty());
    // No frame has run since the cup left for the table, so its whole count of 15 is still due.
    // After it the rack hands out a cup again, the table being empty.
    h.frames(15);
    press(h, "button_tassen", kDrawers);
    EXPECT_EQ(h.plays(), Sounds{"sndCup2delay"});

    // A second house is needed for a cup that has come to rest on the table, as the first one has
    // already been drunk from.
    House onTable;
    onTable.playIn(upTo(Step::Coffee));
    press(onTable, "button_tassen", kDrawers);  // a cup stands on the table
    EXPECT_TRUE(onTable.plays().empty());
    EXPECT_FALSE(onTable.game().tasopmaker);
}

// Unlike the drawers' test, a new house is set up for every row, so the rows do not depend on one
// another.
TEST(KitchenBreakfast, TheFridgeOpensAndClosesAndTheMilkAndTheJarWaitForIt) {
    struct Case {
        const char* name;
        Record record;
        const char* hotspot;
        Sounds sounds;
        bool arms;
        std::function<void(House&)> check;
    };
    const Case cases[] = {
        {"the fridge opened",
         inKitchen,
         "button_frigo",
         {"sndKader"},
         true,
         [](House& h) {
             EXPECT_EQ(h.clip("frigodeur").currentLabel(), "naaropen");
             // The shut door and the open door have hotspots of their own, and opening swaps them.
             // If both stayed visible, one press could be claimed by the wrong one.
             EXPECT_FALSE(h.at("button_frigo").visible());
             EXPECT_TRUE(h.at("button_frigodeur").visible());
             EXPECT_EQ(h.stored("frigoopen"), plat::Value(true));
         }},
        {"the fridge closed",
         with([](Main& m) { m.frigoopen = true; }),
         "button_frigodeur",
         {"sndKader"},
         true,
         [](House& h) {
             EXPECT_EQ(h.clip("frigodeur").currentLabel(), "naartoe");
             EXPECT_TRUE(h.at("button_frigo").visible());
             EXPECT_EQ(h.stored("frigoopen"), plat::Value(false));
         }},
        {"the milk without the glass on the table",
         with([](Main& m) { m.frigoopen = true; }),
         "button_melk",
         {"sndCup2"},
         true,
         [](House& h) { EXPECT_EQ(h.clip("fles").currentLabel(), "opfrigo"); }},
        {"the milk poured",
         upTo(Step::Glass, [](Main& m) { m.frigoopen = true; }),
         "button_melk",
         {"sndPour"},
         false,
         [](House& h) {
             // Pouring needs the glass on the table and no milk there yet. The rows around this
             // one break one of the two conditions and get the refusal's sound with an armed
             // swipe.
             EXPECT_EQ(h.clip("fles").currentLabel(), "optafel");
             EXPECT_TRUE(h.at("melkoptafel").visible());
             EXPECT_EQ(h.stored("melkoptafel"), plat::Value(true));
         }},
        {"the milk already poured",
         upTo(Step::Glass, [](Main& m) { m.frigoopen = m.melkoptafel = true; }),
         "button_melk",
         {"sndCup2"},
         true,
         [](House&) {}},
        {"the jar before the toast",
         with([](Main& m) { m.frigoopen = true; }),
         "button_bokaal",
         {"sndCup2"},
         true,
         [](House& h) {
             EXPECT_EQ(h.clip("bokaal").currentLabel(), "opfrigo");
             // An open fridge is not enough for the jar: with the toast not yet on the plate it
             // stays where it is and its flag stays false.
             EXPECT_FALSE(h.game().bokaaloptafel);
         }},
        {"the jar taken",
         upTo(Step::Fridge),
         "button_bokaal",
         {"sndFounditem"},
         false,
         [](House& h) {
             // The jar goes the way of the drawers' finds: it leaves its place and is saved at the
             // press, then appears on the table and draws the camera there when the overlay is
             // tapped.
             EXPECT_TRUE(h.at("foundbokaal").visible());
             EXPECT_FALSE(h.at("bokaal").visible());
             EXPECT_EQ(h.stored("bokaaloptafel"), plat::Value(true));
             h.tap("foundbokaal");
             EXPECT_TRUE(h.at("bokaaloptafel").visible());
             EXPECT_EQ(h.clip("bokaaloptafel").currentFrame(), 1);
             EXPECT_EQ(h.game().doelx, h.target(kTable));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        EXPECT_EQ(press(h, c.hotspot, kFridge), c.arms);
        EXPECT_EQ(h.plays(), c.sounds);
        c.check(h);
    }
}

TEST(KitchenBreakfast, TheMealDrinksWhatStandsThereAndEatsOnceTheJarIsOnTheTable) {
    struct Case {
        const char* name;
        Record record;
        Sounds sounds;
        bool arms, solved, coffeeLeft, milkLeft;
    };
    // Before the jar is on the table a press takes one drink, coffee before milk. With the jar
    // there, one press empties both and eats, with a single slurp for the two drinks. Once the
    // breakfast is eaten, later coffee is just drunk, without a second meal.
    const Case cases[] = {
        {"nothing on the table", inKitchen, {}, true, false, false, false},
        {"coffee and milk: the coffee first",
         upTo(Step::Coffee, [](Main& m) { m.melkoptafel = true; }),
         {"sndSlurp"},
         false,
         false,
         false,
         true},
        {"the milk",
         upTo(Step::Glass, [](Main& m) { m.melkoptafel = true; }),
         {"sndSlurp"},
         false,
         false,
         false,
         false},
        {"the breakfast with coffee and milk",
         upTo(Step::Jar, [](Main& m) { m.melkoptafel = true; }),
         {"sndSlurp", "sndMuncher"},
         false,
         true,
         false,
         false},
        {"the breakfast with nothing to drink",
         upTo(Step::Jar, [](Main& m) { m.tasoptafel = false; }),
         {"sndMuncher"},
         false,
         true,
         false,
         false},
        {"a coffee made after the breakfast",
         upTo(Step::Breakfast, [](Main& m) { m.tasoptafel = true; }),
         {"sndSlurp"},
         false,
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        // Noted before the press, so that the start of the countdown is expected from the press
        // that solves the kitchen and not from a drink taken afterwards.
        const bool wasSolved = h.game().keukensolved;
        EXPECT_EQ(press(h, "button_maal", kTable), c.arms);
        EXPECT_EQ(h.plays(), c.sounds);
        EXPECT_EQ(h.game().keukensolved, c.solved);
        EXPECT_EQ(h.game().tasoptafel, c.coffeeLeft);
        EXPECT_EQ(h.game().melkoptafel, c.milkLeft);
        // The drawing is compared with the flag instead of a fixed value, so picture and state
        // have to agree in every row.
        EXPECT_EQ(h.at("glas").visible(), h.game().glasoptafel);
        EXPECT_EQ(h.at("melkoptafel").visible(), h.game().melkoptafel);
        // The row that arms is left out, since nothing was eaten or drunk and no save is awaited.
        if (!c.arms) {
            EXPECT_EQ(h.stored("keukensolved"), plat::Value(c.solved));
            EXPECT_EQ(h.stored("tasoptafel"), plat::Value(c.coffeeLeft));
        }
        if (c.solved && !wasSolved) {
            EXPECT_EQ(h.clip("happer").currentFrame(), 2);
            // The full count is still there because press() lets no frame run.
            EXPECT_EQ(h.game().keukensolvedtel, 60);
        }
    }
}

TEST(KitchenBreakfast, TheSecondHallsDoorOpensSixtyFramesAfterTheMealWithoutASave) {
    House h;
    h.playIn(upTo(Step::Jar));
    // Before the meal the door just moves its handle and lets the swipe arm; the room stays 5.
    EXPECT_TRUE(press(h, "button_deur2", kHall2Door));
    EXPECT_EQ(h.plays(), Sounds{"sndHandle"});
    EXPECT_EQ(h.clip("deurklink").currentFrame(), 2);
    EXPECT_EQ(h.game().kamer, 5);

    h.tapHint();
    ASSERT_TRUE(h.at("hint14").visible());
    press(h, "button_maal", kTable);
    // The hint goes at the press itself, not when the door opens 60 frames later.
    EXPECT_FALSE(h.at("hint14").visible());
    EXPECT_TRUE(buttonsShown(h));
    // A marker for saves: the game now holds 7 while the store keeps the 1 that was saved before.
    // If the door's opening saved, the store would read 7 at the end.
    h.game().wcrolteller = 7;  // not saved from here on
    h.frames(59);
    EXPECT_FALSE(h.at("deur_hall2").visible());
    EXPECT_EQ(h.plays("sndHandleopen"), 0);
    h.frames(1);
    EXPECT_EQ(h.plays("sndHandleopen"), 1);
    EXPECT_TRUE(h.at("deur_hall2").visible());
    EXPECT_FALSE(h.at("deurtoe").visible());
    EXPECT_FALSE(h.at("deurklink").visible());
    EXPECT_EQ(h.game().doelx, h.target(-550));
    EXPECT_EQ(h.stored("wcrolteller"), plat::Value(1));
    // Well past the end of the count, to show that the opening happens once and does not repeat on
    // later frames.
    h.frames(100);
    EXPECT_EQ(h.plays("sndHandleopen"), 1);
}

// The door leads out during the 60 frames after the meal; what is left of
// them runs on after the next kitchen entry: the sound and the pan follow.
TEST(KitchenBreakfast, TheDoorsCountdownLeftOverRunsOnAfterTheNextKitchenEntry) {
    struct Case {
        const char* name;
        std::function<void(House&)> leave;  // from 10 frames after the meal
        std::function<void(House&)> back;
        int framesAway;  // frames run while away, the kitchen's timers standing still
        double entryTarget;
    };
    const auto throughDoor = [](const char* hotspot, double view, int to) {
        return [=](House& h) {
            press(h, hotspot, view);
            // The kitchen's frame handler is gone as soon as the door is pressed, before the room
            // number changes. The countdown therefore stands still during the way out as well.
            EXPECT_FALSE(h.rt().hasFrameHandler("sceneKeukenChecker"));
            h.until([&] { return h.game().kamer == to; }, 12);
            EXPECT_EQ(h.plays("sndVoet"), 1);
        };
    };
    // Takes down whichever scene is current before building the kitchen, and clears the log so
    // that the handle's sound can be counted from the entry on. The kind of entry decides where
    // the camera heads: -420 for the return from the second hall, 760 for the first entry from the
    // stair hall.
    const auto enter = [](Main::Entry entry) {
        return [=](House& h) {
            h.game().currentScene().tearDown(h.game().kamer);
            h.clearAudio();
            h.game().enterScene(5, entry);
        };
    };
    const Case cases[] = {
        {"the second hall", throughDoor("button_deur2", kHall2Door, 6), enter(Main::Entry::Return),
         30, -420},
        {"the stair hall", throughDoor("button_deur", 960, 4), enter(Main::Entry::First), 30, 760},
        {"cupboard 1's view",
         [](House& h) {
             press(h, "button_kast1", kTable);
             EXPECT_EQ(h.game().kamer, 502);
         },
         [](House& h) { backFromView(h, 502); }, 30, kTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        // The bowls' view opens again in the painting phase.
        h.playIn(upTo(Step::Jar, [](Main& m) { m.paintingsreached = true; }));
        press(h, "button_maal", kTable);
        h.frames(10);
        const game::Int left = h.game().keukensolvedtel;
        // Ten of the 60 frames are used up. The test stops here if that is not so, because the
        // frames to run after the return are worked out from this number.
        ASSERT_EQ(left, 50);
        c.leave(h);
        h.frames(c.framesAway);
        EXPECT_EQ(h.game().keukensolvedtel, left);
        c.back(h);
        EXPECT_EQ(h.game().kamer, 5);
        // The picture follows the solved flag at once, while the sound and the pan wait for the
        // rest of the count: 49 frames without them, then both on the 50th.
        EXPECT_TRUE(h.at("deur_hall2").visible()) << "drawn open by the entry";
        EXPECT_EQ(h.game().doelx, h.target(c.entryTarget));
        h.frames(left - 1);
        EXPECT_EQ(h.plays("sndHandleopen"), 0);
        EXPECT_EQ(h.game().doelx, h.target(c.entryTarget));
        h.frames(1);
        EXPECT_EQ(h.plays("sndHandleopen"), 1);
        EXPECT_EQ(h.game().doelx, h.target(-550));
        h.frames(100);
        EXPECT_EQ(h.plays("sndHandleopen"), 1);
    }
}

// A lever left down when the frame's view opens comes up, and the toast in
// it pops, after the return, when its count runs out.
TEST(KitchenBreakfast, TheToastersCountLeftOverRunsOnAfterTheFramesView) {
    House h;
    h.playIn(inKitchen);
    press(h, "button_toast", kTable);
    // The toast's own way into the toaster takes 26 frames, during which the lever would refuse.
    h.frames(26);
    press(h, "button_toaster", kTable);
    h.frames(50);
    press(h, "button_kader", 760);
    ASSERT_EQ(h.game().kamer, 501);
    h.frames(40);
    // The lever's 150 less the 50 frames run in the kitchen. The 40 frames run in the view take
    // nothing off.
    EXPECT_EQ(h.game().toastertel, 100);
    backFromView(h, 501);
    EXPECT_TRUE(h.game().toastermoving);
    EXPECT_TRUE(h.game().broodintoaster);
    EXPECT_EQ(h.clip("toaster.hendel").currentLabel(), "isdown");  // drawn as it was left
    EXPECT_EQ(h.clip("toaster.toast").currentLabel(), "toasterdown");
    press(h, "button_toast", kTable);  // the lever is down: refused
    EXPECT_TRUE(h.plays().empty());
    // With the 50 frames before the view, these 99 make 149, so the next frame is the 150th.
    // Neither coffee nor glass is there, hence the fall off the table.
    h.frames(99);
    EXPECT_TRUE(h.game().broodintoaster);
    h.frames(1);
    EXPECT_EQ(h.clip("toaster.hendel").currentLabel(), "goup");
    EXPECT_EQ(h.clip("toaster.toast").currentLabel(), "govantafel");
    EXPECT_FALSE(h.game().broodintoaster);
    EXPECT_EQ(h.stored("broodintoaster"), plat::Value(false));
}

TEST(KitchenBreakfast, AnEraseLeavesNoTimerRunningForTheNextGamesKitchen) {
    House h;
    // The cup and the toast are taken away again so that the rack and the toaster accept a press,
    // while the jar stays and makes the meal possible. Three timers can then run side by side.
    h.playIn(upTo(Step::Jar, [](Main& m) { m.tasoptafel = m.toastopbord = false; }));
    press(h, "button_toaster", kTable);  // the lever down for 150 frames
    press(h, "button_tassen", kDrawers);
    press(h, "button_maal", kTable);  // the door's art due in 60 frames
    // Proves that the timers were really running, without which the zeros after the erase would
    // mean nothing.
    ASSERT_TRUE(h.game().toastermoving && h.game().tassenmoving && h.game().keukensolvedtel > 0);
    h.erase();
    const Main& m = h.game();
    EXPECT_EQ(m.toastertel + m.toasttel + m.espressotel + m.tastel + m.keukensolvedtel, 0);
    EXPECT_FALSE(m.toastermoving || m.toastmoving || m.espressomoving || m.tassenmoving);

    h.playIn(inKitchen);
    // More than the door's 60 frames, so a countdown carried over would have opened it, yet fewer
    // than the lever's 150, so a leftover lever count would still refuse the press below.
    h.frames(70);
    EXPECT_FALSE(h.at("deur_hall2").visible());
    EXPECT_EQ(h.plays("sndHandleopen"), 0);
    press(h, "button_toaster", kTable);
    EXPECT_EQ(h.plays(), Sounds{"sndToaster"});
}

}  // namespace
}  // namespace kitchentest
