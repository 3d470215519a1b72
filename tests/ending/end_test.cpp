// The end scene: the slideshow's clock and its light, the end carpet's waves,
// designs and eighth-wave items, the link item, and the pattern maker with its
// two ways in and its way back to the carpet.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/house.h"
#include "shell/mechanics/fade.h"
#include "shell/mechanics/scene_clip.h"
#include "soak/invariants.h"

namespace {

using game::Main;
using house::House;

constexpr int kTiles = 96;
constexpr int kHoldFrames = 50;   // the entry's light stays opaque this long
constexpr int kCarpetAt = 710;    // on the slideshow's clock
constexpr int kWaveEvery = 46;
constexpr int kItemsAfter = 368;  // the carpet clock's eighth wave

// How many frames a fade takes, in the game's own arithmetic: from `start`,
// `step` added each frame, until the first frame past `end`.
int framesOfFade(double start, double step, bool past(double)) {
    int n = 0;
    for (double a = start; !past(a); a += step) ++n;
    return n;
}

std::string tile(int n) { return "p" + std::to_string(n); }

// Two angles of the display, which keeps them in (-180, 180], the same.
bool sameAngle(double a, double b) { return std::fmod(std::fmod(a - b, 360) + 360, 360) == 0; }

// The game launched on a crafted record and the end scene entered by `code`
// as the third hall's front door enters it; the random source seeded.
struct End : House {
    explicit End(house::Screen screen = {}) : House(screen) {}

    void enter(int code = 9, uint64_t seed = 7) {
        playIn();
        game::takeDownScene(game(), game().currentScene().handlers());
        rt().random().seed(seed);
        clearAudio();
        game().enterScene(code);
    }
    // Into the slideshow, then on to the frame the carpet starts in.
    void toCarpet(uint64_t seed = 7) {
        enter(9, seed);
        frames(kHoldFrames + kCarpetAt);
    }
    double rotation(int n) { return at(tile(n)).rotation(); }
    bool rests(int n) { return std::fmod(rotation(n), 90) == 0; }
    Main& m() { return game(); }
};

TEST(EndScene, TheEntryPlaysTheIntroSongUnderOpaqueLightWithTheConfigButtonAbove) {
    End h;
    h.enter();
    Main& m = h.m();
    EXPECT_EQ(m.kamer, 9);
    EXPECT_EQ(h.scene().symbolName(), "endscene");
    EXPECT_EQ(h.scene().currentFrame(), 1);
    EXPECT_EQ(h.plays("songIntro"), 1);
    ASSERT_TRUE(m.fadescherm);
    EXPECT_EQ(m.fadescherm->color(), game::kFadeLight);
    EXPECT_FALSE(m.fadeisthere);
    ASSERT_TRUE(m.spr_buttonconfig);
    EXPECT_FALSE(m.spr_buttonhint->visible());
    EXPECT_TRUE(h.pressable(*m.spr_buttonconfig, testgame::Reach::ItOrItsArt))
        << "the entry's light lies beneath the config button";
    EXPECT_FALSE(h.stored("kamer")) << "nothing saved";
}

TEST(EndScene, TheSlideshowClockShowsEachPictureUnderFullLight) {
    End h;
    h.enter();
    Main& m = h.m();
    h.frames(kHoldFrames - 1);
    EXPECT_DOUBLE_EQ(m.fadescherm->alpha(), 1) << "opaque until the clock reaches 0";
    const int entryFade = framesOfFade(1, -0.05, [](double a) { return a < 0.05; });
    h.frames(entryFade - 1);
    EXPECT_TRUE(m.fadescherm);
    h.frames(1);
    EXPECT_FALSE(m.fadescherm);

    const int rise = framesOfFade(0.05, 0.05, [](double a) { return a > 0.95; });
    const struct {
        int clock, picture;
    } changes[] = {{184, 2}, {368, 3}, {552, 4}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.clock);
        h.frames(c.clock - 46 - m.eindpauzeteller - 1);
        EXPECT_FALSE(m.fadescherm2);
        h.frames(1);  // 46 frames before the change the second light comes
        ASSERT_TRUE(m.fadescherm2);
        EXPECT_DOUBLE_EQ(m.fadescherm2->alpha(), 0.05);
        h.frames(rise);
        EXPECT_DOUBLE_EQ(m.fadescherm2->alpha(), 1);
        h.frames(c.clock - m.eindpauzeteller - 1);
        EXPECT_EQ(h.scene().currentFrame(), c.picture - 1);
        h.frames(1);
        EXPECT_EQ(h.scene().currentFrame(), c.picture) << "the change under full light";
        EXPECT_FALSE(m.fadescherm2);
        EXPECT_DOUBLE_EQ(m.fadescherm->alpha(), 1 - 0.05);
        EXPECT_EQ(m.kamer, 9);
    }
    h.frames(kCarpetAt - m.eindpauzeteller - 1);
    EXPECT_EQ(m.kamer, 9);
    EXPECT_TRUE(m.fadescherm2) << "the fourth picture's light, from 690";
    h.frames(1);
    EXPECT_EQ(m.kamer, 10) << "the carpet 760 frames after the entry";
    EXPECT_EQ(h.scene().currentFrame(), 5);
    EXPECT_FALSE(m.fadescherm2);
    EXPECT_DOUBLE_EQ(m.fadescherm->alpha(), 1 - 0.05);
    EXPECT_EQ(m.currentScene().handlers().frameKeys(),
              std::vector<plat::HandlerKey>{"sceneEndChecker2"});
    EXPECT_FALSE(h.visible("thankyou"));
    EXPECT_FALSE(h.visible("foundmorequillfen"));
    EXPECT_FALSE(h.visible("foundpatternmaker"));
    EXPECT_EQ(h.stored("kamer"), std::nullopt);
}

// Each frame, the tiles that begin a turn from rest: only on the carpet's
// first frame and every 46 frames, and then tile 1 and every second or every
// third after it. Both steps come up over enough waves.
TEST(EndCarpet, EveryWaveTurnsEverySecondOrEveryThirdTileFromTheFirst) {
    End h;
    h.toCarpet(3);
    std::set<int> stepsSeen;
    for (int frame = 1; frame <= 20 * kWaveEvery; ++frame) {
        std::vector<bool> resting;
        for (int n = 1; n <= kTiles; ++n) resting.push_back(h.rests(n));
        std::vector<double> before;
        for (int n = 1; n <= kTiles; ++n) before.push_back(h.rotation(n));
        h.frames(1);
        std::vector<int> started;
        for (int n = 1; n <= kTiles; ++n)
            if (resting[n - 1] && h.rotation(n) != before[n - 1]) started.push_back(n);
        if (frame != 1 && frame % kWaveEvery != 0) {
            ASSERT_TRUE(started.empty()) << "frame " << frame;
            continue;
        }
        ASSERT_GE(started.size(), 2u) << "frame " << frame;
        const int step = started[1] - started[0];
        ASSERT_EQ(started[0], 1);
        ASSERT_TRUE(step == 2 || step == 3) << step;
        std::vector<int> wave;
        for (int n = 1; n <= kTiles; n += step) wave.push_back(n);
        ASSERT_EQ(started, wave) << "frame " << frame;
        stepsSeen.insert(step);
    }
    EXPECT_EQ(stepsSeen, (std::set<int>{2, 3}));
}

TEST(EndCarpet, TheEighthWaveBringsTheTextAndItemsOnceAndTheDesignsCycle) {
    End h;
    h.toCarpet();
    Main& m = h.m();
    h.clearAudio();
    const int fade = framesOfFade(0.95, -0.1, [](double a) { return a < 0.15; });
    h.frames(fade);
    EXPECT_FALSE(m.fadescherm);
    h.frames(184 - fade - 1);
    EXPECT_EQ(m.eindpattern, 1);
    h.frames(1);
    EXPECT_EQ(m.eindpattern, 2);
    for (int n = 1; n <= kTiles; ++n) ASSERT_EQ(h.clip(tile(n)).currentFrame(), 2) << n;
    h.frames(kItemsAfter - 184 - 1);
    EXPECT_EQ(m.eindronde, 7);
    EXPECT_FALSE(h.visible("thankyou"));
    EXPECT_FALSE(h.visible("foundpatternmaker"));
    EXPECT_EQ(h.plays("sndFounditem"), 0);
    h.frames(1);
    EXPECT_EQ(m.eindronde, 8);
    EXPECT_EQ(m.eindpattern, 3);
    EXPECT_TRUE(h.visible("thankyou"));
    EXPECT_TRUE(h.pressable("foundmorequillfen.itembutton"));
    EXPECT_TRUE(h.pressable("foundpatternmaker.itembutton"));
    EXPECT_EQ(h.plays("sndFounditem"), 1);
    h.frames(3 * kItemsAfter);
    EXPECT_EQ(h.plays("sndFounditem"), 1) << "never again";
    EXPECT_EQ(m.eindronde, 8 + 3 * 8);
    EXPECT_EQ(m.eindpattern, 1) << "3, 4, 1, 2, 3, 4, 1 then";
}

TEST(EndCarpet, TheLinkItemOpensOnePageAlsoAfterThePatternMaker) {
    End h;
    h.toCarpet();
    h.frames(kItemsAfter);
    h.tap("foundmorequillfen.itembutton");
    EXPECT_EQ(h.backend().openedUrls(), std::vector<std::string>{h.rt().settings().linkUrl});
    h.tap("foundpatternmaker.itembutton");
    h.tap("bolback");
    h.frames(20);
    h.tap("foundmorequillfen.itembutton");
    EXPECT_EQ(h.backend().openedUrls().size(), 2u);
}

TEST(EndCarpet, ALightAddedLaterLeavesAnOpenConfigScreenOnTop) {
    End h;
    h.enter();
    Main& m = h.m();
    h.frames(kHoldFrames + 100);
    h.openConfig();
    // The next rise, the next picture and the carpet's start each add a light.
    for (int clock : {138, 184, 690, kCarpetAt}) {
        h.frames(clock - m.eindpauzeteller);
        EXPECT_EQ(harness::brokenInvariant(m), std::nullopt) << clock;
        EXPECT_EQ(m.rt.stage().children().back(), m.configScherm) << clock;
        EXPECT_TRUE(h.pressable(m.configScherm->need("button_play"),
                                testgame::Reach::ItOrItsArt))
            << clock;
        if (m.kamer == 10) break;
    }
    EXPECT_EQ(m.kamer, 10);
}

TEST(EndCarpet, ThePauseHoldsBothClocksTheFadesAndTheTurns) {
    End h;
    h.enter();
    Main& m = h.m();
    for (int stage : {9, 10}) {
        SCOPED_TRACE(stage);
        h.frames(stage == 9 ? kHoldFrames + 3 : 1);  // a fade and, on the carpet, a turn under way
        const int clocks[] = {m.eindpauzeteller, m.eindpauzeteller2};
        const double alpha = m.fadescherm->alpha();
        const double turned = stage == 10 ? h.rotation(1) : 0;
        h.rt().deactivate();
        h.frames(30);
        EXPECT_EQ(m.eindpauzeteller, clocks[0]);
        EXPECT_EQ(m.eindpauzeteller2, clocks[1]);
        EXPECT_DOUBLE_EQ(m.fadescherm->alpha(), alpha);
        if (stage == 10) {
            EXPECT_DOUBLE_EQ(h.rotation(1), turned);
        }
        h.rt().activate();
        if (stage == 9) h.frames(kCarpetAt - m.eindpauzeteller);
        ASSERT_EQ(m.kamer, 10);
    }
}

// The pattern maker from the carpet's item: the waves stop, the overlay
// buttons go, the tiles keep their angles at design 2 and turn a quarter a
// press; plus, hide and the explanation; back starts the carpet again with
// the items left shown and no second eighth-wave event.
TEST(PatternMaker, FromTheCarpetAndBack) {
    End h;
    h.toCarpet();
    Main& m = h.m();
    h.frames(kItemsAfter + 5);  // a wave's turns under way
    const double caught = h.rotation(1);
    ASSERT_NE(std::fmod(caught, 90), 0);
    h.clearAudio();
    h.tap("foundpatternmaker.itembutton");
    EXPECT_EQ(m.kamer, 10);
    EXPECT_EQ(h.scene().currentFrame(), 6);
    EXPECT_FALSE(m.spr_buttonconfig);
    EXPECT_FALSE(m.spr_buttonhint);
    EXPECT_EQ(m.currentScene().handlers().frameKeys(),
              std::vector<plat::HandlerKey>{"sceneEndChecker3"});
    EXPECT_EQ(harness::brokenInvariant(m), std::nullopt);
    EXPECT_EQ(m.eindpattern, 2);
    EXPECT_EQ(h.clip(tile(40)).currentFrame(), 2);
    EXPECT_FALSE(h.visible("boluitleg"));
    h.frames(30);
    EXPECT_DOUBLE_EQ(h.rotation(1), caught) << "the wave's turn stopped where it stood";

    // Three quick presses: three quarter turns in 18 frames; another tile at once.
    for (int i = 0; i < 3; ++i) h.tap(tile(5));
    h.tap(tile(6));
    EXPECT_EQ(m.klikbut, 6);
    const double five = h.rotation(5) , six = h.rotation(6);
    h.frames(6);
    EXPECT_TRUE(sameAngle(h.rotation(6), six + 90));
    h.frames(10);
    EXPECT_TRUE(sameAngle(h.rotation(5), five + 180 + 86)) << "the third turn's fourth step";
    h.frames(2);
    EXPECT_TRUE(sameAngle(h.rotation(5), five + 270));
    h.tap(tile(1));
    h.frames(6);
    EXPECT_TRUE(sameAngle(h.rotation(1), caught + 90)) << "on from the caught angle";

    // Plus: every tile's design, no angle; four presses come round.
    for (int design : {3, 4, 1, 2}) {
        h.tap("bolplus");
        EXPECT_EQ(m.eindpattern, design);
        for (int n : {1, 50, 96}) EXPECT_EQ(h.clip(tile(n)).currentFrame(), design);
    }
    EXPECT_TRUE(sameAngle(h.rotation(5), five + 270));

    h.tap("bolvraag");
    EXPECT_TRUE(h.visible("boluitleg"));
    h.tap("boluitleg");
    EXPECT_FALSE(h.visible("boluitleg"));
    h.tap("bolvraag");
    h.tap("bolhide");
    for (const char* b : {"bolback", "bolplus", "bolhide", "bolvraag", "boluitleg"})
        EXPECT_FALSE(h.visible(b)) << b;
    h.tap(tile(9));
    for (const char* b : {"bolback", "bolplus", "bolhide", "bolvraag"}) EXPECT_TRUE(h.visible(b));
    EXPECT_FALSE(h.visible("boluitleg"));
    EXPECT_TRUE(h.plays().empty()) << "no sounds";

    h.tap("bolback");
    EXPECT_EQ(m.kamer, 10);
    EXPECT_TRUE(m.spr_buttonconfig);
    EXPECT_FALSE(m.spr_buttonhint->visible());
    h.frames(1);
    EXPECT_EQ(h.scene().currentFrame(), 5);
    ASSERT_TRUE(m.fadescherm);
    EXPECT_DOUBLE_EQ(m.fadescherm->alpha(), 1 - 0.05);
    EXPECT_EQ(h.rotation(2), 0) << "square again";
    EXPECT_TRUE(h.visible("foundpatternmaker")) << "not hidden again";
    h.frames(2 * kItemsAfter);
    EXPECT_EQ(h.plays("sndFounditem"), 0);
    EXPECT_FALSE(h.stored("kamer"));
}

TEST(PatternMaker, FromTheTitleOnceThePlayIsOverAndBackToTheCarpet) {
    End h;
    h.frames(1);
    h.m().uitgespeeld = true;
    h.m().kamer = 8;
    h.m().saveStaat();
    h.restart();
    h.frames(90);
    h.tap(*h.m().sceneScherm);
    h.frames(40);
    Main& m = h.m();
    ASSERT_TRUE(h.visible("patternsbal"));
    h.clearAudio();
    h.tap("button_patterns");
    EXPECT_EQ(m.kamer, 9);
    EXPECT_EQ(h.scene().symbolName(), "endscene");
    EXPECT_EQ(h.scene().currentFrame(), 6);
    EXPECT_FALSE(m.intitelscherm);
    EXPECT_FALSE(m.spr_buttonconfig);
    EXPECT_FALSE(m.fadescherm);
    EXPECT_EQ(m.backstatus, 1);
    EXPECT_TRUE(h.plays().empty()) << "the title's song plays on";
    EXPECT_EQ(harness::brokenInvariant(m), std::nullopt);
    for (const char* b : {"bolback", "bolvraag"})
        EXPECT_DOUBLE_EQ(h.at(b).x(), -(m.stageWidth / 2.0) / m.scalefactor + 50);
    for (const char* b : {"bolplus", "bolhide"})
        EXPECT_DOUBLE_EQ(h.at(b).x(), (m.stageWidth / 2.0) / m.scalefactor - 50);

    h.tap("bolback");
    h.frames(1);
    EXPECT_EQ(m.kamer, 10);
    EXPECT_TRUE(m.spr_buttonconfig);
    EXPECT_FALSE(h.visible("foundpatternmaker"));
    h.frames(1);
    EXPECT_FALSE(h.rests(1)) << "the first wave at once";
    h.frames(kItemsAfter - 2);
    EXPECT_FALSE(h.visible("thankyou"));
    h.frames(1);
    EXPECT_TRUE(h.visible("thankyou"));
    EXPECT_TRUE(h.visible("foundpatternmaker"));
    EXPECT_EQ(h.plays("sndFounditem"), 1);

    // Nothing stored: a restart resumes the third hall after the end.
    h.restart();
    EXPECT_EQ(h.stored("kamer"), plat::Value{8});
}

// Every control of the carpet and the maker on the screen and pressable, on
// each screen size.
TEST(PatternMaker, ItsControlsAreOnEveryScreen) {
    for (const house::Screen screen : house::kScreens) {
        SCOPED_TRACE(house::describe(screen));
        End h(screen);
        h.toCarpet();
        h.frames(kItemsAfter);
        h.expectPressable({"foundmorequillfen.itembutton", "foundpatternmaker.itembutton"});
        h.tap("foundpatternmaker.itembutton");
        h.expectPressable({"bolback", "bolplus", "bolhide", "bolvraag", "p1", "p12", "p85", "p96"},
                          testgame::Reach::ItOrItsArt);
        h.tap("bolvraag");
        h.expectPressable({"boluitleg"}, testgame::Reach::ItOrItsArt);
    }
}

// The design is no part of the record and outlives an erase: the next game's
// end carpet changes on from the design that the pattern maker left.
TEST(EndCarpet, TheDesignOutlivesAnErase) {
    End h;
    h.toCarpet();
    Main& m = h.m();
    h.frames(kItemsAfter);
    h.tap("foundpatternmaker.itembutton");
    h.tap("bolplus");
    ASSERT_EQ(m.eindpattern, 3);
    h.tap("bolback");
    h.frames(20);
    h.erase();
    EXPECT_EQ(m.kamer, 1);
    EXPECT_EQ(m.eindpattern, 3);
    EXPECT_EQ(m.eindronde, 0);

    h.toCarpet();
    h.frames(183);
    EXPECT_EQ(m.eindpattern, 3);
    h.frames(1);
    EXPECT_EQ(m.eindpattern, 4);
    for (int n : {1, 50, 96}) EXPECT_EQ(h.clip(tile(n)).currentFrame(), 4) << n;
}

// An erase from a config screen opened before the next light: the config
// screen stays on top of that light, and the erase takes every overlay, the
// clip and the handlers with it; the title after it shows no patterns ball.
TEST(EndScene, AnEraseUnderALaterLightLeavesNothingOfTheEnd) {
    const struct {
        const char* when;
        int framesBefore, framesAfter;
        bool secondLight;
    } cases[] = {{"the second light rising", kHoldFrames + 100, 45, true},
                 {"the carpet's start", kHoldFrames + 680, 35, false},
                 {"the items shown", kHoldFrames + kCarpetAt + kItemsAfter, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        End h;
        h.enter();
        Main& m = h.m();
        m.uitgespeeld = true;
        h.frames(c.framesBefore);
        h.openConfig();
        ASSERT_TRUE(m.configScherm);
        h.frames(c.framesAfter);
        EXPECT_EQ(static_cast<bool>(m.fadescherm2), c.secondLight);
        const plat::ClipPtr clip = m.sceneScherm;
        game::Scene& unit = m.currentScene();
        h.tap(m.configScherm->need("button_erase"));
        h.tap(m.configScherm->need("button_yes"));
        EXPECT_TRUE(unit.handlers().empty());
        EXPECT_FALSE(m.fadescherm2);
        EXPECT_FALSE(m.fadeisthere2);
        EXPECT_FALSE(m.fadescherm);
        EXPECT_EQ(clip->parent(), nullptr);
        EXPECT_EQ(m.rt.stage().children().size(), 1u);
        EXPECT_EQ(m.kamer, 1);
        h.frames(100);
        ASSERT_TRUE(m.sceneScherm);
        h.tap(*m.sceneScherm);
        h.frames(45);
        EXPECT_FALSE(h.visible("patternsbal"));
    }
}

}  // namespace
