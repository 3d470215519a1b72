// The living room: its entries and its returns from the close-up views, the
// room drawn from the saved flags, the remote's find, the close-up hotspots,
// the cat, the doors, the hints and the camera.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "rooms/hall2_living/tv_screen.h"
#include "shell/mechanics/typed_sequence.h"

namespace {

using namespace living;

// The saved kamer does not choose the entry: a record left in view 703 or 704 starts in room 7
// just like one left in the room itself. catverdwijn chooses it. Without the flag the room starts
// at 665 and heads for 465; with it the room starts at -305 and heads for -105, so both entries
// glide 200 units.
TEST(Living, PlayResumesTheFirstEntryOrOnceTheCatIsGoneTheReturnEntry) {
    struct Case {
        const char* name;
        Record record;
        double start, target;
    };
    const Case cases[] = {
        {"the room", inLiving, 665, 465},
        {"a close-up view", [](Main& m) { m.kamer = 703; }, 665, 465},
        {"the cat gone", with([](Main& m) { m.catverdwijn = true; }), -305, -105},
        {"a view, the cat gone",
         [](Main& m) {
             m.kamer = 704;
             m.catverdwijn = true;
         },
         -305, -105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.play(c.record);
        EXPECT_EQ(h.game().kamer, 7);
        EXPECT_EQ(h.scene().symbolName(), "living");
        // Checked before any frame has run, while the room still stands at the start of its glide
        // and doelx already holds the end of it.
        EXPECT_DOUBLE_EQ(h.scene().x(), h.viewX(c.start));
        EXPECT_EQ(h.game().doelx, h.target(c.target));
        EXPECT_EQ(h.plays("songCherry"), 1);
        EXPECT_FALSE(h.stored("kamer"));  // entering saves nothing
        // The overlay buttons lie above the entry overlay: they take presses
        // during the fade-in.
        EXPECT_TRUE(h.game().fadeisthere);
        EXPECT_TRUE(h.pressable(*h.game().spr_buttonhint));
        EXPECT_TRUE(h.pressable(*h.game().spr_buttonconfig));
        h.frames(1);
        EXPECT_DOUBLE_EQ(h.game().fadescherm->alpha(), 0.9);
        // One frame covers an eighth of the distance: 665 + (465 - 665) / 8 = 640 for the first
        // entry and -305 + 200 / 8 = -280 for the return entry. The tolerance of one unit leaves
        // room for rounding.
        EXPECT_NEAR(h.scene().x(), h.viewX(c.start + (c.target - c.start) / 8), 1);
    }
}

TEST(Living, EachCloseUpViewComesBackToItsOwnViewStopWithoutGlideOrSong) {
    // The two basket views, 701 and 702, share the stop at -115. The chest of drawers returns to
    // -305 and the TV to 190, the same stops that the hotspots of these views centre on.
    const std::pair<int, double> views[] = {{701, -115}, {702, -115}, {703, -305}, {704, 190}};
    for (const auto& [view, k] : views) {
        SCOPED_TRACE(view);
        House h;
        h.playIn(inLiving);
        // The view itself is never opened here: the helper tears down the standing scene, sets
        // kamer to 7 and rebuilds the room with the view's code. It clears the audio before the
        // rebuild, so the empty list of plays below speaks for the return alone.
        backFromView(h, view);
        EXPECT_EQ(h.game().kamer, 7);
        EXPECT_EQ(h.scene().symbolName(), "living");
        // Until the first frame the position need only be within one unit of the stop. After that
        // frame it must equal doelx exactly.
        EXPECT_NEAR(h.scene().x(), h.viewX(k), 1);
        EXPECT_EQ(h.game().doelx, h.target(k));
        EXPECT_TRUE(h.plays().empty());
        EXPECT_TRUE(h.game().fadeisthere);
        h.frames(1);
        EXPECT_EQ(h.scene().x(), h.game().doelx);  // no glide: on its target in the first frame
        EXPECT_TRUE(h.rt().hasFrameHandler("sceneLivingChecker"));
    }
}

// Each case builds the room from a record and compares what is visible, the frame labels and the
// basket's frame. A case lists only the clips its flags bear on, so a clip that is in neither list
// goes unchecked there. The closing checks, on the hints and the sliding doors, hold for every
// case.
TEST(Living, TheRoomIsDrawnFromTheSavedFlags) {
    struct Case {
        const char* name;
        Record record;
        std::vector<std::string> shown, hidden;
        std::vector<std::pair<std::string, std::string>> labels;  // clip, label of its frame
        int basket;                                               // frame of `mand`
    };
    const Case cases[] = {
        {"a new game",
         inLiving,
         {"cat", "ladekast.ladeboven.lade.remote", "tv.p15"},
         {"kast.bal", "foundremote", "foundbal", "tv.digit1", "tv.digit2", "tv.digit3",
          "tv.enddigit1", "tv.enddigit4", "briefje"},
         {{"tv", "uit"}, {"ladekast.ladeboven", "istoe"}},
         1},
        {"the basket and the drawer open, the remote found",
         with([](Main& m) { m.mandsolved = m.ladekastsolved = m.remotefound = true; }),
         {"cat"},
         {"ladekast.ladeboven.lade.remote", "foundremote", "briefje"},
         {{"ladekast.ladeboven", "isopen"}},
         2},
        {"the TV on, two digits typed",
         with([](Main& m) {
             m.tvaan = true;
             // Typed digits stand to the right: with "43" the 4 goes to digit2 and the 3 to
             // digit3, while digit1 stays hidden. With "432", in the next case, each moves one
             // place to the left and digit1 shows the 4.
             m.tvsekwentie = "43";
         }),
         {"tv.digit2", "tv.digit3"},
         {"tv.digit1", "tv.enddigit1"},
         {{"tv", "aan"}, {"tv.digit2.digit", "op4"}, {"tv.digit3.digit", "op3"}},
         1},
        {"the TV on channel 432",
         with([](Main& m) {
             m.tvaan = true;
             m.tvsekwentie = "432";
         }),
         {"tv.digit1", "tv.digit2", "tv.digit3"},
         {},
         {{"tv", "ch432"}, {"tv.digit1.digit", "op4"}, {"tv.digit3.digit", "op2"}},
         1},
        {"the TV off keeps its digits for later",
         with([](Main& m) { m.tvsekwentie = "123"; }),
         {},
         {"tv.digit1", "tv.digit2", "tv.digit3"},
         {{"tv", "uit"}},
         1},
        {"channel 242 before the third hall",
         with([](Main& m) {
             m.tvaan = true;
             // The same typed code gives two pictures. Without paintingsreached the set shows its
             // plain "aan" frame; with the flag, as in the next case, it shows "ch242".
             m.tvsekwentie = "242";
         }),
         {},
         {},
         {{"tv", "aan"}},
         1},
        {"channel 242 once the third hall is reached",
         with([](Main& m) {
             // The note, briefje, depends on paintingsreached and not on the channel: the test of
             // the room's clues sees it with this flag alone.
             m.tvaan = m.paintingsreached = true;
             m.tvsekwentie = "242";
         }),
         {"briefje"},
         {},
         {{"tv", "ch242"}},
         1},
        {"the picture solved: the ordinary end code",
         with(tvSolved),
         {"tv.enddigit1", "tv.enddigit4", "kast.bal"},
         {},
         {{"tv", "ch314"},
          {"tv.enddigit1.digit", "op1"},
          {"tv.enddigit2.digit", "op2"},
          {"tv.enddigit3.digit", "op1"},
          {"tv.enddigit4.digit", "op3"}},
         2},
        {"the picture solved: the alternative end code",
         with([](Main& m) {
             tvSolved(m);
             // The alternative code shows in the third end digit, which goes from op1 to op4,
             // while the fourth stays at op3.
             m.alterntvcode = true;
         }),
         {"tv.enddigit3"},
         {},
         {{"tv.enddigit3.digit", "op4"}, {"tv.enddigit4.digit", "op3"}},
         2},
        {"the ball dropped",
         with([](Main& m) {
             tvSolved(m);
             // The drop takes four pieces out of the TV picture, 15, 16, 21 and 22, while the
             // pieces numbered next to them, 14, 17, 20 and 23, stay.
             m.balldropped = true;
         }),
         {"kast.bal", "tv.p14", "tv.p17", "tv.p20", "tv.p23"},
         {"tv.p15", "tv.p16", "tv.p21", "tv.p22", "foundbal"},
         {},
         2},
        {"the ball found and the cat gone",
         with([](Main& m) {
             tvSolved(m);
             // Piece 15 stays away after the ball is found, so the gap in the picture follows
             // balldropped, not the ball's presence. foundbal is hidden too: balfound in a record
             // does not bring up the find again.
             m.balldropped = m.balfound = m.catverdwijn = true;
         }),
         {},
         {"kast.bal", "cat", "tv.p15", "foundbal", "briefje"},
         {},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.play(c.record);
        // The ball shows only between its drop and its find, whatever the case lists.
        const bool ball = h.game().balldropped && !h.game().balfound;
        EXPECT_EQ(h.visible("kast.bal"), ball);
        for (const std::string& path : c.shown)
            if (path != "kast.bal") {
                EXPECT_TRUE(h.visible(path)) << path;
            }
        for (const std::string& path : c.hidden) EXPECT_FALSE(h.visible(path)) << path;
        // A hint is shown by a press on the hint button, never by building the room, whatever the
        // record holds.
        for (int n = 0; n <= 7; ++n) EXPECT_FALSE(h.visible(numbered("hint", n))) << n;
        for (const auto& [path, label] : c.labels)
            EXPECT_EQ(h.clip(path).currentFrameLabel(), label) << path;
        // mand rests on frame 2 once mandsolved is set and on frame 1 before that. The cases that
        // use tvSolved expect 2 because that helper sets the flag as well.
        EXPECT_EQ(h.clip("mand").currentFrame(), c.basket);
        EXPECT_FALSE(h.game().kastmoving);
    }
}

// Array entries count from 0 and the clips from 1, so tv.p8 takes entry 7. Filled with n % 4, that
// entry holds 3, which is drawn at -90 degrees: a value counts quarter turns, and the third is
// written as -90 rather than 270.
TEST(Living, TheTvPictureTakesTheTurnsOfTheViewsArray) {
    House h;
    h.play(with([](Main& m) {
        for (int n = 0; n < 36; ++n) m.kaderlivingarray[n] = n % 4;
    }));
    const int angles[] = {0, 90, 180, -90};
    for (int n = 1; n <= 36; ++n)
        EXPECT_EQ(h.at(numbered("tv.p", n)).rotation(), angles[(n - 1) % 4]) << n;
    // Display only: a press on the picture is the TV hotspot's.
    h.tap("tv.p8");
    EXPECT_EQ(h.plays("sndTile"), 0);
}

TEST(Living, TheRemoteTakenInTheChestOfDrawersIsFoundAtTheReturnAndSavedAtOnce) {
    House h;
    // remotefound is left false, so that only the return with the just-found mark can set it.
    h.playIn(with([](Main& m) { m.mandsolved = m.ladekastsolved = true; }));
    h.game().remotejustfound = true;  // as the chest's view leaves it
    backFromView(h, 703);
    EXPECT_EQ(h.plays("sndFounditem"), 1);
    EXPECT_TRUE(h.game().remotefound);
    EXPECT_FALSE(h.game().remotejustfound);
    // A plain entry stores nothing, but this return stores both flags and the room. They must go
    // together: remotejustfound stored as true would announce the find again at the next start.
    EXPECT_EQ(h.stored("remotefound"), plat::Value(true));
    EXPECT_EQ(h.stored("remotejustfound"), plat::Value(false));
    EXPECT_EQ(h.stored("kamer"), plat::Value(7));
    EXPECT_TRUE(h.visible("foundremote"));
    EXPECT_DOUBLE_EQ(h.at("foundremote").x(), 305);  // the screen's centre at view -305
    EXPECT_FALSE(h.visible("ladekast.ladeboven.lade.remote"));
    EXPECT_FALSE(h.game().spr_buttonhint->visible());
    EXPECT_FALSE(h.game().spr_buttonconfig->visible());

    // Tapped while the room glides: the camera stops where it stands.
    h.fadeIn();
    // A distant target sets the room gliding, and three frames leave it under way when the tap
    // comes.
    h.game().doelx = h.target(190);
    h.frames(3);
    h.tap("foundremote");
    EXPECT_FALSE(h.visible("foundremote"));
    EXPECT_TRUE(h.game().spr_buttonhint->visible());
    EXPECT_TRUE(h.game().spr_buttonconfig->visible());
    // doelx is a whole number, so the stop is the room's x passed through toInt. The target of 190
    // is given up.
    EXPECT_EQ(h.game().doelx, game::toInt(h.scene().x()));

    // Saved without the just-found mark: a later build finds nothing again.
    h.restart();
    h.play();
    EXPECT_FALSE(h.visible("foundremote"));
    EXPECT_EQ(h.plays("sndFounditem"), 0);
    EXPECT_TRUE(h.game().spr_buttonhint->visible());
}

// The basket has one hotspot for two views: button_mand opens 701 while the lock is closed and 702
// once mandsolved is set. The TV opens 704 only with remotefound; the next test shows the tap
// without it.
TEST(Living, CloseUpHotspotsOpenTheirViewsAtOnceWithoutSaving) {
    struct Case {
        const char* name;
        Record record;
        double view;
        const char* hotspot;
        int code;
    };
    const Case cases[] = {
        {"the basket's lock", inLiving, -115, "button_mand", 701},
        {"the open basket", with([](Main& m) { m.mandsolved = true; }), -115, "button_mand", 702},
        {"the chest of drawers", inLiving, -305, "button_ladekast", 703},
        {"the TV with the remote", with([](Main& m) { m.remotefound = true; }), 190, "button_tv",
         704},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        h.tapFromView(c.view, c.hotspot);
        EXPECT_EQ(h.game().kamer, c.code);
        EXPECT_NE(h.scene().symbolName(), "living");
        // Opening a view takes the room's frame handler away, so the room's checker no longer runs
        // behind the view.
        EXPECT_FALSE(h.rt().hasFrameHandler("sceneLivingChecker"));
        EXPECT_FALSE(h.stored("kamer"));
    }
}

TEST(Living, TheTvWithoutTheRemoteOnlyCentresItsView) {
    House h;
    h.playIn(inLiving);
    // Tapped from the neighbouring stop, since from 190 itself a move to 190 could not be told
    // from no move at all.
    h.tapFromView(-115, "button_tv");
    EXPECT_EQ(h.game().kamer, 7);
    EXPECT_EQ(h.scene().symbolName(), "living");
    EXPECT_EQ(h.game().doelx, h.target(190));
}

TEST(Living, TheCatMeowsUntilTheBallIsFoundThenVanishesAndItsSpotLeadsToTheThirdHall) {
    House h;
    h.playIn(inLiving);
    h.tapFromView(-305, "button_cat");
    EXPECT_EQ(h.plays("sndBloop"), 1);
    EXPECT_EQ(h.clip("cat").currentFrame(), 2);
    EXPECT_TRUE(h.clip("cat").isPlaying());
    EXPECT_EQ(h.game().doelx, h.target(-305));  // it armed: the release centred its view
    EXPECT_FALSE(h.stored("kamer"));
    // Ten frames are enough for the meow to run out and bring the clip back to its resting frame
    // 1.
    h.frames(10);
    EXPECT_EQ(h.clip("cat").currentFrame(), 1);

    // Set on the standing room without a rebuild: the cat's press must read balfound at that
    // moment, not when the room was built.
    h.game().balfound = true;
    // Any value but 0 will do; it lets the reset on the way to the third hall be seen below.
    h.game().laatstepaintingshint = 3;
    h.tapFromView(-305, "button_cat");
    EXPECT_EQ(h.plays("sndBloop"), 1);
    EXPECT_TRUE(h.game().catverdwijn);
    EXPECT_EQ(h.clip("cat").currentFrameLabel(), "verdwijn");
    EXPECT_EQ(h.stored("catverdwijn"), plat::Value(true));
    EXPECT_EQ(h.game().fadescherm, nullptr);  // this press does not leave
    h.frames(10);

    // The next press leaves without a sound at the press and without arming.
    h.viewAt(-305);
    h.clearAudio();
    // 0 serves as a marker. Had the press armed the hotspot, the release would have replaced it
    // with the target for -305, as the first tap did.
    h.game().doelx = 0;
    h.tap("button_cat");
    EXPECT_EQ(h.plays("sndBloop"), 0);
    EXPECT_EQ(h.game().doelx, 0);
    ASSERT_NE(h.game().fadescherm, nullptr);
    // The press only starts the fade; kamer changes later. Hence the wait before the footstep, the
    // reset hint counter and the stored room are checked.
    h.until([&] { return h.game().kamer != 7; }, 12);
    EXPECT_EQ(h.plays("sndVoet"), 1);
    EXPECT_EQ(h.game().kamer, 8);
    EXPECT_EQ(h.game().laatstepaintingshint, 0);
    EXPECT_EQ(h.stored("kamer"), plat::Value(8));
    EXPECT_NE(h.scene().symbolName(), "living");
}

TEST(Living, TheDoorAlwaysLeadsBackToTheSecondHallsReturnEntry) {
    House h;
    h.playIn(inLiving);
    h.tapFromView(665, "button_deur");
    ASSERT_NE(h.game().fadescherm, nullptr);
    // The checker goes with the press itself, before the wait for the change of room, so it no
    // longer steers the room during the fade.
    EXPECT_FALSE(h.rt().hasFrameHandler("sceneLivingChecker"));
    h.until([&] { return h.game().kamer != 7; }, 12);
    EXPECT_EQ(h.plays("sndVoet"), 1);
    EXPECT_EQ(h.game().kamer, 6);
    EXPECT_EQ(h.stored("kamer"), plat::Value(6));
    EXPECT_NE(h.scene().symbolName(), "living");
}

TEST(Living, TheCactusPictureWobblesAndCentresItsView) {
    House h;
    h.playIn(inLiving);
    // The picture can be reached from 190 but belongs to the stop at -115, so the tap shows both
    // the wobble and the move.
    h.tapFromView(190, "button_kader");
    // The whole list is compared, so an extra sound fails the test as surely as a missing one.
    EXPECT_EQ(h.plays(), std::vector<std::string>{"sndKader"});
    EXPECT_EQ(h.clip("kader").currentFrame(), 2);
    EXPECT_EQ(h.game().doelx, h.target(-115));
}

// The digits of a caption, in order.
std::string digitsOf(const std::string& text) {
    // Everything but digits is dropped, so a caption's wording and spacing may change freely: "8 -
    // 6 - 9" gives "869". A caption without digits gives an empty string.
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// The codes the room hangs on its walls are the ones the views test for, and
// the solved TV's end code, read row by row, is a cupboard arrangement that
// drops the ball by that code, and no other end code's.
TEST(Living, TheRoomsCluesNameTheCodesTheGameTests) {
    House h;
    h.play(with([](Main& m) { m.paintingsreached = true; }));
    // 869 is what the basket's lock opens to, with its wheels at 8, 6 and 9.
    EXPECT_EQ(digitsOf(h.clip("kader.beeld.getal").text()), "869");
    EXPECT_TRUE(h.visible("briefje"));
    EXPECT_EQ(digitsOf(h.clip("briefje.code").text()), game::kLadePaintingCode);

    for (const bool alternative : {false, true}) {
        SCOPED_TRACE(alternative ? "the alternative code" : "the ordinary code");
        House tv;
        tv.play(with([alternative](Main& m) {
            tvSolved(m);
            m.alterntvcode = alternative;
        }));
        // Reads one end digit's caption, which must start with the name of its cupboard row, and
        // returns its number. std::stoi throws on an empty string, so a caption that loses its
        // digits ends the test there.
        const auto row = [&](int digit, const char* name) {
            const std::string line = tv.clip(numbered("tv.enddigit", digit) + ".digit").text();
            EXPECT_TRUE(line.starts_with(name)) << line;
            EXPECT_TRUE(tv.visible(numbered("tv.enddigit", digit)));
            return std::stoi(digitsOf(line));
        };
        Main& m = tv.game();
        // The first three end digits fill the rows from front to back. The fourth plays no part in
        // this arrangement.
        m.livingkastopening = row(1, "front row");
        m.livingkastopening2 = row(2, "middle row");
        m.livingkastopening3 = row(3, "back row");
        EXPECT_TRUE(game::cupboardAtDrop(m, alternative));
        // The two codes part at the third end digit, which sets the back row, so an arrangement
        // that met both would mean the clue no longer tells them apart.
        EXPECT_FALSE(game::cupboardAtDrop(m, !alternative));
    }
}

TEST(Living, HintsNameTheFirstStepNotYetDoneAndHideTheHintButton) {
    struct Case {
        const char* name;
        Record record;
        const char* hint;
        double view;
    };
    // The cases follow the course of the room, each building on the progress of the one before,
    // and the hint moves on with it. The numbers do not follow that order: hint0 comes between
    // hint2 and hint3. A new step needs its case at its place in this order.
    const Case cases[] = {
        {"the basket locked", inLiving, "hint1", -115},
        {"the drawer locked", with([](Main& m) { m.mandsolved = true; }), "hint2", -305},
        {"the remote in the drawer",
         with([](Main& m) { m.mandsolved = m.ladekastsolved = true; }), "hint0", -305},
        {"the picture unsolved",
         with([](Main& m) { m.mandsolved = m.ladekastsolved = m.remotefound = true; }), "hint3",
         190},
        {"the ball not dropped", with(tvSolved), "hint4", 190},
        {"the ball not taken",
         with([](Main& m) {
             tvSolved(m);
             m.balldropped = true;
         }),
         "hint5", 190},
        {"the third hall not reached",
         with([](Main& m) {
             tvSolved(m);
             m.balldropped = m.balfound = true;
         }),
         "hint6", -305},
        {"the fourth painting unrevealed",
         with([](Main& m) {
             tvSolved(m);
             m.balldropped = m.balfound = m.paintingsreached = true;
         }),
         "hint7", -115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        h.tapHint();
        EXPECT_TRUE(h.visible(c.hint));
        for (int n = 0; n <= 7; ++n)
            if (numbered("hint", n) != c.hint) {
                EXPECT_FALSE(h.visible(numbered("hint", n))) << n;
            }
        EXPECT_FALSE(h.game().spr_buttonhint->visible());
        // The hint also sends the room to the stop where the step is to be done, from wherever the
        // entry left it.
        EXPECT_EQ(h.game().doelx, h.target(c.view));
        // The hint's place on the screen can be judged only once the glide has ended, so the room
        // must first reach doelx.
        h.until([&] { return h.scene().x() == h.game().doelx; });
        EXPECT_TRUE(h.showsLettingPressesBy(h.at(c.hint)));
    }

    House revealed;
    // With the fourth painting revealed nothing is left to hint at: the hint button is gone from
    // the start, while the config button stays.
    revealed.playIn(with([](Main& m) { m.painting4revealed = true; }));
    EXPECT_FALSE(revealed.game().spr_buttonhint->visible());
    EXPECT_TRUE(revealed.game().spr_buttonconfig->visible());
}

TEST(Living, EveryHotspotCanBePressedFromTheViewItsReleaseCentresOnEveryScreen) {
    // Each stop is paired with the hotspots whose release centres it. A hotspot added to the room
    // belongs here under its own stop, or its reach goes unchecked.
    house::expectPressableFromViews(
        inLiving, {{665, {"button_deur"}},
                   {190,
                    {"button_tv", "button_kastdeur1", "button_kastdeur2", "button_kastdeur3",
                     "button_kastdeur4"}},
                   {-115, {"button_kader", "button_mand"}},
                   {-305, {"button_cat", "button_ladekast"}}});
}

TEST(Living, ASwipeFromAnEndStaysWithinTheSlackOrSpringsBack) {
    House h;
    h.playIn(inLiving);
    h.viewAt(665);
    h.tap("button_achter1", 200);  // the finger to the right: 400 units further left
    // The release sets the target a full 400 units past the end stop, scaled to the screen. Only
    // the next frame puts it back to 665, so this must be checked before a frame runs.
    EXPECT_EQ(h.game().doelx, h.target(665) + game::toInt(400 * h.game().scalefactor));
    h.frames(1);
    EXPECT_EQ(h.game().doelx, h.target(665));
    h.viewAt(-305);
    // -395 lies 90 units beyond the end stop at -305. The swipe above, 400 units beyond its own
    // end, was sent back within one frame, so two frames are enough to show that this target is
    // left alone.
    h.game().doelx = h.target(-395);  // within the slack beyond the end: it stays
    h.frames(2);
    EXPECT_EQ(h.game().doelx, h.target(-395));
}

TEST(Living, TheSongStartsWhateverTheChannelHoldsAndNotWithMusicOff) {
    struct Case {
        const char* name;
        Record record;
        int songs;
    };
    const Case cases[] = {
        {"no channel yet", with([](Main& m) { m.myChannel.reset(); }), 1},
        {"music off", with([](Main& m) { m.musicon = false; }), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.play(c.record);
        EXPECT_EQ(h.plays("songCherry"), c.songs);
        EXPECT_EQ(h.scene().symbolName(), "living");
    }
}

TEST(Living, TheEraseTakesTheRoomDownWhileADoorSlides) {
    House h;
    h.playIn(inLiving);
    h.tapFromView(190, "button_kastdeur2");
    // Fatal if it fails: without a door in mid-slide the erase below would not meet the situation
    // this test is about.
    ASSERT_TRUE(h.game().kastmoving);
    h.erase();
    EXPECT_FALSE(h.rt().hasFrameHandler("sceneLivingChecker"));
    EXPECT_FALSE(h.game().spr_buttonhint);
    // Either no scene is left or another has taken the room's place. The null check comes first
    // because scene() is asked for its name only when there is one.
    EXPECT_TRUE(!h.game().sceneScherm || h.scene().symbolName() != "living");
    EXPECT_EQ(h.game().kamer, 1);
    // The half-finished slide must leave no trace in the fresh game: the row's opening is back at
    // 1.
    EXPECT_EQ(h.game().livingkastopening, 1);
    // The frames run on after the erase, so that a step of the slide still waiting would run now,
    // with the room gone.
    h.frames(40);
}

}  // namespace
