// The contract every scene unit keeps, run over every room code the game has
// registered (a room registered later is picked up without an edit here):
// entered from a crafted record, Play resumes where `kamer` says, its hints
// are hidden at entry, the erase leaves nothing of it, and every hotspot can
// be pressed from the view its release centres, on each screen size. A row
// is a code with a record; each registered code has its start row, and the
// table below adds states of the scenes that have more to show.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/house.h"
#include "shell/room_codes.h"
#include "shell/scene_units.h"
#include "soak/invariants.h"

namespace {

using game::Main;
using house::House;

struct Row {
    int code = 0;
    std::string state = "start";
    std::function<void(Main&)> record{};  // beyond `kamer` = code
    // Under way when the erase comes (a tile turning).
    std::function<void(House&)> underWay{};
    Main::Entry entry = Main::Entry::First;  // how a close-up view is entered
};

// States beyond the start, by code; a row whose code no unit serves yet is left out.
std::vector<Row> moreStates() {
    return {
        {.code = 1,
         .state = "light_on",
         .record = [](Main& m) { m.lichtaan = m.lichtaangeweest = true; }},
        {.code = 2,
         .state = "a_tile_turning",
         .underWay =
             [](House& h) {
                 h.tap("hall.t1");
                 h.frames(2);
             }},
        {.code = 2, .state = "solved", .record = [](Main& m) { m.hall1done = true; }},
        {.code = 3,
         .state = "done_and_the_paintings_reached",
         .record =
             [](Main& m) {
                 m.spiegelsolved = m.kastsolved = m.brilfound = m.pupillengekozen = true;
                 m.pupillinkssolved = m.pupilrechtssolved = m.badkamerdone = true;
                 m.paintingsreached = true;
             }},
        {.code = 4,
         .state = "every_floor_solved_a_machine_open",
         .record =
             [](Main& m) {
                 m.trapvloer1solved = m.trapvloer2solved = m.trapvloer3solved = true;
                 m.wasopen = true;
                 m.wasteller = 5;
             }},
        {.code = 301,
         .state = "solved_with_the_glasses_and_the_clue",
         .record = [](Main& m) { m.spiegelsolved = m.brilfound = m.paintingsreached = true; }},
        {.code = 303,
         .state = "a_tile_turning",
         .underWay =
             [](House& h) {
                 h.tap("kader.p1");
                 h.frames(2);
             }},
        {.code = 501,
         .state = "a_tile_turning",
         .underWay =
             [](House& h) {
                 h.tap("pp1");
                 h.frames(2);
             }},
        {.code = 502,
         .state = "a_bowl_in_flight_once_the_paintings_are_reached",
         .record =
             [](Main& m) {
                 m.kaderkeukensolved = m.keukenkast1solved = m.paintingsreached = true;
             },
         .underWay =
             [](House& h) {
                 h.tap("buttona");
                 h.frames(6);
                 h.tap("buttonb");
                 h.frames(2);
             }},
        {.code = 503,
         .state = "a_cup_rising",
         .record = [](Main& m) { m.kaderkeukensolved = m.keukenkast1solved = true; },
         .underWay =
             [](House& h) {
                 h.tap("buttonb");
                 h.frames(3);
             }},
        {.code = 6,
         .state = "a_tile_turning",
         .underWay =
             [](House& h) {
                 h.tap("hall.t1");
                 h.frames(2);
             }},
        {.code = 6,
         .state = "solved",
         .record =
             [](Main& m) {
                 m.hall2done = true;
                 m.tapijt2array = {3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0};
             }},
        {.code = 7,
         .state = "the_remote_just_found",
         .record = [](Main& m) { m.mandsolved = m.ladekastsolved = m.remotejustfound = true; },
         // The overlay hides the config button: the erase comes once it is tapped.
         .underWay = [](House& h) { h.tap("foundremote"); }},
        {.code = 7,
         .state = "the_ball_dropped_and_a_door_sliding",
         .record =
             [](Main& m) {
                 m.mandsolved = m.ladekastsolved = m.remotefound = true;
                 m.tvaan = m.tvdone = m.balldropped = true;
                 m.tvsekwentie = "314";
                 m.livingkastopening = m.livingkastopening2 = m.livingkastopening3 = 3;
             },
         .underWay =
             [](House& h) {
                 h.tap("button_kastdeur4");
                 h.frames(2);
             }},
        {.code = 7,
         .state = "the_cat_gone",
         .record =
             [](Main& m) {
                 m.mandsolved = m.ladekastsolved = m.remotefound = m.tvdone = true;
                 m.balldropped = m.balfound = m.catverdwijn = true;
             }},
        {.code = 701,
         .state = "solved_the_basket_on_its_way",
         .record =
             [](Main& m) {
                 m.manddigit1 = m.manddigit3 = 8;
                 m.manddigit2 = 6;
             },
         .underWay =
             [](House& h) {
                 h.tap("button_digit3");
                 h.frames(4);
             }},
        {.code = 702,
         .state = "the_drawer_open",
         .record = [](Main& m) { m.mandsolved = m.ladekastsolved = true; }},
        {.code = 703,
         .state = "the_drawer_open_and_the_paintings_reached",
         .record = [](Main& m) { m.mandsolved = m.ladekastsolved = m.paintingsreached = true; }},
        {.code = 704,
         .state = "on_at_314_a_tile_turning",
         .record =
             [](Main& m) {
                 m.tvaan = true;
                 m.tvsekwentie = "314";
             },
         .underWay =
             [](House& h) {
                 h.tap("tv.p1");
                 h.frames(2);
             }},
        {.code = 704,
         .state = "the_ball_dropping",
         .record =
             [](Main& m) {
                 m.tvaan = m.tvdone = m.balldropped = true;
                 m.tvsekwentie = "314";
             },
         .underWay = [](House& h) { h.frames(30); },
         .entry = Main::Entry::BallDrop},
        {.code = 8,
         .state = "a_tile_turning",
         .underWay =
             [](House& h) {
                 h.tap("hall.t1");
                 h.frames(2);
             }},
        {.code = 8,
         .state = "the_front_door_open",
         .record =
             [](Main& m) {
                 m.painting1revealed = m.painting2revealed = m.painting3revealed = true;
                 m.painting4revealed = m.painting1solved = m.painting2solved = true;
                 m.painting3solved = m.painting4solved = m.hall3done = true;
             }},
        {.code = 802,
         .state = "revealing",
         .underWay = [](House& h) { h.frames(20); },
         .entry = Main::Entry::Reveal},
        {.code = 803,
         .state = "solving",
         .record = [](Main& m) { m.painting3revealed = true; },
         .entry = Main::Entry::Solve},
        {.code = 10,
         .state = "the_items_shown",
         .underWay = [](House& h) { h.frames(368); }},
    };
}

// Views of a room that no tap's release centres, reached only by presses and
// swipes, by code, as view offsets: its press-only hotspots may stand there.
const std::map<int, std::vector<std::pair<double, double>>> kReachedOtherwise = {
    {4, {{-1200, -1625}}},  // the stair hall's floor 2
};

std::vector<Row> rows() {
    std::vector<Row> all;
    for (int code : testgame::registeredCodes()) {
        all.push_back({.code = code});
        for (Row& more : moreStates())
            if (more.code == code) all.push_back(std::move(more));
    }
    return all;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    return std::to_string(info.param.code) + "_" + info.param.state;
}

bool isView(int code) { return game::resumeRoomOf(code) != code; }

// The record written to the store, the game launched on it and played into
// the row's scene: a room by Play, a close-up view then opened as its
// room's hotspot opens it. Stops in the frame the scene is built.
void enter(House& h, const Row& row) {
    h.frames(1);
    Main& crafted = h.game();
    crafted.kamer = row.code;
    if (row.record) row.record(crafted);
    crafted.saveStaat();
    h.restart();
    h.play();
    if (!isView(row.code)) return;
    h.fadeIn();
    game::takeDownScene(h.game(), h.game().currentScene().handlers());
    h.game().enterScene(row.code, row.entry);
}

class SceneContract : public ::testing::TestWithParam<Row> {};

TEST_P(SceneContract, PlayResumesWhereKamerSays) {
    const Row& row = GetParam();
    House h;
    enter(h, row);
    Main& m = h.game();
    EXPECT_EQ(m.kamer, row.code);
    EXPECT_EQ(&m.currentScene(), m.sceneFor(row.code));
    ASSERT_TRUE(m.sceneScherm);
    EXPECT_TRUE(m.sceneScherm->onStage());
    EXPECT_EQ(m.currentScene().handlers().frameKeys().size(), 1u) << "its one checker";
    EXPECT_EQ(harness::brokenInvariant(m), std::nullopt);

    // Saved here, the game resumes in the room of the code.
    m.saveStaat();
    h.restart();
    h.play();
    const int room = game::resumeRoomOf(row.code);
    EXPECT_EQ(h.game().kamer, room);
    if (game::Scene* unit = h.game().sceneFor(room)) {
        EXPECT_EQ(&h.game().currentScene(), unit);
    }
}

TEST_P(SceneContract, ItsHintsAreHiddenAtEntry) {
    const Row& row = GetParam();
    House h;
    enter(h, row);
    const game::HintTable table = h.game().currentScene().hints(row.code);
    for (const game::HintRule& rule : table.rules)
        if (!rule.clip().empty()) {
            EXPECT_FALSE(h.visible(rule.clip())) << rule.clip();
        }
}

TEST_P(SceneContract, TheEraseLeavesNothingOfIt) {
    const Row& row = GetParam();
    House h;
    enter(h, row);
    h.fadeIn();
    if (row.underWay) row.underWay(h);
    Main& m = h.game();
    game::Scene& unit = m.currentScene();
    const plat::ClipPtr clip = m.sceneScherm;
    h.erase();

    EXPECT_TRUE(unit.handlers().empty());
    EXPECT_EQ(m.rt.frameHandlerKeys(), std::vector<plat::HandlerKey>{"PauzekeChecker"});
    EXPECT_FALSE(m.sceneScherm);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(m.fadescherm);
    EXPECT_FALSE(m.fadescherm2);
    EXPECT_FALSE(m.fadeisthere);
    EXPECT_FALSE(m.spr_buttonhint);
    EXPECT_FALSE(m.spr_buttonconfig);
    EXPECT_FALSE(m.display->hasHandler(plat::PointerEventType::Move));
    harness::forEachAttached(*clip, [](const plat::DisplayObject& obj) {
        EXPECT_EQ(obj.handlerCount(), 0u) << harness::describe(obj);
    });
    EXPECT_EQ(m.rt.stage().children().size(), 1u) << "the game object alone";
    EXPECT_EQ(m.kamer, 1);
    // Nothing of it runs on in the restart's wait.
    for (int i = 0; i < 40; ++i) {
        h.frames(1);
        ASSERT_EQ(harness::brokenInvariant(m), std::nullopt);
    }
}

// A room's camera at rest on a target; a close-up view has none and stands.
void standAt(Main& m, int code, game::Int x, game::Int y) {
    if (isView(code)) return;
    m.doelx = x;
    m.doely = y;
    m.sceneScherm->setX(x);
    if (y) m.sceneScherm->setY(y);
}

// A hotspot with a release handler is pressable from the view its release
// (after an arming press) centres; one that only takes presses from one of
// the views the scene's releases centre, or from the view the entry shows;
// in a close-up view, where it stands. A release that centres nothing asks
// for no view, and a room that pans nowhere in its state (the dark bedroom)
// asks its press-only hotspots for none.
TEST_P(SceneContract, EveryHotspotCanBePressedFromTheViewItsReleaseCentres) {
    const Row& row = GetParam();
    for (const house::Screen screen : house::kScreens) {
        SCOPED_TRACE(house::describe(screen));
        House h(screen);
        enter(h, row);
        h.fadeIn();
        Main& m = h.game();
        std::vector<plat::DisplayObject*> released, pressed;
        harness::forEachAttached(*m.sceneScherm, [&](const plat::DisplayObject& obj) {
            auto* o = const_cast<plat::DisplayObject*>(&obj);
            if (!testgame::shown(obj)) return;
            if (obj.hasHandler(plat::PointerEventType::Release))
                released.push_back(o);
            else if (obj.hasHandler(plat::PointerEventType::Press))
                pressed.push_back(o);
        });
        const game::Int entryX = m.doelx, entryY = m.doely;
        std::vector<std::pair<game::Int, game::Int>> views = {{entryX, entryY}};
        for (plat::DisplayObject* hotspot : released) {
            standAt(m, row.code, entryX, entryY);
            testgame::releaseTap(m, *hotspot);
            if (m.doelx == entryX && m.doely == entryY) continue;
            const std::pair<game::Int, game::Int> view = {m.doelx, m.doely};
            views.push_back(view);
            standAt(m, row.code, view.first, view.second);
            EXPECT_TRUE(h.pressable(*hotspot, testgame::Reach::ItOrItsArt))
                << harness::describe(*hotspot) << " from its view at " << view.first;
        }
        if (const auto more = kReachedOtherwise.find(row.code); more != kReachedOtherwise.end())
            for (const auto& [x, y] : more->second)
                views.push_back({game::viewTargetX(m, x), game::viewTargetY(m, y)});
        if (!isView(row.code) && views.size() == 1) continue;
        for (plat::DisplayObject* hotspot : pressed) {
            bool reached = false;
            for (const auto& [x, y] : views) {
                standAt(m, row.code, x, y);
                reached = reached || h.pressable(*hotspot, testgame::Reach::ItOrItsArt);
            }
            EXPECT_TRUE(reached) << harness::describe(*hotspot) << " from none of the views";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneContract, ::testing::ValuesIn(rows()), rowName);

}  // namespace
