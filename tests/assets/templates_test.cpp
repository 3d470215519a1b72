// The templates every room extends: a wobble and a rattle serve any size,
// move the shape they are given and come back to rest at frame 1.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display.h"
#include "platform/library.h"

namespace {

using plat::Clip;
using plat::Library;
using plat::Shape;

struct Played {
    std::vector<double> x, y;  // the shape's corner on each frame from 2 to rest
    int restsAt = 0;
};

// Plays a clip from frame 2 and follows its shape until it stops.
Played play(Clip& clip) {
    Played p;
    clip.gotoAndPlay(2);
    for (int i = 0; i < 20 && clip.isPlaying(); ++i) {
        p.x.push_back(clip.ownShape().x);
        p.y.push_back(clip.ownShape().y);
        clip.advanceTimeline();
    }
    p.restsAt = clip.currentFrame();
    return p;
}

TEST(Templates, AWobbleAndARattleMoveTheShapeOfAnySizeAndRestAtFrameOne) {
    Library lib = Library::loadDirectory(MH_ASSET_DIR);
    lib.addText(R"([
      {"name": "wide_plant", "extends": "tpl_plant", "size": [200, 40]},
      {"name": "tall_picture", "extends": "tpl_picture", "rect": [0, 0, 50, 300],
       "children": [{"name": "beeld", "kind": "art", "size": [40, 280], "text": "sea"}]},
      {"name": "big_handle", "extends": "tpl_handle", "size": [60, 60]}
    ])",
                "rooms.json");
    struct Case {
        const char* symbol;
        Shape rest;
        std::vector<double> dx, dy;  // moves on frames 2.. before it rests
    };
    const Case cases[] = {
        {"tpl_plant", {-45, -75, 90, 150}, {4, -4, 3, 0}, {0, 0, 0, 0}},
        {"wide_plant", {-100, -20, 200, 40}, {4, -4, 3, 0}, {0, 0, 0, 0}},
        {"tall_picture", {0, 0, 50, 300}, {4, -4, 3, 0}, {0, 0, 0, 0}},
        {"tpl_handle", {-12, -12, 24, 24}, {0, 0, 0}, {6, -6, 0}},
        {"big_handle", {-30, -30, 60, 60}, {0, 0, 0}, {6, -6, 0}},
    };
    for (const Case& c : cases) {
        Clip clip(lib.needShared(c.symbol));
        const Shape rest = clip.ownShape();
        EXPECT_EQ(rest.x, c.rest.x) << c.symbol;
        EXPECT_EQ(rest.y, c.rest.y) << c.symbol;
        EXPECT_EQ(rest.w, c.rest.w) << c.symbol;
        EXPECT_EQ(rest.h, c.rest.h) << c.symbol;
        EXPECT_FALSE(clip.def().takesPresses) << c.symbol << ": art under a press area";
        const Played p = play(clip);
        std::vector<double> dx, dy;
        for (double x : p.x) dx.push_back(x - rest.x);
        for (double y : p.y) dy.push_back(y - rest.y);
        EXPECT_EQ(dx, c.dx) << c.symbol;
        EXPECT_EQ(dy, c.dy) << c.symbol;
        EXPECT_EQ(p.restsAt, 1) << c.symbol;
        EXPECT_EQ(clip.ownShape().x, rest.x) << c.symbol;
        EXPECT_EQ(clip.ownShape().y, rest.y) << c.symbol;
    }
    // What a picture shows stays with it.
    Clip picture(lib.needShared("tall_picture"));
    ASSERT_NE(picture.child("beeld"), nullptr);
}

TEST(Templates, AShiftIsTwoNumbers) {
    Library lib;
    EXPECT_THROW(lib.addText(R"([{"name": "a", "size": [10, 10], "frames": 2,
                                  "timeline": {"2": {"shift": [1]}}}])",
                             "bad.json"),
                 plat::AssetError);
}

}  // namespace
