/*
 * Runs a close-up scene from entry to exit. enter builds the clip and registers the back buttons
 * and the checker, which each frame advances the fade-in and then the step hook. leave and leaveTo
 * both ask the busy hook first, take the scene down and hand control to whatever builds the next
 * one.
 */
#include "shell/mechanics/closeup_view.h"

#include "shell/handlers.h"
#include "shell/main.h"
#include "shell/mechanics/fade.h"
#include "shell/mechanics/scene_clip.h"

namespace game {

namespace {

const plat::HandlerKey kBackKey = "back";

}  // namespace

void openView(Main& m, HandlerScope& room, int code, Main::Entry entry) {
    takeDownScene(m, room);
    m.enterScene(code, entry);
}

CloseUpView::CloseUpView(Main& m, HandlerScope& scope, ViewDef def, ViewHooks hooks)
    : m_(m), scope_(scope), def_(std::move(def)), hooks_(std::move(hooks)) {}

void CloseUpView::enter() {
    m_.kamer = def_.code;
    plat::Clip& clip = buildSceneClip(m_, def_.symbol, {def_.offset, 0});
    clip_ = m_.sceneScherm;
    if (def_.overlay == OverlayLayer::BelowGui) addFadeOverlay(m_, kFadeBlack, 1);
    m_.initGui();
    if (hooks_.nothingToHint && hooks_.nothingToHint()) m_.hideGui2();
    if (hooks_.hideHints) hooks_.hideHints();
    if (def_.overlay == OverlayLayer::AboveGui) addFadeOverlay(m_, kFadeBlack, 1);
    if (hooks_.setUp) hooks_.setUp();
    for (const auto& path : def_.backButtons)
        scope_.press(clip.need(path), kBackKey, [this](const plat::PointerEvent&) { leave(); });
    scope_.frame(def_.checker, [this] { checker(); });
}

bool CloseUpView::leave() {
    if (refused()) return false;
    takeDown();
    // kamer changes before the save, so saveStaat runs with the exit's room already set.
    if (def_.exit.kamer) m_.kamer = *def_.exit.kamer;
    if (def_.exit.saves) m_.saveStaat();
    // The fallback names the view by def_.code because kamer may already hold the room's code.
    if (hooks_.returnTo)
        hooks_.returnTo();
    else
        m_.returnFromView(def_.code);
    return true;
}

bool CloseUpView::leaveTo(const std::function<void()>& next) {
    if (refused()) return false;
    takeDown();
    if (next) next();
    return true;
}

// Does not ask busy, so an erase goes through even while exits are refused.
void CloseUpView::takeDown() { takeDownScene(m_, scope_); }

bool CloseUpView::shown() const { return isSceneClip(m_, clip_); }

bool CloseUpView::refused() const { return hooks_.busy && hooks_.busy(); }

void CloseUpView::checker() {
    // While the game is deactivated, neither the fade nor the step hook advances.
    if (m_.isdeactivated) return;
    fadeInStep(m_);
    if (hooks_.step) hooks_.step();
}

}  // namespace game
