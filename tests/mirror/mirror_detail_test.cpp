// The mirror detail: the pupils chosen once against the frames, saved at
// once, and shown on every visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fixture.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"

namespace {

using game::IntArray;
using mirrortest::Game;

const IntArray kUntouchedLeft(16, 0);
const IntArray kUntouchedRight(16, 3);

// Dereferenced without a check, so `n` has to be a pattern that exists; the tests use 1 to 3.
const IntArray& pattern(int n) { return *game::pupilPattern(n); }

TEST(PupilChoice, IsTheFirstPatternEachFrameDoesNotShowTheRightOneDiffering) {
    struct Case {
        const char* what;
        IntArray left, right;
        game::Int pupilLeft, pupilRight;
    };
    // The left pupil is chosen first, from its own frame alone; the right one then skips both its
    // frame's pattern and the left pupil's. With both frames showing 1, the left takes 2 and the
    // right, barred from 1 and 2, takes 3.
    const Case cases[] = {
        {"both frames untouched", kUntouchedLeft, kUntouchedRight, 1, 2},
        {"left shows 1", pattern(1), kUntouchedRight, 2, 1},
        {"both show 1", pattern(1), pattern(1), 2, 3},
        {"left shows 1, right 2", pattern(1), pattern(2), 2, 1},
        {"right shows 2", kUntouchedLeft, pattern(2), 1, 3},
        {"right shows 1", kUntouchedLeft, pattern(1), 1, 2},
        {"left shows 2", pattern(2), kUntouchedRight, 1, 2},
        {"left shows 3", pattern(3), pattern(3), 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const game::Pupils pupils = game::choosePupils(c.left, c.right);
        EXPECT_EQ(pupils.left, c.pupilLeft);
        EXPECT_EQ(pupils.right, c.pupilRight);
    }
}

// The detail opened through the glasses on the mirror's face, faded in.
void openDetail(Game& g) {
    g.m->spiegelsolved = true;
    g.m->brilfound = true;
    g.openMirror();
    g.tap("button_bril");
    // A failed ASSERT returns from this helper only, and the calling test runs on.
    ASSERT_TRUE(g.shows(game::kSpiegeldetail));
    g.frames(10);
    ASSERT_FALSE(g.m->fadeisthere);
}

int frameOf(Game& g, const char* pupil) { return g.at(pupil).asClip()->currentFrame(); }

TEST(MirrorDetail, TheFirstVisitChoosesThePupilsAndSavesThemAtOnce) {
    Game g;
    g.m->kaderlinksarray = pattern(1);
    openDetail(g);
    EXPECT_TRUE(g.m->pupillengekozen);
    EXPECT_EQ(frameOf(g, "pupill"), 2);
    EXPECT_EQ(frameOf(g, "pupilr"), 1);
    // Nothing here asks for a save, so a stored value shows that entering the detail wrote it.
    EXPECT_EQ(std::get<bool>(*g.stored("pupillengekozen")), true);
    EXPECT_EQ(std::get<int32_t>(*g.stored("pupilgekozenl")), 2);
    EXPECT_EQ(std::get<int32_t>(*g.stored("pupilgekozenr")), 1);
}

TEST(MirrorDetail, ShowsTheConfigButtonAloneAboveItsFadeIn) {
    // The steps of `openDetail` are repeated by hand because that helper waits until the fade is
    // over, and the layers have to be compared while it is still there.
    Game g;
    g.m->spiegelsolved = true;
    g.m->brilfound = true;
    g.openMirror();
    g.tap("button_bril");
    const auto& layers = g.rt().stage().children();
    const auto indexOf = [&](const plat::DisplayObject* o) {
        return std::find_if(layers.begin(), layers.end(),
                            [o](const plat::DisplayPtr& p) { return p.get() == o; }) -
               layers.begin();
    };
    // Later children of the stage are drawn over earlier ones, so the lower index puts the fade
    // beneath the button.
    EXPECT_LT(indexOf(g.m->fadescherm.get()), indexOf(g.m->spr_buttonconfig.get()));
    EXPECT_TRUE(g.m->spr_buttonconfig->visible());
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
}

TEST(MirrorDetail, LaterVisitsShowTheChosenPupilsWhateverTheFramesShow) {
    Game g;
    openDetail(g);
    g.tap("button_back");
    EXPECT_EQ(g.bathroom->views(), std::vector<int>{game::kSpiegeldetail});
    EXPECT_EQ(g.m->kamer, 3);
    // The first visit chose 1 and 2 against untouched frames. Choosing anew against these would
    // give 2 and 1, so the old pair below proves that no second choice was made.
    g.m->kaderlinksarray = pattern(1);
    g.m->kaderrechtsarray = pattern(2);
    openDetail(g);
    EXPECT_EQ(frameOf(g, "pupill"), 1);
    EXPECT_EQ(frameOf(g, "pupilr"), 2);
}

TEST(MirrorDetail, ARestartAfterTheFirstVisitKeepsTheChoice) {
    Game first;
    first.m->kaderlinksarray = pattern(1);
    first.m->kaderrechtsarray = pattern(1);
    openDetail(first);
    ASSERT_EQ(first.m->pupilgekozenr, 3);

    // The app killed before any other save; the frames turned since count for nothing.
    Game again({}, first.storeDir());
    // Checked before the detail is opened, so the flag can only have come from the loaded record.
    EXPECT_TRUE(again.m->pupillengekozen);
    // Untouched frames would lead to 1 and 2, which sets a new choice apart from the stored 2 and
    // 3.
    again.m->kaderlinksarray = kUntouchedLeft;
    again.m->kaderrechtsarray = kUntouchedRight;
    openDetail(again);
    EXPECT_EQ(frameOf(again, "pupill"), 2);
    EXPECT_EQ(frameOf(again, "pupilr"), 3);
}

}  // namespace
