// The stand-in art of the hall and its painting views: each painting shows
// its arrangement in the carpet's own tiles, readable on every screen clear
// of the corner buttons, and the hints lie on the screen without taking
// presses. That every hotspot can be pressed is the scene contract's.
#include <gtest/gtest.h>

#include <string>

#include "hall3/fixture.h"

namespace {

using namespace hall3test;

// The codes that a painting's small tiles r1 .. r16 show by their turns.
IntArray pictured(const plat::DisplayObject& picture) {
    IntArray codes;
    for (int n = 1; n <= 16; ++n)
        codes.push_back(
            game::codeOfAngle(game::toInt(picture.need("r" + std::to_string(n)).rotation()))
                .value_or(-1));
    return codes;
}

TEST(Hall3Art, EachPaintingShowsItsArrangementInTheHallAndInItsView) {
    House h;
    inHallFrom(h, hallWith({1, 2, 3, 4}));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(pictured(h.at(hallPainting(n))), arrangementOf(n)) << "hall, painting " << n;
    enterView(h, 801, Main::Entry::First);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(pictured(h.at("painting" + std::to_string(n))), arrangementOf(n))
            << "view, painting " << n;
}

// No part of `obj` lies off the screen or under the overlay buttons.
testing::AssertionResult readable(House& h, const plat::DisplayObject& obj) {
    const plat::Shape b = obj.localBounds();
    Main& m = h.game();
    for (double fx : {0.02, 0.5, 0.98})
        for (double fy : {0.02, 0.5, 0.98}) {
            const plat::Point p = obj.localToGlobal({b.x + fx * b.w, b.y + fy * b.h});
            if (!h.onScreen(p))
                return testing::AssertionFailure() << "off the screen at " << p.x << ", " << p.y;
            const plat::DisplayObject* hit = h.rt().hitTest(p);
            for (const auto& button : {m.spr_buttonhint, m.spr_buttonconfig})
                if (button && button->visible() && button->contains(hit))
                    return testing::AssertionFailure() << "under " << button->name();
        }
    return testing::AssertionSuccess();
}

TEST(Hall3Art, ThePaintingsAndTheHintsReadOnEveryScreen) {
    for (const testgame::Screen screen : testgame::kScreens) {
        SCOPED_TRACE(testgame::describe(screen));
        House h(screen);
        inHallFrom(h, inHall);
        for (int n = 1; n <= 4; ++n) EXPECT_TRUE(readable(h, h.at(hallPainting(n)))) << n;
        for (int n = 1; n <= 16; ++n) EXPECT_TRUE(readable(h, h.at(tileArt(n)))) << n;
        for (const char* hint : {"hintpijl", "hint1", "hint2", "hint3", "hint4", "hint5", "hint6",
                                 "hint7", "hint8", "hint9"}) {
            plat::DisplayObject& clip = h.at(hallPath(hint));
            clip.setVisible(true);
            EXPECT_TRUE(h.showsLettingPressesBy(clip)) << hint;
            clip.setVisible(false);
        }
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            enterView(h, painting(n).code, Main::Entry::First);
            h.fadeIn();
            EXPECT_TRUE(readable(h, h.at("painting" + std::to_string(n))));
            plat::DisplayObject& clip = h.at("hint" + std::to_string(n));
            clip.setVisible(true);
            EXPECT_TRUE(h.showsLettingPressesBy(clip));
            EXPECT_TRUE(readable(h, clip));
        }
    }
}

}  // namespace
