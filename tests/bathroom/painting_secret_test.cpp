// The bathroom's painting secret: the toilet, the bin and the flush sound
// and animate, and once the third hall has been reached type a code whose
// last presses reveal the second painting through a fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/house.h"
#include "shell/mechanics/typed_sequence.h"

namespace {

using game::Main;
using house::House;

const char* keyFor(char digit) {
    switch (digit) {
        case '1': return "button_wc";
        case '2': return "button_vuilbak";
        default: return "button_flush";
    }
}

void type(House& h, const std::string& digits) {
    for (char d : digits) h.tap(keyFor(d));
}

void armed(Main& m) {
    m.kamer = 3;
    m.paintingsreached = true;
}

// The bathroom faded in at the toilet's view.
void atToilet(House& h, void (*record)(Main&)) {
    h.playIn(record);
    h.viewAt(700);
    h.clearAudio();
}

const std::string kCode(game::kSpiegelCode);

TEST(PaintingSecret, TypesOnlyOnceThePaintingsAreReachedAndUntilThePaintingIsRevealed) {
    struct Case {
        const char* name;
        bool reached, revealed;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"before the third hall", false, false, "13", "13"},
        {"armed", true, false, "13", "131"},
        {"armed, the oldest digit dropped", true, false, "132213322", "322133221"},
        {"after the reveal", true, true, "13221332", "13221332"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        h.playIn([&](Main& m) {
            m.kamer = 3;
            m.paintingsreached = c.reached;
            m.painting2revealed = c.revealed;
            m.spiegelsekwentie = c.before;
        });
        h.viewAt(700);
        h.tap("button_wc");
        EXPECT_EQ(h.game().spiegelsekwentie, c.after);
        EXPECT_FALSE(h.stored("spiegelsekwentie"));  // a press saves nothing
        EXPECT_EQ(h.game().fadescherm, nullptr);
    }
}

TEST(PaintingSecret, EachKeySoundsOnlyWhileItsClipRestsAtFrame1AndAlwaysAnimates) {
    House h;
    atToilet(h, [](Main& m) { m.kamer = 3; });
    h.tap("button_wc");
    h.tap("button_wc");  // the lid still moving: no second sound
    EXPECT_EQ(h.plays(), std::vector<std::string>{"sndToilet"});
    EXPECT_EQ(h.clip("wc").currentFrame(), 2);
    EXPECT_TRUE(h.clip("wc").isPlaying());
    EXPECT_EQ(h.game().doelx, game::viewTargetX(h.game(), 700));

    h.frames(2);
    h.clearAudio();
    h.tap("button_flush");  // the toilet back at rest, the flush played
    EXPECT_EQ(h.plays(), std::vector<std::string>{"sndFlush"});
    EXPECT_EQ(h.clip("wc").currentFrame(), 1);
    EXPECT_FALSE(h.clip("wc").isPlaying());
    EXPECT_EQ(h.clip("wc.deflush").currentFrame(), 2);
    h.tap("button_flush");
    h.tap("button_vuilbak");
    EXPECT_EQ(h.plays(), (std::vector<std::string>{"sndFlush", "sndTrash"}));

    h.until([&] {
        return h.clip("wc").currentFrame() == 1 && h.clip("wc.deflush").currentFrame() == 1 &&
               h.clip("vuilbak").currentFrame() == 1;
    });
    EXPECT_FALSE(h.clip("vuilbak").isPlaying());
    h.clearAudio();
    type(h, "123");
    EXPECT_EQ(h.plays(), (std::vector<std::string>{"sndToilet", "sndTrash", "sndFlush"}));
}

TEST(PaintingSecret, OnlyTheLastPressesCountAndTheFlushCompletesTheCode) {
    House h;
    atToilet(h, armed);
    type(h, "12");  // toilet and bin first: they do not matter
    type(h, kCode.substr(0, kCode.size() - 1));
    EXPECT_EQ(h.game().fadescherm, nullptr);
    h.tap("button_flush");
    EXPECT_EQ(h.game().spiegelsekwentie, kCode);
    ASSERT_NE(h.game().fadescherm, nullptr);
    EXPECT_DOUBLE_EQ(h.game().fadescherm->alpha(), 0);
}

TEST(PaintingSecret, TheCodeMayBeTypedAcrossTwoVisits) {
    // Out to the first hall and back in.
    House h;
    atToilet(h, [](Main& m) {
        armed(m);
        m.hall1done = true;
    });
    type(h, kCode.substr(0, 5));
    h.viewAt(1050);
    h.tap("button_deur1");
    h.until([&] { return h.game().kamer == 2; }, 12);
    h.fadeIn();
    h.viewAt(-560);
    h.tap("deurbadkamer");
    h.until([&] { return h.game().kamer == 3; }, 12);
    h.fadeIn();
    h.viewAt(700);
    type(h, kCode.substr(5));
    EXPECT_NE(h.game().fadescherm, nullptr);
    h.until([&] { return h.game().kamer == 802; }, 12);

    // A restart after a save between the two halves.
    House later;
    atToilet(later, armed);
    type(later, kCode.substr(0, 4));
    later.tap("button_wcrol");  // saves the record, the typed digits with it
    later.restart();
    later.playIn();
    ASSERT_EQ(later.game().kamer, 3);
    later.viewAt(700);
    type(later, kCode.substr(4));
    later.until([&] { return later.game().kamer == 802; }, 12);
}

TEST(PaintingSecret, TheCodeFadesTheBathroomOutIntoTheRevealAndSaves) {
    House h;
    atToilet(h, armed);
    h.game().laatstepaintingshint = 3;
    type(h, kCode.substr(0, kCode.size() - 1));
    h.frames(10);  // the flush at rest again, so that it sounds
    h.clearAudio();
    h.tap("button_flush");
    EXPECT_EQ(h.plays(), (std::vector<std::string>{"sndFlush", "sndSuccess"}));
    EXPECT_FALSE(h.rt().hasFrameHandler("sceneBadkamerChecker"));
    EXPECT_TRUE(h.rt().hasFrameHandler("badkamerEndPaintingChecker"));

    const double x = h.scene().x();
    h.game().doelx = 0;  // the camera stands still
    h.frames(5);
    EXPECT_DOUBLE_EQ(h.scene().x(), x);
    EXPECT_NEAR(h.game().fadescherm->alpha(), 0.5, 1e-9);
    h.clearAudio();
    h.tap("button_vuilbak");  // lands on the overlay
    h.tap(*h.game().spr_buttonhint);
    EXPECT_TRUE(h.plays().empty());
    EXPECT_EQ(h.game().spiegelsekwentie, kCode);

    h.until([&] { return h.game().kamer == 802; }, 6);
    EXPECT_EQ(h.plays("sndVoet"), 0);
    EXPECT_TRUE(h.volumes().empty());
    EXPECT_EQ(h.plays("songFuji"), 0) << "the bathroom's song plays on into the reveal";
    EXPECT_FALSE(h.rt().hasFrameHandler("badkamerEndPaintingChecker"));
    EXPECT_EQ(h.game().laatstepaintingshint, 0);
    EXPECT_EQ(h.stored("kamer"), plat::Value(802));
    EXPECT_EQ(h.stored("spiegelsekwentie"), plat::Value(kCode));
    ASSERT_TRUE(h.game().sceneScherm);
    EXPECT_EQ(h.scene().symbolName(), "hall3detail");
    EXPECT_TRUE(h.game().painting2revealed);
    EXPECT_EQ(h.stored("painting2revealed"), plat::Value(true));
}

}  // namespace
