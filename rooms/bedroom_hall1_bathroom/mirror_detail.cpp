#include "rooms/bedroom_hall1_bathroom/mirror_detail.h"

#include "assets/symbols.h"
#include "rooms/bedroom_hall1_bathroom/pupil_frames.h"
#include "shell/main.h"

namespace game {

namespace {

constexpr Int kPupilCount = 3;

bool showsPupil(const IntArray& frame, Int pattern) {
    const IntArray* codes = pupilPattern(pattern);
    return codes && frame == *codes;
}

// At most two patterns are excluded (the one the frame shows and `except`),
// so the last is left when the others are.
Int firstNotShown(const IntArray& frame, Int except) {
    for (Int n = 1; n < kPupilCount; ++n)
        if (n != except && !showsPupil(frame, n)) return n;
    return kPupilCount;
}

}  // namespace

Pupils choosePupils(const IntArray& kaderlinks, const IntArray& kaderrechts) {
    const Int left = firstNotShown(kaderlinks, 0);
    return {left, firstNotShown(kaderrechts, left)};
}

MirrorDetail::MirrorDetail(Main& main)
    : ViewUnit(main,
               {.code = kSpiegeldetail,
                .symbol = assets::sym::spiegeldetail,
                .overlay = OverlayLayer::BelowGui,
                .checker = "sceneSpiegeldetailChecker"},
               {.nothingToHint = [] { return true; }, .setUp = [this] { setUp(); }}) {}

void MirrorDetail::setUp() {
    if (!m.pupillengekozen) {
        const Pupils pupils = choosePupils(m.kaderlinksarray, m.kaderrechtsarray);
        m.pupilgekozenl = pupils.left;
        m.pupilgekozenr = pupils.right;
        m.pupillengekozen = true;
        // Saved at once, so that a restart cannot choose other pupils than these.
        m.saveStaat();
    }
    showPupilPattern(m.sceneScherm->needClip("pupill"), m.pupilgekozenl);
    showPupilPattern(m.sceneScherm->needClip("pupilr"), m.pupilgekozenr);
}

}  // namespace game
