// The bathroom: its entries, the room drawn from the saved flags, the door
// that opens in the build, the close-up views' entries and returns, the
// per-press saves, the glasses, the doors, the camera and the hints.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/house.h"
#include "shell/mechanics/scene_clip.h"

namespace {

using game::Main;
using house::House;

using Record = std::function<void(Main&)>;

// Drives the bathroom through a House, which starts a game from a prepared record, pans the room,
// taps hotspots by name and reports sounds and stored values. A record is a function that fills in
// Main's fields before play begins, so a test can start at any stage of the puzzle. The usual path
// is to build the room, bring a view stop on screen, tap, and then compare the live game with what
// was stored, since many presses change the first and not the second. Positions are written in
// room units and turned into screen positions by viewX and target.
void inBathroom(Main& m) { m.kamer = 3; }

// Puts the room number in first and then runs the extra settings. The function is moved into the
// returned lambda, so the record owns it and can outlive this call.
Record with(std::function<void(Main&)> more) {
    return [more = std::move(more)](Main& m) {
        inBathroom(m);
        more(m);
    };
}

// Solves every step up to and including the frames but leaves badkamerdone alone. The next build
// of the room sees that combination and opens the door.
void bothFramesSolved(Main& m) {
    m.spiegelsolved = m.kastsolved = m.brilfound = m.pupillengekozen = true;
    m.pupillinkssolved = m.pupilrechtssolved = true;
}

// The view taken down as its own exit does, and the room rebuilt from it.
void backFromView(House& h, int view) {
    // tearDown is given the game's current room number, so a test that has set kamer to a view
    // code passes that code on. The sounds are cleared before the rebuild, so later counts cover
    // the return alone.
    h.game().currentScene().tearDown(h.game().kamer);
    h.clearAudio();
    h.game().returnFromView(view);
}

// The first entry starts at 1050 and glides to 850; once the room is done it starts at -800 and
// glides to -600. The door sound must stay silent in both, as neither build is the one that opens
// the door.
TEST(Bathroom, PlayResumesTheFirstEntryOrOnceDoneTheReturnEntryWithTheSong) {
    struct Case {
        Record record;
        double start, target;
    };
    const Case cases[] = {
        {inBathroom, 1050, 850},
        {with([](Main& m) {
             bothFramesSolved(m);
             m.badkamerdone = true;
         }),
         -800, -600},
    };
    for (const Case& c : cases) {
        House h;
        h.play(c.record);
        EXPECT_EQ(h.game().kamer, 3);
        EXPECT_EQ(h.scene().symbolName(), "badkamer");
        EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(c.start));
        EXPECT_EQ(h.game().doelx, h.target(c.target));
        EXPECT_EQ(h.plays("songDowney"), 1);
        EXPECT_EQ(h.plays("sndHandleopen"), 0);
        EXPECT_FALSE(h.stored("kamer"));  // entering saves nothing
    }
}

// Each case checks both what is shown and what is hidden, so art left over from another stage
// fails. The glasses, for instance, appear only between kastsolved and brilfound.
TEST(Bathroom, TheRoomIsDrawnFromTheSavedFlags) {
    struct Case {
        const char* name;
        Record record;
        std::vector<std::string> shown, hidden;
        // The counters are used directly as frame numbers: a wcrolteller of 6 rests the roll on
        // frame 6.
        int roll, towel;
    };
    const std::vector<std::string> hints = {"hint1", "hint2", "hint3", "hint4",
                                            "hint5", "hint6", "hint7"};
    const Case cases[] = {
        {"a new game",
         inBathroom,
         {"deurklink", "deurtoe", "kast"},
         {"kastopen", "bril", "deurtraphal", "brilaf", "foundbril"},
         1,
         1},
        {"the cupboard solved",
         with([](Main& m) { m.kastsolved = true; }),
         {"kastopen", "bril", "deurtoe"},
         {"deurtraphal", "brilaf", "foundbril"},
         1,
         1},
        {"the glasses found",
         with([](Main& m) { m.kastsolved = m.brilfound = true; }),
         {"kastopen"},
         {"bril", "deurtraphal", "brilaf"},
         1,
         1},
        {"the room done",
         with([](Main& m) {
             bothFramesSolved(m);
             m.badkamerdone = true;
             m.wcrolteller = 11;
             m.handdoekteller = 4;
         }),
         {"kastopen", "deurtraphal", "brilaf"},
         {"bril", "deurklink", "deurtoe", "foundbril"},
         11,
         4},
        {"toys moved on",
         with([](Main& m) {
             m.wcrolteller = 6;
             m.handdoekteller = 3;
         }),
         {"deurtoe"},
         {"kastopen", "deurtraphal"},
         6,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.play(c.record);
        for (const std::string& path : c.shown) EXPECT_TRUE(h.at(path).visible()) << path;
        for (const std::string& path : c.hidden) EXPECT_FALSE(h.at(path).visible()) << path;
        // No stage of the room shows a hint by itself; hints wait for the button.
        for (const std::string& path : hints) EXPECT_FALSE(h.at(path).visible()) << path;
        EXPECT_EQ(h.clip("wcrol").currentFrame(), c.roll);
        EXPECT_EQ(h.clip("handdoekrek").currentFrame(), c.towel);
    }
}

// Each small tile on the room's art has to be turned by the code stored for it in the matching
// array.
TEST(Bathroom, TheMiniaturesTakeTheTurnsOfTheViewsArrays) {
    struct Case {
        const char* container;
        // A pointer to member lets one loop fill three different arrays through m.*c.state.
        game::IntArray Main::*state;
        int tiles;
    };
    const Case cases[] = {{"kast", &Main::kastarray, 12},
                          {"kaderl.kader", &Main::kaderlinksarray, 16},
                          {"kaderr.kader", &Main::kaderrechtsarray, 16}};
    // Indexed by code, so code 3 is expected as -90 and not as 270.
    const int angles[] = {0, 90, 180, -90};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container);
        game::IntArray codes;
        // Gives 1, 0, 3, 2 and then repeats, so all four turns occur and neighbouring tiles
        // differ. An index off by one would show at once.
        for (int n = 0; n < c.tiles; ++n) codes.push_back((n * 3 + 1) % 4);
        House h;
        h.play(with([&](Main& m) { m.*c.state = codes; }));
        for (int n = 1; n <= c.tiles; ++n) {
            const std::string tile = std::string(c.container) + ".p" + std::to_string(n);
            // Tiles are named from p1 while the codes count from 0, hence n - 1.
            EXPECT_EQ(h.at(tile).rotation(), angles[codes[n - 1]]) << tile;
        }
    }
}

// Whichever way the room is built, the first build with both frames solved marks it done, plays
// the door sound once and sends the camera to -800. Only the starting position depends on the way
// in.
TEST(Bathroom, TheFirstBuildAfterBothFramesAreSolvedOpensTheDoorWithoutSaving) {
    struct Case {
        const char* name;
        std::function<void(House&)> build;
        double start;
    };
    const Case cases[] = {
        // The game stopped before any save since the last frame's solve.
        {"resumed", [](House& h) { h.play(with(bothFramesSolved)); }, 1050},
        {"the right frame solved last",
         [](House& h) {
             h.playIn(with([](Main& m) {
                 bothFramesSolved(m);
                 m.pupilrechtssolved = false;
             }));
             // The last frame is marked solved in the running game after the room was first built,
             // so it is the rebuild that has to notice it.
             h.game().pupilrechtssolved = true;
             backFromView(h, 304);
         },
         -300},
        {"the left frame solved last",
         [](House& h) {
             h.playIn(with([](Main& m) {
                 bothFramesSolved(m);
                 m.pupillinkssolved = false;
             }));
             h.game().pupillinkssolved = true;
             backFromView(h, 303);
         },
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        c.build(h);
        EXPECT_TRUE(h.game().badkamerdone);
        EXPECT_EQ(h.plays("sndHandleopen"), 1);
        EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(c.start));
        EXPECT_EQ(h.game().doelx, h.target(-800));
        for (const char* art : {"deurklink", "deurtoe"}) EXPECT_FALSE(h.at(art).visible()) << art;
        EXPECT_TRUE(h.at("deurtraphal").visible());
        // Passes when the key is absent as well as when it is false: the build sets the flag in
        // the running game only.
        EXPECT_NE(h.stored("badkamerdone"), plat::Value(true));
    }
}

// Start and target are the same stop, so nothing glides. Views 303 and 305 share the stop at 300,
// and 301 and 302 share the one at -10.
TEST(Bathroom, EachCloseUpViewComesBackToItsOwnViewStopWithoutGlideOrSong) {
    const std::pair<int, double> returns[] = {
        {301, -10}, {302, -10}, {303, 300}, {304, -300}, {305, 300}};
    for (auto [view, k] : returns) {
        SCOPED_TRACE(view);
        House h;
        h.playIn(inBathroom);
        // The view code is set by hand and the view itself is never opened, so this covers the
        // return alone.
        h.game().kamer = view;
        backFromView(h, view);
        EXPECT_EQ(h.game().kamer, 3);
        EXPECT_EQ(h.scene().symbolName(), "badkamer");
        EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(k));
        EXPECT_EQ(h.game().doelx, h.target(k));
        EXPECT_TRUE(h.game().fadeisthere);
        EXPECT_EQ(h.plays("songDowney"), 0);
        EXPECT_FALSE(h.stored("kamer"));
    }
}

// The mirror is listed twice because it still opens after the room is done. The other three are
// tried on a fresh record.
TEST(Bathroom, HotspotsOpenTheirCloseUpViewsAtOnceWithoutSaving) {
    struct Case {
        const char* hotspot;
        double view;
        Record record;
        int code;
    };
    const Case cases[] = {
        {"button_spiegel", -10, inBathroom, 301},
        {"button_spiegel", -10, with([](Main& m) {
             bothFramesSolved(m);
             m.badkamerdone = true;
         }),
         301},
        {"button_kast", 300, inBathroom, 305},
        {"button_kaderlinks", 300, inBathroom, 303},
        {"button_kaderrechts", -300, inBathroom, 304},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        House h;
        h.playIn(c.record);
        // The hotspot's own stop is brought into view before it is tapped.
        h.viewAt(c.view);
        h.tap(c.hotspot);
        EXPECT_EQ(h.game().kamer, c.code);
        // With the room gone its per-frame checker must be gone too, or it would go on running
        // behind the view.
        EXPECT_FALSE(h.rt().hasFrameHandler("sceneBadkamerChecker"));
        EXPECT_NE(h.scene().symbolName(), "badkamer");
        EXPECT_FALSE(h.stored("kamer"));
    }
}

// Solved frames wiggle and the emptied cupboard does nothing but draw the camera, so the room
// number stays 3 throughout.
TEST(Bathroom, SolvedFramesAndTheEmptiedCupboardOnlyAnimateAndCentreTheirView) {
    struct Case {
        const char* hotspot;
        double view;
        const char* art;  // played from frame 2; nullptr: none
    };
    const Case cases[] = {{"button_kaderlinks", 300, "kaderl"},
                          {"button_kaderrechts", -300, "kaderr"},
                          {"button_kast", 300, nullptr}};
    House h;
    h.playIn(with(bothFramesSolved));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        h.tapFromView(c.view, c.hotspot);
        EXPECT_EQ(h.game().kamer, 3);
        EXPECT_EQ(h.game().doelx, h.target(c.view));
        // The cupboard has no art to play, so its case ends with the room and camera checks.
        if (!c.art) continue;
        EXPECT_EQ(h.plays(), std::vector<std::string>{"sndKader"});
        // No frames are run after the tap, so the clip is still on the frame it was started from.
        EXPECT_EQ(h.clip(c.art).currentFrame(), 2);
        EXPECT_TRUE(h.clip(c.art).isPlaying());
    }
}

// The two counters end differently: the roll stops at 11, where a press is silent, while the towel
// goes from 4 back to 1. The silent press still saves.
TEST(Bathroom, TheToiletRollAndTheTowelRackSaveOnEveryPress) {
    struct Toy {
        const char* hotspot;
        double view;
        game::Int Main::*counter;
        const char* key;  // the counter's key in the record
        const char* art;
    };
    const Toy roll{"button_wcrol", 700, &Main::wcrolteller, "wcrolteller", "wcrol"};
    const Toy towel{"button_handdoekrek", -300, &Main::handdoekteller, "handdoekteller",
                    "handdoekrek"};
    struct Case {
        // A reference into the two toys above, which live as long as the cases do.
        const Toy& toy;
        int before, after;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {roll, 1, 2, {"sndLeaves"}}, {roll, 10, 11, {"sndLeaves"}}, {roll, 11, 11, {}},
        {towel, 1, 2, {"sndKader"}}, {towel, 4, 1, {"sndKader"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.toy.hotspot) + " at " + std::to_string(c.before));
        House h;
        h.playIn(with([&](Main& m) { m.*c.toy.counter = c.before; }));
        h.viewAt(c.toy.view);
        h.clearAudio();
        h.tap(c.toy.hotspot);
        EXPECT_EQ(h.game().*c.toy.counter, c.after);
        EXPECT_EQ(h.clip(c.toy.art).currentFrame(), c.after);
        EXPECT_EQ(h.plays(), c.sounds);
        EXPECT_EQ(h.stored(c.toy.key), plat::Value(c.after));
        // The room number is stored along with the counter, although entering the room had not
        // saved it.
        EXPECT_EQ(h.stored("kamer"), plat::Value(3));
    }
}

// Finding the glasses saves at once, hides both buttons and shows the found item until it is
// tapped away.
TEST(Bathroom, TheGlassesAreFoundInTheSolvedCupboardOnce) {
    House h;
    h.playIn(with([](Main& m) { m.spiegelsolved = m.kastsolved = true; }));
    h.viewAt(300);
    // The hint is brought up first so that the find has something to take down.
    h.tapHint();
    ASSERT_TRUE(h.at("hint3").visible());
    h.clearAudio();
    // Read after the hint, which may itself have moved the camera's target.
    const game::Int before = h.game().doelx;
    h.tap("button_kast", 200);  // the release would be a swipe had the press armed
    EXPECT_TRUE(h.game().brilfound);
    EXPECT_EQ(h.stored("brilfound"), plat::Value(true));
    EXPECT_EQ(h.plays(), std::vector<std::string>{"sndFounditem"});
    EXPECT_FALSE(h.at("bril").visible());
    EXPECT_FALSE(h.at("hint3").visible());
    EXPECT_TRUE(h.at("foundbril").visible());
    EXPECT_NEAR(h.at("foundbril").x(), -300, 1);  // the middle of the screen
    EXPECT_FALSE(h.game().spr_buttonhint->visible());
    EXPECT_FALSE(h.game().spr_buttonconfig->visible());
    // The press that finds the glasses must not also move the camera.
    EXPECT_EQ(h.game().doelx, before);

    // Tapping the found item puts it away and gives both buttons back, without leaving the room.
    h.tap("foundbril");
    EXPECT_FALSE(h.at("foundbril").visible());
    EXPECT_TRUE(h.game().spr_buttonhint->visible());
    EXPECT_TRUE(h.game().spr_buttonconfig->visible());
    EXPECT_EQ(h.game().kamer, 3);
}

// An unfinished room answers the stair hall door with a handle sound and a moving handle, and
// centres the view without a fade or a save. Once done, the same tap leads to room 4.
TEST(Bathroom, TheHallDoorIsAlwaysOpenAndTheStairHallDoorOpensOnceDone) {
    House h;
    h.playIn(inBathroom);
    h.tapFromView(-800, "button_deur2");
    EXPECT_EQ(h.plays("sndHandle"), 1);
    EXPECT_EQ(h.clip("deurklink").currentFrame(), 2);
    EXPECT_TRUE(h.clip("deurklink").isPlaying());
    EXPECT_EQ(h.game().doelx, h.target(-800));
    EXPECT_EQ(h.game().fadescherm, nullptr);
    EXPECT_FALSE(h.stored("kamer"));

    h.game().badkamerdone = true;
    h.tap("button_deur2");
    // Waits for any change of room and not for 4, so a wrong destination shows up in the check
    // below.
    h.until([&] { return h.game().kamer != 3; }, 12);
    EXPECT_EQ(h.game().kamer, 4);
    EXPECT_EQ(h.stored("kamer"), plat::Value(4));
    // The flag was set in the running game alone; leaving through the door is what stores it.
    EXPECT_EQ(h.stored("badkamerdone"), plat::Value(true));
    ASSERT_TRUE(h.game().sceneScherm);  // the stair hall, or its stand-in

    // A second game on a fresh record, since the first has left the room. Nothing is solved here,
    // yet the hall door opens.
    House back;
    back.playIn(inBathroom);
    back.viewAt(1050);
    back.tap("button_deur1");
    back.until([&] { return back.game().kamer != 3; }, 12);
    EXPECT_EQ(back.plays("sndVoet"), 1);
    EXPECT_EQ(back.game().kamer, 2);
    EXPECT_EQ(back.stored("kamer"), plat::Value(2));
    EXPECT_EQ(back.scene().symbolName(), "hall1");
    EXPECT_DOUBLE_EQ(back.scene().x(), back.viewX(-560));  // the hall's return entry
}

TEST(Bathroom, TheReflectionStaysAtTheScreensCentreWhereverTheRoomIsPanned) {
    House h;
    h.playIn(inBathroom);
    // The reflection has to move against the room: its x is -(k + 10), so a pan of 300 gives -310
    // and one of -800 gives 790.
    for (auto [k, x] : {std::pair{-10.0, 0.0}, {300.0, -310.0}, {-800.0, 790.0}}) {
        h.viewAt(k);
        EXPECT_NEAR(h.at("spiegelbeeld").x(), x, 1) << k;  // within the camera's last pixel
    }
}

// A swipe moves the target by 400 units. From 700 that gives 1100, which is allowed to stand; from
// 1050 it gives 1450, which is too far, and the camera is sent back to 1050.
TEST(Bathroom, ASwipeBeyondTheHallsEndStaysWithinTheSlackOrSpringsBack) {
    House h;
    h.playIn(inBathroom);
    h.viewAt(700);
    // One more than the swipe distance, so the release counts as a swipe and not as a press.
    const int swipe = h.game().swipeafstand + 1;
    h.tap("button_achter2", swipe);
    EXPECT_NEAR(h.game().doelx, h.viewX(1100), 2);  // cut to pixels twice
    // Lets the camera arrive, to show that the target is still 1100 then and has not sprung back.
    h.until([&] { return h.scene().x() == h.game().doelx; });
    EXPECT_NEAR(h.game().doelx, h.viewX(1100), 2);  // cut to pixels twice

    h.viewAt(1050);
    h.tap("button_achter1", swipe);
    // One frame is enough: the room covers 50 of the 400 units and the target is already back at
    // 1050.
    h.frames(1);
    EXPECT_NEAR(h.scene().x(), h.viewX(1100), 1);  // one frame toward +1450
    EXPECT_EQ(h.game().doelx, h.target(1050));
}

// Walks the steps in the order the hint button follows, each case adding to the flags of earlier
// ones. hint1 serves twice, for the mirror and later for the pupils.
TEST(Bathroom, HintsPointAtTheFirstUnfinishedStepAndHideTheButton) {
    struct Case {
        const char* name;
        Record record;
        const char* hint;
        double view;
        // For hint4 and hint5 the picture is a child whose frame follows the chosen pattern; hint2
        // itself changes to frame 2 when kastrichtingR is set.
        const char* picture;  // a child or the hint itself ("") checked for its frame
        int frame;
    };
    const Case cases[] = {
        {"the mirror", inBathroom, "hint1", -10, "", 1},
        {"the cupboard", with([](Main& m) { m.spiegelsolved = true; }), "hint2", 300, "", 1},
        {"the cupboard, turned right",
         with([](Main& m) { m.spiegelsolved = m.kastrichtingR = true; }), "hint2", 300, "", 2},
        {"the glasses", with([](Main& m) { m.spiegelsolved = m.kastsolved = true; }), "hint3", 300,
         "", 1},
        {"the pupils", with([](Main& m) { m.spiegelsolved = m.kastsolved = m.brilfound = true; }),
         "hint1", -10, "", 1},
        {"the left frame", with([](Main& m) {
             m.spiegelsolved = m.kastsolved = m.brilfound = m.pupillengekozen = true;
             m.pupilgekozenl = 2;
         }),
         "hint4", 300, "pupill", 2},
        {"the right frame", with([](Main& m) {
             m.spiegelsolved = m.kastsolved = m.brilfound = m.pupillengekozen = true;
             m.pupillinkssolved = true;
             m.pupilgekozenr = 3;
         }),
         "hint5", -300, "pupilr", 3},
        {"no pattern chosen in the record", with([](Main& m) {
             // pupilgekozenl is left at its starting value, and the picture must then fall back to
             // frame 1.
             m.spiegelsolved = m.kastsolved = m.brilfound = m.pupillengekozen = true;
         }),
         "hint4", 300, "pupill", 1},
        {"the stair hall", with(bothFramesSolved), "hint6", -800, "", 1},
        {"the painting", with([](Main& m) {
             bothFramesSolved(m);
             m.paintingsreached = true;
         }),
         "hint7", 700, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        h.tapHint();
        for (int n = 1; n <= 7; ++n) {
            const std::string hint = "hint" + std::to_string(n);
            // Checks all seven, so a second hint left showing fails as well.
            EXPECT_EQ(h.at(hint).visible(), hint == c.hint) << hint;
        }
        EXPECT_EQ(h.game().doelx, h.target(c.view));
        EXPECT_FALSE(h.game().spr_buttonhint->visible());
        EXPECT_TRUE(h.game().spr_buttonconfig->visible());
        // Builds a path such as hint4.pupill, or just the hint's name when the picture is empty.
        const std::string picture = *c.picture ? std::string(c.hint) + "." + c.picture : c.hint;
        EXPECT_EQ(h.clip(picture).currentFrame(), c.frame);
    }

    // With the second painting revealed there is no step left to point at, so the button is hidden
    // from the start and is not tapped here.
    House revealed;
    revealed.playIn(with([](Main& m) {
        bothFramesSolved(m);
        m.paintingsreached = m.painting2revealed = true;
    }));
    EXPECT_FALSE(revealed.game().spr_buttonhint->visible());
}

}  // namespace
