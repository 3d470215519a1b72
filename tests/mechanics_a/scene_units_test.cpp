// The bases of the scene units, built from their Defs on the stand-in art:
// what a unit no longer states itself.
#include "shell/scene_units.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using fixture::Game;
using game::HintRule;
using game::HintTable;
using game::Main;

// A room of the stand-in art whose hint table names two clips.
class Room : public game::RoomUnit {
public:
    // The base is constructed before setUps gets its 0, so the count relies on the hook running
    // when the room is built, not during construction.
    Room(Main& main, game::RoomDef def)
        : RoomUnit(main, std::move(def), {.setUp = [this] { ++setUps; }}) {}

    HintTable hints(int) override {
        // The first rule holds only while hall1done is false. In the hint test it applies, so
        // hint1 shows and kous1 stays hidden.
        return HintTable({HintRule("hint1").when([](const Main& main) { return !main.hall1done; }),
                          HintRule("kous1"), HintRule("")});
    }
    void open(int code) { openView(code); }

    int setUps = 0;
};

// The stops all differ: 560 first, -560 once hall1done is set, 300 or -300 on return from a view.
// A test can therefore tell from the position which one was used.
game::RoomDef roomDef(int code) {
    return {.code = code,
            .symbol = "fx_room",
            .done = &Main::hall1done,
            .first = {{560}, {360}},
            .back = game::Entry{{-560}, {-360}},
            .camera = {.ends = game::EndStops{-560, 560}},
            .checker = "sceneFxChecker",
            .fromViews = {{301, 300}, {302, -300}}};
}

class View : public game::ViewUnit {
public:
    using ViewUnit::ViewUnit;
    HintTable hints(int code) override {
        // Entry hides the clips a table names, so hint1 stays visible under 804 and is hidden
        // under any other code.
        return code == 804 ? HintTable({HintRule("")}) : HintTable({HintRule("hint1")});
    }
    int entered() const { return code(); }
};

game::ViewDef viewDef(int code, double offset = 0) {
    return {.code = code, .symbol = "fx_view", .offset = offset, .checker = "sceneFxViewChecker"};
}

struct House {
    explicit House(int roomCode = 3) {
        // The raw pointer is taken before the move, since registerScene takes over the unit; it is
        // for use only while the game in g lives.
        auto unit = std::make_unique<Room>(*g.m, roomDef(roomCode));
        room = unit.get();
        g.m->registerScene(std::move(unit));
    }
    Game g{{999, 600}};
    Room* room = nullptr;
};

TEST(RoomUnit, ServesItsCodeResumesByItsDoneFlagAndPlaysTheRoomCodesSong) {
    struct Case {
        int code;
        const char* song;
    };
    // Only the code differs between the cases, so the song must follow from it and not from the
    // Def.
    for (const Case& c : {Case{3, "songDowney"}, Case{6, "songHall1"}, Case{7, "songCherry"}}) {
        SCOPED_TRACE(c.code);
        House h(c.code);
        EXPECT_EQ(h.room->codes(), std::vector<int>{c.code});
        EXPECT_EQ(h.g.m->sceneFor(c.code), h.room);
        // resumeGame is given no code, so the room to resume is set here first.
        h.g.m->kamer = c.code;
        for (bool done : {false, true}) {
            h.g.m->hall1done = done;
            EXPECT_EQ(h.room->done(), done);
            // Clearing the log makes the count of 1 below belong to this resume alone.
            h.g.backend().clearAudioLog();
            h.g.m->resumeGame();
            EXPECT_DOUBLE_EQ(h.g.m->sceneScherm->x(), game::viewX(*h.g.m, done ? -560 : 560));
            EXPECT_EQ(h.g.plays(c.song), 1);
            h.room->tearDown(c.code);
        }
    }
}

TEST(RoomUnit, HidesEveryClipItsHintTableNamesAtEntryAndAtAHint) {
    House h;
    h.room->enter(3);
    EXPECT_FALSE(h.g.at("hint1").visible());
    EXPECT_FALSE(h.g.at("kous1").visible());
    EXPECT_TRUE(h.g.at("button_plant").visible()) << "a clip the table does not name";
    h.g.fadeIn();
    // Entry has already hidden kous1. Showing it again proves that the hint press hides it too.
    h.g.at("kous1").setVisible(true);
    h.g.tap(*h.g.m->spr_buttonhint);
    EXPECT_TRUE(h.g.at("hint1").visible());
    EXPECT_FALSE(h.g.at("kous1").visible());
}

// A hotspot opens the view by its code; the view's back rebuilds the room
// at the stop its Def gives for that view, by default and without a song.
TEST(RoomUnit, OpensAViewByItsCodeAndComesBackAtThatViewsStop) {
    for (auto [viewCode, stop] : {std::pair{301, 300.0}, std::pair{302, -300.0}}) {
        SCOPED_TRACE(viewCode);
        House h;
        h.g.m->registerScene(std::make_unique<View>(*h.g.m, viewDef(viewCode), game::ViewHooks{}));
        h.room->enter(3);
        h.g.frames(3);
        h.room->open(viewCode);
        EXPECT_TRUE(h.room->handlers().empty()) << "the room taken down at once";
        EXPECT_EQ(h.g.m->kamer, viewCode);
        EXPECT_EQ(h.g.m->sceneScherm->symbolName(), "fx_view");
        h.g.fadeIn();
        // Cleared after the fade-in, so an empty log below means that going back started no sound.
        h.g.backend().clearAudioLog();
        h.g.tap("button_back");
        EXPECT_EQ(h.g.m->kamer, 3);
        EXPECT_EQ(h.g.m->sceneScherm->symbolName(), "fx_room");
        EXPECT_DOUBLE_EQ(h.g.m->sceneScherm->x(), game::viewX(*h.g.m, stop));
        EXPECT_EQ(h.g.m->doelx, game::viewTargetX(*h.g.m, stop));
        EXPECT_TRUE(h.g.backend().audioLog().empty()) << "the song plays on";
        // One build from enter(3) and one from the view's back.
        EXPECT_EQ(h.room->setUps, 2);
    }
}

// One unit for four painting-like views: each entry is the view of the code
// it is entered with, with that code's hint table.
TEST(ViewUnit, OneUnitServesSeveralCodesByTheCodeItIsEnteredWith) {
    House h(8);
    auto unit = std::make_unique<View>(
        *h.g.m, std::vector<game::ViewDef>{viewDef(801, 200), viewDef(804, -200)},
        game::ViewHooks{});
    View& view = *unit;
    h.g.m->registerScene(std::move(unit));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(view.codes(), (std::vector<int>{801, 804}));
    EXPECT_EQ(h.g.m->sceneFor(804), &view);

    // The second Def's code is entered first, so a unit that simply used its first Def would fail
    // at once.
    for (auto [code, offset, hintShown] : {std::tuple{804, -200.0, true}, std::tuple{801, 200.0, false}}) {
        SCOPED_TRACE(code);
        // Room 1 is neither view's room, so the return to 8 below cannot come from the room left
        // behind; it follows from the view's code, as 301 leads back to 3.
        h.g.m->kamer = 1;
        h.g.m->enterScene(code, Main::Entry::Solve);
        EXPECT_EQ(view.entered(), code);
        EXPECT_EQ(h.g.m->kamer, code);
        EXPECT_DOUBLE_EQ(h.g.m->sceneScherm->x(), game::viewX(*h.g.m, offset));
        EXPECT_EQ(h.g.at("hint1").visible(), hintShown);
        h.g.fadeIn();
        h.g.tap("button_back");
        EXPECT_EQ(h.g.m->kamer, 8) << "back in the room of the code";
    }
}

// A close-up of tiles: drawn from its array at entry, turned by presses;
// the view's own step does not run once a settle has left the view.
class Tiles : public game::TileView {
public:
    explicit Tiles(Main& main)
        : TileView(main,
                   {.code = 305, .symbol = "fx_tiles", .checker = "sceneFxTilesChecker"},
                   {.grids = {{.container = "kast",
                               .tile = "p",
                               .count = 4,
                               .state = &Main::kastarray,
                               .pressKey = "onFxTileClickEvent"}},
                    .ease = &Main::tweenarrayOutFast,
                    .dims = true,
                    .clearBack = true,
                    .pressSound = &Main::snd_tilestil,
                    .settled =
                        [this] {
                            // The test starts from {0, 1, 2, 3}, so a single turn of the first
                            // tile, 0 to 1, reaches this solution.
                            if (m.kastarray == game::IntArray{1, 1, 2, 3}) view().leave();
                        }},
                   {.step = [this] { ++steps; }}) {}

    int steps = 0;
};

TEST(TileView, DrawsTurnsAndStopsItsOwnStepWhenASettleLeaves) {
    House h;
    h.g.m->kastarray = {0, 1, 2, 3};
    auto unit = std::make_unique<Tiles>(*h.g.m);
    Tiles& tiles = *unit;
    h.g.m->registerScene(std::move(unit));
    h.g.m->enterScene(305);
    // A code counts quarter turns: 1 stands at 90, and 3, which would be 270, reads back as -90.
    EXPECT_EQ(h.g.at("kast.p2").rotation(), 90);
    EXPECT_EQ(h.g.at("kast.p4").rotation(), -90);
    EXPECT_EQ(h.g.at("kast.p1.back").alpha(), 0);
    h.g.fadeIn();
    EXPECT_EQ(tiles.steps, 10);

    h.g.tap("kast.p1");
    EXPECT_EQ(h.g.plays("sndTilestil"), 1);
    // Five frames carry the whole turn and the view's own step runs in each, taking the count from
    // 10 to 15.
    h.g.frames(5);
    EXPECT_EQ(tiles.steps, 15);
    h.g.frames(1);  // the settle solves and leaves
    EXPECT_EQ(h.g.m->kastarray, (game::IntArray{1, 1, 2, 3}));
    // The settle comes before the view's own step in a frame. Leaving there skips that step, so
    // the sixth frame adds nothing.
    EXPECT_EQ(tiles.steps, 15);
    EXPECT_EQ(h.g.m->kamer, 3);
    EXPECT_TRUE(tiles.handlers().empty());
}

}  // namespace
