/*
 * Checks the geometry and colours of the placeholder pictures that stand for library symbols on
 * the desktop, without opening a window. A test builds a symbol definition in memory, puts a clip
 * on it where a transform matters, and compares plain numbers. The colours come from the symbol's
 * kind and its own colour through artStyle; standIn then combines that style with the clip's
 * transform into flat patches and the settings for the text on them. screenQuad is checked by
 * hand-worked corners first, and its area then serves as the yardstick for the patches. No state
 * passes from one test to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <set>

#include "platform/desktop/art.h"

using namespace plat;
using namespace plat::desktop;

namespace {

std::shared_ptr<SymbolDef> symbol(ArtKind kind, Shape shape, uint32_t color = 0x5A8FB8,
                                  int frames = 1) {
    // The definition is shared because a Clip is built on it while the test keeps its own pointer,
    // to compare colours and shape or to label frames.
    auto def = std::make_shared<SymbolDef>();
    def->name = "sym";
    def->kind = kind;
    def->color = color;
    def->shape = shape;
    def->frames.resize(frames);
    return def;
}

// The tolerance absorbs the rounding that turning a point by sine and cosine leaves.
void expectNear(Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// Angles that name the same turn.
void expectSameTurn(double a, double b) { EXPECT_NEAR(std::remainder(a - b, 360), 0, 1e-9); }

// Area of the parallelogram a quad spans.
double area(const Quad& q) {
    // The cross product of the two edges leaving corner 0, so the corners must run in order around
    // the shape. An 80 by 40 quad gives 3200 at any turn; the absolute value drops the sign that
    // the winding gives.
    const Point a = q.corners[0], b = q.corners[1], d = q.corners[3];
    return std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
}

TEST(ArtColours, EveryKindOfThingHasItsOwnFrameColourAndPlainArtNone) {
    std::set<uint32_t> seen;
    for (ArtKind kind : {ArtKind::Hotspot, ArtKind::Tile, ArtKind::Door, ArtKind::Hint,
                         ArtKind::Overlay, ArtKind::Found, ArtKind::Button}) {
        // Stops the test on an empty colour, since the next line dereferences it.
        ASSERT_TRUE(kindColor(kind).has_value());
        EXPECT_TRUE(seen.insert(*kindColor(kind)).second) << "colour shared by two kinds";
    }
    // Both loops list their kinds by hand, so a kind added to ArtKind is untested until it joins
    // one of them.
    for (ArtKind kind : {ArtKind::Art, ArtKind::Scene, ArtKind::Text})
        EXPECT_FALSE(kindColor(kind).has_value());
}

TEST(ArtColours, FillIsTheSymbolsOwnColourExceptForAHotspotWhichShowsWhatIsBeneath) {
    const ArtStyle tile = artStyle(*symbol(ArtKind::Tile, {0, 0, 10, 10}, 0x123456));
    EXPECT_EQ(tile.fill, 0x123456u);
    EXPECT_EQ(tile.frame, kindColor(ArtKind::Tile));
    const ArtStyle hotspot = artStyle(*symbol(ArtKind::Hotspot, {0, 0, 10, 10}, 0x123456));
    EXPECT_FALSE(hotspot.fill.has_value());
    EXPECT_EQ(hotspot.frame, kindColor(ArtKind::Hotspot));
    EXPECT_EQ(textColorOn(0xE8C547), 0x000000u);
    EXPECT_EQ(textColorOn(0x1D2B3A), 0xFFFFFFu);
}

TEST(ScreenQuad, FollowsPositionScaleAndRotationAboutEachOrigin) {
    auto parent = std::make_shared<DisplayObject>();
    parent->setX(100);
    parent->setY(50);
    parent->setScale(2);
    auto child = std::make_shared<DisplayObject>();
    child->setX(10);
    child->setRotation(90);
    parent->addChild(child);

    // Corner 1 is (40, 0) in the child. The quarter turn takes it to (0, 40), the child's x to
    // (10, 40), and the parent's scale and position to (120, 130). Width and height are measured
    // along the turned edges, hence 80 and 40.
    const Quad q = screenQuad(*child, {0, 0, 40, 20});
    expectNear(q.corners[0], 120, 50);
    expectNear(q.corners[1], 120, 130);
    expectNear(q.corners[2], 80, 130);
    expectNear(q.corners[3], 80, 50);
    EXPECT_NEAR(q.angleDegrees(), 90, 1e-9);
    EXPECT_NEAR(q.width(), 80, 1e-9);
    EXPECT_NEAR(q.height(), 40, 1e-9);

    child->setRotation(180);
    const Quad turned = screenQuad(*child, {0, 0, 40, 20});
    expectNear(turned.corners[0], 120, 50);
    expectNear(turned.corners[2], 40, 10);
    expectSameTurn(turned.angleDegrees(), 180);
}

struct FrameCase {
    double scale, rotation;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FrameCase's namespace;
// without it a failing case is printed as raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << "scale " << c.scale << ", rotation " << c.rotation;
}

class FramedShape : public testing::TestWithParam<FrameCase> {};

TEST_P(FramedShape, CoversTheShapeOnceWithATopSideThickerOnTheScreenWhereverItTurns) {
    auto def = symbol(ArtKind::Tile, {-50, -50, 100, 100});
    // The clip has no parent, so its own scale and rotation are the whole way to the screen.
    Clip tile(def);
    tile.setScale(GetParam().scale);
    tile.setRotation(GetParam().rotation);
    const StandIn art = standIn(tile, def->shape, artStyle(*def));

    ASSERT_EQ(art.patches.size(), 5u);
    double covered = 0;
    for (const Patch& p : art.patches) covered += area(p.quad);
    // An overlap would raise the sum and a gap would lower it. At scale 0.5 the patches must add
    // up to 50 by 50, or 2500.
    EXPECT_NEAR(covered, area(screenQuad(tile, def->shape)), 1e-6);
    // The top side first, then bottom, left, right; the fill last.
    EXPECT_NEAR(art.patches[0].quad.height(), kTopFramePixels, 1e-9);
    // The thickness is expected in screen pixels, the same at scale 0.5 as at 3.
    EXPECT_NEAR(art.patches[1].quad.height(), kFramePixels, 1e-9);
    EXPECT_NEAR(art.patches[2].quad.width(), kFramePixels, 1e-9);
    EXPECT_EQ(art.patches[0].color, *kindColor(ArtKind::Tile));
    EXPECT_EQ(art.patches[4].color, def->color);
    // Compared as turns, because 212 and -148 degrees are the same direction.
    expectSameTurn(art.patches[0].quad.angleDegrees(), GetParam().rotation);
    EXPECT_EQ(art.textOn, def->color);
    EXPECT_FALSE(art.tagged);
}

// Scale 0.5 leaves the shape 50 pixels wide, still enough for a frame and a fill, and 212 is a
// turn off the quarter steps.
INSTANTIATE_TEST_SUITE_P(Table, FramedShape,
                         testing::Values(FrameCase{1, 0}, FrameCase{0.5, 90}, FrameCase{3, 180},
                                         FrameCase{1.25, -90}, FrameCase{1, 212}));

TEST(StandIn, SmallShapesAreFilledWithTheKindColourAndPlainArtHasNoFrame) {
    auto small = symbol(ArtKind::Door, {0, 0, 100, 100});
    Clip door(small);
    door.setScale(0.2);  // 20 pixels on the screen
    const StandIn tiny = standIn(door, small->shape, artStyle(*small));
    ASSERT_EQ(tiny.patches.size(), 1u);
    EXPECT_EQ(tiny.patches[0].color, *kindColor(ArtKind::Door));

    auto plain = symbol(ArtKind::Art, {0, 0, 100, 100}, 0xC8A27A);
    Clip art(plain);
    const StandIn drawn = standIn(art, plain->shape, artStyle(*plain));
    ASSERT_EQ(drawn.patches.size(), 1u);
    EXPECT_EQ(drawn.patches[0].color, 0xC8A27Au);
    EXPECT_EQ(drawn.textArea.w, 100);
}

TEST(StandIn, AHotspotIsAFrameOnlyAndItsTextBringsItsOwnTag) {
    auto def = symbol(ArtKind::Hotspot, {0, 0, 100, 60});
    Clip spot(def);
    const StandIn art = standIn(spot, def->shape, artStyle(*def));
    // The four sides without a fill patch. With no fill to write on, the text colour is judged
    // against the frame's colour instead.
    ASSERT_EQ(art.patches.size(), 4u);
    for (const Patch& p : art.patches) EXPECT_EQ(p.color, *kindColor(ArtKind::Hotspot));
    EXPECT_TRUE(art.tagged);
    EXPECT_EQ(art.textOn, *kindColor(ArtKind::Hotspot));
    EXPECT_NEAR(art.textArea.y, kTopFramePixels, 1e-9);
}

TEST(Captions, NameTheFrameNumberAndItsLabel) {
    auto def = symbol(ArtKind::Door, {0, 0, 10, 10}, 0, 4);
    // The vector counts from 0 and gotoAndStop from 1, so this labels frame 3.
    def->frames[2].label = "open";
    Clip door(def);
    EXPECT_EQ(frameCaption(door), "#1");
    door.gotoAndStop(3);
    EXPECT_EQ(frameCaption(door), "#3 open");
    door.gotoAndStop(4);  // the label stands until the next one
    EXPECT_EQ(frameCaption(door), "#4 open");
    EXPECT_EQ(frameCaption(Clip(symbol(ArtKind::Art, {0, 0, 1, 1}))), "");

    EXPECT_EQ(displayName(door), "sym");
    door.setName("deur1");
    EXPECT_EQ(displayName(door), "deur1");
}

}  // namespace
