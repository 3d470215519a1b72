// Every hint of every registered scene, as its rule shows it, is written in
// the window in text of at least 14 pixels on a 1280 x 592 screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "layout/scene_walk.h"
#include "platform/desktop/painter.h"

#include "desktop/offscreen_window.h"

using namespace plat;
using namespace plat::desktop;

namespace {

// The font's pixel size as captionPixels gives it, not the height of the drawn capitals.
constexpr double kMinHintPixels = 14;

class HintText : public testing::TestWithParam<int> {};

TEST_P(HintText, IsAtLeastFourteenPixelsHigh) {
    // Without the font there is nothing to measure, so the test is skipped rather than failed.
    if (!findFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const testgame::Screen screen{1280, 592};
    desktoptest::SoftwareScreen pixels(screen.width, screen.height);
    ASSERT_TRUE(pixels.renderer) << SDL_GetError();
    Painter painter(pixels.renderer, screen.width, screen.height);

    layout::Walk walk(screen, GetParam());
    walk.forEachHint([&](std::size_t rule) {
        for (const DisplayObject* hint : walk.shownHints()) {
            // Counts the captions really measured. Without it a hint with no shown text would
            // pass, since the expectation inside the visit would never run.
            int captions = 0;
            // A hint's text may sit on any clip below it, so the whole subtree is visited; objects
            // that are not clips, have no text or are hidden are passed over.
            layout::forEach(*hint, [&](const DisplayObject& o) {
                const auto* clip = dynamic_cast<const Clip*>(&o);
                if (!clip || clip->text().empty() || !layout::shown(o)) return;
                ++captions;
                EXPECT_GE(painter.captionPixels(*clip).pixels, kMinHintPixels)
                    << "rule " << rule + 1 << ": \"" << clip->text() << "\" on "
                    << layout::pathOf(o, walk.clip());
            });
            EXPECT_GT(captions, 0) << "rule " << rule + 1 << ": "
                                   << layout::pathOf(*hint, walk.clip()) << " says nothing";
        }
    });
}

// One test for each room code the walk knows, so a scene registered there is covered without a
// change here.
INSTANTIATE_TEST_SUITE_P(EveryScene, HintText, testing::ValuesIn(layout::Walk::codes()),
                         [](const testing::TestParamInfo<int>& param) {
                             return "room" + std::to_string(param.param);
                         });

}  // namespace
