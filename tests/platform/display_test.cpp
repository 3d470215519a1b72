/*
 * Checks display objects by themselves and in trees: properties that read back as written, parent
 * links, lookup by dotted names, bounds, and conversion between local and stage coordinates.
 * Angles and coordinates run as tables through parameterized tests, while the other tests build
 * small trees by hand or from fx symbols. Trees hold their children by shared pointer and children
 * refer back to their parent, so several tests check that both sides agree after a move, a removal
 * or the end of a parent.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include <cmath>

#include "symbols.h"

using namespace plat;

namespace {

struct RotationCase {
    double set, read;
};
// GoogleTest finds this by argument type and uses it to describe the table row. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.set << " reads " << c.read; }

class RotationTest : public testing::TestWithParam<RotationCase> {};

TEST_P(RotationTest, IsKeptWithinMinus180To180AndExact) {
    DisplayObject o;
    o.setRotation(GetParam().set);
    EXPECT_EQ(o.rotation(), GetParam().read);  // exact: whole numbers stay whole
}

// Whole turns are taken off until the angle lies above -180 and at most 180. So 212 - 360 gives
// -148 and 765 - 720 gives 45, while -180 reads as 180, leaving half a turn with a single form
// that code can compare against.
INSTANTIATE_TEST_SUITE_P(Table, RotationTest,
                         testing::Values(RotationCase{0, 0}, RotationCase{90, 90},
                                         RotationCase{180, 180}, RotationCase{-180, 180},
                                         RotationCase{270, -90}, RotationCase{-90, -90},
                                         RotationCase{360, 0}, RotationCase{-360, 0},
                                         RotationCase{450, 90}, RotationCase{540, 180},
                                         RotationCase{-270, 90}, RotationCase{-540, 180},
                                         // a tile turning on from 180 by the fast ease table
                                         RotationCase{212, -148}, RotationCase{238, -122},
                                         RotationCase{256, -104}, RotationCase{266, -94},
                                         RotationCase{179.5, 179.5}, RotationCase{180.25, -179.75},
                                         RotationCase{-179.5, -179.5}, RotationCase{765, 45}));

TEST(Rotation, QuarterTurnsAddedToTheReadAngleCycleThroughTheFourCodes) {
    DisplayObject o;
    const double expected[] = {90, 180, -90, 0, 90, 180, -90, 0};
    for (double e : expected) {
        // Each step starts from the angle read back, not from a running total: 180 + 90 is written
        // as 270 and reads -90, and the next step gives 0. Two full rounds show that nothing
        // drifts.
        o.setRotation(o.rotation() + 90);
        EXPECT_EQ(o.rotation(), e);
    }
}

TEST(Properties, RealsAndAlphaReadBackExactlyAsWritten) {
    DisplayObject o;
    double a = 1;
    // Repeatedly taking off 0.1 gives values with rounding errors, so storing alpha in a coarser
    // form would show up here. The last value written is about -0.1, which also means that alpha
    // is not clamped at zero.
    for (int i = 0; i < 12; ++i, a -= 0.1) {  // a fade-in's steps
        o.setAlpha(a);
        EXPECT_EQ(o.alpha(), a);
    }
    for (double v : {0.0, 0.37, 1e-9, 0.999999, 1.0}) {
        o.setAlpha(v);
        EXPECT_EQ(o.alpha(), v);
    }
    o.setX(-1839.25);
    o.setY(296.125);
    EXPECT_EQ(o.x(), -1839.25);
    EXPECT_EQ(o.y(), 296.125);
    o.setScale(1.8);
    EXPECT_EQ(o.scaleX(), 1.8);
    EXPECT_EQ(o.scaleY(), 1.8);
}

TEST(Tree, ChildrenStackInOrderOfAdditionAndReAddingMovesToTop) {
    auto root = std::make_shared<DisplayObject>();
    auto a = std::make_shared<DisplayObject>(), b = std::make_shared<DisplayObject>(),
         c = std::make_shared<DisplayObject>();
    root->addChild(a);
    root->addChild(b);
    root->addChild(c);
    // The list runs from the bottom of the stack to the top.
    EXPECT_EQ(root->children(), (std::vector<DisplayPtr>{a, b, c}));
    // Adding a child that is already there must take it out of its old place first, or it would be
    // listed twice.
    root->addChild(a);
    EXPECT_EQ(root->children(), (std::vector<DisplayPtr>{b, c, a}));

    auto other = std::make_shared<DisplayObject>();
    other->addChild(b);  // moves it
    EXPECT_EQ(root->children(), (std::vector<DisplayPtr>{c, a}));
    EXPECT_EQ(b->parent(), other.get());

    EXPECT_THROW(b->addChild(other), std::invalid_argument);  // would contain itself
    EXPECT_TRUE(root->removeChild(c.get()));
    // The second call finds nothing and reports so. The pointer is still valid because the test
    // itself holds c.
    EXPECT_FALSE(root->removeChild(c.get()));
    EXPECT_EQ(c->parent(), nullptr);
}

TEST(Tree, ChildrenOutlivingTheirParentLoseIt) {
    auto kid = std::make_shared<DisplayObject>();
    {
        // The test's own reference keeps the child alive when the parent ends with this block. The
        // child's link to it must be cleared at that point, or it would point to a destroyed
        // object.
        auto parent = std::make_shared<DisplayObject>();
        parent->addChild(kid);
    }
    EXPECT_EQ(kid->parent(), nullptr);
}

// ladekast > ladeboven > lade > knop1, as symbols of their own.
ClipPtr drawerChest() {
    // Built from the inside out, since each placement needs the symbol it places.
    auto knop = fx::symbol("knop", {0, 0, 10, 10});
    auto lade = fx::symbol("lade", {0, 0, 80, 20});
    lade->children.push_back(fx::child("knop1", knop, 35, 5));
    auto boven = fx::symbol("ladeboven", {0, 0, 100, 30});
    boven->children.push_back(fx::child("lade", lade, 10, 5));
    auto kast = fx::symbol("ladekast", {0, 0, 120, 100});
    kast->children.push_back(fx::child("ladeboven", boven, 10, 10));
    auto clip = std::make_shared<Clip>(kast);
    clip->setName("ladekast");
    return clip;
}

TEST(Lookup, NestedNamesAreFoundSeveralLevelsDeep) {
    auto kast = drawerChest();
    // Each dot goes one level down, and the path starts below the object asked, so the chest's own
    // name is not part of it.
    DisplayObject* knop = kast->find("ladeboven.lade.knop1");
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(knop->name(), "knop1");
    // The name comes from the placement and the symbol name from the art that is placed, so the
    // two can differ.
    EXPECT_EQ(knop->symbolName(), "knop");
    EXPECT_EQ(&kast->need("ladeboven.lade.knop1"), knop);
    EXPECT_EQ(kast->needClip("ladeboven.lade").name(), "lade");
    EXPECT_EQ(kast->child("lade"), nullptr);  // child() looks one level only
    kast->addChild(std::make_shared<DisplayObject>());  // unnamed: never found
    for (const char* absent : {"ladeboven.lade.knop2", "ladeonder", "ladeboven..knop1", ""})
        EXPECT_EQ(kast->find(absent), nullptr) << absent;
}

TEST(Lookup, NeedNamesTheSymbolWhereTheLookupFailedAndTheMissingChild) {
    auto kast = drawerChest();
    try {
        kast->need("ladeboven.lade.knop2");
        FAIL() << "no error";
    } catch (const AssetError& e) {
        const std::string msg = e.what();
        // The first two steps of the path succeed, so the message has to name the symbol where the
        // search got stuck, not "ladekast" where it began.
        EXPECT_NE(msg.find("symbol 'lade'"), std::string::npos) << msg;
        EXPECT_NE(msg.find("'knop2'"), std::string::npos) << msg;
    }
    DisplayObject plain;
    EXPECT_THROW(plain.needClip("x"), AssetError);
}

TEST(Bounds, SizeIsOwnShapeAndPresentChildrenTimesScale) {
    auto mark = fx::symbol("mark", {-5, -5, 10, 10});
    auto button = fx::symbol("button", {0, 0, 100, 50}, 2);
    button->frames[1].shape = Shape{0, 0, 60, 60};
    button->children.push_back(fx::child("dot", mark, 100, 0));  // sticks out by 5 each side
    Clip clip(button);
    // The dot spans 95 to 105 across and -5 to 5 down once placed at 100, 0. Together with the
    // button's 100 by 50 this gives 0 to 105, and -5 to 50.
    EXPECT_EQ(clip.unscaledWidth(), 105);
    EXPECT_EQ(clip.unscaledHeight(), 55);  // -5 .. 50
    clip.setScale(2);
    EXPECT_EQ(clip.width(), 210);
    EXPECT_EQ(clip.height(), 110);

    clip.find("dot")->setVisible(false);  // hidden children still count
    EXPECT_EQ(clip.unscaledWidth(), 105);
    clip.gotoAndStop(2);  // its own frame-2 shape
    EXPECT_EQ(clip.unscaledWidth(), 105);
    // The own shape now reaches down to 60 while the dot still starts at -5, which makes 65. The
    // width stays 105 because the dot remains the rightmost part.
    EXPECT_EQ(clip.unscaledHeight(), 65);

    DisplayObject empty;
    EXPECT_TRUE(empty.localBounds().empty());
    EXPECT_EQ(empty.width(), 0);
}

TEST(Bounds, TurnedChildrenCountWithTheirTurn) {
    auto tile = fx::symbol("tile", {-10, -20, 20, 40});
    auto board = fx::symbol("board");
    board->children.push_back(fx::child("t", tile));
    Clip clip(board);
    clip.find("t")->setRotation(90);
    // The tile is 20 wide and 40 high around its origin, so a quarter turn swaps the two. The
    // board has no shape of its own to add.
    EXPECT_EQ(clip.unscaledWidth(), 40);
    EXPECT_EQ(clip.unscaledHeight(), 20);
}

// Position, scale and rotation belong to the outer object; the inner one always sits at x 10
// within it. Each row gives a point inside the inner object and the same point on the stage.
struct CoordCase {
    double x, y, scale, rotation;
    Point local, global;
};
void PrintTo(const CoordCase& c, std::ostream* os) {
    *os << "at " << c.x << "," << c.y << " scale " << c.scale << " turned " << c.rotation;
}

class CoordinatesTest : public testing::TestWithParam<CoordCase> {};

TEST_P(CoordinatesTest, LocalAndGlobalGoThroughPositionScaleAndRotation) {
    const auto& c = GetParam();
    auto outer = std::make_shared<DisplayObject>();
    outer->setX(c.x);
    outer->setY(c.y);
    outer->setScale(c.scale);
    outer->setRotation(c.rotation);
    auto inner = std::make_shared<DisplayObject>();
    inner->setX(10);
    outer->addChild(inner);

    const Point g = inner->localToGlobal(c.local);
    EXPECT_NEAR(g.x, c.global.x, 1e-9);
    EXPECT_NEAR(g.y, c.global.y, 1e-9);
    // Starts from the table's value, not from g, so a mistake in one direction cannot cancel the
    // same mistake in the other.
    const Point back = inner->globalToLocal(c.global);
    EXPECT_NEAR(back.x, c.local.x, 1e-9);
    EXPECT_NEAR(back.y, c.local.y, 1e-9);
}

// The inner offset is added first, then scale, rotation and the outer position apply. In the
// second row 5, 5 becomes 15, 5, doubled 30, 10, and moved by 100, 50 ends at 130, 60. In the
// fourth row 15, 0 becomes 30, 0, turns to 0, 30 and ends at 100, 80.
INSTANTIATE_TEST_SUITE_P(Table, CoordinatesTest,
                         testing::Values(CoordCase{0, 0, 1, 0, {0, 0}, {10, 0}},
                                         CoordCase{100, 50, 2, 0, {5, 5}, {130, 60}},
                                         // clockwise on screen: +x turns into +y
                                         CoordCase{100, 50, 2, 90, {0, 0}, {100, 70}},
                                         CoordCase{100, 50, 2, 90, {5, 0}, {100, 80}},
                                         CoordCase{0, 0, 1, 180, {0, 3}, {-10, -3}},
                                         CoordCase{0, 0, 1, -90, {0, 0}, {0, -10}},
                                         CoordCase{
                                             0, 0, 2, 30, {0, 0}, {20 * std::sqrt(3.0) / 2, 10}}));

TEST(Coordinates, QuarterTurnsAreExact) {
    DisplayObject o;
    o.setX(640);
    o.setY(296);
    o.setScale(0.5);
    o.setRotation(270);
    const Point g = o.localToGlobal({40, 20});
    // Halving 40, 20 gives 20, 10, and the turn by 270 makes that 10, -20. Added to 640, 296 this
    // is 650, 276, compared here without a tolerance.
    EXPECT_EQ(g.x, 650);
    EXPECT_EQ(g.y, 276);
}

}  // namespace
