// The stand-in bedroom can be played on the screens the game runs on: every
// hotspot is what a press at its centre reaches, on the screen, in the view
// its release centres, and every hint marker shows in the view its rule pans to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace bedroomtest {
namespace {

struct Placed {
    const char* path;
    double view;
};

const Placed kHotspots[] = {
    {"button_achter1", -100},     {"button_achter2", 230},      {"button_achter3", 555},
    {"button_achter4", -600},     {"button_achter5", -900},     {"button_alarm", -100},
    {"button_gordijn", -100},     {"button_stopcontact", -100}, {"button_nachtlampkabel", -100},
    {"button_koord", -100},       {"button_slip", -100},        {"button_kussen", 230},
    {"button_bed", 230},          {"button_kader", 555},        {"button_plant2", 555},
    {"button_kastdeur1", 555},    {"button_kastdeur2", 555},    {"button_kastdeur3", 555},
    {"ladekast.ladeboven", -600}, {"ladekast.ladeonder", -600}, {"button_plant", -600},
    {"button_tshirt", -900},      {"button_deur", -900},
};

const Placed kHints[] = {
    {"hint1", -100}, {"hint2", -100}, {"hint3", -100},  {"hint4", -100},
    {"hint5", -900}, {"hint6", 230},  {"hint7", -600},  {"hint8", -600},
    {"hint9", 230},  {"hint10", 555}, {"hint11", -900}, {"hint12", -100},
};

TEST(BedroomArt, EveryHotspotCanBePressedInItsViewInTheDarkAndInTheLight) {
    for (const Screen screen : testgame::kScreens) {
        for (bool lit : {false, true}) {
            SCOPED_TRACE(testgame::describe(screen) + (lit ? " lit" : " dark"));
            Game g(screen);
            g.m->lichtaan = lit;
            g.enter();
            for (const Placed& h : kHotspots) {
                g.look(h.view);
                EXPECT_TRUE(g.pressable(h.path)) << h.path;
            }
        }
    }
}

TEST(BedroomArt, EveryHintMarkerShowsInTheViewItsRulePansTo) {
    for (const Screen screen : {Screen{1280, 592}, Screen{1024, 768}}) {
        Game g(screen);
        g.enter();
        for (const Placed& h : kHints) {
            g.look(h.view);
            EXPECT_TRUE(g.onScreen(testgame::centre(g.at(h.path)))) << h.path;
            EXPECT_FALSE(g.at(h.path).takesPresses()) << h.path;
        }
    }
}

}  // namespace
}  // namespace bedroomtest
