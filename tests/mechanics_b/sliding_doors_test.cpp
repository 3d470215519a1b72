#include "shell/mechanics/sliding_doors.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using fixture::place;
using fixture::symbol;
using game::Main;
using game::SlidingDoors;
using game::SlidingDoorsConfig;

// A wardrobe of two tracks of two doors and a cupboard of three rows of
// three, each with a row of position buttons below it.
std::vector<fixture::SymbolPtr> art() {
    auto door = symbol("fx_door", plat::ArtKind::Door, 70);
    auto button = symbol("fx_button", plat::ArtKind::Hotspot, 60);
    auto scene = [&](const std::string& name, const std::vector<std::string>& doors,
                     int positions) {
        auto kast = symbol(name + "_kast", plat::ArtKind::Art, 0);
        // Each door is placed at 0, so any other x seen in a test was set by the mechanism and not
        // by the art.
        for (const auto& d : doors) place(*kast, d, door, 0, 0);
        auto clip = symbol(name, plat::ArtKind::Scene, 0);
        place(*clip, "kast", kast, 300, 0);
        for (int p = 1; p <= positions; ++p)
            place(*clip, "button_kastdeur" + std::to_string(p), button, 100 * p, 200);
        return clip;
    };
    return {scene("fx_wardrobe", {"deur1", "deur2", "deur3", "deur4"}, 3),
            scene("fx_cupboard",
                  {"deurv1", "deurv2", "deurv3", "deurm1", "deurm2", "deurm3", "deura1", "deura2",
                   "deura3"},
                  4)};
}

class Doors : public ::testing::Test {
protected:
    // The frame handler reads the `doors` member at each step instead of keeping the instance, so
    // a test may call this again and the new doors are the ones stepped.
    void start(SlidingDoorsConfig config, const std::string& scene) {
        doors = std::make_unique<SlidingDoors>(*g.m, std::move(config));
        doors->setUp(g.show(scene), *g.scope);
        g.scope->frame("checker", [this] { doors->step(); });
    }

    // The bedroom wardrobe; each find at an all-open position is recorded.
    void wardrobe() {
        Main& m = *g.m;
        start({.cupboard = "kast",
               .button = "button_kastdeur",
               .handler = "onKastdeur",
               .tracks = {{&Main::kastopening, &Main::deurdoelx, {"deur1", "deur2"}},
                          {&Main::kastopening2, &Main::deurdoelx2, {"deur3", "deur4"}}},
               .view = 555,
               .guard = [&m] { return m.lichtaan; },
               .allOpen = [this](int p) { finds.push_back(p); },
               .snapped = [this] { ++snaps; }},
              "fx_wardrobe");
    }

    // The living-room cupboard, saving after every press made at rest.
    void cupboard() {
        // No guard is given here, so presses work whatever `lichtaan` holds, unlike on the
        // wardrobe.
        start({.cupboard = "kast",
               .button = "button_kastdeur",
               .handler = "onLivingKastdeur",
               .tracks =
                   {{&Main::livingkastopening, &Main::deurdoelx, {"deurv1", "deurv2", "deurv3"}},
                    {&Main::livingkastopening2, &Main::deurdoelx2, {"deurm1", "deurm2", "deurm3"}},
                    {&Main::livingkastopening3, &Main::deurdoelx3, {"deura1", "deura2", "deura3"}}},
               .view = 190,
               .allOpen = [this](int p) { finds.push_back(p); },
               .afterPress = [this] { ++saves; },
               .snapped = [this] { ++snaps; }},
              "fx_cupboard");
    }

    void press(int p) { g.tap("button_kastdeur" + std::to_string(p)); }
    double x(const std::string& door) { return g.at("kast." + door).x(); }

    // Declared before `doors` and so destroyed after it, since the doors are built on a reference
    // to this game's `Main`.
    fixture::Game g{art(), {1334, 750}};  // scalefactor 1.25
    std::unique_ptr<SlidingDoors> doors;
    std::vector<int> finds;
    int saves = 0, snaps = 0;
};

TEST_F(Doors, EveryDoorStandsWhereItsTracksOpeningPutsIt) {
    // Columns are 80 apart and start at -80. A door before the opening stands one column to the
    // left: at opening 3 the first two stand at -80 and 0, the third stays at 160, and the gap is
    // at 80.
    const std::vector<double> expected[] = {
        {0, 80, 160}, {-80, 80, 160}, {-80, 0, 160}, {-80, 0, 80}};
    for (int opening = 1; opening <= 4; ++opening) {
        SCOPED_TRACE(opening);
        g.m->livingkastopening2 = opening;
        // Set before the scene is built to show that a slide left unfinished is cleared by the
        // set-up.
        g.m->kastmoving = true;
        cupboard();
        EXPECT_FALSE(g.m->kastmoving);
        EXPECT_EQ((std::vector<double>{x("deurm1"), x("deurm2"), x("deurm3")}),
                  expected[opening - 1]);
    }
}

TEST_F(Doors, TheWardrobeFromTheStartToTheSecondShoe) {
    g.m->lichtaan = true;
    wardrobe();
    struct Step {
        int button;
        int deur;
        int front, rear;
    };
    // Doors are numbered on through the tracks, so the rear ones are 3 and 4. The second press on
    // 2 finds the front already open there and moves the rear from 3 to 2, which slides its second
    // door, number 4.
    const Step steps[] = {{2, 1, 2, 3}, {2, 4, 2, 2}, {1, 1, 1, 2}, {1, 3, 1, 1}};
    for (const auto& s : steps) {
        press(s.button);
        EXPECT_TRUE(g.m->kastmoving);
        EXPECT_EQ(g.m->deur, s.deur);
        EXPECT_EQ(g.m->kastopening, s.front);  // the opening moves at the press
        EXPECT_EQ(g.m->kastopening2, s.rear);
        g.frames(7);
        EXPECT_FALSE(g.m->kastmoving);
    }
    EXPECT_EQ(snaps, 4);
    EXPECT_EQ((std::vector<double>{x("deur1"), x("deur2"), x("deur3"), x("deur4")}),
              (std::vector<double>{0, 80, 0, 80}));
    // Both tracks stood open at 2 and then at 1 during the steps, yet no find came: it takes a
    // further press at a position that is already open.
    EXPECT_TRUE(finds.empty());
    press(1);
    EXPECT_EQ(finds, std::vector<int>{1});
    EXPECT_FALSE(g.m->kastmoving);
    EXPECT_EQ(g.plays("sndSchuiver"), 4);
}

TEST_F(Doors, ASlideHalvesItsWayAndSnapsOnTheSeventhFrame) {
    g.m->lichtaan = true;
    wardrobe();
    press(2);
    EXPECT_EQ(g.m->deurdoelx, -80);
    std::vector<double> xs;
    for (int f = 0; f < 7; ++f) {
        g.frames(1);
        xs.push_back(x("deur1"));
    }
    // The distance left goes 80, 40, 20, 10, 5, 2.5, 1.25. A door 2.5 away still halves its way,
    // while one 1.25 away is put exactly on its target.
    EXPECT_EQ(xs, (std::vector<double>{-40, -60, -70, -75, -77.5, -78.75, -80}));
    EXPECT_EQ(snaps, 1);
}

TEST_F(Doors, APressWhileADoorSlidesOnlyPans) {
    cupboard();
    press(2);
    EXPECT_EQ(saves, 1);
    g.frames(3);
    // Cleared so that the pan checked below can only come from the second press.
    g.m->doelx = 0;
    press(3);
    EXPECT_EQ(g.m->doelx, 1334 / 2 + 237);  // 190 x 1.25
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(g.m->deur, 1);
    EXPECT_EQ(g.m->livingkastopening, 2);
    // With the three frames above this makes seven, so the refused press neither restarted nor
    // delayed the first slide.
    g.frames(4);
    EXPECT_EQ(x("deurv1"), -80);
    EXPECT_EQ(x("deurv2"), 80);
    EXPECT_EQ(g.plays("sndSchuiver"), 1);
}

TEST_F(Doors, APressFarFromTheDecidingOpeningMovesNothing) {
    // Column 4 from the start: the front row is open at 1, three places away.
    cupboard();
    press(4);
    EXPECT_FALSE(g.m->kastmoving);
    EXPECT_EQ(g.m->livingkastopening, 1);
    // The save follows a press made at rest even when no door moves.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(finds.empty());
    // Column 1 with every row open there: the position's find, and the save.
    g.m->livingkastopening2 = 1;
    press(1);
    EXPECT_EQ(finds, std::vector<int>{1});
    EXPECT_EQ(saves, 2);
}

TEST_F(Doors, TheGuardStopsEverythingAndSoundFollowsTheSetting) {
    wardrobe();
    press(2);
    EXPECT_EQ(g.m->doelx, 0);
    EXPECT_FALSE(g.m->kastmoving);
    EXPECT_EQ(g.m->kastopening, 1);

    g.m->lichtaan = true;
    g.m->soundon = false;
    press(2);
    EXPECT_EQ(g.m->doelx, 1334 / 2 + 693);  // 555 x 1.25, truncated
    EXPECT_TRUE(g.m->kastmoving);
    EXPECT_EQ(g.plays("sndSchuiver"), 0);
}

TEST_F(Doors, ASlideWhoseDoorStandsOnItsTargetEnds) {
    for (double offset : {0.0, 1.5, -1.5, 1.99, -1.99}) {
        SCOPED_TRACE(offset);
        snaps = 0;
        cupboard();
        g.m->kastmoving = true;
        // Numbered through all three tracks: three front doors, three middle ones, then `deura2`
        // as the eighth. These fields are set after `cupboard()`, whose set-up would clear
        // `kastmoving`.
        g.m->deur = 8;
        g.m->deurdoelx3 = 80;
        g.at("kast.deura2").setX(80 + offset);
        g.frames(1);
        EXPECT_FALSE(g.m->kastmoving);
        EXPECT_EQ(x("deura2"), 80);
        EXPECT_EQ(snaps, 1);
    }
}

}  // namespace
