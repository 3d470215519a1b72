// The chest of drawers (703): the drawer code and the painting code through
// the view's keys with their conditions, the keys that count, a code typed
// over two visits, the remote's way out, the entry from the record, the
// hints, and the code that leads into the reveal of painting 4.
#include "rooms/hall2_living/chest_of_drawers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixture.h"

namespace {

using game::Int;
using livingviews::Game;

// Ends in a dot, so a child's name appended to it gives a full clip path, such as
// "ladekast.ladeboven.lade.button_back".
const std::string kLade = "ladekast.ladeboven.lade.";

// Taps one key per character, '4' becoming a press on "ladekast.ladeboven.lade.knop4". The presses
// go through hit-testing, so the view has to be open and faded in first.
void type(Game& g, std::string_view keys) {
    for (char k : keys) g.tap(kLade + "knop" + k);
}

// Four other keys ahead of the code, so a code can only match as the last keys typed and not as
// everything typed since entry.
std::string withJunk(std::string_view code) { return "4321" + std::string(code); }

TEST(ChestOfDrawers, EachCodeActsOnlyInItsTimeAndOnlyAtItsLastKey) {
    // What the last key of a code sets off besides its own press sound.
    enum class Effect { None, Drawer, Painting };
    struct Case {
        const char* name;
        bool basketOpen, paintingsReached, painting4Revealed;
        std::string_view code;
        Effect effect;
    };
    // Each code appears with the flags that let it act and with one flag changed that stops it.
    // The drawer code needs the open basket and ends with the third hall, where the painting code
    // starts; the painting code ends once painting 4 is revealed.
    const Case cases[] = {
        {"drawer code, basket open", true, false, false, game::kLadeDrawerCode, Effect::Drawer},
        {"drawer code, basket locked", false, false, false, game::kLadeDrawerCode, Effect::None},
        {"drawer code after the third hall", true, true, false, game::kLadeDrawerCode,
         Effect::None},
        {"painting code before the third hall", true, false, false, game::kLadePaintingCode,
         Effect::None},
        {"painting code after the third hall", true, true, false, game::kLadePaintingCode,
         Effect::Painting},
        {"painting code, painting 4 revealed", true, true, true, game::kLadePaintingCode,
         Effect::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        // The flags go in before the view opens, so the entry already sees the state under test.
        g.m->mandsolved = c.basketOpen;
        g.m->paintingsreached = c.paintingsReached;
        g.m->painting4revealed = c.painting4Revealed;
        g.open(703);
        const std::string keys = withJunk(c.code);
        // All but the last key. For the nine-key painting code that is twelve of thirteen presses,
        // and none of them may act.
        type(g, keys.substr(0, keys.size() - 1));
        EXPECT_FALSE(g.m->ladekastsolved);
        EXPECT_EQ(g.m->kamer, 703);
        // Forgets the sounds so far, so the lists below hold just what the last key plays.
        g.clearAudio();
        type(g, keys.substr(keys.size() - 1));
        // The four junk keys have dropped out of the front. The sequence is kept this way even
        // when the code has no effect.
        EXPECT_EQ(g.m->ladesekwentie, c.code);
        switch (c.effect) {
            case Effect::None:
                EXPECT_EQ(g.plays(), std::vector<std::string>{"sndPress"});
                EXPECT_FALSE(g.m->ladekastsolved);
                EXPECT_EQ(g.m->kamer, 703);
                EXPECT_FALSE(g.stored("kamer"));  // a key saves nothing
                break;
            // The drawer is recorded and saved at the press itself, while its clip only starts at
            // "open" and comes to rest at "isopen" within five frames.
            case Effect::Drawer:
                EXPECT_EQ(g.plays(), (std::vector<std::string>{"sndPress", "sndDrawer"}));
                EXPECT_TRUE(g.m->ladekastsolved);
                EXPECT_EQ(g.clip("ladekast.ladeboven").currentLabel(), "open");
                EXPECT_EQ(g.stored("ladekastsolved"), plat::Value(true));
                EXPECT_EQ(g.stored("ladesekwentie"), plat::Value(std::string(c.code)));
                EXPECT_EQ(g.m->kamer, 703);
                g.frames(5);
                EXPECT_EQ(g.clip("ladekast.ladeboven").currentLabel(), "isopen");
                break;
            case Effect::Painting:
                EXPECT_EQ(g.plays(), (std::vector<std::string>{"sndPress", "sndSuccess"}));
                // The saved room is already the reveal's, so loading the record leads there and
                // not back to the drawers.
                EXPECT_EQ(g.stored("kamer"), plat::Value(Int{804}));
                EXPECT_EQ(g.stored("painting4revealed"), plat::Value(true)) << "by the reveal";
                break;
        }
    }
}

// The code leads at once into the reveal of painting 4, with the living
// room's song playing on.
TEST(ChestOfDrawers, ThePaintingCodeLeavesForTheRevealOfPainting4) {
    Game g;
    // Only this flag is set. The basket is still locked, which the painting code does not mind,
    // unlike the drawer code.
    g.m->paintingsreached = true;
    g.open(703);
    // Held from before the code is typed, because sceneScherm points to the reveal's clip
    // afterwards and the old one could no longer be checked.
    const plat::ClipPtr view = g.m->sceneScherm;
    g.clearAudio();
    type(g, game::kLadePaintingCode);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(g.m->kamer, 804);
    // An assertion that stops the test, since the next line reads through the pointer.
    ASSERT_TRUE(g.m->sceneScherm);
    EXPECT_EQ(g.m->sceneScherm->symbolName(), "hall3detail");
    EXPECT_TRUE(g.m->painting4revealed);
    EXPECT_EQ(g.stored("painting4revealed"), plat::Value(true));
    EXPECT_EQ(g.plays("sndSuccess"), 1);
    // Counts every sound since the clearing, 9 + 1 = 10, so a song started by the change of scene
    // would make it eleven.
    EXPECT_EQ(g.plays().size(), 10u) << "nine keys and the success, no song";
    EXPECT_TRUE(g.living->returns.empty());
    EXPECT_EQ(harness::brokenInvariant(*g.m), std::nullopt);
}

// Keys typed, the view left and opened again: the sequence goes on. Before
// the basket opens the code does nothing and must then be typed whole again.
TEST(ChestOfDrawers, ACodeGoesOnOverVisitsAndCountsOnlyOnceTheBasketIsOpen) {
    const std::string_view code = game::kLadeDrawerCode;
    Game g;
    g.open(703);
    // The basket is still locked here, so the full code is kept in the sequence without opening
    // anything.
    type(g, code);
    EXPECT_FALSE(g.m->ladekastsolved);
    // Typing saves nothing by itself; leaving by the back is what writes the sequence to the
    // record.
    g.tap(kLade + "button_back");
    EXPECT_EQ(g.stored("ladesekwentie"), plat::Value(std::string(code)));
    g.m->mandsolved = true;
    // No enterScene(7) is needed as in g.open, since the back has already rebuilt the living room.
    g.living->openView(703);
    g.fadeIn();
    // The sequence already held the whole code, but one more key pushes its first key out.
    // Repeating the last key therefore does not complete the code, even with the basket open now.
    type(g, code.substr(code.size() - 1));
    EXPECT_FALSE(g.m->ladekastsolved);
    // The first four keys on this visit and the rest on the next. Leaving and entering between
    // them must neither clear the sequence nor add to it.
    type(g, code.substr(0, 4));
    g.tap(kLade + "button_back");
    g.living->openView(703);
    g.fadeIn();
    type(g, code.substr(4));
    EXPECT_TRUE(g.m->ladekastsolved);
}

TEST(ChestOfDrawers, TheDrawerCodeAgainOpensTheOpenDrawerAgain) {
    Game g;
    g.m->mandsolved = g.m->ladekastsolved = true;
    g.open(703);
    // A drawer opened earlier is drawn at rest on entry; the opening is not played.
    EXPECT_EQ(g.clip("ladekast.ladeboven").currentLabel(), "isopen");
    g.tapHint();
    ASSERT_TRUE(g.visible("hint0"));
    g.clearAudio();
    type(g, game::kLadeDrawerCode);
    EXPECT_EQ(g.plays("sndDrawer"), 1);
    // The clip has gone back from "isopen" to the start of the opening, so the code runs its full
    // effect a second time.
    EXPECT_EQ(g.clip("ladekast.ladeboven").currentLabel(), "open");
    EXPECT_EQ(g.stored("ladekastsolved"), plat::Value(true));
    EXPECT_TRUE(g.visible("hint0"));  // only the drawer's hint goes
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
}

// The remote's press leaves as the back does; it takes the remote only from
// the open drawer, and only once.
TEST(ChestOfDrawers, TheRemoteIsTakenOnlyFromTheOpenDrawer) {
    struct Case {
        bool drawerOpen, remoteFound;
        bool justFound;
    };
    // Only the first case, open and not yet found, can yield the remote, and then only by its own
    // button. The back runs through the same cases to show that it leaves alike but takes nothing.
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        for (const char* button : {"button_remote", "button_back"}) {
            SCOPED_TRACE(std::string(button) + (c.drawerOpen ? ", open" : ", shut") +
                         (c.remoteFound ? ", remote found" : ""));
            Game g;
            g.m->mandsolved = true;
            g.m->ladekastsolved = c.drawerOpen;
            g.m->remotefound = c.remoteFound;
            g.open(703);
            // Whether the remote is shown depends on remotefound alone, so it is visible with the
            // drawer shut as well and its button still leaves the view.
            EXPECT_EQ(g.visible(kLade + "remote"), !c.remoteFound);
            g.tap(kLade + button);
            EXPECT_TRUE(g.returnedOnceFrom(703));
            const bool taken = c.justFound && std::string(button) == "button_remote";
            // Leaving writes the flag either way: false is stored as a value, not left out of the
            // record.
            EXPECT_EQ(g.stored("remotejustfound"), plat::Value(taken));
        }
    }
}

// Which hint a press shows and whether the button is there to press, by
// the flags; no press of the view brings the button back.
TEST(ChestOfDrawers, HintsByTheStateOfTheDrawerAndThePaintings) {
    struct Case {
        const char* name;
        bool basket, drawer, remote, paintings, painting4;
        const char* hint;  // nullptr: no hint button at entry
    };
    // The paintings outrank the drawer: once they are reached the hint is hint2 even with the
    // basket locked, until painting 4 is revealed and no hint remains.
    const Case cases[] = {
        {"basket locked", false, false, false, false, false, nullptr},
        {"basket open", true, false, false, false, false, "hint1"},
        {"drawer open", true, true, false, false, false, "hint0"},
        {"remote taken", true, true, true, false, false, nullptr},
        {"paintings reached", true, true, true, true, false, "hint2"},
        {"paintings reached, basket locked", false, false, false, true, false, "hint2"},
        {"painting 4 revealed", true, true, true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.m->mandsolved = c.basket;
        g.m->ladekastsolved = c.drawer;
        g.m->remotefound = c.remote;
        g.m->paintingsreached = c.paintings;
        g.m->painting4revealed = c.painting4;
        g.open(703);
        for (const char* hint : {"hint0", "hint1", "hint2"}) EXPECT_FALSE(g.visible(hint));
        EXPECT_EQ(g.m->spr_buttonhint->visible(), c.hint != nullptr);
        // Without a hint there is no button to tap, so the rest does not apply.
        if (!c.hint) continue;
        g.tapHint();
        for (const char* hint : {"hint0", "hint1", "hint2"})
            EXPECT_EQ(g.visible(hint), std::string(hint) == c.hint) << hint;
        EXPECT_FALSE(g.m->spr_buttonhint->visible());
        type(g, "1234");
        EXPECT_TRUE(g.visible(c.hint));
        EXPECT_FALSE(g.m->spr_buttonhint->visible());
    }
}

// Opening the drawer takes away hint1, which belongs to the shut drawer, but leaves the button
// hidden for this visit. A fresh entry in the same state would offer hint0, as the table above
// shows.
TEST(ChestOfDrawers, TheDrawerCodeTakesItsShownHintAway) {
    Game g;
    g.m->mandsolved = true;
    g.open(703);
    g.tapHint();
    ASSERT_TRUE(g.visible("hint1"));
    type(g, game::kLadeDrawerCode);
    EXPECT_FALSE(g.visible("hint1"));
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
}

}  // namespace
