/*
 * Checks how a clip's playhead moves along its timeline and how the timeline brings named children
 * in and takes them out. Each symbol is put together with the fx helpers, and its labels, actions
 * and placements are set before a Clip is built from it. The tests then move the playhead with
 * gotos or by advancing by hand, without a runtime, and compare the frames read back. The later
 * tests do the same on trees, where what a parent shows on its current frame decides which
 * children are attached and advance with it.
 */
#include <gtest/gtest.h>

#include <any>

#include "platform/display.h"
#include "symbols.h"

using namespace plat;
using FA = FrameAction;

namespace {

// The playhead after each of `steps` timeline advances.
std::vector<int> run(Clip& clip, int steps) {
    // The playhead is read after each advance, so the starting frame is not in the result: six
    // steps from frame 2 of a five-frame clip give 3, 4, 5, 1, 1, 1.
    std::vector<int> frames;
    for (int i = 0; i < steps; ++i) {
        clip.advanceTimeline();
        frames.push_back(clip.currentFrame());
    }
    return frames;
}

TEST(Timeline, ANewClipRestsAtFrameOne) {
    // The arguments are the name, the clip's own shape and the number of frames. The shape can
    // stay blank where only the playhead matters.
    Clip clip(fx::symbol("anim", {}, 5));
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_FALSE(clip.isPlaying());
    // Advancing a clip that is not playing must leave the playhead alone.
    EXPECT_EQ(run(clip, 3), (std::vector<int>{1, 1, 1}));
}

TEST(Timeline, ASegmentPlayedFromFrameTwoComesBackToRestAtFrameOne) {
    Clip clip(fx::symbol("deurklink", {}, 5));
    clip.gotoAndPlay(2);
    EXPECT_EQ(clip.currentFrame(), 2);
    // After the last frame the playhead wraps to frame 1. That frame stops by default, so the wrap
    // ends the play and the remaining steps read 1.
    EXPECT_EQ(run(clip, 6), (std::vector<int>{3, 4, 5, 1, 1, 1}));
    EXPECT_FALSE(clip.isPlaying());
}

TEST(Timeline, ALabelledSegmentStopsWhereTheLibrarySays) {
    auto def = fx::symbol("lade", {}, 8);
    fx::mark(*def, 2, "open");
    fx::mark(*def, 4, "isopen", FA::Stop);
    fx::mark(*def, 5, "naartoe");
    // This jump is taken in the same advance that reaches frame 8, so 8 itself is never read: from
    // 5 the steps give 6, 7 and then 1, where the clip rests.
    fx::mark(*def, 8, "istoe", FA::GotoAndStop, 1);
    Clip clip(def);
    clip.gotoAndPlay("open");
    // Frame 2 carries only a label, which does not halt play. The stop on frame 4 does, and the
    // playhead stays there instead of running on into the segment that starts at 5.
    EXPECT_EQ(run(clip, 4), (std::vector<int>{3, 4, 4, 4}));
    EXPECT_EQ(clip.currentLabel(), "isopen");
    EXPECT_FALSE(clip.isPlaying());

    clip.gotoAndPlay("naartoe");
    EXPECT_EQ(run(clip, 4), (std::vector<int>{6, 7, 1, 1}));
    EXPECT_FALSE(clip.isPlaying());
}

TEST(Timeline, ALoopRunsUntilStopped) {
    auto def = fx::symbol("wekker", {}, 5);
    fx::mark(*def, 2, "ring");
    // Frame 5 sends the playhead back within the advance that enters it, so the visible cycle is
    // the three frames 2, 3, 4.
    fx::mark(*def, 5, "", FA::GotoAndPlay, 2);
    Clip clip(def);
    clip.gotoAndPlay("ring");
    EXPECT_EQ(run(clip, 7), (std::vector<int>{3, 4, 2, 3, 4, 2, 3}));
    clip.gotoAndStop(1);
    EXPECT_EQ(run(clip, 2), (std::vector<int>{1, 1}));
}

TEST(Timeline, AFrameOneMarkedPlayLoopsTheWholeTimeline) {
    auto def = fx::symbol("stars", {}, 3);
    // The frames vector counts from 0, so entry 0 is frame 1. Marking it Play replaces the default
    // stop, and the wrap from 3 to 1 goes on to 2 instead of resting.
    def->frames[0].action = FA::Play;
    Clip clip(def);
    clip.play();
    EXPECT_EQ(run(clip, 5), (std::vector<int>{2, 3, 1, 2, 3}));
}

TEST(Timeline, GotoAndPlayOntoAStoppingFrameStopsThere) {
    auto def = fx::symbol("tv", {}, 4);
    fx::mark(*def, 3, "ch314", FA::Stop);
    Clip clip(def);
    clip.gotoAndPlay("ch314");
    // The action of the destination frame runs during the goto itself, so the clip has already
    // stopped before any advance.
    EXPECT_FALSE(clip.isPlaying());
    clip.gotoAndPlay(1);  // frame 1 stops by default
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST(Timeline, ACycleOfGotosComesToRestInsteadOfHanging) {
    auto def = fx::symbol("bad", {}, 3);
    // Frames 2 and 3 send the playhead to each other, so following every jump without a limit
    // would never return. The test requires that the call returns with the clip stopped, and
    // leaves open which frame it ends on.
    fx::mark(*def, 2, "", FA::GotoAndPlay, 3);
    fx::mark(*def, 3, "", FA::GotoAndPlay, 2);
    Clip clip(def);
    clip.gotoAndPlay(2);
    EXPECT_FALSE(clip.isPlaying());
}

TEST(Timeline, LabelsReadAtAndBeforeTheCurrentFrame) {
    auto def = fx::symbol("labels", {}, 5);
    fx::mark(*def, 2, "open");
    fx::mark(*def, 4, "toe");
    Clip clip(def);
    // The first text is the latest label at or before the frame, the second only a label on that
    // very frame. Frame 3 therefore reads "open" for the first and nothing for the second.
    const struct {
        int frame;
        const char *label, *frameLabel;
    } cases[] = {
        {1, "", ""}, {2, "open", "open"}, {3, "open", ""}, {4, "toe", "toe"}, {5, "toe", ""}};
    for (const auto& c : cases) {
        clip.gotoAndStop(c.frame);
        EXPECT_EQ(clip.currentLabel(), c.label) << c.frame;
        EXPECT_EQ(clip.currentFrameLabel(), c.frameLabel) << c.frame;
    }
}

TEST(Timeline, UnknownLabelsAndFramesOutOfRangeNameTheSymbol) {
    auto def = fx::symbol("lade", {}, 3);
    fx::mark(*def, 2, "open");
    // The target lies beyond the three frames, yet building the clip does not fail. The error
    // comes only when frame 3 is entered and its jump is taken.
    fx::mark(*def, 3, "", FA::GotoAndStop, 9);
    Clip clip(def);
    // Turns an AssetError into its text, so that one failed call can be checked for several words.
    // When nothing is thrown it returns a plain text that the searches below will not match.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const AssetError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string unknown = message([&] { clip.gotoAndStop("isopen"); });
    EXPECT_NE(unknown.find("'lade'"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("'isopen'"), std::string::npos) << unknown;
    EXPECT_THROW(clip.gotoAndPlay("isopen"), AssetError);
    // Frames count from 1 to 3 here, so 0 and 4 are the nearest values on either side of the
    // range.
    EXPECT_THROW(clip.gotoAndStop(0), AssetError);
    EXPECT_THROW(clip.gotoAndStop(4), AssetError);
    EXPECT_THROW(clip.gotoAndPlay(4), AssetError);
    EXPECT_THROW(clip.gotoAndStop(""), AssetError);
    // A refused goto must not leave the clip half moved. This is read before the call with the bad
    // jump target, for which no resting frame is checked.
    EXPECT_EQ(clip.currentFrame(), 1);  // nothing moved
    const std::string badTarget = message([&] { clip.gotoAndPlay(3); });
    EXPECT_NE(badTarget.find("no frame 9"), std::string::npos) << badTarget;
    // A symbol without frames is refused at construction, so there is no clip that lacks a frame 1
    // to rest on.
    EXPECT_THROW(Clip(fx::symbol("empty", {}, 0)), AssetError);
}

TEST(Timeline, OwnShapeAndTextFollowTheFrame) {
    auto def = fx::symbol("hint", {0, 0, 10, 10}, 2);
    def->text = "hint";
    // Entry 1 is frame 2, which gets a shape and a text of its own. On frame 1 the clip shows the
    // text set on the symbol as a whole.
    def->frames[1].shape = Shape{0, 0, 20, 20};
    def->frames[1].text = "shown";
    Clip clip(def);
    EXPECT_EQ(clip.ownShape().w, 10);
    EXPECT_EQ(clip.text(), "hint");
    clip.gotoAndStop(2);
    EXPECT_EQ(clip.ownShape().w, 20);
    EXPECT_EQ(clip.text(), "shown");
}

// A TV whose tiles are on frames 3..4 only, under a frame that is always there.
fx::SymbolPtr tvSymbol() {
    auto tile = fx::symbol("tile", {0, 0, 10, 10});
    auto frame = fx::symbol("frame", {0, 0, 100, 100});
    auto tv = fx::symbol("tv", {}, 5);
    tv->children.push_back(fx::child("kader", frame));
    // The last two numbers are the first and last frame of the placement, both included. p1 and p2
    // place the same tile symbol under different names.
    tv->children.push_back(fx::child("p1", tile, 0, 0, 3, 4));
    tv->children.push_back(fx::child("p2", tile, 10, 0, 3, 4));
    // Only a first frame is given, so this child appears on frame 2 and is still there on frame 3.
    tv->children.push_back(fx::child("remote", tile, 50, 50, 2));
    return tv;
}

TEST(TimelineChildren, AreAbsentOffTheirFramesAndKeepIdentityAndProperties) {
    Clip tv(tvSymbol());
    EXPECT_NE(tv.child("kader"), nullptr);
    EXPECT_EQ(tv.child("p1"), nullptr);
    EXPECT_EQ(tv.child("remote"), nullptr);

    tv.gotoAndStop(3);
    // This plain pointer is used again after the clip has left frames 3 and 4. That works only
    // because the clip keeps the detached child and brings the same object back.
    DisplayObject* p1 = tv.child("p1");
    ASSERT_NE(p1, nullptr);
    p1->setRotation(-90);
    p1->setAlpha(0.5);
    p1->setVisible(false);
    p1->setScale(1.5);
    p1->userData() = 7;

    tv.gotoAndStop(5);
    EXPECT_EQ(tv.child("p1"), nullptr);
    EXPECT_EQ(p1->parent(), nullptr);
    // Frame 2 has no p1 either, so the child returns through an advance. The first part used a
    // goto, so both ways of entering a frame are covered.
    tv.gotoAndPlay(2);
    tv.advanceTimeline();  // playing onto frame 3 brings it back
    ASSERT_EQ(tv.child("p1"), p1);
    EXPECT_EQ(p1->rotation(), -90);
    EXPECT_EQ(p1->alpha(), 0.5);
    EXPECT_FALSE(p1->visible());
    EXPECT_EQ(p1->scaleX(), 1.5);
    EXPECT_EQ(std::any_cast<int>(p1->userData()), 7);
}

TEST(TimelineChildren, ComeBackInLibraryOrderBelowChildrenTheCodeAdded) {
    Clip tv(tvSymbol());
    // The extra child is added on frame 1, when only "kader" is present. On frame 3 the timeline's
    // children must then slip in between the two; appending them would put them above "added".
    auto added = std::make_shared<DisplayObject>();
    added->setName("added");
    tv.addChild(added);
    tv.gotoAndStop(3);
    std::vector<std::string> names;
    for (const auto& c : tv.children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"kader", "p1", "p2", "remote", "added"}));
}

TEST(TimelineChildren, TakeTheirStartPropertiesFromTheLibrary) {
    auto def = fx::symbol("room");
    auto c = fx::child("hint1", fx::symbol("hint", {0, 0, 5, 5}), 12.5, -3);
    // Written as 270, it reads back as -90, because placements go through the same reduction of
    // angles as setRotation.
    c.rotation = 270;
    c.scaleX = 2;
    c.alpha = 0.25;
    c.visible = false;
    def->children.push_back(c);
    auto art = fx::symbol("darkness", {0, 0, 5, 5});
    // Whether presses are taken is set on the symbol, not on the placement as the properties above
    // are.
    art->takesPresses = false;
    def->children.push_back(fx::child("dark", art));
    Clip room(def);
    const DisplayObject& hint = room.need("hint1");
    EXPECT_EQ(hint.x(), 12.5);
    EXPECT_EQ(hint.y(), -3);
    EXPECT_EQ(hint.rotation(), -90);
    EXPECT_EQ(hint.scaleX(), 2);
    EXPECT_EQ(hint.scaleY(), 1);
    EXPECT_EQ(hint.alpha(), 0.25);
    EXPECT_FALSE(hint.visible());
    EXPECT_TRUE(hint.takesPresses());
    EXPECT_FALSE(room.need("dark").takesPresses());
}

TEST(TimelineChildren, NestedClipsAdvanceWithTheirParent) {
    auto bell = fx::symbol("bell", {}, 3);
    auto def = fx::symbol("wekker");
    def->children.push_back(fx::child("bell", bell));
    Clip clip(def);
    Clip& inner = clip.needClip("bell");
    inner.gotoAndPlay(2);
    // The outer clip rests on its single frame, but advancing it still moves the playing child
    // from 2 to 3.
    clip.advanceTimeline();
    EXPECT_EQ(inner.currentFrame(), 3);
}

// Stopped containers are passed over, so what plays below them must be
// counted right through every move of the tree.
TEST(TimelineChildren, PlayingClipsAdvanceWhereverTheTreeMovesThem) {
    auto bell = fx::symbol("bell", {}, 9);
    // The jump back to 2 keeps the bell from coming to rest, so whether it moves depends only on
    // its place in the tree.
    fx::mark(*bell, 9, "", FA::GotoAndPlay, 2);
    auto room = fx::symbol("room", {}, 3);
    room->children.push_back(fx::child("bell", bell, 0, 0, 2, 2));  // on frame 2 only
    auto top = std::make_shared<DisplayObject>();
    auto a = std::make_shared<DisplayObject>(), b = std::make_shared<DisplayObject>();
    top->addChild(a);
    top->addChild(b);
    auto clip = std::make_shared<Clip>(room);
    a->addChild(clip);

    clip->gotoAndStop(2);
    Clip& inner = clip->needClip("bell");
    inner.gotoAndPlay(2);
    top->advanceTimeline();
    EXPECT_EQ(inner.currentFrame(), 3);

    b->addChild(clip);  // moved between stopped containers
    top->advanceTimeline();
    EXPECT_EQ(inner.currentFrame(), 4);

    // The bell is still marked as playing while detached. When frame 2 brings it back it goes on
    // from 4 to 5 without another play call.
    clip->gotoAndStop(1);  // off its frame: detached, so it waits
    top->advanceTimeline();
    EXPECT_EQ(inner.currentFrame(), 4);
    clip->gotoAndStop(2);
    top->advanceTimeline();
    EXPECT_EQ(inner.currentFrame(), 5);

    inner.stop();
    top->advanceTimeline();
    EXPECT_EQ(inner.currentFrame(), 5);
    // Play is switched on while attached and the whole clip is then taken off, so the playing
    // state has to leave the tree and return with the subtree.
    inner.play();
    clip->removeFromParent();
    top->advanceTimeline();
    EXPECT_EQ(inner.currentFrame(), 5);
    a->addChild(clip);
    top->advanceTimeline();
    EXPECT_EQ(inner.currentFrame(), 6);
}

TEST(TimelineChildren, LookupOfAnAbsentChildNamesTheFrame) {
    Clip tv(tvSymbol());
    try {
        // The symbol does have a p1, but only on frames 3 and 4. Naming the current frame in the
        // message tells an absent child from a misspelt one.
        tv.need("p1");
        FAIL() << "no error";
    } catch (const AssetError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("symbol 'tv', frame 1"), std::string::npos) << msg;
        EXPECT_NE(msg.find("'p1'"), std::string::npos) << msg;
    }
}

}  // namespace
