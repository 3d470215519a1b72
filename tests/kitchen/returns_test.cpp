// The kitchen rebuilt on leaving its close-up views: at the view of the
// hotspot that opened each, without glide or song; after a solution the
// solved cupboard closes and the next one opens, with its sound and its pan.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

namespace kitchentest {
namespace {

// Checks how the kitchen is rebuilt when a close-up view is left, with or without its puzzle
// solved. A table of Return rows gives the flags, the code of the view left and what the build
// must then show, play and pan to. One test runs the table, and the others restart the game after
// an unlock, read what the unlock saved, and follow an item still lifted when its view was left.
// The live game and the stored record are checked apart, because a build can change the first
// without the second.
struct Return {
    const char* name;
    Record record;  // the flags as the view leaves them
    int view;
    double at;                                                // the view the kitchen stands at
    double pansTo;                                            // the camera target after the build
    std::vector<std::string> sounds;                          // played by the build
    std::vector<std::pair<std::string, std::string>> labels;  // doors at or playing from
    std::vector<std::string> shown{}, hidden{};
};

// Built once, at the first call, and handed out by reference, so the loop in the test copies no
// rows.
const std::vector<Return>& returns() {
    // Rows with the same view code differ in their flags, and these decide between a plain return
    // and an unlock. Leaving 502 with the record at Step::Frame stands at 300 and stays there in
    // silence. With the record at Step::Cupboard1 it also stands at 300, but plays
    // sndKastopendelay, closes deur1 and deur2 through "naartoe" and pans to 75.
    static const std::vector<Return> cases = {
        {"back from the frame", inKitchen, 501, 760, 760, {}, {{"deur1", ""}, {"deur2", ""}}},
        {"the frame solved",
         upTo(Step::Frame),
         501,
         760,
         300,
         {"sndKastopendelay"},
         {{"deur1", "naaropen"}, {"deur2", "naaropen"}},
         {"deur3achter", "koma1", "komb1", "komc1"},
         {"deur3voor", "voortassen1"}},
        {"back from the bowls",
         upTo(Step::Frame),
         502,
         300,
         300,
         {},
         {{"deur1", "open"}, {"deur2", "open"}},
         {"deur3achter"},
         {"deur3voor", "voortassen1"}},
        {"the bowls solved",
         upTo(Step::Cupboard1),
         502,
         300,
         75,
         {"sndKastopendelay"},
         {{"deur1", "naartoe"},
          {"deur2", "naartoe"},
          {"deur3voor", "naaropen"},
          {"deur3achter", "naaropen"},
          {"deur4voor", "naaropen"},
          {"deur4achter", "naaropen"}},
         {"deur3voor", "deur4voor", "tasa1"},
         {"deur3achter", "deur4achter", "voortassen1", "voortassen2"}},
        {"back from the bowls for the third painting",
         upTo(Step::Breakfast, [](Main& m) { m.paintingsreached = true; }),
         502,
         300,
         300,
         {},
         {{"deur1", "open"}, {"deur2", "open"}},
         {"deur3achter"},
         {"deur3voor", "voortassen1"}},
        {"back from the bowls with the third painting revealed",
         upTo(Step::Breakfast, [](Main& m) { m.paintingsreached = m.painting3revealed = true; }),
         502,
         300,
         300,
         {},
         {{"deur1", "open"}, {"deur2", "open"}}},
        {"back from the cups",
         upTo(Step::Frame, [](Main& m) { m.keukenkast1solved = true; }),
         503,
         75,
         75,
         {},
         {{"deur3voor", "open"}, {"deur4voor", "open"}, {"deur3achter", "open"}},
         {"deur3voor", "deur4voor"},
         {"deur3achter", "deur4achter", "voortassen2"}},
        {"the cups solved",
         upTo(Step::Cupboard2),
         503,
         75,
         -165,
         {"sndKastopendelay"},
         {{"deur3voor", "naartoe"},
          {"deur3achter", "naartoe"},
          {"deur4voor", "naartoe"},
          {"deur4achter", "naartoe"},
          {"deur5", "naaropen"},
          {"deur6", "naaropen"}},
         {"deur3achter", "deur4achter"},
         {"deur3voor", "deur4voor", "voortassen2", "voortassen3"}},
        {"back from the cup dials",
         upTo(Step::Cupboard2),
         504,
         -165,
         -165,
         {},
         {{"deur5", "open"}, {"deur6", "open"}, {"lade1", ""}},
         {"deur3achter", "deur4achter"},
         {"deur3voor", "deur4voor", "voortassen3"}},
        {"the cup dials solved",
         upTo(Step::Cupboard2, [](Main& m) { m.keukenkast3solved = true; }),
         504,
         -165,
         -165,
         {"sndKastopen", "sndCutlery"},
         {{"deur5", "naartoe"}, {"deur6", "naartoe"}, {"lade1", "gaopen"}},
         {"deur4voor"},
         {"deur4achter", "voortassen3"}},
    };
    return cases;
}

TEST(KitchenReturns, EachViewComesBackAtItsStopAndASolutionPlaysItsUnlock) {
    for (const Return& c : returns()) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(inKitchen);
        // The flags go into the running game after the kitchen has been entered, as a close-up
        // view would change them, and not into the record it started from.
        c.record(h.game());
        backFromView(h, c.view);
        Main& m = h.game();
        EXPECT_EQ(m.kamer, 5);
        EXPECT_EQ(h.scene().symbolName(), "keuken");
        // An exact comparison: the scene has to stand at the view at once, and only the camera
        // target may already point elsewhere.
        EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(c.at));
        EXPECT_EQ(m.doelx, h.target(c.pansTo));
        // Compares the whole list, so an extra sound, a missing one or a different order fails.
        EXPECT_EQ(h.plays(), c.sounds);  // no song among them
        EXPECT_TRUE(m.fadeisthere);
        // The flag has to be down again after the build, also in the rows where an unlock has just
        // played.
        EXPECT_FALSE(m.keukendeeljuistsolved);
        EXPECT_EQ(m.spr_buttonhint->visible(), !m.painting3revealed);
        for (const auto& [door, label] : c.labels) {
            // A row with no label for a door means that the clip rests on its first frame.
            if (label.empty()) {
                EXPECT_EQ(h.clip(door).currentFrame(), 1) << door;  // as the clip has it
            } else {
                EXPECT_EQ(h.clip(door).currentLabel(), label) << door;
                // Only "open" is a resting label here. The others, such as "naaropen", "naartoe"
                // and "gaopen", are movements that must still be running right after the build.
                EXPECT_EQ(h.clip(door).isPlaying(), label != "open") << door;
            }
        }
        for (const std::string& path : c.shown) EXPECT_TRUE(h.at(path).visible()) << path;
        for (const std::string& path : c.hidden) EXPECT_FALSE(h.at(path).visible()) << path;
        // The cascade pans under the fading entry overlay.
        h.until([&] { return h.scene().x() == m.doelx; });
    }
}

TEST(KitchenReturns, AfterItsUnlockEveryLaterBuildDrawsTheOpenedCupboardStanding) {
    struct Case {
        const char* name;
        Record record;
        int view;
        std::vector<std::string> open;  // stopped at "open"
    };
    // The last row sets keukenkast3solved but not keukenlade1open. Its drawer is drawn open after
    // the restart only if the unlock saved that flag, which the next test reads directly.
    const Case cases[] = {
        {"the frame", upTo(Step::Frame), 501, {"deur1", "deur2"}},
        {"the bowls", upTo(Step::Cupboard1), 502, {"deur3voor", "deur4voor"}},
        {"the cups", upTo(Step::Cupboard2), 503, {"deur5", "deur6"}},
        {"the cup dials",
         upTo(Step::Cupboard2, [](Main& m) { m.keukenkast3solved = true; }),
         504,
         {"lade1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        // The return has to come before the restart, because it is the build that plays the
        // unlock. The later build must then draw the result at rest.
        backFromView(h, c.view);
        h.frames(30);
        h.restart();  // the app stopped: only the record remains
        h.play();
        for (const std::string& door : c.open) {
            EXPECT_EQ(h.clip(door).currentLabel(), "open") << door;
            EXPECT_FALSE(h.clip(door).isPlaying()) << door;
        }
    }
}

// Unlike a plain entry, which stores no kamer, this unlock writes the record, so the room is
// stored along with the drawer.
TEST(KitchenReturns, TheCupDialsUnlockSavesTheOpenDrawerItself) {
    House h;
    h.playIn(upTo(Step::Cupboard2, [](Main& m) { m.keukenkast3solved = true; }));
    backFromView(h, 504);
    EXPECT_TRUE(h.game().keukenlade1open);
    EXPECT_EQ(h.stored("keukenlade1open"), plat::Value(true));
    EXPECT_EQ(h.stored("kamer"), plat::Value(5));
}

TEST(KitchenReturns, AnItemLeftLiftedInAPileViewIsPutBackButTheRecordKeepsItUntilTheNextSave) {
    struct Case {
        const char* name;
        Record record;
        int view;
        // A pointer to member lets one loop set and read a different pile in each row.
        game::IntArray Main::*pile;
        const char* key;
        const char* slot;  // the slot the item is drawn back in; nullptr: the piles not drawn
        // Index 4 holds the lifted item and indices 1 to 3 the slots from the bottom up. So {0, 2,
        // 0, 0, 2} is one cup on the shelf and one lifted, and becomes {0, 2, 2, 0, 0}.
        game::IntArray lifted, dropped;
    };
    const Case cases[] = {
        {"a bowl from pile b",
         upTo(Step::Frame),
         502,
         &Main::komb,
         "komb",
         "komb1",
         {0, 0, 0, 0, 3},
         {0, 3, 0, 0, 0}},
        {"a cup from pile a",
         upTo(Step::Cupboard1),
         503,
         &Main::tasa,
         "tasa",
         "tasa2",
         {0, 2, 0, 0, 2},
         {0, 2, 2, 0, 0}},
        {"a cup, back from the cup dials",
         upTo(Step::Cupboard2),
         504,
         &Main::tasc,
         "tasc",
         nullptr,
         {0, 3, 0, 0, 3},
         {0, 3, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        // Set in the running game only. The stored value checked below therefore has to be written
        // while the view is left, before the item is put back.
        h.game().*c.pile = c.lifted;
        backFromView(h, c.view);
        EXPECT_EQ(h.game().*c.pile, c.dropped);
        // The record still has the item at index 4. Code that reads the stored pile must expect a
        // lifted item there and put it back again.
        EXPECT_EQ(h.stored(c.key), plat::Value(c.lifted));
        if (c.slot) {
            EXPECT_TRUE(h.at(c.slot).visible()) << c.slot;
        }
    }
}

}  // namespace
}  // namespace kitchentest
