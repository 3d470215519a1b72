/*
 * Builds a room's clip, sets it up around the room's hooks and drives it each frame. Both kinds of
 * entry end in init(), which registers the checker; from then on the checker fades, moves the
 * camera and calls the per-frame hooks. The clip is kept as a weak reference, so shown() turns
 * false once another scene takes its place.
 */
#include "shell/mechanics/scene_entry.h"

#include "shell/handlers.h"
#include "shell/main.h"
#include "shell/mechanics/closeup_view.h"
#include "shell/mechanics/fade.h"
#include "shell/room_codes.h"

namespace game {

RoomScene::RoomScene(Main& m, HandlerScope& scope, RoomDef def, RoomHooks hooks)
    : m_(m), scope_(scope), def_(std::move(def)), hooks_(std::move(hooks)) {}

void RoomScene::enter() { build(def_.first); }

void RoomScene::enterReturn() { build(def_.back.value_or(def_.first)); }

void RoomScene::build(const Entry& entry) {
    // A code without an entry in the room table leaves the current song alone.
    if (const RoomCode* room = findRoomCode(def_.code)) m_.startSceneSong(m_.*room->song);
    buildSceneClip(m_, def_.symbol, entry.start);
    clip_ = m_.sceneScherm;
    // Relies on the `scalefactor` that buildSceneClip() has just set.
    m_.doelx = viewTargetX(m_, entry.target.x);
    if (def_.camera.vertical) m_.doely = viewTargetY(m_, entry.target.y);
    if (hooks_.beforeInit) hooks_.beforeInit();
    init();
}

void RoomScene::enterFromView(double k, const std::function<void()>& prepare) {
    buildSceneClip(m_, def_.symbol, {k, 0});
    clip_ = m_.sceneScherm;
    m_.doelx = viewTargetX(m_, k);
    if (prepare) prepare();
    init();
}

void RoomScene::init() {
    m_.ba1state = false;
    m_.kamer = def_.code;
    if (hooks_.hideHints) hooks_.hideHints();
    if (def_.overlay == OverlayLayer::BelowGui) addFadeOverlay(m_, kFadeBlack, 1);
    // Exactly one of the two setUp calls runs, on either side of initGui().
    if (!def_.setUpAfterGui && hooks_.setUp) hooks_.setUp();
    m_.initGui();
    if (hooks_.nothingToHint && hooks_.nothingToHint()) m_.hideGui2();
    if (def_.setUpAfterGui && hooks_.setUp) hooks_.setUp();
    if (def_.overlay == OverlayLayer::AboveGui) addFadeOverlay(m_, kFadeBlack, 1);
    scope_.frame(def_.checker, [this] { checker(); });
}

void RoomScene::checker() {
    if (m_.isdeactivated) return;
    // A hook that changes the scene ends the step: nothing more of the room runs.
    const plat::ClipPtr clip = m_.sceneScherm;
    if (!clip) return;
    fadeInStep(m_);
    if (hooks_.beforeCamera) {
        hooks_.beforeCamera();
        // `clip` is an owning pointer, so the old clip stays alive for this comparison even when
        // the hook has dropped the scene.
        if (m_.sceneScherm != clip) return;
    }
    cameraStep(m_, *clip, def_.camera);
    if (hooks_.afterCamera) hooks_.afterCamera();
}

void RoomScene::openView(int code, Main::Entry entry) {
    game::openView(m_, scope_, code, entry);
}

void RoomScene::stopChecker() { scope_.removeFrame(def_.checker); }

void RoomScene::takeDown() { takeDownScene(m_, scope_); }

bool RoomScene::shown() const { return isSceneClip(m_, clip_); }

}  // namespace game
