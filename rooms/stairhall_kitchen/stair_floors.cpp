/*
 * Runs one tile-path floor from the definition it is given, keeping all progress in the Main
 * fields that definition points at. Set-up checks the saved fields, draws the tiles and registers
 * the handlers. A press on a tile arms the swipe and then steps the path; the release measures the
 * distance from the armed point and aims the camera. Frames, count and last tile have to agree
 * with each other, so within this code only light and empty write them.
 */
#include "rooms/stairhall_kitchen/stair_floors.h"

#include <algorithm>

#include "shell/handlers.h"
#include "shell/main.h"
#include "shell/mechanics/name_number.h"
#include "shell/mechanics/sound.h"

namespace game {

void aimAt(Main& m, ViewPoint view) {
    m.doelx = viewTargetX(m, view.x);
    m.doely = viewTargetY(m, view.y);
}

StairFloor::StairFloor(Main& m, FloorDef def, std::function<void()> solve)
    : m_(m), def_(std::move(def)), solve_(std::move(solve)) {}

void StairFloor::setUp(plat::Clip& scene, HandlerScope& scope) {
    // Done before the loop, which indexes sixteen frames and would run past a shorter array.
    if (!consistent()) empty();
    const IntArray& frames = m_.*def_.frames;
    for (int n = 1; n <= kFloorTiles; ++n) {
        tileClip(n).gotoAndStop(frames[n - 1]);
        plat::DisplayObject& hit = scene.need(def_.hit + std::to_string(n));
        scope.press(hit, def_.press, [this](const plat::PointerEvent& e) { press(e); });
        scope.release(hit, def_.release, [this](const plat::PointerEvent& e) { release(e); });
    }
    plat::DisplayObject& swiper = scene.need(def_.swiper);
    scope.press(swiper, def_.swiperPress, [this](const plat::PointerEvent& e) { arm(e); });
    scope.release(swiper, def_.swiperRelease, [this](const plat::PointerEvent& e) { release(e); });
}

// The place on the path decides, not the tile number: with a path beginning 1, 2, 10, tile 10
// follows only while the last lit tile is 2. The path's first tile has no predecessor and gives
// false, so step handles it apart.
bool StairFloor::follows(int tile) const {
    const auto at = std::find(def_.path.begin(), def_.path.end(), tile);
    if (at == def_.path.end() || at == def_.path.begin()) return false;
    return m_.*def_.last == *(at - 1);
}

void StairFloor::arm(const plat::PointerEvent& e) {
    m_.ba1state = true;
    m_.muisx1 = toInt(e.stage.x);
    m_.muisy1 = toInt(e.stage.y);
}

void StairFloor::press(const plat::PointerEvent& e) {
    // Armed before the solved test, so that a swipe starting on a solved floor's tile still moves
    // the camera.
    arm(e);
    if (m_.*def_.solved) return;
    playSound(m_, m_.snd_bip);
    if (const auto tile = numberInName(e.currentTarget->name(), def_.hit)) {
        m_.klikbut = *tile;
        if (*tile <= kFloorTiles) step(*tile);
    }
    m_.saveStaat();
}

void StairFloor::step(int tile) {
    if (m_.*def_.count == 0) {
        if (tile == def_.path.front()) light(tile);
        return;
    }
    if ((m_.*def_.frames)[tile - 1] != kUnlit) return;
    if (!follows(tile)) return unlightAll();
    light(tile);
    if (m_.*def_.count == kFloorTiles) {
        m_.*def_.solved = true;
        if (solve_) solve_();
    }
}

void StairFloor::light(int tile) {
    tileClip(tile).gotoAndStop(kLit);
    (m_.*def_.frames)[tile - 1] = kLit;
    m_.*def_.last = tile;
    ++(m_.*def_.count);
}

void StairFloor::unlightAll() {
    for (int n = 1; n <= kFloorTiles; ++n) tileClip(n).gotoAndStop(kUnlit);
    empty();
}

void StairFloor::empty() {
    m_.*def_.frames = IntArray(kFloorTiles, kUnlit);
    m_.*def_.count = 0;
    m_.*def_.last = 0;
}

void StairFloor::release(const plat::PointerEvent& e) {
    if (m_.ba1state) {
        m_.muisx2 = toInt(e.stage.x);
        m_.muisy2 = toInt(e.stage.y);
        const Int dx = m_.muisx2 - m_.muisx1;
        const Int dy = m_.muisy2 - m_.muisy1;
        const Int d = m_.swipeafstand;
        // Right and down are tested first, so a drag both right and up past the threshold goes
        // back. With a threshold of 50, a move of exactly 50 still counts as a tap.
        if (dx > d || dy > d)
            aimAt(m_, def_.back);
        else if (dx < -d || dy < -d) {
            if (!def_.onwardOnceSolved || m_.*def_.solved) aimAt(m_, def_.onward);
        } else if (def_.tap)
            aimAt(m_, *def_.tap);
    }
    m_.ba1state = false;
    m_.muisx1 = toInt(e.stage.x);
    m_.muisy1 = toInt(e.stage.y);
}

bool StairFloor::consistent() const {
    const IntArray& frames = m_.*def_.frames;
    if (frames.size() != kFloorTiles) return false;
    if (m_.*def_.solved) return true;
    const Int count = m_.*def_.count;
    // Sixteen lit tiles without the solved flag are refused, since step sets the flag in the same
    // press that lights the last one.
    if (count < 0 || count >= kFloorTiles) return false;
    if (m_.*def_.last != (count == 0 ? 0 : def_.path[count - 1])) return false;
    for (int i = 0; i < kFloorTiles; ++i)
        if (frames[def_.path[i] - 1] != (i < count ? kLit : kUnlit)) return false;
    return true;
}

plat::Clip& StairFloor::tileClip(int tile) const {
    return m_.sceneScherm->needClip(def_.tile + std::to_string(tile));
}

}  // namespace game
