/*
 * Plays the ending by passing one clip between two frame handlers. sceneEndChecker counts
 * eindpauzeteller through the slideshow and at 710 calls startCarpet, which takes it off and
 * registers sceneEndChecker2 with its own clock, eindpauzeteller2. Opening the pattern maker from
 * the carpet removes that second handler, and its back button sends control through
 * sceneEndChecker again. The clocks, the wave count and the design number live in Main.
 */
#include "ending/end_scene.h"

#include <algorithm>

#include "assets/symbols.h"
#include "shell/main.h"
#include "shell/mechanics/fade.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

constexpr int kTiles = 96;
constexpr int kDesigns = 4;

// Slideshow clock: the entry's light holds until 0; the second light rises
// 46 frames before each change; the pictures 2 to 4, then the carpet.
constexpr int kSlideshowStart = -50;
constexpr int kLightHolds = 0;
// The first three lie 46 before a picture (184 - 46 = 138); the last lies 20 before the carpet,
// the 20 steps of 0.05 that take the light from 0 to 1.
constexpr int kRises[] = {138, 322, 506, 690};
constexpr struct {
    int clock;
    int frame;
} kPictures[] = {{184, 2}, {368, 3}, {552, 4}};
constexpr int kCarpetStart = 710;
constexpr int kCarpetFrame = 5;
constexpr int kMakerFrame = 6;

// Carpet clock: a wave every 46 frames, a new design with the fourth.
constexpr int kWaveEvery = 46;
constexpr int kDesignEvery = 184;
constexpr int kItemsWave = 8;

constexpr double kSlideFadeStep = 0.05;
constexpr double kSlideFadeGone = 0.05;
constexpr double kRiseStep = 0.05;
constexpr double kRiseFull = 0.95;
constexpr double kCarpetFadeStep = 0.1;
constexpr double kCarpetFadeGone = 0.15;

const char* const kItems[] = {"foundmorequillfen", "foundpatternmaker"};

}  // namespace

EndScene::EndScene(Main& main)
    : Scene(main),
      carpet_(main, {.grids = {{.tile = "p", .count = kTiles, .state = &Main::tapijtendarray}},
                     .ease = &Main::tweenarrayOutSlow}),
      maker_(main, handlers_, [this] { fromPatternMaker(); }) {}

void EndScene::buildClip(int frame) {
    buildSceneClip(m, assets::sym::endscene, {}).gotoAndStop(frame);
}

void EndScene::enter(int code) {
    m.startSceneSong(m.theSongIntro);
    m.myTransform = 1;
    buildClip(1);
    // Opaque until the clock reaches 0: `fadeisthere` stays clear.
    addFadeOverlay(m, kFadeLight, 1);
    m.fadeisthere = false;
    m.eindpauzeteller = kSlideshowStart;
    m.eindronde = 0;
    m.initGui();
    m.hideGui2();
    m.kamer = 9;
    handlers_.frame("sceneEndChecker", [this] { sceneEndChecker(); });
    // Comes after the handler is registered, since startCarpet removes sceneEndChecker and sets
    // kamer to 10 over the 9 above.
    if (code == 10) startCarpet();
}

void EndScene::enterFromTitle(int) {
    buildClip(kMakerFrame);
    // A count of 0 makes startCarpet hide the two items when the player goes back from the maker
    // to the carpet.
    m.eindronde = 0;
    m.kamer = 9;
    maker_.open();
}

// `eindpattern` is left alone: the design outlives an erase, and the next
// end carpet goes on from it.
void EndScene::resetWorking() {
    m.eindpauzeteller = 0;
    m.eindpauzeteller2 = 0;
    m.eindronde = 0;
    m.fadeisthere2 = false;
    std::fill(m.tapijtendarray.begin(), m.tapijtendarray.end(), 0);
}

void EndScene::addSecondLight() {
    removeSecondLight();
    m.fadescherm2 = m.rt.createRect(kFadeLight, m.stageWidth, m.stageHeight);
    m.fadescherm2->setName("fadescherm2");
    m.fadescherm2->setAlpha(0);
    m.addToScreen(m.fadescherm2);
    m.fadeisthere2 = true;
}

void EndScene::removeSecondLight() {
    if (m.fadescherm2) m.fadescherm2->removeFromParent();
    m.fadescherm2.reset();
    m.fadeisthere2 = false;
}

void EndScene::sceneEndChecker() {
    if (m.isdeactivated) return;
    // Counted after the isdeactivated test, so the slideshow stands still meanwhile. From -50 the
    // first count gives -49 and the fiftieth gives 0.
    const int clock = ++m.eindpauzeteller;
    if (clock == kLightHolds) m.fadeisthere = true;
    if (std::find(std::begin(kRises), std::end(kRises), clock) != std::end(kRises))
        addSecondLight();
    for (const auto& picture : kPictures)
        if (clock == picture.clock) {
            addFadeOverlay(m, kFadeLight, 1);
            m.sceneScherm->gotoAndStop(picture.frame);
        }
    // The rest of this call still runs after startCarpet: with fadeisthere set it takes the second
    // light down here, which sceneEndChecker2 doesn't do.
    if (clock == kCarpetStart) startCarpet();
    if (m.fadeisthere) {
        if (m.fadeisthere2) removeSecondLight();
        fadeInStep(m, kSlideFadeStep, kSlideFadeGone);
    }
    if (m.fadeisthere2 && m.fadescherm2) {
        m.fadescherm2->setAlpha(m.fadescherm2->alpha() + kRiseStep);
        if (m.fadescherm2->alpha() > kRiseFull) m.fadescherm2->setAlpha(1);
    }
}

void EndScene::startCarpet() {
    addFadeOverlay(m, kFadeLight, 1);
    plat::Clip& clip = *m.sceneScherm;
    clip.gotoAndStop(kCarpetFrame);
    handlers_.removeFrame("sceneEndChecker");
    m.eindpauzeteller2 = 0;
    // eindronde isn't reset here: when the pattern maker was opened from its item it is already 8
    // or more, so the items stay in view.
    for (const char* item : kItems)
        if (m.eindronde < kItemsWave) clip.need(item).setVisible(false);
    handlers_.press(clip.need("foundmorequillfen.itembutton"), "eindlinkClick",
                    [this](auto&) { eindlinkClick(); });
    handlers_.press(clip.need("foundpatternmaker.itembutton"), "patternmakerClick",
                    [this](auto&) { patternmakerClick(); });
    // Every tile square at angle 0, nothing queued; the designs stay.
    std::fill(m.tapijtendarray.begin(), m.tapijtendarray.end(), 0);
    carpet_.setUp(clip, handlers_);
    wave();
    m.kamer = 10;
    handlers_.frame("sceneEndChecker2", [this] { sceneEndChecker2(); });
}

// For a next() from 0 up to 1 the step is 2 or 3: tiles 1, 3 .. 95 (48 of them) or 1, 4 .. 94
// (32).
void EndScene::wave() {
    const int step = 2 + static_cast<int>(m.rt.random().next() * 2);
    for (int n = 1; n <= kTiles; n += step) carpet_.queue(0, n);
}

void EndScene::sceneEndChecker2() {
    if (m.isdeactivated) return;
    const int clock = ++m.eindpauzeteller2;
    if (clock % kWaveEvery == 0) {
        wave();
        // Tests for equality so that the sound and the items come once, though eindronde counts
        // on. The wave queued by startCarpet isn't counted, so from 0 the eighth falls at 8 * 46 =
        // 368 frames.
        if (++m.eindronde == kItemsWave) {
            playSound(m, m.snd_founditem);
            plat::Clip& clip = *m.sceneScherm;
            clip.need("thankyou").setVisible(true);
            for (const char* item : kItems) clip.need(item).setVisible(true);
        }
    }
    if (clock == kDesignEvery) {
        eindpatroonop();
        m.eindpauzeteller2 = 0;
    }
    fadeInStep(m, kCarpetFadeStep, kCarpetFadeGone);
    carpet_.step();
}

void EndScene::eindpatroonop() {
    // Goes 1, 2, 3, 4 and back to 1; a value of 0 gives 1.
    m.eindpattern = m.eindpattern % kDesigns + 1;
    carpet_.showFrame(m.eindpattern);
}

void EndScene::eindlinkClick() { m.rt.openUrl(m.rt.settings().linkUrl); }

void EndScene::patternmakerClick() {
    handlers_.removeFrame("sceneEndChecker2");
    m.endGui();
    m.sceneScherm->gotoAndStop(kMakerFrame);
    maker_.open();
}

void EndScene::fromPatternMaker() {
    m.sceneScherm->gotoAndStop(kCarpetFrame);
    m.kamer = 10;
    // One short of the start: the next sceneEndChecker raises 709 to 710 and calls startCarpet,
    // past every rise and picture.
    m.eindpauzeteller = kCarpetStart - 1;
    m.eindpauzeteller2 = 0;
    m.initGui();
    m.hideGui2();
    handlers_.frame("sceneEndChecker", [this] { sceneEndChecker(); });
}

}  // namespace game
