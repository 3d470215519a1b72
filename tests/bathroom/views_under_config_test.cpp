// A close-up view that closes by itself while the config screen is open
// rebuilds the bathroom beneath it: the config screen stays on top of the
// room's overlay and buttons, and keeps every press until it closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/house.h"
#include "common/tile_pictures.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"
#include "soak/invariants.h"

namespace {

using game::IntArray;
using game::Main;
using house::House;


struct Case {
    const char* name;
    std::function<void(Main&)> record;
    double view;
    const char* hotspot;
    const char* tile;  // the solving press
};

const Case kCases[] = {
    {"LeftFrame",
     [](Main& m) {
         m.kamer = 3;
         m.spiegelsolved = m.kastsolved = m.brilfound = m.pupillengekozen = true;
         m.pupilgekozenl = 1;
         m.kaderlinksarray = testgame::oneTurnShort(*game::pupilPattern(1));
     },
     300, "button_kaderlinks", "kader.p1"},
    {"Cupboard",
     [](Main& m) {
         m.kamer = 3;
         m.spiegelsolved = true;
         m.kastarray = testgame::oneTurnShort({3, 1, 3, 1, 1, 3, 1, 3, 3, 1, 3, 1});
     },
     300, "button_kast", "kast.p1"},
};

class ViewsUnderConfig : public ::testing::TestWithParam<Case> {};

TEST_P(ViewsUnderConfig, TheConfigScreenStaysOnTopAndKeepsThePresses) {
    const Case& c = GetParam();
    House h;
    h.playIn(c.record);
    h.viewAt(c.view);
    h.tap(c.hotspot);
    h.fadeIn();
    const int view = h.game().kamer;
    h.tap(c.tile);
    h.tap(*h.game().spr_buttonconfig);  // at once, while the tile turns
    ASSERT_TRUE(h.game().configScreen.isOpen());
    h.until([&] { return h.game().kamer == 3; }, 20);
    ASSERT_NE(view, 3);
    EXPECT_EQ(harness::brokenInvariant(h.game()), std::nullopt);
    h.until([&] { return !h.game().fadeisthereconfig; }, 20);
    h.frames(10);  // the bathroom's own fade-in over

    // A press where the hint button lies reaches the config screen.
    const plat::Point hint = testgame::centre(*h.game().spr_buttonhint);
    EXPECT_TRUE(h.game().configScherm->contains(h.rt().hitTest(hint)));
    h.rt().pointerDown(hint);
    h.rt().pointerUp(hint);
    EXPECT_TRUE(h.game().spr_buttonhint->visible()) << "no hint was given beneath";
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(h.visible("hint" + std::to_string(n))) << n;
    EXPECT_EQ(h.game().backstatus, 3);
    EXPECT_EQ(harness::brokenInvariant(h.game()), std::nullopt);

    // Closed, the bathroom takes its presses again.
    h.tap(h.game().configScherm->need("button_play"));
    EXPECT_FALSE(h.game().configScreen.isOpen());
    h.tapHint();
    EXPECT_FALSE(h.game().spr_buttonhint->visible());
}

INSTANTIATE_TEST_SUITE_P(Views, ViewsUnderConfig, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
