// The bathroom holds its reflection at the screen's centre as the room
// slides; what of it is not in the mirror, the wall drawn above it covers,
// at every view and on every screen.
#include <gtest/gtest.h>

#include <string>

#include "scene_walk.h"

namespace layout {
namespace {

// Index of a child in its parent's stack.
std::size_t depth(const plat::DisplayObject& obj) {
    const auto& kids = obj.parent()->children();
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i].get() == &obj) return i;
    return kids.size();
}

TEST(Reflection, ShowsOnlyInTheMirrorAtEveryView) {
    for (const testgame::Screen screen : testgame::kScreens) {
        Walk walk(screen, 3);
        const plat::DisplayObject& you = walk.clip().need("spiegelbeeld");
        const plat::DisplayObject& mirror = walk.clip().need("spiegel");
        const plat::DisplayObject& left = walk.clip().need("wandlinks");
        const plat::DisplayObject& right = walk.clip().need("wandrechts");
        ASSERT_GT(depth(left), depth(you));
        ASSERT_GT(depth(right), depth(you));
        for (const View& v : walk.views()) {
            walk.lookAt(v);
            SCOPED_TRACE(testgame::describe(screen) + ", view " + std::to_string(v.x));
            const Box r = screenBox(you), m = screenBox(mirror);
            const Box l = screenBox(left), w = screenBox(right);
            // The wall meets the mirror's sides and spans the reflection's height.
            EXPECT_NEAR(l.x1, m.x0, 0.5);
            EXPECT_NEAR(w.x0, m.x1, 0.5);
            for (const Box& wall : {l, w}) {
                EXPECT_LE(wall.y0, r.y0);
                EXPECT_GE(wall.y1, r.y1);
            }
            EXPECT_GE(r.y0, m.y0);
            EXPECT_LE(r.y1, m.y1);
            // Left of the mirror the left wall covers it, right of it the right wall.
            if (r.x0 < m.x0) {
                EXPECT_LE(l.x0, r.x0);
            }
            if (r.x1 > m.x1) {
                EXPECT_GE(w.x1, r.x1);
            }
        }
    }
}

}  // namespace
}  // namespace layout
