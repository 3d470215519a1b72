// The living room's cupboard: every move of its column buttons, the saves at
// each press made at rest, the ball's drop at the end of a slide and its
// pick-up.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace living;

// The open slots of the front, middle and back rows.
using Rows = std::array<int, 3>;

// Builds a record with the given openings. `more` runs last, so it can add to the rows or override
// them, and an empty one is skipped. Both are captured by value because the record runs after this
// call has returned.
Record at(Rows rows, Record more = {}) {
    return with([rows, more](Main& m) {
        m.livingkastopening = rows[0];
        m.livingkastopening2 = rows[1];
        m.livingkastopening3 = rows[2];
        if (more) more(m);
    });
}

Rows rows(const Main& m) { return {m.livingkastopening, m.livingkastopening2, m.livingkastopening3}; }
// The openings as last saved. A key that was not written reads as 0, which is no slot of the
// cupboard (they run 1 to 4), so a missing save fails a comparison with real rows instead of
// passing unnoticed.
Rows storedRows(House& h) {
    Rows r{};
    const char* keys[] = {"livingkastopening", "livingkastopening2", "livingkastopening3"};
    for (int i = 0; i < 3; ++i) {
        auto v = h.stored(keys[i]);
        r[i] = v ? std::get<game::Int>(*v) : 0;
    }
    return r;
}

// Door `deur` by its number: 1 to 3 front, 4 to 6 middle, 7 to 9 back.
std::string door(int deur) {
    // Counting from zero, the quotient picks the row and the remainder the door in it: door 8
    // gives 7 / 3 = 2 and 7 % 3 + 1 = 2, so "kast.deura2".
    const char* rowNames[] = {"deurv", "deurm", "deura"};
    return std::string("kast.") + rowNames[(deur - 1) / 3] + std::to_string((deur - 1) % 3 + 1);
}

// Each row has one slide target shared by its three doors, so doors 7, 8 and 9 all answer with
// `deurdoelx3`. A pointer to member lets the caller read the field from whichever game it holds.
game::Int Main::*targetOf(int deur) {
    game::Int Main::*targets[] = {&Main::deurdoelx, &Main::deurdoelx2, &Main::deurdoelx3};
    return targets[(deur - 1) / 3];
}

// A column pressed once the camera rests on the cupboard.
void press(House& h, int column) { h.tap(numbered("button_kastdeur", column)); }

TEST(Cupboard, EveryMoveOfTheColumnButtons) {
    struct Case {
        int column;
        Rows before;
        int deur;  // 0: nothing moves
        // Where the moved door comes to rest; not read when `deur` is 0.
        double x;
        Rows after;
    };
    // The frontmost row not open at the pressed column decides. If its opening is next to that
    // column, the door there slides into it and the column becomes the opening. A door resting in
    // slot s has x = 80 * (s - 2). From {2, 3, 1}, column 2 is open in front, so the middle row
    // decides: door 5 goes from slot 2 to slot 3, x becomes 80 and the rows {2, 2, 1}.
    const Case cases[] = {
        {1, {2, 1, 1}, 1, 0, {1, 1, 1}},      {1, {1, 2, 4}, 4, 0, {1, 1, 4}},
        {1, {1, 1, 2}, 7, 0, {1, 1, 1}},      {2, {1, 4, 1}, 1, -80, {2, 4, 1}},
        {2, {3, 1, 1}, 2, 80, {2, 1, 1}},     {2, {2, 1, 4}, 4, -80, {2, 2, 4}},
        {2, {2, 3, 1}, 5, 80, {2, 2, 1}},     {2, {2, 2, 1}, 7, -80, {2, 2, 2}},
        {2, {2, 2, 3}, 8, 80, {2, 2, 2}},     {3, {2, 1, 1}, 2, 0, {3, 1, 1}},
        {3, {4, 1, 1}, 3, 160, {3, 1, 1}},    {3, {3, 2, 1}, 5, 0, {3, 3, 1}},
        {3, {3, 4, 1}, 6, 160, {3, 3, 1}},    {3, {3, 3, 2}, 8, 0, {3, 3, 3}},
        {3, {3, 3, 4}, 9, 160, {3, 3, 3}},    {4, {3, 1, 1}, 3, 80, {4, 1, 1}},
        {4, {4, 3, 1}, 6, 80, {4, 4, 1}},     {4, {4, 4, 3}, 9, 80, {4, 4, 4}},
        // The deciding row's opening two or three slots away, or every row open there.
        {4, {1, 4, 1}, 0, 0, {1, 4, 1}},      {1, {3, 1, 1}, 0, 0, {3, 1, 1}},
        {3, {3, 1, 1}, 0, 0, {3, 1, 1}},      {1, {1, 1, 1}, 0, 0, {1, 1, 1}},
        {2, {2, 2, 2}, 0, 0, {2, 2, 2}},      {4, {4, 4, 4}, 0, 0, {4, 4, 4}},
        {3, {3, 3, 3}, 0, 0, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) + " from " +
                     std::to_string(c.before[0]) + std::to_string(c.before[1]) +
                     std::to_string(c.before[2]));
        House h;
        h.playIn(at(c.before));
        h.viewAt(190);
        h.clearAudio();
        // Overwritten once the view is reached, so that the check after the press sees a pan
        // target the press wrote and not the one viewAt left.
        h.game().doelx = 0;
        press(h, c.column);
        EXPECT_EQ(h.game().doelx, h.target(190));
        EXPECT_EQ(rows(h.game()), c.after);
        EXPECT_EQ(storedRows(h), c.after);  // saved at the press, also when nothing moved
        EXPECT_EQ(h.game().kastmoving, c.deur != 0);
        EXPECT_EQ(h.plays("sndSchuiver"), c.deur != 0 ? 1 : 0);
        // At {3, 3, 3} column three is open right through, yet no ball has dropped, so the press
        // must not sound a find.
        EXPECT_EQ(h.plays("sndFounditem"), 0);
        // The helpers need a real door: for 0 the division truncates to row 0 and the name would
        // come out as "kast.deurv0".
        if (c.deur == 0) continue;
        EXPECT_EQ(h.game().deur, c.deur);
        EXPECT_EQ(h.game().*targetOf(c.deur), c.x);
        // A slide lasts exactly seven frames. Checking after six and again after one more catches
        // a slide that ends early as well as one that ends late.
        h.frames(6);
        EXPECT_TRUE(h.game().kastmoving);
        h.frames(1);
        EXPECT_FALSE(h.game().kastmoving);
        EXPECT_EQ(h.at(door(c.deur)).x(), c.x);
    }
}

// From the start rows {1, 4, 1} the first press sends door 1 to -80. The second comes mid-slide,
// on a column whose door 2 could move if the cupboard were at rest, so a refused press shows in
// the unchanged door number, rows, sound count and store.
TEST(Cupboard, APressWhileADoorSlidesOnlyPansAndSavesNothing) {
    House h;
    h.playIn(inLiving);
    h.viewAt(190);
    press(h, 2);  // the front row opens at 2
    h.frames(3);
    h.game().mandsolved = true;  // a change the next save would write
    h.game().doelx = 0;
    h.clearAudio();
    press(h, 3);
    EXPECT_EQ(h.game().doelx, h.target(190));
    EXPECT_EQ(h.game().deur, 1);
    EXPECT_EQ(rows(h.game()), (Rows{2, 4, 1}));
    EXPECT_EQ(h.plays("sndSchuiver"), 0);
    // The first press saved this as false; a save by the second would have written true.
    EXPECT_EQ(h.stored("mandsolved"), plat::Value(false));
    // Three frames ran before the refused press, so these four complete the seven: the press
    // neither restarts nor lengthens the slide.
    h.frames(4);
    EXPECT_FALSE(h.game().kastmoving);
    EXPECT_EQ(h.at("kast.deurv1").x(), -80);
    // Still its place for an opening at slot 2; had the second press been taken, door 2 would be
    // bound for 0.
    EXPECT_EQ(h.at("kast.deurv2").x(), 80);
}

TEST(Cupboard, LeavingDuringASlideShowsTheDoorAtItsTargetNextTime) {
    House h;
    h.playIn(with([](Main& m) { m.remotefound = true; }));
    h.viewAt(190);
    press(h, 2);
    // Two of the seven frames, so the door is short of its target when the room is left.
    h.frames(2);
    h.tap("button_tv");  // the TV's view, the door half-way
    ASSERT_EQ(h.game().kamer, 704);
    backFromView(h, 704);
    EXPECT_FALSE(h.game().kastmoving);
    EXPECT_EQ(h.at("kast.deurv1").x(), -80);
    h.fadeIn();
    // Shows that the interrupted slide left no moving flag behind to block presses, and that its
    // opening at 2 was kept: door 2 now moves and the front row opens at 3.
    press(h, 3);  // taken at once
    EXPECT_TRUE(h.game().kastmoving);
    EXPECT_EQ(rows(h.game()), (Rows{3, 4, 1}));
}

// Presses, each once the slide before it has ended, then the frames of the
// last slide: whether the ball drops on its seventh frame.
TEST(Cupboard, TheBallDropsWhenTheLastSlideEndsInTheArrangementOfTheEndCode) {
    struct Case {
        const char* name;
        Record record;
        std::vector<int> columns;
        Rows end;
        bool drops;
    };
    // The inner lambda copies the flag, since the outer call is over by the time the record runs.
    const auto solved = [](bool alternative) {
        return [alternative](Main& m) {
            tvSolved(m);
            m.alterntvcode = alternative;
        };
    };
    // With the picture solved, the ordinary code drops the ball at (3, 3, 1) and (3, 3, 2), the
    // alternative one at (3, 3, 4). The first case passes {2, 4, 1} and {3, 4, 1}. The five
    // presses from {3, 3, 3} take each row to slot 4 from front to back, then bring the front and
    // middle rows back to 3.
    const Case cases[] = {
        {"from the start to (3, 3, 1)", at({1, 4, 1}, solved(false)), {2, 3, 3}, {3, 3, 1}, true},
        {"to (3, 3, 2)", at({2, 3, 2}, solved(false)), {3}, {3, 3, 2}, true},
        {"the ordinary code at (3, 3, 4)", at({3, 3, 3}, solved(false)), {4, 4, 4, 3, 3},
         {3, 3, 4}, false},
        {"the alternative code at (3, 3, 4)", at({3, 3, 3}, solved(true)), {4, 4, 4, 3, 3},
         {3, 3, 4}, true},
        {"the alternative code at (3, 3, 1)", at({2, 3, 1}, solved(true)), {3}, {3, 3, 1}, false},
        {"the picture unsolved", at({1, 4, 1}), {2, 3, 3}, {3, 3, 1}, false},
        {"the ball dropped before",
         at({2, 3, 1},
            [](Main& m) {
                // These rows and this press would drop the ball but for the flag set here.
                tvSolved(m);
                m.balldropped = true;
            }),
         {3},
         {3, 3, 1},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn(c.record);
        h.viewAt(190);
        // Kept because one case starts with the ball already dropped, so "no drop" means
        // unchanged, not false.
        const bool before = h.game().balldropped;
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            press(h, c.columns[i]);
            ASSERT_TRUE(h.game().kastmoving) << "press " << i;
            // Seven frames finish a slide so that the next press is taken. The last slide gets
            // six, leaving its final frame to run on its own after the checks that nothing has
            // dropped yet.
            h.frames(i + 1 < c.columns.size() ? 7 : 6);
        }
        EXPECT_EQ(rows(h.game()), c.end);
        ASSERT_EQ(h.game().kamer, 7);  // nothing drops before the slide ends
        h.clearAudio();
        h.frames(1);
        EXPECT_FALSE(h.game().kastmoving);
        if (!c.drops) {
            EXPECT_EQ(h.game().kamer, 7);
            EXPECT_EQ(h.game().balldropped, before);
            EXPECT_EQ(h.plays("sndSuccess"), 0);
            continue;
        }
        EXPECT_EQ(h.plays("sndSuccess"), 1);
        EXPECT_TRUE(h.game().balldropped);
        EXPECT_TRUE(h.game().tvaan);
        EXPECT_EQ(h.game().tvsekwentie, "314");
        EXPECT_EQ(h.stored("balldropped"), plat::Value(true));
        EXPECT_EQ(h.stored("tvaan"), plat::Value(true));
        EXPECT_EQ(h.stored("tvsekwentie"), plat::Value(std::string("314")));
        EXPECT_EQ(h.stored("kamer"), plat::Value(7));  // saved before the TV's view
        EXPECT_EQ(h.game().kamer, 704);
        // The drop itself moves the player to the TV's view, so the living room's frame check must
        // be gone and its clip replaced.
        EXPECT_FALSE(h.rt().hasFrameHandler("sceneLivingChecker"));
        EXPECT_NE(h.scene().symbolName(), "living");
    }
}

TEST(Cupboard, RowsAlreadyInTheDropArrangementDropNothingUntilASlideEndsThere) {
    House h;
    h.playIn(at({3, 3, 1}, tvSolved));
    h.viewAt(190);
    // Far longer than a slide, so a drop triggered by the rows alone, without a slide ending,
    // would show up here.
    h.frames(20);
    press(h, 3);  // the back row is two slots away: nothing moves
    h.frames(10);
    EXPECT_EQ(h.game().kamer, 7);
    EXPECT_FALSE(h.game().balldropped);
    // The front row goes from 3 to 2, giving {2, 3, 1}; the next press restores {3, 3, 1}, this
    // time by a slide.
    press(h, 2);  // away from the arrangement ...
    h.frames(7);
    EXPECT_EQ(h.game().kamer, 7);
    press(h, 3);  // ... and back
    h.frames(7);
    EXPECT_TRUE(h.game().balldropped);
    EXPECT_EQ(h.game().kamer, 704);
}

TEST(Cupboard, TheDroppedBallIsTakenAtColumnThreeWithEveryRowOpenThere) {
    const Record dropped = at({3, 3, 3}, [](Main& m) {
        tvSolved(m);
        m.balldropped = true;
    });
    House h;
    h.playIn(dropped);
    ASSERT_TRUE(h.visible("kast.bal"));
    h.tapHint();
    ASSERT_TRUE(h.visible("hint5"));
    h.viewAt(-115);  // the press pans to the TV: the overlay comes up mid-glide
    h.clearAudio();
    press(h, 3);
    // The middle of the screen in the scene's own coordinates. It is worked out right after the
    // press, before a frame can glide the scene further: with a stage 1280 wide, the scene at -100
    // and a scale of 2, it is (640 + 100) / 2 = 370.
    const double centre = (h.game().stageWidth / 2.0 - h.scene().x()) / h.game().scalefactor;
    EXPECT_TRUE(h.game().balfound);
    EXPECT_EQ(h.stored("balfound"), plat::Value(true));
    EXPECT_EQ(h.plays("sndFounditem"), 1);
    EXPECT_TRUE(h.visible("foundbal"));
    EXPECT_DOUBLE_EQ(h.at("foundbal").x(), centre);
    EXPECT_FALSE(h.visible("hint5"));
    EXPECT_FALSE(h.game().spr_buttonhint->visible());
    EXPECT_FALSE(h.game().spr_buttonconfig->visible());
    EXPECT_TRUE(h.visible("kast.bal"));  // until the overlay is tapped
    EXPECT_FALSE(h.game().kastmoving);

    // Lets the pan finish, so the overlay is tapped with the scene at rest.
    h.until([&] { return h.scene().x() == h.game().doelx; });
    h.tap("foundbal");
    EXPECT_FALSE(h.visible("foundbal"));
    EXPECT_FALSE(h.visible("kast.bal"));
    EXPECT_TRUE(h.game().spr_buttonhint->visible());
    EXPECT_TRUE(h.game().spr_buttonconfig->visible());

    h.clearAudio();
    press(h, 3);  // taken once
    EXPECT_EQ(h.plays("sndFounditem"), 0);
    EXPECT_FALSE(h.visible("foundbal"));

    House early;  // before the drop the column holds nothing
    early.playIn(at({3, 3, 3}, tvSolved));
    early.viewAt(190);
    press(early, 3);
    EXPECT_FALSE(early.game().balfound);
    EXPECT_FALSE(early.visible("foundbal"));
    EXPECT_EQ(early.stored("balfound"), plat::Value(false));  // the press saved all the same
}

TEST(Cupboard, OpeningsTheCupboardDoesNotHaveLoadAsItsStart) {
    House h;
    {
        // Written straight to the store and closed before the restart, so the game meets these
        // values as a saved record. 0 and 5 lie just outside the slots 1 to 4 on either side.
        auto store = h.rt().stores().open("tqstaat25");
        store->set("kamer", game::Int{7});
        store->set("livingkastopening", game::Int{0});
        store->set("livingkastopening2", game::Int{5});
        store->set("livingkastopening3", game::Int{-3});
        store->close();
    }
    h.restart();
    h.play();
    ASSERT_EQ(h.game().kamer, 7);
    EXPECT_EQ(rows(h.game()), (Rows{1, 4, 1}));
    // The door positions must agree with the replaced rows: with the middle row open at 4 its
    // doors fill slots 1 to 3, so door 1 stands at -80 and door 3 at 80.
    const std::pair<const char*, double> doors[] = {
        {"kast.deurv1", 0}, {"kast.deurv3", 160}, {"kast.deurm1", -80},
        {"kast.deurm3", 80}, {"kast.deura1", 0}, {"kast.deura2", 80}};
    for (const auto& [path, x] : doors) EXPECT_EQ(h.at(path).x(), x) << path;
    h.fadeIn();
    h.viewAt(190);
    // The front row's opening at 1 is next to column 2, so a slide here shows that the loaded
    // start can be played on.
    press(h, 2);
    EXPECT_TRUE(h.game().kastmoving);
}

}  // namespace
