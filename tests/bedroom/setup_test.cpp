// The bedroom's entries, the room drawn from the saved record, its views,
// swipes and end stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace bedroomtest {
namespace {

using game::Main;

// Ties a found flag to the art that disappears once it is set. The art is a path of child names
// joined by dots, so broek is looked up inside ladekast.ladeboven.lade.
struct Garment {
    game::Bool Main::*found;
    const char* art;
};

const Garment kGarments[] = {
    {&Main::slipfound, "slip"},
    {&Main::tshirtfound, "tshirt"},
    {&Main::schoen1found, "schoen1"},
    {&Main::broekfound, "ladekast.ladeboven.lade.broek"},
    {&Main::kous2found, "ladekast.ladeonder.lade.kous2"},
    {&Main::kous1found, "kous1"},
    {&Main::schoen2found, "kast.schoen2"},
};

// Leaves slaapkamerdone alone, so a test can see whether the room derives it from the seven flags.
void findAll(Main& m) {
    for (const Garment& p : kGarments) m.*p.found = true;
}

TEST(BedroomSetUp, ANewGameOpensDarkAtTheClockWithoutAGlide) {
    Game g;
    g.build();
    EXPECT_EQ(g.m->kamer, 1);
    EXPECT_DOUBLE_EQ(g.view(), -100);
    // The target is already the entry's own view, 499.5 - 100 = 399.5 cut to 399, so there is
    // nothing to glide.
    EXPECT_EQ(g.m->doelx, g.target(-100));
    EXPECT_TRUE(g.m->fadeisthere);
    EXPECT_FALSE(g.m->ba1state);
    EXPECT_EQ(g.plays("songSlaapkamer"), 1);
    g.frames(10);
    EXPECT_FALSE(g.m->fadeisthere);
    // The clip may settle on the cut target: at 399 the view reads 399 - 499.5 = -100.5, half a
    // unit off. Hence the tolerance.
    EXPECT_NEAR(g.view(), -100, 1);
    EXPECT_TRUE(g.visible("donker"));
    EXPECT_TRUE(g.visible("deurtoe"));
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    for (int n = 1; n <= 12; ++n) EXPECT_FALSE(g.visible("hint" + std::to_string(n))) << n;
    for (const char* found : {"foundslip", "foundbroek", "foundschoen", "foundkous", "foundtshirt"})
        EXPECT_FALSE(g.visible(found)) << found;
    EXPECT_FALSE(g.stored("kamer").has_value()) << "an entry saves nothing";
}

TEST(BedroomSetUp, TheReturnEntryGlidesInFromTheOpenDoor) {
    Game g;
    findAll(*g.m);
    g.m->slaapkamerdone = true;
    g.build(Main::Entry::Return);
    // The clip starts 200 units away from where the target will take it, and that gap is the
    // glide.
    EXPECT_DOUBLE_EQ(g.view(), -900);
    EXPECT_EQ(g.m->doelx, g.target(-700));
    EXPECT_FALSE(g.visible("deurtoe"));
    EXPECT_FALSE(g.visible("deurklink"));
    g.frames(60);
    EXPECT_NEAR(g.view(), -700, 1);
    EXPECT_EQ(g.plays("sndHandleopen"), 0);
}

TEST(BedroomSetUp, PlayResumesByTheDoneFlag) {
    for (bool done : {false, true}) {
        SCOPED_TRACE(done);
        Game g;
        // Only this flag differs between the runs: false resumes with the view of the first entry,
        // true with that of the return entry, read before the test runs a frame.
        g.m->slaapkamerdone = done;
        g.m->resumeGame();
        EXPECT_DOUBLE_EQ(g.view(), done ? -900 : -100);
    }
}

TEST(BedroomSetUp, EachFoundGarmentIsDrawnFound) {
    for (const Garment& found : kGarments) {
        SCOPED_TRACE(found.art);
        Game g;
        Main& m = *g.m;
        m.*found.found = true;
        g.enter();
        // Both references point into kGarments, so comparing addresses tells the found garment
        // from the other six: its art is gone, theirs remains.
        for (const Garment& p : kGarments) EXPECT_EQ(g.visible(p.art), &p != &found) << p.art;
        // Each drawer shows only its own garment.
        EXPECT_FALSE(g.visible("ladekast.ladeboven.lade.kous2"));
        EXPECT_FALSE(g.visible("ladekast.ladeonder.lade.broek"));
        EXPECT_TRUE(g.visible("deurtoe"));
        EXPECT_FALSE(g.m->slaapkamerdone);
    }
}

TEST(BedroomSetUp, SevenSavedFindsOpenTheDoorAtTheNextBuildWithoutSoundOrPan) {
    Game g;
    // Sets the flags without going through the presses, as a loaded record would; the entry then
    // has to notice that all seven are there.
    findAll(*g.m);
    g.enter();
    EXPECT_TRUE(g.m->slaapkamerdone);
    EXPECT_FALSE(g.visible("deurtoe"));
    EXPECT_FALSE(g.visible("deurklink"));
    EXPECT_EQ(g.plays("sndHandleopen"), 0);
    EXPECT_EQ(g.m->doelx, g.target(-100));
    EXPECT_FALSE(g.stored("slaapkamerdone").has_value())
        << "it reaches the record with the next save";
    // This press saves, and the flag derived at the entry goes into the record with it.
    g.tap("button_bed");
    EXPECT_EQ(g.stored("slaapkamerdone"), plat::Value(true));
}

TEST(BedroomSetUp, DrawersDuvetAndWardrobeStandAsSaved) {
    struct Case {
        bool upperClosed, lowerClosed, duvetOpen;
        // Each number places one pair of doors, by the same rule for front and rear: 1 gives 0 and
        // 80, 2 gives -80 and 80, 3 gives -80 and 0. So front 1 with rear 3 yields 0, 80, -80, 0.
        int front, rear;
        double deur1, deur2, deur3, deur4;
    };
    const Case cases[] = {
        {true, true, true, 1, 3, 0, 80, -80, 0},
        {false, true, false, 2, 1, -80, 80, 0, 80},
        {true, false, true, 3, 2, -80, 0, -80, 80},
        {false, false, false, 1, 1, 0, 80, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.front << "/" << c.rear);
        Game g;
        g.m->ladeboventoe = c.upperClosed;
        g.m->ladeondertoe = c.lowerClosed;
        g.m->bedopen = c.duvetOpen;
        g.m->kastopening = c.front;
        g.m->kastopening2 = c.rear;
        g.enter();
        EXPECT_EQ(g.clip("ladekast.ladeboven").currentFrameLabel(),
                  c.upperClosed ? "istoe" : "isopen");
        EXPECT_EQ(g.clip("ladekast.ladeonder").currentFrameLabel(),
                  c.lowerClosed ? "istoe" : "isopen");
        EXPECT_EQ(g.visible("donsoverslag"), c.duvetOpen);
        EXPECT_EQ(g.visible("donstoe"), !c.duvetOpen);
        EXPECT_EQ(g.at("kast.deur1").x(), c.deur1);
        EXPECT_EQ(g.at("kast.deur2").x(), c.deur2);
        EXPECT_EQ(g.at("kast.deur3").x(), c.deur3);
        EXPECT_EQ(g.at("kast.deur4").x(), c.deur4);
    }
}

TEST(BedroomSetUp, TheLightArtIsDrawnFromTheSavedLight) {
    struct Case {
        const char* name;
        bool lit, closed, clock, lamp;
        // Samples, not the whole art: a child named in neither list is not checked.
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {"new game",
         false,
         true,
         true,
         false,
         {"donker", "gordijntoedonker", "wekkerdigits", "wekkerin", "nachtlampuit"},
         {"gordijnopendonker", "nachtkastdonker", "wekkerindonker", "koord", "nachtlampaan",
          "gordijntoe"}},
        {"dark behind the closed curtain with the lamp in",
         false,
         true,
         false,
         true,
         {"donker", "gordijntoedonker", "nachtkastdonker", "vloerdonker", "nachtlampindonker",
          "wekkeruitdonker", "nachtlampaan", "koord", "nachtlampin", "wekkeruit"},
         {"nachtlampuitdonker", "wekkerindonker", "wekkerdigits", "gordijntoe"}},
        {"lit with the lamp out and the clock in",
         true,
         false,
         true,
         false,
         {"gordijnopen", "wekkerin", "nachtlampuit", "wekkerdigits", "koord"},
         {"donker", "ladenkastdonker", "raamdonker", "nachtraam", "gordijnopendonker",
          "stopcontactdonker", "nachtlampaan", "gordijntoe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.m->lichtaan = c.lit;
        g.m->gordijn_toe = c.closed;
        g.m->wekker_in = c.clock;
        g.m->nachtlamp_in = c.lamp;
        g.enter();
        for (const char* child : c.shown) EXPECT_TRUE(g.visible(child)) << child;
        for (const char* child : c.hidden) EXPECT_FALSE(g.visible(child)) << child;
    }
}

TEST(BedroomSetUp, TheHintButtonGoesOnceTheFirstPaintingIsRevealed) {
    for (bool revealed : {false, true}) {
        Game g;
        g.m->painting1revealed = revealed;
        g.enter();
        EXPECT_EQ(g.m->spr_buttonhint->visible(), !revealed);
        EXPECT_TRUE(g.m->spr_buttonconfig->visible());
    }
}

TEST(BedroomSetUp, TheEraseTearDownLeavesNothingOfTheRoom) {
    Game g;
    g.m->lichtaan = true;
    g.enter();
    g.tap("button_slip");  // an overlay showing, its dismissal registered
    g.m->currentScene().tearDown(1);
    EXPECT_FALSE(g.rt().hasFrameHandler("sceneSlaapkamerChecker"));
    EXPECT_TRUE(g.m->sceneFor(1)->handlers().empty());
    EXPECT_FALSE(g.m->sceneScherm);
    EXPECT_FALSE(g.m->spr_buttonhint || g.m->spr_buttonconfig);
    // Runs a frame after the teardown: a frame handler still registered would now work on a room
    // that is gone.
    g.frames(1);
}

// ---- views

class BedroomViews : public ::testing::Test {
protected:
    // A press on the strip of stop `n` and a release `dx` pixels to the right.
    void strip(int n, double dx = 0) { g.tap("button_achter" + std::to_string(n), dx); }
    // Built anew for each TEST_F, so neither camera nor flags carry over.
    Game g;
};

TEST_F(BedroomViews, BeforeTheLightHasBeenOnNoReleasePansOrSwipes) {
    g.enter();
    strip(2);
    EXPECT_FALSE(g.m->ba1state);
    EXPECT_EQ(g.m->doelx, g.target(-100));
    strip(1, 200);
    EXPECT_EQ(g.m->doelx, g.target(-100));
}

TEST_F(BedroomViews, OnceTheLightHasBeenOnEveryStripCentresItsView) {
    // lichtaan itself stays false: panning depends on the light having been on, not on its being
    // on now.
    g.m->lichtaangeweest = true;  // and off again
    g.enter();
    const double views[] = {-100, 230, 555, -600, -900};
    for (int n = 1; n <= 5; ++n) {
        // Brings the strip into view first, since the press has to hit it on screen.
        g.m->doelx = g.target(views[n - 1]);
        g.frames(80);
        // None of the five targets is 0, so the expected value can only come from the press.
        g.m->doelx = 0;
        strip(n);
        EXPECT_EQ(g.m->doelx, g.target(views[n - 1])) << n;
    }
}

TEST_F(BedroomViews, SwipesStepFourHundredAndTheEndStopsSpringBack) {
    g.m->lichtaangeweest = true;
    g.enter();
    // One past the limit, so the move counts as a swipe and not as a tap.
    const double swipe = g.m->swipeafstand + 1;
    strip(2);
    EXPECT_EQ(g.m->doelx, g.target(230));
    strip(2, swipe);  // the finger to the right
    // A swipe adds to the current target: 230 + 400 = 630, then 630 + 400 = 1030. The end stop is
    // 555; 630 is still within its slack while 1030 is not, so only the latter springs back on the
    // next frame.
    EXPECT_EQ(g.m->doelx, g.target(630));
    g.frames(1);
    EXPECT_EQ(g.m->doelx, g.target(630)) << "inside the slack";
    strip(2, swipe);
    EXPECT_EQ(g.m->doelx, g.target(1030));
    g.frames(1);
    EXPECT_EQ(g.m->doelx, g.target(555));
    // A move of exactly swipeafstand is a tap.
    g.m->doelx = g.target(-900);
    g.frames(80);
    // Off the strip's own view on purpose, so that a tap has something to correct.
    g.m->doelx = g.target(-800);
    strip(5, g.m->swipeafstand);
    EXPECT_EQ(g.m->doelx, g.target(-900));
    strip(5, -swipe);
    // -900 - 400 = -1300 is past the slack at the other end, whose stop is -900.
    EXPECT_EQ(g.m->doelx, g.target(-1300));
    g.frames(1);
    EXPECT_EQ(g.m->doelx, g.target(-900));
}

}  // namespace
}  // namespace bedroomtest
