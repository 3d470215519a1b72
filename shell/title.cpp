/*
 * Takes the player from a start delay through a splash to the title and on into the game, all on a
 * single clip. A named frame checker drives each stage, and a stage ends by dropping its own
 * handlers and registering those of the next. The counter, the fade overlay, the sound channel and
 * the screen flags are kept in Main, so the order in which a stage sets them matters. The layout
 * step turns stage sizes into the clip's own units, and both ways out of the title drop the scene
 * before other play begins.
 */
#include "shell/title.h"

#include "shell/main.h"
#include "shell/mechanics/fade.h"
#include "shell/mechanics/scene_clip.h"

namespace game {

namespace {

constexpr int kSplashFrame = 50;      // the splash comes up on this count of the delay
constexpr int kTickFrame = 40;        // the silent tick, at the first start only
constexpr int kAfterEraseCount = 49;  // after an erase the splash comes on the next frame
constexpr double kTitleFade = 0.025;  // the splash fades as a scene entry does
constexpr double kFadeDark = 0.98;
constexpr double kOriginOffset = -100;  // view offset of the clip's origin
constexpr double kBallSpacing = 75;

}  // namespace

TitleScreen::TitleScreen(Main& main) : m(main), handlers_(main.rt) {}

void TitleScreen::initSceneTitle() {
    m.sceneScherm = m.rt.createClip("titelscene");
    // The clip is laid out for a height of 600 units, so a stage 900 high gives a scale of 1.5.
    m.scalefactor = m.stageHeight / 600.0;
    m.sceneScherm->setScale(m.scalefactor);
    m.sceneScherm->setX(viewX(m, kOriginOffset));
    m.sceneScherm->setY(m.stageHeight / 2.0);
    // Reads the scale and the clip's x, so both must be set by now.
    layOut(*m.sceneScherm);
    for (const char* hidden : {"playbal", "configbal", "patternsbal", "button_patterns"})
        m.sceneScherm->need(hidden).setVisible(false);
    prepareFadeOverlay(m, kFadeBlack, 1);
    // The checker counts before it compares: from 49 the first active frame reaches 50, from 0 it
    // takes fifty.
    m.pauzetel = m.fromGame ? kAfterEraseCount : 0;
    handlers_.frame("BeforeIntroChecker", [this] { BeforeIntroChecker(); });
}

void TitleScreen::layOut(plat::Clip& clip) const {
    const double s = m.scalefactor;
    // With the clip at x 400 and a scale of 2, the left edge is at -200.
    const double left = -clip.x() / s;  // the screen's left edge in the clip's units
    auto& gelaat = clip.need("gelaat");
    const double ratio = static_cast<double>(m.stageWidth) / m.stageHeight;
    gelaat.setX(left + gelaat.width() / (ratio < 1.5 ? 2.7 : 2.2));
    const double titleX = left + 0.755 * m.stageWidth / s;
    clip.need("titel").setX(titleX);
    const struct {
        const char* ball;
        const char* button;
        double x;
    } balls[] = {{"playbal", "button_play", titleX + kBallSpacing},
                 {"configbal", "button_config", titleX - kBallSpacing},
                 {"patternsbal", "button_patterns", titleX}};
    for (const auto& b : balls) {
        clip.need(b.ball).setX(b.x);
        clip.need(b.button).setX(b.x);
    }
    clip.need("foundquillfen").setX(left + m.stageWidth / 2.0 / s);
}

void TitleScreen::BeforeIntroChecker() {
    // A deactivated game does not count, so the delay goes on from where it stopped.
    if (m.isdeactivated) return;
    ++m.pauzetel;
    if (!m.fromGame && m.pauzetel == kTickFrame && m.soundon) {
        m.myTransform = 0;
        m.myChannel = m.snd_tikstil->play();
        m.myChannel->setVolume(m.myTransform);
    }
    if (m.pauzetel != kSplashFrame) return;
    handlers_.removeFrame("BeforeIntroChecker");
    m.display->addChild(m.sceneScherm);
    if (m.soundon) m.myChannel = m.snd_founditem->play();
    m.myTransform = 1;
    m.myChannel->setVolume(m.myTransform);
    m.addToScreen(m.fadescherm);
    handlers_.press(*m.sceneScherm, "onQFClickEvent", [this](auto&) { onQFClickEvent(); });
    handlers_.frame("QFChecker", [this] { QFChecker(); });
}

void TitleScreen::QFChecker() {
    if (m.isdeactivated) return;
    fadeInStep(m);
}

void TitleScreen::onQFClickEvent() {
    handlers_.off(*m.sceneScherm, plat::PointerEventType::Press, "onQFClickEvent");
    handlers_.removeFrame("QFChecker");
    m.sceneScherm->need("foundquillfen").setVisible(false);
    m.sceneScherm->need("zwart").setVisible(false);
    addFadeOverlay(m, kFadeBlack, 1);
    m.intitelschermvoorsound = false;
    if (m.musicon) m.myChannel = m.theSongIntro->play(kSongLoops);
    m.backstatus = 1;
    auto& clip = *m.sceneScherm;
    handlers_.press(clip.need("button_play"), "onTitleClickEvent",
                    [this](auto&) { onTitleClickEvent(); });
    handlers_.press(clip.need("button_config"), "onConfigClickEvent",
                    [this](auto&) { m.configScreen.onConfigClickEvent(); });
    handlers_.press(clip.need("button_patterns"), "onTitlePatternsClickEvent",
                    [this](auto&) { onTitlePatternsClickEvent(); });
    handlers_.frame("TitleChecker", [this] { TitleChecker(); });
}

void TitleScreen::TitleChecker() {
    if (m.isdeactivated || !m.fadeisthere) return;
    fadeInStep(m, kTitleFade);
    // The fade ended in this very call, so the balls are shown once; later frames return at the
    // first check.
    if (m.fadeisthere) return;
    auto& clip = *m.sceneScherm;
    clip.need("playbal").setVisible(true);
    clip.need("configbal").setVisible(true);
    clip.need("patternsbal").setVisible(m.uitgespeeld);
    clip.need("button_patterns").setVisible(m.uitgespeeld);
}

void TitleScreen::onTitleClickEvent() {
    m.backstatus = 2;
    // Drops TitleChecker too, which would otherwise thin the overlay while TitleOutChecker darkens
    // it, and the buttons, so that a second press cannot start another way out.
    handlers_.clear();
    addFadeOverlay(m, kFadeBlack, 0);
    handlers_.frame("TitleOutChecker", [this] { TitleOutChecker(); });
}

void TitleScreen::TitleOutChecker() {
    if (m.isdeactivated || !m.fadeisthere) return;
    m.fadescherm->setAlpha(m.fadescherm->alpha() + kTitleFade);
    // Steps of 0.025 from 0 reach about 0.975 after 39 frames and pass 0.98 on the 40th.
    if (m.fadescherm->alpha() <= kFadeDark) return;
    m.fadescherm->setAlpha(1);
    leave();
    m.resumeGame();
}

void TitleScreen::onTitlePatternsClickEvent() {
    leave();
    m.kamer = 9;
    m.openPatternMaker();
}

void TitleScreen::leave() {
    endTitel();
    m.intitelscherm = false;
    m.intitelschermvoorsound = false;
}

void TitleScreen::endTitel() { dropScene(m, handlers_); }

}  // namespace game
