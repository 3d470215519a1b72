// Hotspot kinds, view stops, swipe and garment numbers on the stand-in room.
#include "shell/mechanics/hotspots.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "shell/mechanics/name_number.h"

namespace {

using fixture::Game;
using game::HotspotKind;

// A room on a 999-wide screen (s = 1, swipeafstand 50) with a strip calling
// stop 3, a swipe-capable plant calling stop 1 and a press-only picture.
struct HotspotRoom {
    explicit HotspotRoom(game::PanDef pan = fixture::hallPan())
        : room(g.room(fixture::hallDef(), pan)) {
        room->hotspots = {
            {.path = "button_achter1", .kind = HotspotKind::Strip, .stop = 3},
            {.path = "button_plant",
             .kind = HotspotKind::Swipe,
             .stop = 1,
             .press = [this](const plat::PointerEvent&) { ++plantPresses; },
             .arms = [this] { return plantArms; }},
            {.path = "button_kader",
             .kind = HotspotKind::PressOnly,
             .press = [this](const plat::PointerEvent&) { ++kaderPresses; }},
        };
        room->enter();
        g.frames(10);  // faded in
        // No stop used here gives 0 (they give 499 and 1059), so a target still at 0 means that
        // the camera was left alone. It also makes swipes easy to read, as they add or take 400
        // from it.
        g.m->doelx = 0;
    }

    Game g{{999, 600}};
    std::unique_ptr<fixture::Room> room;
    bool plantArms = true;
    int plantPresses = 0;
    int kaderPresses = 0;
};

TEST(ViewStops, AMoveOfSwipeafstandIsATapAndOnePixelMoreASwipe) {
    // stop 3 is view 0: 499 on this screen; a swipe goes 400 from the target (0).
    struct Case {
        double dx;
        int doelx;
    };
    // The limit itself still counts as a tap, in both directions. A swipe to the right raises the
    // target, one to the left lowers it. The -400 lies beyond the clamp's end and stands only
    // because no frame runs before the check.
    for (const Case c :
         {Case{50, 499}, Case{-50, 499}, Case{51, 400}, Case{-51, -400}, Case{0, 499}}) {
        HotspotRoom r;
        ASSERT_EQ(r.g.m->swipeafstand, 50);
        r.g.tap("button_achter1", c.dx);
        EXPECT_EQ(r.g.m->doelx, c.doelx) << "move " << c.dx;
        EXPECT_FALSE(r.g.m->ba1state);
    }
}

TEST(ViewStops, ReleaseOutsideTheHotspotEndsThePressTheSame) {
    HotspotRoom r;
    const plat::Point p = testgame::centre(r.g.at("button_plant"));
    r.g.rt().pointerDown(p);
    EXPECT_TRUE(r.g.m->ba1state);
    EXPECT_EQ(r.g.m->muisx1, static_cast<int>(p.x));
    EXPECT_EQ(r.plantPresses, 1);
    // Only the horizontal distance decides: 20 is within the 50 of a tap, although the pointer
    // went down by 200. The tap calls the plant's own stop, 499.5 + 560 = 1059.5, cut to 1059.
    r.g.rt().pointerUp({p.x + 20, p.y + 200});  // off the plant, on the room's floor
    EXPECT_EQ(r.g.m->doelx, 1059);              // stop 1: +560
    EXPECT_FALSE(r.g.m->ba1state);
    EXPECT_EQ(r.g.m->muisx1, static_cast<int>(p.x + 20));
}

TEST(ViewStops, APressThatDoesNotArmLeavesTheCameraAlone) {
    HotspotRoom r;
    // `arms` governs the camera alone. The hotspot's `press` still runs, but the release then
    // finds nothing armed and neither centres nor swipes.
    r.plantArms = false;
    r.g.tap("button_plant");
    EXPECT_EQ(r.plantPresses, 1);  // it acts all the same
    EXPECT_EQ(r.g.m->doelx, 0);

    r.g.tap("button_kader");
    EXPECT_EQ(r.kaderPresses, 1);
    EXPECT_EQ(r.g.m->doelx, 0);
    EXPECT_FALSE(r.g.at("button_kader").hasHandler(plat::PointerEventType::Release));
}

TEST(ViewStops, TheGateLetsAReleaseOnlyDisarm) {
    bool lightHasBeenOn = false;
    game::PanDef pan = fixture::hallPan();
    // The gate is asked at the release, so the same room reacts as soon as the flag changes. While
    // it is closed, taps and swipes both leave the target, yet `ba1state` must still be cleared or
    // the press would stay armed.
    pan.gate = [&] { return lightHasBeenOn; };
    HotspotRoom r(pan);
    r.g.tap("button_achter1");
    EXPECT_EQ(r.g.m->doelx, 0);
    r.g.tap("button_achter1", 200);
    EXPECT_EQ(r.g.m->doelx, 0);
    EXPECT_FALSE(r.g.m->ba1state);

    lightHasBeenOn = true;
    r.g.tap("button_achter1");
    EXPECT_EQ(r.g.m->doelx, 499);
}

TEST(ViewStops, OneLiftOverAnotherHotspotSwipesOnce) {
    HotspotRoom r;
    // Pressed on the strip, lifted on the plant 200 pixels to the right: the
    // plant's release swipes and disarms, the strip's release outside only resets.
    r.g.rt().pointerDown(testgame::centre(r.g.at("button_achter1")));
    r.g.rt().pointerUp(testgame::centre(r.g.at("button_plant")));
    // One swipe from 0 gives 400. Had the strip's release acted as well, a second swipe would have
    // made it 800, or a tap 499.
    EXPECT_EQ(r.g.m->doelx, 400);
    EXPECT_EQ(r.plantPresses, 0);
}

TEST(ViewStops, SwipesStepFromTheTargetAndTheClampSpringsBack) {
    HotspotRoom r;
    r.g.m->doelx = 499;  // centre view
    r.g.frames(100);
    r.room->stops.swipe(-1);
    EXPECT_EQ(r.g.m->doelx, 899);  // +400
    // No frame runs between the two swipes, so the room still stands at 499. The step is counted
    // from the target, 899 + 400 = 1299, which is what lets quick swipes add up.
    r.room->stops.swipe(-1);
    EXPECT_EQ(r.g.m->doelx, 1299);  // +800, beyond +560 and its slack
    r.g.frames(1);
    EXPECT_EQ(r.g.m->doelx, 1059);  // set back to +560 after one frame's move
    r.room->stops.swipe(0);
    r.room->stops.swipe(2);
    EXPECT_EQ(r.g.m->doelx, 1059);
}

TEST(ViewStops, StairHallStepsAlongItsViewsOnlyFromAView) {
    Game g({999, 600});
    game::ViewStops stops(*g.m, {.stops = {{1, {580, 0}}, {2, {380, 0}}, {3, {-395, -720}}},
                                 .swipe = game::SwipeRule::AlongStops,
                                 .vertical = true});
    stops.centre(1);
    EXPECT_EQ(g.m->doelx, 1079);
    stops.swipe(1);
    EXPECT_EQ(g.m->doelx, 879);
    stops.swipe(1);
    EXPECT_EQ(g.m->doelx, 104);  // 499.5 - 395
    EXPECT_EQ(g.m->doely, -420);
    stops.swipe(1);  // no view beyond the third
    EXPECT_EQ(g.m->doelx, 104);
    stops.swipe(-1);
    EXPECT_EQ(g.m->doelx, 879);
    EXPECT_EQ(g.m->doely, 300);

    // Stop 2's target is 879. One pixel off matches no stop, so there is no neighbour to step to
    // and the swipe is ignored.
    g.m->doelx = 880;  // between views
    stops.swipe(-1);
    EXPECT_EQ(g.m->doelx, 880);
}

TEST(ViewStops, StairHallArmingKeepsTheVerticalPointer) {
    Game g;
    game::ViewStops stops(*g.m, {.stops = {{1, {580, 0}}}, .vertical = true});
    // Pointer positions are cut to whole pixels, not rounded: 20.9 becomes 20.
    stops.arm({plat::PointerEventType::Press, nullptr, nullptr, {10.7, 20.9}});
    EXPECT_EQ(g.m->muisx1, 10);
    EXPECT_EQ(g.m->muisy1, 20);
}

TEST(NumberInName, ReadsTheDigitsBehindThePrefixAndRejectsWhatDoesNotFit) {
    struct Case {
        const char* name;
        const char* prefix;
        std::optional<int> number;
    };
    // The prefix must be followed by nothing but the number, so `pp3` is 3 behind `pp` but no
    // number behind `p`. Zero, leading zeros, signs, spaces and a value too large for an int give
    // no number rather than a near one.
    const Case cases[] = {
        {"t12", "t", 12},
        {"p96", "p", 96},
        {"pp3", "pp", 3},
        {"bt16", "bt", 16},
        {"p1", "p", 1},
        {"pp3", "p", {}},
        {"bt16", "b", {}},
        {"p", "p", {}},
        {"p0", "p", {}},
        {"p07", "p", {}},
        {"p1a", "p", {}},
        {"p-1", "p", {}},
        {"p+1", "p", {}},
        {"q1", "p", {}},
        {"", "p", {}},
        {"p 1", "p", {}},
        {"p99999999999", "p", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::numberInName(c.name, c.prefix), c.number) << c.name << " / " << c.prefix;
}

}  // namespace
