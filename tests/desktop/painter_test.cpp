// How the painter writes a caption in its clip's box: at the same size and
// place while the clip is partly off the screen, wrapped when one line does
// not fit, and written even where nothing fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/desktop/painter.h"
#include "platform/runtime.h"

#include "desktop/offscreen_window.h"

using namespace plat;
using namespace plat::desktop;

namespace {

constexpr const char* kFixture = R"([
  {"name": "sign", "kind": "art", "color": "#ffffff", "rect": [0, 0, 200, 60], "text": "HALL DOOR"},
  {"name": "note", "kind": "art", "color": "#ffffff", "rect": [0, 0, 120, 90],
   "text": "the way on is past the cat by the stairs"},
  {"name": "stamp", "kind": "art", "color": "#ffffff", "rect": [0, 0, 30, 12],
   "text": "far too much to say here"},
  {"name": "tag", "kind": "art", "color": "#ffffff", "rect": [0, 0, 60, 60], "text": "green cup"},
  {"name": "blank", "kind": "art", "color": "#ffffff", "rect": [0, 0, 40, 40]}
])";

constexpr int kWidth = 400, kHeight = 200;

class CaptionFit : public testing::Test {
protected:
    CaptionFit() : screen(kWidth, kHeight) {
        library.addText(kFixture, "fixture");
        runtime = std::make_unique<Runtime>(library, Services{});
        game = std::make_shared<DisplayObject>();
        runtime->place(game);
        runtime->stage().setBackgroundColor(0xFFFFFF);
    }

    void SetUp() override {
        if (!findFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
        ASSERT_TRUE(screen.renderer) << SDL_GetError();
        painter = std::make_unique<Painter>(screen.renderer, kWidth, kHeight);
    }

    ClipPtr put(const char* symbol, double x, double y) {
        ClipPtr clip = runtime->createClip(symbol);
        clip->setX(x);
        clip->setY(y);
        game->addChild(clip);
        return clip;
    }

    Image paint() {
        painter->paint(runtime->stage());
        return painter->capture();
    }

    desktoptest::SoftwareScreen screen;
    Library library;
    std::unique_ptr<Runtime> runtime;
    std::shared_ptr<DisplayObject> game;
    std::unique_ptr<Painter> painter;
};

bool inked(const Image& image, int x, int y) {
    const uint32_t p = image.pixel(x, y);
    return (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) < 384;
}

// The rows of a column band that hold ink.
int inkedRows(const Image& image, int x0, int x1, int y0, int y1) {
    int rows = 0;
    for (int y = y0; y < y1; ++y) {
        bool any = false;
        for (int x = x0; x < x1 && !any; ++x) any = inked(image, x, y);
        rows += any;
    }
    return rows;
}

// The bounds of the ink on a picture.
struct Ink {
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
};
Ink inkOf(const Image& image) {
    Ink ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (inked(image, x, y))
                ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x),
                       std::max(ink.y1, y)};
    return ink;
}

TEST_F(CaptionFit, APartlyOffScreenClipKeepsItsCaptionsSizeAndPlace) {
    ClipPtr sign = put("sign", 100, 40);
    const CaptionSize whole = painter->captionPixels(*sign);
    const Ink inView = inkOf(paint());
    EXPECT_EQ(whole.pixels, 16);
    EXPECT_TRUE(whole.fits);

    for (int x : {-120, 300}) {  // past the left edge, past the right edge
        sign->setX(x);
        const CaptionSize partly = painter->captionPixels(*sign);
        EXPECT_EQ(partly.pixels, whole.pixels) << "at x " << x;
        EXPECT_EQ(partly.lines, 1);
        // The ink where it was on the sign, cut by the screen's edge.
        const Ink ink = inkOf(paint());
        const int shift = x - 100;
        EXPECT_NEAR(ink.y0, inView.y0, 1) << "at x " << x;
        EXPECT_NEAR(ink.y1, inView.y1, 1) << "at x " << x;
        if (shift < 0)
            EXPECT_NEAR(ink.x1, inView.x1 + shift, 1) << "at x " << x;
        else
            EXPECT_NEAR(ink.x0, inView.x0 + shift, 1) << "at x " << x;
    }
}

TEST_F(CaptionFit, ACaptionTooWideForOneLineWrapsAtSpaces) {
    ClipPtr note = put("note", 20, 20);
    const CaptionSize size = painter->captionPixels(*note);
    EXPECT_TRUE(size.fits);
    EXPECT_GT(size.lines, 1);
    EXPECT_GE(size.pixels, 12);  // larger than the one line at its smallest
    // Its lines one under another inside the note.
    const Image shot = paint();
    EXPECT_GT(inkedRows(shot, 20, 140, 20, 110), 2 * 8);
    EXPECT_EQ(inkedRows(shot, 20, 140, 110, 200), 0);
}

TEST_F(CaptionFit, ACaptionShrunkOnOneLineWrapsWhereItIsLargerSo) {
    const CaptionSize tag = painter->captionPixels(*put("tag", 20, 20));
    EXPECT_TRUE(tag.fits);
    EXPECT_EQ(tag.lines, 2);
    EXPECT_GE(tag.pixels, 15);
    // One line that is large enough stays one line.
    const CaptionSize sign = painter->captionPixels(*put("sign", 20, 100));
    EXPECT_EQ(sign.lines, 1);
}

TEST_F(CaptionFit, ACaptionThatCannotFitIsWrittenAllTheSameAndSaysSo) {
    ClipPtr stamp = put("stamp", 200, 100);
    const CaptionSize size = painter->captionPixels(*stamp);
    EXPECT_FALSE(size.fits);
    EXPECT_GT(size.pixels, 0);
    const Image shot = paint();
    EXPECT_GT(inkedRows(shot, 150, 280, 60, 160), 0);

    EXPECT_EQ(painter->captionPixels(*put("blank", 0, 0)).pixels, 0);  // nothing to write
}

}  // namespace
