// The kitchen as a room: its entries, the room drawn from the saved flags,
// the lifted bowl or cup put back, the camera with its stops, swipe and
// clamp, the door back to the stair hall, the close-up hotspots and the erase.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "rooms/stairhall_kitchen/kitchen_piles.h"

namespace kitchentest {
namespace {

// Checks the kitchen as a room: how it is entered and drawn from the saved flags, how its camera
// moves, and where its hotspots lead. Most tests walk a table of records, build a fresh House for
// each and read the scene, the clips, the camera target doelx, the sounds and the stored values. A
// press either arms a swipe or not, and the release then pans, swipes or leaves the camera alone.
// Opening a close-up view stores nothing, while the door back stores the stair hall before it is
// built.
TEST(Kitchen, PlayResumesTheFirstEntryOrOnceSolvedTheReturnEntryWithTheSong) {
    struct Case {
        const char* name;
        Record record;
        // Both are view positions: the scene stands at start when built and then glides to target.
        double start, target;
    };
    // Only the solved state chooses the entry. A kamer of 502 or 503 in the record leads back to
    // the kitchen itself, with the same start and target as the row before it.
    const Case cases[] = {
        {"a new kitchen", inKitchen, 960, 760},
        {"saved in a close-up view", [](Main& m) { m.kamer = 503; }, 960, 760},
        {"solved", upTo(Step::Breakfast), -620, -420},
        {"solved, saved in a close-up view", upTo(Step::Breakfast, [](Main& m) { m.kamer = 502; }),
         -620, -420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        // The checks below need the entry while it still runs, with the overlay up and the scene
        // at its start.
        h.play(c.record);
        EXPECT_EQ(h.game().kamer, 5);
        EXPECT_EQ(h.scene().symbolName(), "keuken");
        EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(c.start));
        EXPECT_EQ(h.game().doelx, h.target(c.target));
        EXPECT_EQ(h.plays("songWillow"), 1);
        EXPECT_TRUE(h.game().fadeisthere);
        EXPECT_TRUE(h.game().spr_buttonhint->visible());  // above the entry overlay
        EXPECT_FALSE(h.stored("kamer"));                  // entering saves nothing
        h.frames(1);
        // Each frame covers an eighth of the way that is left. From 960 to 760 the first step is
        // -25, which gives 935, and from -620 to -420 it is 25, which gives -595.
        EXPECT_NEAR(h.scene().x(), h.viewX(c.start + (c.target - c.start) / 8), 1);
    }
}

// What a build shows: children shown and hidden, and clips at a frame label
// (exactly that frame's) or a frame number.
struct Looks {
    // Each list defaults to empty, so a row names only what matters to it. Designated initializers
    // must keep the order of declaration: shown, hidden, labels, frames.
    std::vector<std::string> shown{}, hidden{};
    std::vector<std::pair<std::string, std::string>> labels{};
    std::vector<std::pair<std::string, int>> frames{};
};

// Compares a built room with one row. What the row leaves out is not checked, and a mismatch does
// not stop the rest, so one run reports every wrong child by its path.
void expectLooks(House& h, const Looks& looks) {
    for (const std::string& path : looks.shown) EXPECT_TRUE(h.at(path).visible()) << path;
    for (const std::string& path : looks.hidden) EXPECT_FALSE(h.at(path).visible()) << path;
    for (const auto& [path, label] : looks.labels)
        EXPECT_EQ(h.clip(path).currentLabel(), label) << path;
    for (const auto& [path, frame] : looks.frames)
        EXPECT_EQ(h.clip(path).currentFrame(), frame) << path;
}

TEST(Kitchen, TheRoomIsDrawnFromTheSavedFlags) {
    struct Case {
        const char* name;
        Record record;
        Looks looks;
    };
    // Several rows fix which flag wins. The glass on the table follows glasoptafel and glasinkast
    // follows the glass found, so either can be set without the other. Coffee on the table puts
    // espresso at "tafel", but a cup on the maker as well puts it at "maker". The cups values are
    // frame numbers as they stand: {2, 3, 4, 1, 1, 1} puts cup1 at frame 2, cup2 at 3, cup3 at 4
    // and cup4 at 1.
    const Case cases[] = {
        {"a new game",
         inKitchen,
         {.shown = {"button_frigo", "deurtoe", "deurklink", "bokaal", "voortassen1", "voortassen2",
                    "voortassen3", "deur3voor", "deur3achter"},
          .hidden = {"button_frigodeur", "vork", "mes", "bord", "glas", "bokaaloptafel",
                     "melkoptafel", "deur_hall2", "foundvork", "foundmes", "foundbord",
                     "foundbokaal"},
          .labels = {{"frigodeur", "toe"}},
          .frames = {{"deur1", 1},
                     {"deur5", 1},
                     {"lade1", 1},
                     {"deur7", 1},
                     {"espresso", 1},
                     {"toaster.toast", 1},
                     {"glasinkast", 1}}}},
        {"the fridge open",
         upTo(Step::Frame, [](Main& m) { m.frigoopen = true; }),
         {.shown = {"button_frigodeur"},
          .hidden = {"button_frigo"},
          .labels = {{"frigodeur", "open"}}}},
        {"the frame solved: cupboard 1 open",
         upTo(Step::Frame),
         {.shown = {"deur3achter", "koma1", "komb1", "komc1"},
          .hidden = {"deur3voor", "voortassen1", "koma2", "koma4", "komb4", "komc4"},
          .labels = {{"deur1", "open"}, {"deur2", "open"}},
          .frames = {{"koma1.kom", 1}, {"komb1.kom", 3}, {"komc1.kom", 2}, {"deur3achter", 1}}}},
        {"cupboard 1 solved: cupboard 2 open",
         upTo(Step::Cupboard1),
         {.shown = {"deur3voor", "deur4voor", "tasa1", "tasa2", "voortassen1"},
          .hidden = {"deur3achter", "deur4achter", "voortassen2", "tasa3", "tasa4"},
          .labels = {{"deur3voor", "open"},
                     {"deur4voor", "open"},
                     {"deur3achter", "open"},
                     {"deur4achter", "open"}},
          .frames = {{"deur1", 1},
                     {"tasa1.tas", 2},
                     {"tasb2.tas", 1},
                     {"tasc1.tas", 3},
                     {"ondertasa", 3},
                     {"ondertasaa", 3},
                     {"ondertasb", 2},
                     {"ondertasbb", 2},
                     {"ondertasc", 1},
                     {"ondertascc", 1}}}},
        {"cupboard 2 solved: cupboard 3 open",
         upTo(Step::Cupboard2, [](Main& m) { m.cups = {2, 3, 4, 1, 1, 1}; }),
         {.shown = {"deur3achter", "deur4achter"},
          .hidden = {"deur3voor", "deur4voor", "voortassen3"},
          .labels = {{"deur5", "open"}, {"deur6", "open"}},
          .frames = {{"cup1", 2}, {"cup2", 3}, {"cup3", 4}, {"cup4", 1}, {"deur3achter", 1}}}},
        {"cupboard 3 solved: drawer 1 open",
         upTo(Step::Cupboard3),
         {.shown = {"deur4voor"},
          .hidden = {"deur4achter", "voortassen3", "vork"},
          .labels = {{"lade1", "open"}},
          .frames = {{"deur5", 1}, {"lade2", 1}}}},
        {"drawer 3 open, the plate in it",
         upTo(Step::Drawer3),
         {.shown = {"vork", "mes", "lade3.lade.bord"},
          .hidden = {"bord"},
          .labels = {{"lade3", "open"}},
          .frames = {{"lade1", 1}, {"lade2", 1}}}},
        {"drawer 3 open, the plate taken",
         upTo(Step::Plate),
         {.shown = {"bord"}, .hidden = {"lade3.lade.bord"}, .labels = {{"lade3", "open"}}}},
        {"the unit's door open, the glass on the table",
         upTo(Step::Glass),
         {.shown = {"glas"},
          .labels = {{"deur7", "open"}, {"glas", "optafel"}},
          .frames = {{"lade3", 1}, {"glasinkast", 11}}}},
        {"the glass found but drunk",
         upTo(Step::Glass, [](Main& m) { m.glasoptafel = false; }),
         {.hidden = {"glas"}, .frames = {{"glasinkast", 11}}}},
        {"the glass on the table without the glass found in the record",
         upTo(Step::UnitDoor, [](Main& m) { m.glasoptafel = true; }),
         {.shown = {"glas"}, .frames = {{"glasinkast", 1}}}},
        {"the toast in the toaster",
         with([](Main& m) { m.broodintoaster = true; }),
         {.labels = {{"toaster.toast", "toaster"}}}},
        {"the toast on the plate", upTo(Step::Toast), {.labels = {{"toaster.toast", "bord"}}}},
        {"a cup on the maker",
         with([](Main& m) { m.tasopmaker = m.koffieintas = true; }),
         {.labels = {{"espresso", "maker"}}}},
        {"a cup on the maker and one on the table",
         upTo(Step::Coffee, [](Main& m) { m.tasopmaker = true; }),
         {.labels = {{"espresso", "maker"}}}},
        {"the coffee on the table", upTo(Step::Coffee), {.labels = {{"espresso", "tafel"}}}},
        {"the jar and the milk on the table",
         upTo(Step::Jar, [](Main& m) { m.melkoptafel = true; }),
         {.shown = {"bokaaloptafel", "melkoptafel"},
          .hidden = {"bokaal", "deur_hall2"},
          .frames = {{"bokaaloptafel", 1}}}},
        {"the breakfast eaten",
         upTo(Step::Breakfast),
         {.shown = {"deur_hall2", "bokaaloptafel", "vork", "mes", "bord"},
          .hidden = {"deurtoe", "deurklink", "bokaal", "toaster.toast"},  // the toast eaten
          .frames = {{"bokaaloptafel", 2}, {"toaster.toast", 1}, {"espresso", 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        // Read straight after the build, with no frames run, so the looks come from the drawing
        // itself and not from an animation that ends there.
        h.play(c.record);
        expectLooks(h, c.looks);
        // A build starts with no hint showing, whatever the record holds.
        for (int n = 1; n <= 16; ++n) EXPECT_FALSE(h.at("hint" + std::to_string(n)).visible()) << n;
    }
}

TEST(Kitchen, TheFramePictureShowsTheFrameViewsTilesTransparentAtTheirFrames) {
    House h;
    // Each array holds nine quarter turns from 0 to 3. All four values occur in both, so every
    // angle is tried on either side.
    const game::IntArray left = {3, 2, 1, 0, 1, 2, 3, 0, 1}, right = {0, 0, 1, 3, 2, 1, 3, 2, 2};
    h.play(with([&](Main& m) {
        m.kader1array = left;
        m.kader2array = right;
    }));
    // Indexed by the stored turn. Three turns are -90 and not 270, and the comparison is with that
    // exact number.
    const int angles[] = {0, 90, 180, -90};
    for (int n = 1; n <= 9; ++n) {
        // Tiles count from 1 and the arrays from 0. The first left value is 3, so p1 stands at
        // -90, and the fourth right value is 3, so pp4 does too.
        const std::string p = "kader.kader.p" + std::to_string(n);
        const std::string pp = "kader.kader.pp" + std::to_string(n);
        EXPECT_EQ(h.at(p).rotation(), angles[left[n - 1]]) << p;
        EXPECT_EQ(h.at(pp).rotation(), angles[right[n - 1]]) << pp;
        // Both sides use clips with the same inner parts, and the frame tells them apart: 1 for
        // the left tiles, 2 for the right.
        EXPECT_EQ(h.clip(p).currentFrame(), 1) << p;
        EXPECT_EQ(h.clip(pp).currentFrame(), 2) << pp;
        EXPECT_EQ(h.at(p + ".back").alpha(), 0) << p;
        EXPECT_EQ(h.at(pp + ".back").alpha(), 0) << pp;
    }
}

// Calls dropLiftedItem without a House. The item at index 4 moves to the lowest empty slot of its
// own pile and index 4 becomes 0, so {0, 3, 1, 0, 2} turns into {0, 3, 1, 2, 0}. With no empty
// slot the pile stays as it is and the item is kept at index 4.
TEST(Kitchen, ALiftedItemGoesBackOntoItsOwnPile) {
    struct Case {
        const char* name;
        game::IntArray a, b, c;
        game::IntArray a2, b2, c2;
    };
    // The piles are looked at in the order a, b, c, and one call puts back one item. With b
    // holding 1 and c holding 3 at index 4, only b changes. A pile of three entries has no index
    // 4, so it is skipped and the search goes on to the next.
    const Case cases[] = {
        {"onto slot 3",
         {0, 1, 0, 0, 0},
         {0, 3, 1, 0, 2},
         {0, 0, 0, 0, 0},
         {0, 1, 0, 0, 0},
         {0, 3, 1, 2, 0},
         {0, 0, 0, 0, 0}},
        {"onto slot 2",
         {0, 3, 0, 0, 2},
         {0, 0, 0, 0, 0},
         {0, 1, 0, 0, 0},
         {0, 3, 2, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 1, 0, 0, 0}},
        {"onto the empty shelf",
         {0, 0, 0, 0, 1},
         {0, 3, 0, 0, 0},
         {0, 2, 0, 0, 0},
         {0, 1, 0, 0, 0},
         {0, 3, 0, 0, 0},
         {0, 2, 0, 0, 0}},
        {"only the first lifted pile",
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 1},
         {0, 2, 0, 0, 3},
         {0, 0, 0, 0, 0},
         {0, 1, 0, 0, 0},
         {0, 2, 0, 0, 3}},
        {"a full pile stays as it is",
         {0, 1, 2, 3, 2},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 1, 2, 3, 2},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0}},
        {"nothing lifted",
         {0, 1, 0, 0, 0},
         {0, 3, 0, 0, 0},
         {0, 2, 0, 0, 0},
         {0, 1, 0, 0, 0},
         {0, 3, 0, 0, 0},
         {0, 2, 0, 0, 0}},
        {"a pile too short is passed by",
         {0, 1, 0},
         {0, 0, 0, 0, 3},
         {0, 2, 0, 0, 0},
         {0, 1, 0},
         {0, 3, 0, 0, 0},
         {0, 2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies, because the call changes its arguments in place and the rows are const.
        game::IntArray a = c.a, b = c.b, cc = c.c;
        game::dropLiftedItem(a, b, cc);
        EXPECT_EQ(a, c.a2);
        EXPECT_EQ(b, c.b2);
        EXPECT_EQ(cc, c.c2);
    }
}

// The build puts an item back only for cupboards in use: the bowl piles with cupboard 1, the cup
// piles with cupboard 2 or 3. Elsewhere the array has to come through unchanged, with the item
// still at index 4.
TEST(Kitchen, TheBuildPutsALiftedItemBackWhereTheOpenCupboardsAreDrawn) {
    const game::IntArray lifted = {0, 3, 1, 0, 2}, dropped = {0, 3, 1, 2, 0};
    struct Case {
        const char* name;
        Record record;
        game::IntArray Main::*pile;
        bool drops;
    };
    const Case cases[] = {
        {"cupboard 1 open", upTo(Step::Frame), &Main::komb, true},
        {"cupboard 1 in use for the third painting",
         upTo(Step::Breakfast, [](Main& m) { m.paintingsreached = true; }), &Main::komb, true},
        {"cupboard 1 closed", upTo(Step::Cupboard1), &Main::komb, false},
        {"cupboard 2 open", upTo(Step::Cupboard1), &Main::tasb, true},
        {"cupboard 3 open", upTo(Step::Cupboard2), &Main::tasb, true},
        {"cupboards 2 and 3 closed", upTo(Step::Cupboard3), &Main::tasb, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        // The pile is set after the record has run, so that piles filled by the record cannot
        // overwrite the lifted one.
        h.play([&](Main& m) {
            c.record(m);
            m.*c.pile = lifted;
        });
        EXPECT_EQ(h.game().*c.pile, c.drops ? dropped : lifted);
        EXPECT_FALSE(h.stored("komb"));  // the drop saves nothing
    }
    // In the third painting's phase the bowls are put back although the doors are drawn closed.
    // After a return from view 502 in the same phase they are drawn open instead, as the returns
    // test checks.
    House phase;
    phase.play(upTo(Step::Breakfast, [&](Main& m) {
        m.paintingsreached = true;
        m.komb = lifted;
    }));
    EXPECT_EQ(phase.clip("deur1").currentFrame(), 1);  // the cupboard's drawing stays
}

TEST(Kitchen, AReleaseSwipesOnlyPastTheSwipeDistanceAndOnlyAfterAnArmingPress) {
    struct Case {
        const char* name;
        Record record;
        const char* hotspot;
        int sign, beyond;              // the release sign x (swipeafstand + beyond) pixels away
        std::optional<double> target;  // none: where it stood
    };
    // A release exactly swipeafstand away still counts as a tap, and button_kast2 then pans to its
    // own view at 75. One pixel more makes it a swipe of 400 from where the camera stood: 300
    // becomes 700 to the right and -100 to the left. The last two rows repeat the long release on
    // hotspots whose press arms nothing.
    const Case cases[] = {
        {"a tap as far as the swipe distance to the right", inKitchen, "button_kast2", 1, 0, 75},
        {"a tap as far to the left", inKitchen, "button_kast2", -1, 0, 75},
        {"a pixel further to the right: a swipe", inKitchen, "button_kast2", 1, 1, 700},
        {"a pixel further to the left: a swipe", inKitchen, "button_kast2", -1, 1, -100},
        {"the milk poured: no swipe armed",
         upTo(Step::Glass, [](Main& m) { m.frigoopen = true; }),
         "button_melk",
         1,
         1,
         {}},
        {"a find: no swipe armed", upTo(Step::Cupboard3), "button_lades", 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        // Each row starts from 300, which is neither the view of button_kast2 nor a swipe's
        // target, so a camera that did not move can be told from one that did.
        h.viewAt(300);
        h.tap(c.hotspot, c.sign * (h.game().swipeafstand + c.beyond));
        EXPECT_NEAR(h.game().doelx, h.target(c.target.value_or(300)), 1);
        // The armed press has to be cleared by the release in every row, or a later release could
        // swipe without a press of its own.
        EXPECT_FALSE(h.game().ba1state);
    }
}

TEST(Kitchen, ASwipeBeyondAnEndStopSpringsBackAfterOneFrame) {
    // Taken from a throwaway House, because the table needs the distance before the houses of its
    // rows exist.
    const int swipe = House().game().swipeafstand + 1;
    struct Case {
        double view;
        const char* hotspot;
        int dx;
        double oneFrame;  // where the clip stands after one frame toward the far target
    };
    // The far target lies 400 beyond the end stop, and one frame covers an eighth of that. From
    // 960 toward 1360 the scene reaches 1010, and from -620 toward -1020 it reaches -670.
    const Case cases[] = {{960, "button_achter1", swipe, 1010},
                          {-620, "button_achter6", -swipe, -670}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        House h;
        h.playIn(inKitchen);
        h.viewAt(c.view);
        h.tap(c.hotspot, c.dx);
        h.frames(1);
        EXPECT_NEAR(h.scene().x(), h.viewX(c.oneFrame), 1);
        // After that single frame the target is the end stop again, so the scene glides back and
        // does not come to rest outside the room.
        EXPECT_EQ(h.game().doelx, h.target(c.view));
    }
}

TEST(Kitchen, TheDoorBackFadesOutWithTheFootstepAndSavesTheStairHallBeforeItIsBuilt) {
    House h;
    h.playIn(inKitchen);
    h.viewAt(960);
    // Drops what the entry played, so the counts and the first volume below belong to the way out.
    h.clearAudio();
    h.tap("button_deur");
    // The kitchen's frame handler has to go with the tap, so it no longer runs while the fade
    // does.
    EXPECT_FALSE(h.rt().hasFrameHandler("sceneKeukenChecker"));
    ASSERT_TRUE(h.game().fadeisthere);
    // The fade to the stair hall starts fully transparent, so the kitchen is still seen as it
    // begins.
    EXPECT_EQ(h.game().fadescherm->alpha(), 0);
    h.until([&] { return h.game().kamer != 5; }, 12);
    EXPECT_EQ(h.plays("sndVoet"), 1);
    const std::vector<double> volumes = h.volumes();
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was
    // played.
    ASSERT_FALSE(volumes.empty());
    EXPECT_NEAR(volumes.front(), 0.9, 1e-9);
    EXPECT_EQ(h.game().kamer, 4);
    EXPECT_EQ(h.stored("kamer"), plat::Value(4));
    // The handler that carried out the change has to remove itself, or it would run on in the
    // stair hall.
    EXPECT_FALSE(h.rt().hasFrameHandler("backtotraphalChecker"));
    ASSERT_TRUE(h.game().sceneScherm);
    EXPECT_EQ(h.scene().symbolName(), "traphal");
    // The stair hall's camera moves vertically, so its target is in doely and not in doelx.
    EXPECT_EQ(h.game().doely, game::viewTargetY(h.game(), -2295));  // its return entry
    EXPECT_EQ(h.plays("songFuji"), 1);
}

TEST(Kitchen, TheFrameAndTheCupboardsOpenTheirViewsAtOnceWithoutSaving) {
    struct Case {
        const char* name;
        Record record;
        const char* hotspot;
        double view;
        int code;
    };
    // Cupboard 1 opens for two separate reasons: the frame is solved and the bowls are not, or
    // paintingsreached is set. The second holds both with the whole chain done and with no step
    // done.
    const Case cases[] = {
        {"the frame", inKitchen, "button_kader", 760, 501},
        {"cupboard 1", upTo(Step::Frame), "button_kast1", 300, 502},
        {"cupboard 1 for the third painting",
         upTo(Step::Breakfast, [](Main& m) { m.paintingsreached = true; }), "button_kast1", 300,
         502},
        {"cupboard 1 for the third painting, not yet solved",
         with([](Main& m) { m.paintingsreached = true; }), "button_kast1", 300, 502},
        {"cupboard 2", upTo(Step::Cupboard1), "button_kast2", 75, 503},
        {"cupboard 3", upTo(Step::Cupboard2), "button_kast3", -165, 504},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.play(c.record);  // also during the entry's fade-in
        h.viewAt(c.view);
        // A weak pointer watches the kitchen without keeping it alive, so the test itself cannot
        // be why it stays.
        std::weak_ptr<plat::Clip> kitchen = h.game().sceneScherm;
        h.tap(c.hotspot);
        EXPECT_EQ(h.game().kamer, c.code);
        EXPECT_FALSE(h.rt().hasFrameHandler("sceneKeukenChecker"));
        // Passes if the old scene has been freed or has merely left the stage. lock() gives null
        // for a freed clip, and the && then keeps onStage() from being called on it.
        EXPECT_FALSE(kitchen.lock() && kitchen.lock()->onStage());
        EXPECT_FALSE(h.stored("kamer"));
    }
}

TEST(Kitchen, LockedCupboardsAndTheSolvedFrameOnlyRattleOrWobble) {
    struct Case {
        const char* name;
        Record record;
        const char* hotspot;
        double view;
        const char* sound;
        std::vector<std::string> art;  // played from their "vast", or from frame 2
    };
    // A cupboard rattles both before its turn and after its solution. Cupboard 2 moves all four of
    // its door clips while still closed, but once the chain is done only deur3voor and deur4achter
    // are checked.
    const Case cases[] = {
        {"cupboard 1 before the frame",
         inKitchen,
         "button_kast1",
         300,
         "sndKastclosed",
         {"deur1", "deur2"}},
        {"cupboard 2 before cupboard 1",
         upTo(Step::Frame),
         "button_kast2",
         75,
         "sndKastclosed",
         {"deur3voor", "deur3achter", "deur4voor", "deur4achter"}},
        {"cupboard 3 before cupboard 2",
         upTo(Step::Cupboard1),
         "button_kast3",
         -165,
         "sndKastclosed",
         {"deur5", "deur6"}},
        {"cupboard 1 solved",
         upTo(Step::Cupboard1),
         "button_kast1",
         300,
         "sndKastclosed",
         {"deur1", "deur2"}},
        {"cupboard 2 solved",
         upTo(Step::Breakfast),
         "button_kast2",
         75,
         "sndKastclosed",
         {"deur3voor", "deur4achter"}},
        {"cupboard 3 solved",
         upTo(Step::Cupboard3),
         "button_kast3",
         -165,
         "sndKastclosed",
         {"deur5", "deur6"}},
        {"the frame solved", upTo(Step::Frame), "button_kader", 760, "sndKader", {"kader"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        h.tapFromView(c.view, c.hotspot);
        EXPECT_EQ(h.game().kamer, 5);
        // The list has to hold this one sound, so a tap that also set off an unlock or a song
        // would fail.
        EXPECT_EQ(h.plays(), std::vector<std::string>{c.sound});
        EXPECT_EQ(h.game().doelx, h.target(c.view));
        for (const std::string& art : c.art) {
            EXPECT_TRUE(h.clip(art).isPlaying()) << art;
            // The frame's clip is only checked for playing, because the label "vast" is expected
            // on the cupboard doors alone.
            if (art != "kader") {
                EXPECT_EQ(h.clip(art).currentLabel(), "vast") << art;
            }
        }
        EXPECT_FALSE(h.stored("kamer"));
    }
}

TEST(Kitchen, TheFruitPictureWobblesAndEveryStripOnlyPans) {
    House h;
    h.playIn(inKitchen);
    h.tapFromView(-620, "button_kaderfruit");
    EXPECT_EQ(h.plays(), std::vector<std::string>{"sndKader"});
    EXPECT_EQ(h.clip("kaderfruit").currentFrame(), 2);
    EXPECT_EQ(h.game().doelx, h.target(-620));
    // Paired by position with button_achter1 to button_achter6, so the first strip pans to 960 and
    // the last to -620.
    const double stops[] = {960, 760, 300, 75, -165, -620};
    for (int n = 1; n <= 6; ++n) {
        // Near its top, above the furniture in front of it.
        const plat::DisplayObject& strip = h.at("button_achter" + std::to_string(n));
        h.viewAt(stops[n - 1]);
        // Overwrites the target that standing at the view left behind, so the check below shows
        // that the tap set it again.
        h.game().doelx = 0;
        h.clearAudio();
        const plat::Shape b = strip.localBounds();
        // A point in the middle of the strip, 8 below its top edge, turned into stage coordinates
        // for the hit test and the pointer.
        const plat::Point p = strip.localToGlobal({b.x + b.w / 2, b.y + 8});
        // Makes sure that nothing else lies over the strip there, or the press would reach another
        // hotspot and the result would say nothing about the strip.
        ASSERT_EQ(h.rt().hitTest(p), &strip) << n;
        h.rt().pointerDown(p);
        // Released where it was pressed, so the distance is zero and this stays a tap.
        h.rt().pointerUp(p);
        EXPECT_EQ(h.game().doelx, h.target(stops[n - 1])) << n;
        EXPECT_TRUE(h.plays().empty()) << n;
    }
    EXPECT_FALSE(h.stored("kamer"));
}

TEST(Kitchen, TheHintButtonIsHiddenOnEntryOnlyOnceThePaintingIsRevealed) {
    // Both rounds have paintingsreached set, so only painting3revealed can account for the button
    // being gone.
    for (bool revealed : {false, true}) {
        House h;
        h.play(upTo(Step::Breakfast, [&](Main& m) {
            m.paintingsreached = true;
            m.painting3revealed = revealed;
        }));
        EXPECT_EQ(h.game().spr_buttonhint->visible(), !revealed) << revealed;
        EXPECT_TRUE(h.game().spr_buttonconfig->visible());
    }
}

TEST(Kitchen, TheEraseTakesTheKitchenDown) {
    House h;
    h.playIn(inKitchen);
    h.erase();
    EXPECT_FALSE(h.rt().hasFrameHandler("sceneKeukenChecker"));
    // The pointer itself has to be empty after the erase, so code that may run later must test it
    // before use.
    EXPECT_FALSE(h.game().spr_buttonhint);
    // The scene may be gone or replaced by another one. The null test comes first, because scene()
    // is only asked for its name when there is one.
    EXPECT_TRUE(!h.game().sceneScherm || h.scene().symbolName() != "keuken");
    EXPECT_EQ(h.game().kamer, 1);
}

}  // namespace
}  // namespace kitchentest
