// The mirror close-up (301): a face whose six features stand scrambled over
// six fixed slots, five of them dragged with the pointer. The right face
// turns the 30 pattern tiles into a board chosen by the bathroom cupboard
// (`kastrichtingR`); later the glasses on the face lead on to the mirror
// detail (302), and once the third hall has been reached the clue
// `spiegelcode` stands where the cheeks were.
#pragma once

#include <vector>

#include "platform/display.h"
#include "shell/scene_units.h"
#include "shell/types.h"

namespace game {

inline constexpr int kSpiegel = 301;

// Slot n of the face holds the feature `gelaat`[n] and stands at
// (`gelaatx`[n], `gelaaty`[n]) in the clip's units.
inline constexpr int kFaceSlots = 6;
// A dragged feature swaps with the first other slot nearer than this to the pointer.
inline constexpr double kSwapDistance = 40;
inline constexpr int kPatternTiles = 30;

// Every feature on its home slot; the cheeks (codes 3 and 4) in either order.
bool faceIsRight(const IntArray& gelaat);

// initSpiegel, from the bathroom's mirror.
class Mirror : public TileView {
public:
    explicit Mirror(Main& m);

    // initSpiegel; a solved face is drawn as the board that `kastrichtingR` names.
    void enter(int code) override;
    HintTable hints(int code) override;

private:
    void setUp();
    void drawGlasses();
    void armGlasses();
    void registerDrag(Int code);
    void drawClue();
    void onSpiegelbrilClickEvent();

    // Drag<Part>start, Drag<Part>Move and Drag<Part>stop of the feature `code`.
    void dragStart(Int code);
    void dragMove(Int code, const plat::PointerEvent& e);
    void dragStop(Int code);

    int getGelaatsPlaats(Int code) const;
    void checkGelaatsDistance(plat::Point pointer, int slot, Int code);
    void zetGelaat();
    void testGelaat();
    // The board of the solved face, by `kastrichtingR`, into `spiegelarray`.
    void writeBoard();
    void hidepattern();
    void onPatternSettled();
    // The face art and the six features: the nine parts that dim.
    std::vector<plat::DisplayObject*> faceParts() const;
};

}  // namespace game
