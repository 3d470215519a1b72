// Scene entry, fade-in and camera on the stand-in room.
#include "shell/mechanics/scene_entry.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "shell/mechanics/camera.h"

namespace {

using fixture::Game;
using fixture::Screen;

// Every screen's numbers worked out by hand: the camera target of view +360,
// and on each end (end stops -560 .. +560, 100 units of slack) the last
// target the clamp keeps and the end stop's target it sets beyond that.
struct ScreenCase {
    Screen screen;
    int target360;
    int maxKept, maxSet;
    int minKept, minSet;
};

// Example for 999 x 600: 499.5 + 360 = 859.5 gives 859; the upper end keeps up to 499.5 + 560 +
// 100 = 1159.5, so 1159, and sets 1059. Negative values are cut toward zero too: on 1280 x 592 the
// lower limit 640 - 660 * s = -11.2 becomes -11, not -12.
const ScreenCase kScreens[] = {
    {{1280, 592}, 995, 1291, 1192, -11, 87},      // s = 0.98666..
    {{999, 600}, 859, 1159, 1059, -160, -60},     // odd width: W/2 = 499.5
    {{1334, 750}, 1117, 1492, 1367, -158, -33},   // s = 1.25
    {{1920, 1080}, 1608, 2148, 1968, -228, -48},  // s = 1.8
    {{1792, 828}, 1392, 1806, 1668, -14, 123},    // s = 1.38
};

class ScreenSizes : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenSizes, FirstEntryGlidesInFromTheDoorAndFadesIn) {
    const ScreenCase& c = GetParam();
    Game g(c.screen);
    auto room = g.room();
    room->enter();
    const double s = c.screen.height / 600.0;
    // The clip starts at the exact, uncut position, while `doelx` is a whole number. That is why
    // the first step below is worked out from `start` and the cut target, not from the scene units
    // alone.
    const double start = c.screen.width / 2.0 + 560 * s;

    EXPECT_DOUBLE_EQ(g.m->scalefactor, s);
    EXPECT_DOUBLE_EQ(g.m->sceneScherm->scaleX(), s);
    EXPECT_DOUBLE_EQ(g.m->sceneScherm->x(), start);
    EXPECT_DOUBLE_EQ(g.m->sceneScherm->y(), c.screen.height / 2.0);
    EXPECT_EQ(g.m->doelx, c.target360);
    EXPECT_EQ(g.m->kamer, 2);
    EXPECT_DOUBLE_EQ(g.m->fadescherm->alpha(), 1);

    g.frames(1);
    EXPECT_NEAR(g.m->fadescherm->alpha(), 0.9, 1e-9);
    // 1/8 of the 200 units to the target, less the target's cut fraction.
    EXPECT_NEAR(start - g.m->sceneScherm->x(), 25 * s, 1.0 / 8);
    EXPECT_DOUBLE_EQ(g.m->sceneScherm->x(), start + (c.target360 - start) / 8);

    // Steps of an eighth alone would only come ever closer to the target. The exact comparison
    // holds because the glide lands on it once it is within a pixel.
    g.frames(200);
    EXPECT_EQ(g.m->sceneScherm->x(), c.target360);
}

TEST_P(ScreenSizes, ClampKeepsTheSlackAndSetsBackBeyondIt) {
    const ScreenCase& c = GetParam();
    Game g(c.screen);
    auto room = g.room();
    room->enter();
    plat::Clip& clip = *g.m->sceneScherm;

    // Each end is tried on both sides of its limit. On the 999-wide screen 1159 stays as it is,
    // while 1160 is set back by the whole slack to 1059, not to the limit.
    for (auto [kept, beyond, set] : {std::tuple{c.maxKept, c.maxKept + 1, c.maxSet},
                                     std::tuple{c.minKept, c.minKept - 1, c.minSet}}) {
        g.m->doelx = kept;
        g.frames(1);
        EXPECT_EQ(g.m->doelx, kept);

        g.m->doelx = beyond;
        const double x = clip.x();
        g.frames(1);
        // The clip makes its move toward the far target before it is set back.
        EXPECT_DOUBLE_EQ(clip.x(), x + (beyond - x) / 8);
        EXPECT_EQ(g.m->doelx, set);
    }
}

INSTANTIATE_TEST_SUITE_P(Camera, ScreenSizes, testing::ValuesIn(kScreens));

// The distance decides, from either side: 0.6 and 0.9 away both land on 101. Farther off, the last
// argument is the divisor, so 16 units give a step of 2 with 8 and of 1 with 16.
TEST(Camera, GlideLandsWithinOnePixelAndMovesAnEighthOtherwise) {
    EXPECT_EQ(game::glideToward(100.4, 101, 8), 101);
    EXPECT_EQ(game::glideToward(101.9, 101, 8), 101);
    EXPECT_EQ(game::glideToward(101, 101, 8), 101);
    EXPECT_DOUBLE_EQ(game::glideToward(0, 16, 8), 2);
    EXPECT_DOUBLE_EQ(game::glideToward(16, 0, 8), 14);
    EXPECT_DOUBLE_EQ(game::glideToward(0, 16, 16), 1);
}

TEST(SceneEntry, ReturnEntryStartsAtTheFarEndAndCutsTowardZero) {
    Game g({999, 600});
    auto room = g.room();
    room->enterReturn();
    // The start keeps its fraction at -60.5; only the target is cut, from 139.5 to 139.
    EXPECT_DOUBLE_EQ(g.m->sceneScherm->x(), 499.5 - 560);
    EXPECT_EQ(g.m->doelx, 139);  // 499.5 - 360
}

// The stair hall: both axes, 1/16 a frame, x before y, no clamp.
game::RoomDef stairDef() {
    game::RoomDef def = fixture::hallDef(4);
    def.first = {{580, 0}, {380, 0}};
    def.back = game::Entry{{-2205, -2295}, {-2005, -2295}};
    // An empty `ends` switches the clamp off, and `vertical` makes the camera follow `doely` as
    // well. The entries above differ only in x, so y begins at its target.
    def.camera = {.glide = 16, .vertical = true, .ends = std::nullopt};
    return def;
}

TEST(SceneEntry, StairHallGlidesOnBothAxesWithoutClamp) {
    for (auto [screen, x, y] : {std::tuple{Screen{1792, 828}, -1870, -2753},
                                std::tuple{Screen{1334, 750}, -1839, -2493}}) {
        // For 1792 x 828 the scale is 1.38: x is 896 - 2005 * 1.38 = -2766.9 + 896 = -1870.9, cut
        // to -1870, and y is 414 - 2295 * 1.38 = -2753.1, cut to -2753.
        Game g(screen);
        auto room = g.room(stairDef());
        room->enterReturn();
        plat::Clip& clip = *g.m->sceneScherm;
        EXPECT_EQ(g.m->doelx, x);
        EXPECT_EQ(g.m->doely, y);
        const double x0 = clip.x();
        g.frames(1);
        EXPECT_DOUBLE_EQ(clip.x(), x0 + (x - x0) / 16);
        EXPECT_EQ(clip.y(), y);  // it started within a pixel of its target

        // 160 pixels at a sixteenth a frame are a step of 10.
        g.m->doely = y - 160;
        g.frames(1);
        EXPECT_DOUBLE_EQ(clip.y(), y - 10);

        g.m->doelx = 1000000;  // far beyond any view: no clamp sets it back
        g.frames(1);
        EXPECT_EQ(g.m->doelx, 1000000);
    }
}

TEST(SceneEntry, EntryAtItsTargetDoesNotGlide) {
    Game g;
    game::RoomDef def = fixture::hallDef(1);
    def.first = {{-100}, {-100}};
    auto room = g.room(def);
    room->enter();
    EXPECT_NEAR(g.m->sceneScherm->x(), g.m->doelx, 1);
    g.frames(1);  // the target's cut fraction, in one frame
    EXPECT_EQ(g.m->sceneScherm->x(), g.m->doelx);
    g.frames(5);
    EXPECT_EQ(g.m->sceneScherm->x(), g.m->doelx);
}

TEST(SceneEntry, FadeInRemovesTheOverlayBelowATenthAndPauseFreezesEverything) {
    Game g;
    auto room = g.room();
    room->enter();
    g.frames(3);
    const double alpha = g.m->fadescherm->alpha();
    const double x = g.m->sceneScherm->x();
    int hooks = 0;
    // The hook is set after three frames and counts from here on. It stays at 0 through the pause,
    // then runs in each of the seven remaining frames, including the one that removes the overlay.
    room->afterCamera = [&] { ++hooks; };

    g.m->isdeactivated = true;
    g.frames(5);
    EXPECT_EQ(g.m->fadescherm->alpha(), alpha);
    EXPECT_EQ(g.m->sceneScherm->x(), x);
    EXPECT_EQ(hooks, 0);

    g.m->isdeactivated = false;
    int frames = 0;
    while (g.m->fadeisthere) {
        g.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 7);  // ten frames in all: 0.9 .. 0.1 stay, the tenth removes it
    EXPECT_EQ(g.m->fadescherm, nullptr);
    EXPECT_EQ(hooks, 7);
}

TEST(SceneEntry, OverlayLayerDecidesWhetherTheButtonsTakePressesDuringTheFade) {
    for (auto layer : {game::OverlayLayer::BelowGui, game::OverlayLayer::AboveGui}) {
        Game g;
        game::RoomDef def = fixture::hallDef();
        def.overlay = layer;
        auto room = g.room(def);
        room->enter();
        const plat::Point config = g.m->spr_buttonconfig->localToGlobal({0, 0});
        // The button's middle lies under the overlay as well, so the hit test tells which of the
        // two is on top and gets the press.
        const bool buttonOnTop = g.rt().hitTest(config) != g.m->fadescherm.get();
        EXPECT_EQ(buttonOnTop, layer == game::OverlayLayer::BelowGui);
    }
}

TEST(SceneEntry, SetUpRunsBeforeOrAfterTheOverlayButtons) {
    for (bool afterGui : {false, true}) {
        Game g;
        game::RoomDef def = fixture::hallDef();
        def.setUpAfterGui = afterGui;
        auto room = g.room(def);
        bool buttonsThere = false;
        // The hook is set before `enter`, since the set-up runs inside it, and records whether the
        // buttons exist at that moment.
        room->onSetUp = [&] { buttonsThere = g.m->spr_buttonhint != nullptr; };
        room->enter();
        EXPECT_EQ(buttonsThere, afterGui);
    }
}

TEST(SceneEntry, InitDisarmsHidesHintsAndAppliesTheHintButtonRule) {
    Game g;
    auto room = g.room();
    room->nothingToHint = true;
    // A press left armed from before must not survive the entry, or the next release would move
    // the new room's camera. `nothingToHint` hides only the hint button; the config button stays.
    g.m->ba1state = true;
    room->enter();
    EXPECT_FALSE(g.m->ba1state);
    EXPECT_FALSE(g.at("hint1").visible());
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
    EXPECT_TRUE(g.m->spr_buttonconfig->visible());
    EXPECT_TRUE(g.rt().hasFrameHandler("sceneFxChecker"));
}

TEST(SceneEntry, EveryEntryRestartsTheSongAndTheViewReturnDoesNot) {
    Game g({999, 600});
    auto room = g.room();
    room->enter();
    room->room.takeDown();
    room->enterReturn();
    EXPECT_EQ(g.plays("songHall1"), 2);

    room->room.takeDown();
    // View -300 puts the clip at 499.5 - 300 = 199.5 with the target 199, half a pixel away, so
    // the glide's first step lands on it.
    room->room.enterFromView(-300);
    EXPECT_EQ(g.plays("songHall1"), 2);
    // It stands at the view, on its cut target: no glide to speak of.
    EXPECT_DOUBLE_EQ(g.m->sceneScherm->x(), 199.5);
    EXPECT_EQ(g.m->doelx, 199);
}

// The first and the return builder run the room's own step with the clip
// placed and on the game object, before the set-up; a return from a view
// does not (it has its own preparation).
TEST(SceneEntry, BeforeInitRunsInBothBuildersBeforeTheSetUp) {
    Game g({999, 600});
    auto room = g.room();
    struct Seen {
        bool onGameObject, overlay, buttons;
        game::Int kamer, doelx;
        int setUps;
    };
    std::vector<Seen> seen;
    room->beforeInit = [&] {
        seen.push_back({g.m->sceneScherm && g.m->sceneScherm->parent() == g.m->display.get(),
                        g.m->fadescherm != nullptr, g.m->spr_buttonhint != nullptr, g.m->kamer,
                        g.m->doelx, room->setUps});
    };
    // 7 is not this room's code, so finding it in the hook shows that the hook runs ahead of the
    // step that sets `kamer`.
    g.m->kamer = 7;
    room->enter();
    room->room.takeDown();
    room->enterReturn();
    room->room.takeDown();
    room->room.enterFromView(-300);
    // Three entries but two records: the return from a view adds none. The set-up counts seen are
    // 0 and then 1, the 1 being left from the first entry.
    ASSERT_EQ(seen.size(), 2u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seen[i].onGameObject);
        EXPECT_FALSE(seen[i].overlay);
        EXPECT_FALSE(seen[i].buttons);
        EXPECT_EQ(seen[i].setUps, static_cast<int>(i)) << "before the set-up";
    }
    EXPECT_EQ(seen[0].kamer, 7) << "init has not set kamer yet";
    EXPECT_EQ(seen[0].doelx, 859) << "the target is already set";
    EXPECT_EQ(seen[1].doelx, game::viewTargetX(*g.m, -360));
}

TEST(SceneEntry, NoSongStartsWithMusicOff) {
    Game g;
    g.m->musicon = false;
    auto room = g.room();
    // With the music off the entry skips the song and still builds and shows the room.
    room->enter();
    EXPECT_EQ(g.plays("songHall1"), 0);
    EXPECT_TRUE(room->room.shown());
}

TEST(SceneEntry, TakeDownLeavesNothingOfTheRoom) {
    Game g;
    auto room = g.room();
    room->hotspots = {{.path = "button_achter1", .kind = game::HotspotKind::Strip, .stop = 1}};
    room->enter();
    // `takeDown` sets `sceneScherm` to null, so this pointer keeps the clip alive for the checks.
    // The strip hotspot above gives it a handler whose removal can be seen.
    plat::ClipPtr clip = g.m->sceneScherm;
    room->room.takeDown();
    EXPECT_TRUE(room->handlers().empty());
    EXPECT_FALSE(g.rt().hasFrameHandler("sceneFxChecker"));
    EXPECT_EQ(clip->need("button_achter1").handlerCount(), 0u);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(g.m->sceneScherm, nullptr);
    EXPECT_EQ(g.m->fadescherm, nullptr);
    EXPECT_FALSE(g.m->fadeisthere);
    EXPECT_EQ(g.m->spr_buttonhint, nullptr);
    EXPECT_FALSE(room->room.shown());
}

}  // namespace
