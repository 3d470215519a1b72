// The seven clothes with their found overlays, the wardrobe's sliding doors
// and the door to the first hall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace bedroomtest {
namespace {

using game::Main;

// Lit through the lamp, and lit before, so that an arming press's release
// centres its view.
void lightUp(Main& m) {
    // Sets state only and draws nothing, so the tests call it before enter(). The lamp is the
    // light's source here: the curtain field and the alarm field are both off, and only
    // nachtlamp_in stands beside lichtaan.
    m.lichtaan = true;
    m.lichtaangeweest = true;
    m.gordijn_toe = false;
    m.wekker_in = false;
    m.nachtlamp_in = true;
}

// A tap on what the path names; true when its press armed a swipe (its
// release then centred the view, here at `view`).
bool tapArms(Game& g, const std::string& path, double view) {
    // Zeroed first, so that a target left by an earlier pan cannot pass for this press's. The
    // answer means something only for a view whose target is not 0 itself.
    g.m->doelx = 0;
    g.tap(path);
    return g.m->doelx == g.target(view);
}

// Gives each test its own lit game that has not entered the bedroom yet. A test first changes the
// fields it needs and then calls enter(), since the room is drawn from them on entry.
class BedroomClothes : public ::testing::Test {
protected:
    void SetUp() override { lightUp(*g.m); }
    bool tapArms(const std::string& path, double view) {
        // The qualified name is needed: inside the class the two-argument member hides the free
        // function, and an unqualified call with three arguments would not compile.
        return bedroomtest::tapArms(g, path, view);
    }
    // Doubles as the check that no found overlay is up, because a find hides both buttons and its
    // dismissal brings them back. Both pointers must be set, so it cannot be called once the room
    // has begun to fade out through the door.
    bool buttonsShown() const {
        return g.m->spr_buttonhint->visible() && g.m->spr_buttonconfig->visible();
    }

    Game g;
};

TEST_F(BedroomClothes, InTheDarkOnlyTheBedSavesAndTheDoorOnlyArms) {
    // Takes back only the light that SetUp gave. The mark that it has been lit before stays, so
    // the releases in the loop still centre their views.
    g.m->lichtaan = false;
    g.enter();
    struct Press {
        const char* path;
        double view;
    };
    // The view beside each path is used twice: the room is turned to it so that the hotspot can be
    // reached, and the press's release must then aim at it.
    const Press presses[] = {
        {"button_slip", -100},        {"button_tshirt", -900},   {"ladekast.ladeboven", -600},
        {"ladekast.ladeonder", -600}, {"button_kussen", 230},    {"button_kastdeur1", 555},
        {"button_kastdeur2", 555},    {"button_kastdeur3", 555}, {"button_deur", -900},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.path);
        g.look(p.view);
        g.clearAudio();
        g.tap(p.path);
        EXPECT_EQ(g.m->doelx, g.target(p.view)) << "no pan";
        EXPECT_FALSE(g.m->fadeisthere);
        EXPECT_TRUE(g.plays().empty());
        EXPECT_EQ(g.m->kussenteller, 0);
        EXPECT_FALSE(g.m->kastmoving);
        EXPECT_TRUE(g.m->ladeboventoe && g.m->ladeondertoe);
        EXPECT_TRUE(buttonsShown()) << "no find";
        EXPECT_TRUE(g.visible("button_slip"));
    }
    // Any save would have stored the room number, so its absence shows that none of the nine
    // presses saved. It has to be checked before the bed is pressed, which does save.
    EXPECT_FALSE(g.stored("kamer").has_value());
    g.look(230);
    g.tap("button_bed");
    EXPECT_TRUE(g.m->bedopen);
    EXPECT_EQ(g.stored("bedopen"), plat::Value(true)) << "the bed saves in the dark too";
}

// The bed starts open. The first press closes it, the second takes the shoe and leaves the bed
// closed, and from then on a press only toggles it.
TEST_F(BedroomClothes, TheBedClosesThenGivesShoe1ThenFoldsAndClosesInTurn) {
    g.enter();
    g.look(230);
    EXPECT_TRUE(tapArms("button_bed", 230));
    EXPECT_FALSE(g.m->bedopen);
    EXPECT_TRUE(g.visible("donstoe"));
    EXPECT_FALSE(g.visible("donsoverslag"));
    EXPECT_EQ(g.stored("bedopen"), plat::Value(false));

    // Shown by hand, so that the check after the find proves that the find hides it.
    g.at("hint6").setVisible(true);
    g.clearAudio();
    EXPECT_FALSE(tapArms("button_bed", 230)) << "a find never arms";
    EXPECT_TRUE(g.m->schoen1found);
    EXPECT_FALSE(g.visible("schoen1"));
    EXPECT_FALSE(g.visible("hint6"));
    EXPECT_TRUE(g.visible("foundschoen"));
    EXPECT_FALSE(g.m->spr_buttonhint->visible() || g.m->spr_buttonconfig->visible());
    EXPECT_EQ(g.plays("sndFounditem"), 1);
    EXPECT_EQ(g.stored("schoen1found"), plat::Value(true)) << "saved before the dismissal";
    g.tap("foundschoen");
    EXPECT_FALSE(g.visible("foundschoen"));
    EXPECT_TRUE(buttonsShown());

    // The bed is still closed after the find, so the three presses open, close and open it.
    for (bool open : {true, false, true}) {
        EXPECT_TRUE(tapArms("button_bed", 230));
        EXPECT_EQ(g.m->bedopen, open);
        EXPECT_EQ(g.visible("donsoverslag"), open);
        EXPECT_EQ(g.stored("bedopen"), plat::Value(open));
    }
    // Counted since the sounds were cleared just before the find: the toggles that followed gave
    // no second shoe.
    EXPECT_EQ(g.plays("sndFounditem"), 1);
}

// Both drawers run the same course, told apart by pointers to their members in Main. Each gets a
// new game, so the first drawer's find and saves cannot show up in the second's checks.
TEST(BedroomDrawers, ADrawerOpensThenGivesItsGarmentThenClosesAndOpensInTurn) {
    struct Drawer {
        const char* clip;
        game::Bool Main::*closed;
        game::Bool Main::*found;
        const char* garment;
        const char* overlay;
        const char* hint;
        const char* closedKey;
    };
    const Drawer drawers[] = {
        {"ladekast.ladeboven", &Main::ladeboventoe, &Main::broekfound, "lade.broek", "foundbroek",
         "hint7", "ladeboventoe"},
        {"ladekast.ladeonder", &Main::ladeondertoe, &Main::kous2found, "lade.kous2", "foundkous",
         "hint8", "ladeondertoe"},
    };
    for (const Drawer& d : drawers) {
        SCOPED_TRACE(d.clip);
        Game g;
        Main& m = *g.m;
        lightUp(m);
        g.enter();
        g.look(-600);
        g.clearAudio();
        EXPECT_TRUE(tapArms(g, d.clip, -600));
        EXPECT_FALSE(m.*d.closed);
        EXPECT_EQ(g.plays("sndDrawer"), 1);
        EXPECT_EQ(g.stored(d.closedKey), plat::Value(false));
        // Five frames let the drawer's clip run to its label, where it must stand still and not
        // play on into the closing part.
        g.frames(5);
        EXPECT_EQ(g.clip(d.clip).currentFrameLabel(), "isopen");
        EXPECT_FALSE(g.clip(d.clip).isPlaying());

        g.at(d.hint).setVisible(true);
        EXPECT_FALSE(tapArms(g, d.clip, -600));
        EXPECT_TRUE(m.*d.found);
        EXPECT_FALSE(g.visible(std::string(d.clip) + "." + d.garment));
        EXPECT_FALSE(g.visible(d.hint));
        EXPECT_TRUE(g.visible(d.overlay));
        // Still one: the press that takes the garment does not move the drawer, which stays open
        // until the next press.
        EXPECT_EQ(g.plays("sndDrawer"), 1);
        g.tap(d.overlay);

        EXPECT_TRUE(tapArms(g, d.clip, -600));
        EXPECT_TRUE(m.*d.closed);
        EXPECT_EQ(g.plays("sndDrawer"), 2);
        EXPECT_EQ(g.stored(d.closedKey), plat::Value(true));
        g.frames(5);
        EXPECT_EQ(g.clip(d.clip).currentFrameLabel(), "istoe");
        EXPECT_FALSE(g.clip(d.clip).isPlaying());
        EXPECT_TRUE(tapArms(g, d.clip, -600));
        EXPECT_FALSE(m.*d.closed);
    }
}

// The lift sets the counter to 1 and each frame adds one, so it reads 20 after 19 frames and falls
// back to 0 on the twentieth. A press while it is not 0 takes the sock; at 0 it lifts the pillow
// again.
TEST_F(BedroomClothes, Sock1IsFoundWithinTwentyFramesOfLiftingThePillow) {
    g.enter();
    g.look(230);
    EXPECT_TRUE(tapArms("button_kussen", 230));
    EXPECT_EQ(g.m->kussenteller, 1);
    EXPECT_EQ(g.clip("kussen").currentFrame(), 2);
    g.frames(20);
    EXPECT_EQ(g.m->kussenteller, 0) << "the window closed";
    EXPECT_TRUE(tapArms("button_kussen", 230)) << "lifted anew";
    EXPECT_FALSE(g.m->kous1found);
    EXPECT_FALSE(g.stored("kous1found").has_value()) << "a lift does not save";
    // One frame short of the reset, so the next press falls on the last frame of the window.
    g.frames(19);
    EXPECT_EQ(g.m->kussenteller, 20);
    EXPECT_FALSE(tapArms("button_kussen", 230));
    EXPECT_TRUE(g.m->kous1found);
    EXPECT_FALSE(g.visible("kous1"));
    EXPECT_TRUE(g.visible("foundkous"));
    EXPECT_EQ(g.stored("kous1found"), plat::Value(true));
    g.tap("foundkous");
    // Lets the window in which the sock was found run out; otherwise the next press would not
    // count as a lift.
    g.frames(20);
    // Found, the pillow still lifts, and a press in its window does nothing.
    EXPECT_TRUE(tapArms("button_kussen", 230));
    g.clearAudio();
    EXPECT_FALSE(tapArms("button_kussen", 230));
    EXPECT_FALSE(g.visible("foundkous"));
    EXPECT_TRUE(g.plays().empty());
}

TEST_F(BedroomClothes, TheTshirtIsFoundOnceThenTheHangerSwings) {
    g.enter();
    g.look(-900);
    EXPECT_FALSE(tapArms("button_tshirt", -900));
    EXPECT_TRUE(g.m->tshirtfound);
    EXPECT_FALSE(g.visible("tshirt"));
    EXPECT_TRUE(g.visible("foundtshirt"));
    EXPECT_EQ(g.clip("hanger").currentFrame(), 2);
    g.tap("foundtshirt");
    // Gives the hanger time to swing on from frame 2, so that frame 2 after the next press shows a
    // new swing.
    g.frames(10);
    g.clearAudio();
    EXPECT_TRUE(tapArms("button_tshirt", -900));
    EXPECT_EQ(g.plays("sndTikStil"), 1);
    EXPECT_EQ(g.clip("hanger").currentFrame(), 2);
    EXPECT_FALSE(g.visible("foundtshirt"));
}

TEST_F(BedroomClothes, TheUnderpantsHotspotHidesAtEveryPressWithTheLightOn) {
    g.enter();
    g.tap("button_slip");
    EXPECT_FALSE(g.visible("button_slip"));
    EXPECT_TRUE(g.m->slipfound);
    EXPECT_TRUE(g.visible("foundslip"));

    // A saved find does not hide the hotspot on entry. The press hides it again but brings up no
    // overlay, so the hiding depends on the press and not on slipfound.
    Game again;
    again.m->lichtaan = true;
    again.m->slipfound = true;
    again.enter();
    EXPECT_TRUE(again.visible("button_slip"));
    again.tap("button_slip");
    EXPECT_FALSE(again.visible("button_slip"));
    EXPECT_FALSE(again.visible("foundslip"));
}

// ---- wardrobe

class BedroomWardrobe : public BedroomClothes {
protected:
    // Buttons are numbered from the left: 1 left, 2 middle, 3 right. The openings use the same
    // numbers.
    void press(int p) { g.tap("button_kastdeur" + std::to_string(p)); }
    // An offset from where the door was drawn, not a place in the room: 0 is unmoved, and one
    // slide changes it by 80 either way.
    double door(int n) { return g.at("kast.deur" + std::to_string(n)).x(); }
};

// The first press opens the front track in the middle, the second the rear one. The third brings
// the front opening to 1 and the fourth the rear. Only then, with both tracks open at the left,
// does a fifth press reach the shoe.
TEST_F(BedroomWardrobe, MiddleMiddleLeftLeftLeftFindsShoe2AtTheWardrobe) {
    g.enter();
    // Starts at another view than the wardrobe's, so that the target of 555 can only come from the
    // press.
    g.look(230);
    g.clearAudio();
    press(2);
    EXPECT_EQ(g.m->doelx, g.target(555));
    EXPECT_TRUE(g.m->kastmoving);
    EXPECT_EQ(g.m->kastopening, 2) << "the opening moves at the press";
    EXPECT_EQ(g.plays("sndSchuiver"), 1);
    // A slide lasts seven frames: the doors still move after six and rest after the seventh. The
    // opening has its new number from the press on, so it runs ahead of what is drawn.
    g.frames(6);
    EXPECT_TRUE(g.m->kastmoving);
    g.frames(1);
    EXPECT_FALSE(g.m->kastmoving);
    EXPECT_EQ(door(1), -80);
    struct Step {
        int button, front, rear, door;
        double x;
    };
    // Each step names the one door that its press moves. The seven frames between presses are
    // needed, as a press during a slide would move nothing.
    for (const Step s : {Step{2, 2, 2, 4, 80}, Step{1, 1, 2, 1, 0}, Step{1, 1, 1, 3, 0}}) {
        press(s.button);
        g.frames(7);
        EXPECT_EQ(g.m->kastopening, s.front);
        EXPECT_EQ(g.m->kastopening2, s.rear);
        EXPECT_EQ(door(s.door), s.x);
    }
    EXPECT_FALSE(g.stored("kastopening").has_value()) << "slides do not save";
    g.at("hint10").setVisible(true);
    press(1);
    EXPECT_TRUE(g.m->schoen2found);
    EXPECT_FALSE(g.visible("kast.schoen2"));
    EXPECT_FALSE(g.visible("hint10"));
    EXPECT_TRUE(g.visible("foundschoen"));
    // The left button was pressed, yet the overlay stands at the middle one: its place does not
    // follow the press.
    EXPECT_EQ(g.at("foundschoen").x(), g.at("button_kastdeur2").x());
    EXPECT_EQ(g.stored("kastopening"), plat::Value(1)) << "the find's save takes the openings";
    EXPECT_EQ(g.stored("kastopening2"), plat::Value(1));
    g.tap("foundschoen");
    press(1);
    EXPECT_FALSE(g.visible("foundschoen")) << "found once";
}

TEST_F(BedroomWardrobe, APressWhileADoorSlidesOnlyPans) {
    g.enter();
    g.look(555);
    press(2);
    // The first press has already set this target, so it is cleared to show that the second press
    // pans as well.
    g.m->doelx = 0;
    press(3);
    EXPECT_EQ(g.m->doelx, g.target(555));
    EXPECT_EQ(g.m->kastopening, 2);
    g.frames(7);
    EXPECT_EQ(door(1), -80);
    EXPECT_EQ(door(2), 80);
}

TEST(BedroomWardrobeRest, APressThatOpensNothingMovesNothingButPans) {
    // The two openings are set before entry, and the button is the one pressed with them in place.
    struct Case {
        int front, rear, button;
    };
    // The left button with the front open at the right, the right one with it
    // open at the left, the middle one with both tracks open in the middle.
    for (const Case c : {Case{3, 3, 1}, Case{1, 3, 3}, Case{2, 2, 2}}) {
        SCOPED_TRACE(c.button);
        Game g;
        lightUp(*g.m);
        g.m->kastopening = c.front;
        g.m->kastopening2 = c.rear;
        g.enter();
        g.look(555);
        g.clearAudio();
        g.m->doelx = 0;
        g.tap("button_kastdeur" + std::to_string(c.button));
        EXPECT_EQ(g.m->doelx, g.target(555));
        EXPECT_FALSE(g.m->kastmoving);
        EXPECT_EQ(g.m->kastopening, c.front);
        EXPECT_EQ(g.m->kastopening2, c.rear);
        EXPECT_TRUE(g.plays().empty());
        EXPECT_FALSE(g.m->schoen2found);
    }
}

TEST_F(BedroomWardrobe, ASavedOpeningTheWardrobeDoesNotHaveIsTakenAsTheNearest) {
    // One value below the range 1 to 3 and one above it: 0 becomes 1 and 7 becomes 3.
    g.m->kastopening = 0;
    g.m->kastopening2 = 7;
    g.enter();
    EXPECT_EQ(g.m->kastopening, 1);
    EXPECT_EQ(g.m->kastopening2, 3);
    // The doors must be drawn from the corrected numbers. With the front at 1 and the rear at 3,
    // doors 1 and 4 are both unmoved.
    EXPECT_EQ(door(1), 0);
    EXPECT_EQ(door(4), 0);
    g.look(555);
    // From front 1 and rear 3 the presses give front 2, rear 2, front 1, rear 1 and then the shoe,
    // so the corrected wardrobe can still be solved.
    for (int p : {2, 2, 1, 1, 1}) {
        press(p);
        g.frames(7);
    }
    EXPECT_TRUE(g.m->schoen2found);
}

// ---- the door

TEST_F(BedroomClothes, TheLastDismissalOpensTheDoorPansToItAndSaves) {
    Main& m = *g.m;
    // Six of the seven count as found; the underpants are left, so that their overlay is the last
    // to be dismissed.
    for (const auto& p : {&Main::tshirtfound, &Main::schoen1found, &Main::broekfound,
                          &Main::kous2found, &Main::kous1found, &Main::schoen2found})
        m.*p = true;
    g.enter();
    g.tap("button_slip");
    EXPECT_FALSE(g.m->slaapkamerdone) << "not before the dismissal";
    // The find saves at once, while the door is still shut, so the stored value is false and not
    // missing. The dismissal has to save again to make it true.
    EXPECT_EQ(g.stored("slaapkamerdone"), plat::Value(false));
    g.clearAudio();
    g.tap("foundslip");
    EXPECT_TRUE(g.m->slaapkamerdone);
    EXPECT_EQ(g.plays("sndHandleopen"), 1);
    EXPECT_EQ(g.m->doelx, g.target(-900));
    EXPECT_FALSE(g.visible("deurtoe"));
    EXPECT_FALSE(g.visible("deurklink"));
    EXPECT_EQ(g.stored("slaapkamerdone"), plat::Value(true));
}

// Two garments are picked up before either overlay is dismissed, so all seven are found at the
// first dismissal already. The second one finds the door open and still plays the sound, pans and
// saves.
TEST_F(BedroomClothes, TwoOverlaysThatCompleteTheSevenEachRunTheDoorTest) {
    Main& m = *g.m;
    for (const auto& p : {&Main::schoen1found, &Main::broekfound, &Main::kous2found,
                          &Main::kous1found, &Main::schoen2found})
        m.*p = true;
    g.enter();
    g.tap("button_slip");
    g.look(-900);
    g.tap("button_tshirt");
    g.clearAudio();
    g.tap("foundtshirt");
    EXPECT_EQ(g.plays("sndHandleopen"), 1);
    // Changed in memory only. The stored value can become false only if the second dismissal
    // saves.
    g.m->bedopen = false;  // not saved yet
    g.look(-100);
    g.tap("foundslip");
    EXPECT_EQ(g.plays("sndHandleopen"), 2);
    EXPECT_EQ(g.m->doelx, g.target(-900));
    EXPECT_EQ(g.stored("bedopen"), plat::Value(false)) << "saved once more";
}

// With the room not done, the press rattles the handle and still arms a swipe like an ordinary
// press; it neither fades nor saves.
TEST_F(BedroomClothes, TheLockedDoorRattlesOnlyWithTheLightOn) {
    g.enter();
    g.look(-900);
    g.clearAudio();
    EXPECT_TRUE(tapArms("button_deur", -900));
    EXPECT_EQ(g.plays("sndHandle"), 1);
    EXPECT_EQ(g.clip("deurklink").currentFrame(), 2);
    EXPECT_FALSE(g.m->fadeisthere);
    EXPECT_FALSE(g.stored("kamer").has_value());
}

TEST_F(BedroomClothes, WithTheLightOffTheOpenDoorNeitherRattlesNorOpens) {
    g.m->lichtaan = false;
    // The room is done and only the light is missing, so the light alone keeps the door from
    // opening.
    g.m->slaapkamerdone = true;
    g.enter();
    g.look(-900);
    g.clearAudio();
    EXPECT_TRUE(tapArms("button_deur", -900));
    EXPECT_TRUE(g.plays().empty());
    EXPECT_FALSE(g.m->fadeisthere);
    EXPECT_EQ(g.m->kamer, 1);
}

TEST_F(BedroomClothes, TheOpenDoorFadesOutIntoTheFirstHall) {
    g.m->slaapkamerdone = true;
    g.enter();
    g.look(-900);
    g.clearAudio();
    g.tap("button_deur");
    EXPECT_FALSE(g.m->spr_buttonhint) << "the overlay buttons go at the press";
    EXPECT_TRUE(g.m->fadeisthere);
    // Taken right after the press and compared a frame later, since a pan still running would
    // shift the room under the fade.
    const double view = g.view();
    g.frames(1);
    EXPECT_EQ(g.view(), view) << "the room stands still";
    EXPECT_EQ(g.plays("sndVoet"), 1);
    g.tap("button_deur");  // the overlay takes it
    // With the frame before, nine have passed and the bedroom is still the current room. The tenth
    // enters the hall and saves its number.
    g.frames(8);
    EXPECT_EQ(g.m->kamer, 1);
    g.frames(1);
    // Still one footstep, so the second press did not reach the door and start the exit again.
    EXPECT_EQ(g.plays("sndVoet"), 1);
    EXPECT_EQ(g.m->kamer, 2);
    EXPECT_EQ(g.stored("kamer"), plat::Value(2));
    EXPECT_EQ(g.m->sceneScherm->symbolName(), "placeholderscene");
    EXPECT_TRUE(g.m->sceneFor(1)->handlers().empty()) << "every bedroom handler is gone";
}

}  // namespace
}  // namespace bedroomtest
