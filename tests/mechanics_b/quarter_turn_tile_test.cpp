#include "shell/mechanics/quarter_turn_tile.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "shell/fields.h"

namespace {

using fixture::place;
using fixture::symbol;
using game::IntArray;
using game::Main;
using game::QuarterTurnConfig;
using game::QuarterTurnTiles;

// A hall: four tiles `tap<N>` in `hall`, pressed through `t<N>` below them;
// a frame view: tiles `p<N>` and `pp<N>` that take their own presses.
std::vector<fixture::SymbolPtr> art() {
    auto tile = fixture::tileSymbol();
    auto hitArea = symbol("fx_hit", plat::ArtKind::Hotspot, 60);
    auto grid = symbol("fx_grid", plat::ArtKind::Art, 0);
    for (int n = 1; n <= 4; ++n) {
        place(*grid, "tap" + std::to_string(n), tile, 100 * n, 0);
        place(*grid, "t" + std::to_string(n), hitArea, 100 * n, 150);
    }
    auto hall = symbol("fx_hall", plat::ArtKind::Scene, 0);
    place(*hall, "hall", grid, 0, 0);
    auto frame = symbol("fx_frame", plat::ArtKind::Scene, 0);
    for (int n = 1; n <= 3; ++n) {
        place(*frame, "p" + std::to_string(n), tile, 100 * n, 0);
        place(*frame, "pp" + std::to_string(n), tile, 100 * n, 150);
    }
    return {hall, frame};
}

class Tiles : public ::testing::Test {
protected:
    // Builds the instance on a fresh clip of `scene`, stepped by a checker.
    void start(QuarterTurnConfig config, const std::string& scene = "fx_hall") {
        tiles = std::make_unique<QuarterTurnTiles>(*g.m, std::move(config));
        tiles->setUp(g.show(scene), *g.scope);
        g.scope->frame("checker", [this] { tiles->step(); });
    }

    // The first hall's carpet; each settle records the array it left.
    QuarterTurnConfig carpet() {
        Main& m = *g.m;
        return {
            .grids =
                {{"hall", "tap", 4, &Main::tapijt1array, "t", {}, "onTapijtPuzzelyClickEvent"}},
            .ease = &Main::tweenarrayOutFast,
            .dims = true,
            .pressSound = &Main::snd_tile,
            .everyPress = [&m] { m.doelx = 640; },
            .refused = [&m] { return m.hall1done; },
            .runs = [&m] { return !m.hall1done; },
            .settled = [this] { settles.push_back(g.m->tapijt1array); },
        };
    }

    plat::DisplayObject& tap(int n) { return g.at("hall.tap" + std::to_string(n)); }
    void press(int n) { g.tap("hall.t" + std::to_string(n)); }

    fixture::Game g{art()};
    std::unique_ptr<QuarterTurnTiles> tiles;
    std::vector<IntArray> settles;
};

TEST_F(Tiles, SetUpDrawsTheCodesAndLeavesOtherValuesAtTheArtsAngle) {
    g.m->tapijt1array = {0, 1, 2, 7};
    start(carpet());
    EXPECT_EQ(tap(1).rotation(), 0);
    EXPECT_EQ(tap(2).rotation(), 90);
    EXPECT_EQ(tap(3).rotation(), 180);
    EXPECT_EQ(tap(4).rotation(), 0);

    tap(4).setRotation(45);
    g.m->tapijt1array = {3, 1, 2, 7};
    tiles->setUp(*g.m->sceneScherm, *g.scope);
    EXPECT_EQ(tap(1).rotation(), -90);
    EXPECT_EQ(tap(4).rotation(), 45);
}

TEST_F(Tiles, ATurnFollowsTheEaseTableAndReadsItsAngleBack) {
    struct Case {
        int code;
        std::vector<double> angles;  // after each of the five steps
        int settled;
    };
    const Case cases[] = {
        {0, {32, 58, 76, 86, 90}, 1},
        {1, {122, 148, 166, 176, 180}, 2},     // 180 stays 180
        {2, {-148, -122, -104, -94, -90}, 3},  // a turn ending at 270 reads -90
        {3, {-58, -32, -14, -4, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        settles.clear();
        g.m->tapijt1array = {c.code, 0, 0, 0};
        start(carpet());
        press(1);
        EXPECT_EQ(g.m->klikbut, 1);
        for (double expected : c.angles) {
            g.frames(1);
            EXPECT_EQ(tap(1).rotation(), expected);
        }
        EXPECT_TRUE(settles.empty());
        g.frames(1);  // the settle frame: the tile stands still
        EXPECT_EQ(tap(1).rotation(), c.angles.back());
        ASSERT_EQ(settles.size(), 1u);
        EXPECT_EQ(settles[0][0], c.settled);
    }
}

TEST_F(Tiles, ATurningTileDimsAndEachPressPlaysItsSoundWhileSoundIsOn) {
    start(carpet());
    press(1);
    EXPECT_EQ(g.plays("sndTile"), 1);
    std::vector<double> alphas;
    for (int f = 0; f < 6; ++f) {
        g.frames(1);
        alphas.push_back(tap(1).alpha());
    }
    EXPECT_EQ(alphas, (std::vector<double>{0.5, 0.5, 0.5, 0.8, 0.9, 1}));

    g.m->soundon = false;
    press(1);
    EXPECT_EQ(g.plays("sndTile"), 1);
    EXPECT_TRUE(tiles->turning());
}

TEST_F(Tiles, ThreeQueuedTurnsFollowEachOtherAndEachSettleTests) {
    g.m->tapijt1array = {0, 0, 0, 0};
    start(carpet());
    for (int i = 0; i < 3; ++i) press(1);
    std::vector<int> settleFrames;
    for (int f = 1; f <= 20; ++f) {
        const std::size_t before = settles.size();
        g.frames(1);
        if (settles.size() > before) settleFrames.push_back(f);
        if (f == 7) {
            EXPECT_EQ(tap(1).rotation(), 122);  // the next turn starts at once
        }
    }
    EXPECT_EQ(settleFrames, (std::vector<int>{6, 12, 18}));
    ASSERT_EQ(settles.size(), 3u);
    EXPECT_EQ(settles[0][0], 1);
    EXPECT_EQ(settles[1][0], 2);
    EXPECT_EQ(settles[2][0], 3);
    EXPECT_EQ(tap(1).rotation(), -90);
    EXPECT_FALSE(tiles->turning());
}

TEST_F(Tiles, TilesTurnInParallelAndSettleInTileOrder) {
    g.m->tapijt1array = {0, 0, 0, 0};
    start(carpet());
    press(3);
    press(1);
    g.frames(1);
    press(2);
    g.frames(5);
    // Tiles 1 and 3 settle in frame 6, in tile order, each with its test;
    // a tile still turning counts with its code from before its turn.
    ASSERT_EQ(settles.size(), 2u);
    EXPECT_EQ(settles[0], (IntArray{1, 0, 0, 0}));
    EXPECT_EQ(settles[1], (IntArray{1, 0, 1, 0}));
    g.frames(1);
    ASSERT_EQ(settles.size(), 3u);
    EXPECT_EQ(settles[2], (IntArray{1, 1, 1, 0}));
}

TEST_F(Tiles, AHallSolveStopsEveryTileWhereItStands) {
    g.m->tapijt1array = {0, 0, 0, 0};
    auto config = carpet();
    config.settled = [this] { g.m->hall1done = g.m->tapijt1array[0] == 1; };
    start(config);
    press(1);
    g.frames(2);
    press(2);
    g.frames(4);  // tile 1 settles and solves while tile 2 has taken three steps
    ASSERT_TRUE(g.m->hall1done);
    g.frames(10);
    EXPECT_EQ(tap(2).rotation(), 76);
    EXPECT_EQ(tap(2).alpha(), 0.5);
    EXPECT_EQ(g.m->tapijt1array, (IntArray{1, 0, 0, 0}));

    // A refused press still runs the every-press hook, and nothing else.
    g.m->doelx = 0;
    press(3);
    EXPECT_EQ(g.m->doelx, 640);
    EXPECT_EQ(g.plays("sndTile"), 2);
    g.m->hall1done = false;
    g.frames(1);
    EXPECT_EQ(tap(3).rotation(), 0);
}

TEST_F(Tiles, RefusedPressesLetQueuedTurnsRunOnAndTestAgain) {
    // The TV picture: the solve refuses new presses only.
    g.m->tapijt1array = {0, 0, 0, 0};
    int tests = 0;
    auto config = carpet();
    config.refused = [this] { return g.m->tvdone; };
    config.runs = nullptr;
    config.settled = [&] { ++tests, g.m->tvdone = true; };
    start(config);
    press(1);
    press(1);
    g.frames(6);
    ASSERT_TRUE(g.m->tvdone);
    press(2);
    g.frames(6);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(g.m->tapijt1array, (IntArray{2, 0, 0, 0}));
}

TEST_F(Tiles, ASceneChangeInASettleEndsTheStep) {
    // Tile 1's settle closes the view and builds another scene whose tiles
    // have the same names; neither scene's tiles are stepped any more.
    g.m->tapijt1array = {0, 0, 0, 0};
    auto config = carpet();
    config.settled = [this] { g.show("fx_hall"); };
    start(config);
    auto old = g.m->sceneScherm;
    press(1);
    press(2);
    g.frames(6);
    ASSERT_NE(g.m->sceneScherm, old);
    EXPECT_EQ(old->need("hall.tap2").rotation(), 90);
    EXPECT_EQ(old->need("hall.tap2").alpha(), 0.9);  // its settle never came
    EXPECT_EQ(g.m->tapijt1array, (IntArray{1, 0, 0, 0}));
    g.frames(6);
    EXPECT_EQ(old->need("hall.tap2").alpha(), 0.9);
    EXPECT_EQ(tap(2).rotation(), 0);
    EXPECT_EQ(tap(2).alpha(), 1);
    EXPECT_EQ(g.m->tapijt1array, (IntArray{1, 0, 0, 0}));
}

TEST_F(Tiles, ASetUpInsideASettleDropsTheRestOfThatPass) {
    // Tile 1's settle builds the scene anew and queues a turn on the new tile
    // 2: that turn starts in the next frame, and the old tile 2 never settles.
    g.m->tapijt1array = {0, 0, 0, 0};
    auto config = carpet();
    config.settled = [this] {
        if (g.m->tapijt1array[0] != 1) return;
        tiles->setUp(g.show("fx_hall"), *g.scope);
        tiles->queue(0, 2);
    };
    start(config);
    press(1);
    press(2);
    g.frames(6);
    EXPECT_EQ(g.m->tapijt1array, (IntArray{1, 0, 0, 0}));
    EXPECT_EQ(tap(1).rotation(), 90);
    EXPECT_EQ(tap(2).rotation(), 0);
    g.frames(1);
    EXPECT_EQ(tap(2).rotation(), 32);
    EXPECT_EQ(tap(1).rotation(), 90);
}

TEST_F(Tiles, TheScenesScopeOwnsThePressHandlers) {
    start(carpet());
    g.scope->clear();
    press(1);
    EXPECT_FALSE(tiles->turning());
    EXPECT_EQ(g.plays("sndTile"), 0);
}

TEST_F(Tiles, TwoGridsStepByTileNumberAndWriteTheirOwnArrays) {
    Main& m = *g.m;
    m.kader1array = {0, 0, 0};
    m.kader2array = {1, 1, 1};
    std::vector<std::pair<IntArray, IntArray>> seen;
    start(
        {
            .grids = {{"", "p", 3, &Main::kader1array, "", 1, "onKaderKeukenlinksyClickEvent"},
                      {"", "pp", 3, &Main::kader2array, "", 2, "onKaderKeukenrechtsyClickEvent"}},
            .ease = &Main::tweenarrayOutFast,
            .dims = true,
            .clearBack = true,
            .pressSound = &Main::snd_tilestil,
            .settled = [&] { seen.emplace_back(m.kader1array, m.kader2array); },
        },
        "fx_frame");
    EXPECT_EQ(g.at("p1").asClip()->currentFrame(), 1);
    EXPECT_EQ(g.at("pp1").asClip()->currentFrame(), 2);
    EXPECT_EQ(g.at("p1.back").alpha(), 0);
    EXPECT_EQ(g.at("pp3").rotation(), 90);

    g.tap("p2");
    EXPECT_EQ(m.klikbut, 2);
    g.tap("pp1");
    EXPECT_EQ(m.klikbut, 1);
    g.tap("p1");
    EXPECT_EQ(g.plays("sndTilestil"), 3);
    g.frames(6);
    // p1, pp1, p2: by tile number, the left grid first.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(IntArray{1, 0, 0}, IntArray{1, 1, 1}));
    EXPECT_EQ(seen[1], std::make_pair(IntArray{1, 0, 0}, IntArray{2, 1, 1}));
    EXPECT_EQ(seen[2], std::make_pair(IntArray{1, 1, 0}, IntArray{2, 1, 1}));
}

TEST_F(Tiles, TurnsQueuedByThePuzzleItself) {
    // The mirror: no presses, the slower table, several turns queued at once.
    Main& m = *g.m;
    m.spiegelarray.assign(36, 0);
    int tests = 0;
    start({
        .grids = {{"hall", "tap", 4, &Main::spiegelarray}},
        .ease = &Main::tweenarrayOut,
        .settled = [&] { ++tests; },
    });
    press(1);
    EXPECT_FALSE(tiles->turning());
    tiles->queue(0, 1, 3);
    tiles->queue(0, 4, 1);
    tiles->queue(0, 5, 1);  // no such tile
    g.frames(1);
    EXPECT_EQ(tap(1).rotation(), 16);
    EXPECT_EQ(tap(1).alpha(), 1);
    g.frames(10);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(m.spiegelarray[3], 1);
    g.frames(22);
    EXPECT_EQ(tests, 4);
    EXPECT_EQ(m.spiegelarray[0], 3);
    EXPECT_EQ(m.spiegelarray.size(), 36u);
    EXPECT_FALSE(tiles->turning());
}

TEST_F(Tiles, TilesWithoutAnArrayTurnOnFromTheAngleTheyHave) {
    // The pattern maker keeps no codes: a tile at 45 turns to 135.
    g.show("fx_hall");
    g.at("hall.tap1").setRotation(45);
    tiles = std::make_unique<QuarterTurnTiles>(
        *g.m, QuarterTurnConfig{
                  .grids = {{"hall", "tap", 4, nullptr, "t", {}, "pmYClick"}},
                  .ease = &Main::tweenarrayOutFast,
              });
    tiles->setUp(*g.m->sceneScherm, *g.scope);
    g.scope->frame("checker", [this] { tiles->step(); });
    const IntArray before = g.m->tapijt1array;
    press(1);
    g.frames(6);
    EXPECT_EQ(tap(1).rotation(), 135);
    EXPECT_EQ(tap(1).alpha(), 1);
    EXPECT_EQ(g.m->tapijt1array, before);
    EXPECT_FALSE(tiles->turning());
}

// The end carpet and the pattern maker: the design frame is the one
// `eindpattern` names when the tiles are set up, and a new design changes
// every tile's frame without touching its angle or its turn.
TEST_F(Tiles, TheDesignFrameIsChosenAtTheSetUpAndChangesWithoutStoppingATurn) {
    Main& m = *g.m;
    ASSERT_EQ(m.tapijtendarray, IntArray(96, 0));
    EXPECT_FALSE(game::findField("tapijtendarray")->saved) << "never saved";
    m.eindpattern = 2;
    start({
        .grids = {{.container = "hall",
                   .tile = "tap",
                   .count = 4,
                   .state = &Main::tapijtendarray,
                   .hit = "t",
                   .frame = 1,
                   .pressKey = "pmYClick",
                   .frameAt = [&m] { return m.eindpattern; }}},
        .ease = &Main::tweenarrayOutFast,
    });
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(tap(n).asClip()->currentFrame(), 2) << n;
    EXPECT_EQ(tap(1).rotation(), 0) << "tapijtendarray starts at 0";

    press(3);
    g.frames(2);
    ASSERT_EQ(tap(3).rotation(), 58);
    tiles->showFrame(1);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(tap(n).asClip()->currentFrame(), 1) << n;
    EXPECT_EQ(tap(3).rotation(), 58);
    g.frames(4);
    EXPECT_EQ(tap(3).rotation(), 90) << "the turn ran on";
    EXPECT_FALSE(tiles->turning());

    m.eindpattern = 2;
    tiles->setUp(*m.sceneScherm, *g.scope);
    EXPECT_EQ(tap(1).asClip()->currentFrame(), 2);
}

TEST(Miniature, DrawsTheChosenTilesFromTheArray) {
    fixture::Game g{art()};
    g.m->kader2array = {1, 2, 3};
    g.show("fx_frame");
    game::drawMiniature(*g.m, *g.m->sceneScherm, {"", "pp", &Main::kader2array, 2, true, {2, 3}});
    EXPECT_EQ(g.at("pp1").rotation(), 0);
    EXPECT_EQ(g.at("pp1").asClip()->currentFrame(), 1);
    EXPECT_EQ(g.at("pp2").rotation(), 180);
    EXPECT_EQ(g.at("pp3").rotation(), -90);
    EXPECT_EQ(g.at("pp3").asClip()->currentFrame(), 2);
    EXPECT_EQ(g.at("pp3.back").alpha(), 0);
}

}  // namespace
