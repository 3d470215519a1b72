// The stand-in kitchen can be played on the screens the game runs on: every
// hotspot is what a press at its centre reaches, on the screen, in the view
// its release centres, and every hint shows in the view its rule pans to and
// lets presses by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace kitchentest {
namespace {

struct Placed {
    const char* path;
    double view;
};

const Placed kHotspots[] = {
    {"button_achter1", 960},
    {"button_deur", 960},
    {"button_achter2", 760},
    {"button_kader", 760},
    {"button_achter3", 300},
    {"button_kast1", 300},
    {"button_toaster", 300},
    {"button_toast", 300},
    {"button_maal", 300},
    {"button_achter4", 75},
    {"button_kast2", 75},
    {"button_bokaal", 75},
    {"button_melk", 75},
    {"button_frigodeur", 75},
    {"button_achter5", -165},
    {"button_kast3", -165},
    {"button_lades", -165},
    {"button_ladesdeur", -165},
    {"button_espressomaker", -165},
    {"button_tassen", -165},
    {"button_achter6", -620},
    {"button_kaderfruit", -620},
    {"button_deur2", -620},
};

const Placed kHints[] = {
    {"hint1", 760},  {"hint2", 300},   {"hint3", 75},    {"hint4", -165},
    {"hint5", -165}, {"hint6", -165},  {"hint7", -165},  {"hint8", -165},
    {"hint9", -165}, {"hint10", -165}, {"hint11", 300},  {"hint12", 300},
    {"hint13", 75},  {"hint14", 300},  {"hint15", -620}, {"hint16", 300},
};

// A strip is pressed where nothing stands in front of it: near its top.
testing::AssertionResult stripPressable(House& h, const std::string& path) {
    const plat::DisplayObject& strip = h.at(path);
    const plat::Shape b = strip.localBounds();
    const plat::Point p = strip.localToGlobal({b.x + b.w / 2, b.y + 8});
    if (!h.onScreen(p)) return testing::AssertionFailure() << "off the screen";
    if (h.rt().hitTest(p) != &strip) return testing::AssertionFailure() << "covered at its top";
    return testing::AssertionSuccess();
}

TEST(KitchenArt, EveryHotspotCanBePressedInTheViewItsReleaseCentresOnEveryScreen) {
    for (const house::Screen screen : house::kScreens) {
        SCOPED_TRACE(house::describe(screen));
        // The fridge open (its door's hotspot shows) and the jar and milk in it.
        House h(screen);
        h.playIn(with([](Main& m) { m.frigoopen = true; }));
        for (const Placed& p : kHotspots) {
            h.viewAt(p.view);
            const std::string path = p.path;
            if (path.starts_with("button_achter"))
                EXPECT_TRUE(stripPressable(h, path)) << path;
            else
                EXPECT_TRUE(h.pressable(path)) << path;
        }
        House closed(screen);
        closed.playIn(inKitchen);
        closed.viewAt(75);
        EXPECT_TRUE(closed.pressable("button_frigo"));
    }
}

TEST(KitchenArt, EveryHintShowsInTheViewItsRulePansToAndLetsPressesBy) {
    for (const house::Screen screen : {house::Screen{1280, 592}, house::Screen{1024, 768}}) {
        SCOPED_TRACE(house::describe(screen));
        House h(screen);
        h.playIn(inKitchen);
        for (const Placed& p : kHints) {
            h.viewAt(p.view);
            plat::DisplayObject& hint = h.at(p.path);
            hint.setVisible(true);
            EXPECT_TRUE(h.showsLettingPressesBy(hint)) << p.path;
            hint.setVisible(false);
        }
    }
}

TEST(KitchenArt, TheFoundOverlaysShowOnTheScreenAboveTheHotspots) {
    for (const char* overlay : {"foundvork", "foundmes", "foundbord", "foundbokaal"}) {
        House h;
        h.playIn(inKitchen);
        h.viewAt(-165);
        plat::DisplayObject& found = h.at(overlay);
        found.setX(165);
        found.setVisible(true);
        EXPECT_TRUE(h.pressable(found)) << overlay;
    }
}

}  // namespace
}  // namespace kitchentest
