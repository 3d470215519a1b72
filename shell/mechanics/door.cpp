/*
 * Leads the player out of a room through a fade and handles doors that stay locked until a flag is
 * set. Door::press hands an open door's Exit to startExit, which replaces the room's checker with
 * exitFrame; that raises the overlay's alpha each frame until switchScene tears the room down and
 * builds the destination. For a locked door, unlock sets the flag and either opens it at once or
 * starts a countdown that step finishes.
 */
#include "shell/mechanics/door.h"

#include "shell/handlers.h"
#include "shell/mechanics/scene_clip.h"
#include "shell/mechanics/scene_entry.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

// The footstep plays while the overlay is still this clear: the first frame.
constexpr double kFootstepBelow = 0.05;

void setSongVolume(Main& m, double volume) {
    m.myTransform = volume;
    if (m.myChannel) m.myChannel->setVolume(volume);
}

void playFrom2(plat::Clip& scene, const std::vector<std::string>& paths) {
    for (const auto& path : paths) scene.needClip(path).gotoAndPlay(2);
}

void setVisible(plat::Clip& scene, const std::vector<std::string>& paths, bool visible) {
    for (const auto& path : paths) scene.need(path).setVisible(visible);
}

// Past the fade's end: the room goes, the destination is recorded and built.
void switchScene(RoomScene& room, const Exit& exit) {
    Main& m = room.main();
    // The last frame may leave alpha short of 1, so the volume is brought to 0 here.
    if (exit.fade.fadesSong) setSongVolume(m, 0);
    dropScene(m, room.scope());
    if (exit.gui == GuiEnd::AtSwitch) m.endGui();
    if (exit.kamer) m.kamer = *exit.kamer;
    if (exit.beforeSave) exit.beforeSave();
    m.saveStaat();
    if (exit.gui == GuiEnd::AfterSave) m.endGui();
    if (exit.enter) exit.enter();
}

void exitFrame(RoomScene& room, const Exit& exit) {
    Main& m = room.main();
    if (m.isdeactivated || !m.fadeisthere || !m.fadescherm) return;
    plat::FilledRect& overlay = *m.fadescherm;
    // Tested before alpha is raised: with a step of 0.1 only the first frame is below the limit,
    // while a step of 0.01 would stay below it for several frames and repeat the sound.
    if (exit.fade.footstep && overlay.alpha() < kFootstepBelow) playSound(m, m.snd_voet);
    overlay.setAlpha(overlay.alpha() + exit.fade.step);
    if (exit.fade.fadesSong) setSongVolume(m, 1 - overlay.alpha());
    if (overlay.alpha() > exit.fade.end) switchScene(room, exit);
}

}  // namespace

void startExit(RoomScene& room, const Exit& exit) {
    Main& m = room.main();
    if (exit.fade.atPress) playSound(m, m.*exit.fade.atPress);
    if (exit.gui == GuiEnd::AtPress) m.endGui();
    room.stopChecker();
    addFadeOverlay(m, exit.fade.colour, 0);
    // The Exit is copied into the handler because later frames use it; the room is held by
    // reference and must still exist then.
    room.scope().frame(exit.checker, [&room, exit] { exitFrame(room, exit); });
}

Door::Door(RoomScene& room, Exit exit, std::optional<Lock> lock, std::function<bool()> usable)
    : room_(room), exit_(std::move(exit)), lock_(std::move(lock)), usable_(std::move(usable)) {}

bool Door::open() const { return !lock_ || room_.main().*lock_->done; }

void Door::press() {
    if (usable_ && !usable_()) return;
    if (open()) {
        startExit(room_, exit_);
        return;
    }
    Main& m = room_.main();
    playSound(m, m.snd_handle);
    playFrom2(*m.sceneScherm, lock_->rattle);
}

void Door::unlock() {
    if (!lock_) return;
    Main& m = room_.main();
    m.*lock_->done = true;
    if (lock_->opensAfter && *lock_->opensAfter > 0)
        countdown() = *lock_->opensAfter;
    else
        opening();
    if (lock_->saves) m.saveStaat();
}

void Door::step() {
    if (!lock_ || countdown() <= 0) return;
    // With opensAfter 60 the opening comes on the 60th call; afterwards the countdown rests at 0
    // and step does nothing.
    if (--countdown() == 0) opening();
}

void Door::opening() {
    Main& m = room_.main();
    playSound(m, m.snd_handleopen);
    drawOpen();
    if (lock_->pan) m.doelx = viewTargetX(m, *lock_->pan);
}

// Reads lock_ without a test, so callers first make sure that a lock exists.
Int& Door::countdown() { return lock_->countdown ? room_.main().*lock_->countdown : opensIn_; }

void Door::draw() {
    if (lock_ && open()) drawOpen();
}

void Door::drawOpen() {
    plat::Clip& scene = *room_.main().sceneScherm;
    setVisible(scene, lock_->closedArt, false);
    setVisible(scene, lock_->openArt, true);
}

}  // namespace game
