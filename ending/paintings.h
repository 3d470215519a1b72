// The four paintings of the third hall and their close-up views 801 to 804.
// Each painting hangs covered until a secret in an earlier room reveals it,
// and is solved by laying its arrangement on the third hall's carpet. The
// four views show one wall clip, `hall3detail`, each centred on its painting,
// and are one unit: the rows of the table below tell them apart. A view has
// three entries: plain (the hall's painting button), reveal (the room whose
// secret was just found: the cover fades away) and solve (the carpet's
// match: the painting turns to its solved picture).
#pragma once

#include <array>
#include <string>

#include "platform/display.h"
#include "shell/scene_units.h"

namespace game {

struct Painting {
    int number;              // 1 to 4
    Int code;                // its close-up view's room code
    double offset;           // the view offset that centres it on the wall
    Bool Main::*revealed;    // its cover is gone
    Bool Main::*solved;      // it shows its solved frame 2
    Bool Main::*hinted;      // paintingmethint<N>: its hint is remembered
    Int Main::*revealTeller; // frames left of the cover's fade
    Int Main::*solveTeller;  // frames left before it turns to frame 2
    const char* checker;     // the view's per-frame checker
    std::string clip() const { return "painting" + std::to_string(number); }
};

const std::array<Painting, 4>& paintings();
// A painting's frame once it is solved (frame 1: unsolved).
inline constexpr int kPaintingSolvedFrame = 2;
// The painting of a view code; nullptr for any other code.
const Painting* paintingOfView(int code);

// The paintings in `wall` (the hall's `hall`, or the wall of the views) as
// the record has them: the covers of the revealed ones gone, the solved ones
// at frame 2.
void drawPaintings(const Main& m, plat::DisplayObject& wall);

// initPainting<N>, initPainting<N>reveal and initPainting<N>solv.
class PaintingViews : public ViewUnit {
public:
    explicit PaintingViews(Main& m);

    void enter(int code) override;
    void enterReveal(int code) override;
    void enterSolve(int code) override;
    // The reveal and solve counters of every painting back at 0.
    void resetWorking() override;

    // Frames of a reveal: the cover stands this long, then fades by 0.01 a
    // frame and is gone on the last; frames of a solve before the switch.
    static constexpr Int kRevealFrames = 110, kCoverFadesBelow = 101, kSolveFrames = 10;

private:
    enum class Kind { Plain, Reveal, Solve };

    void open(int code, Kind kind);
    const Painting& painting() const;
    // paintingsHidehints (plain) or paintingsHidehintsReveal.
    void hideHints();
    void setUp();
    // scenePainting<N>Checker after the fade-in: the cover's fade, the turn
    // to the solved frame.
    void step();

    Kind kind_ = Kind::Plain;
};

}  // namespace game
