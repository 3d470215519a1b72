/*
 * Shows the close-up views of the four paintings and plays a painting's change to revealed or
 * solved. Every entry goes through `open`, which notes the kind of visit, clears the frame
 * counters, starts the one that visit needs and hands over to ViewUnit. `setUp` draws the wall as
 * recorded and then saves the new flag, while `step` counts the frames down to play the change on
 * screen. The table rows hold member pointers into Main, so the same code serves each painting.
 */
#include "ending/paintings.h"

#include <algorithm>

#include "assets/symbols.h"
#include "shell/main.h"

namespace game {

namespace {

const char* const kCover = "paintingreveal";
constexpr double kCoverFadeStep = 0.01;

std::string hintOf(int n) { return "hint" + std::to_string(n); }

std::vector<ViewDef> viewDefs() {
    std::vector<ViewDef> defs;
    for (const Painting& p : paintings())
        defs.push_back({.code = p.code,
                        .symbol = assets::sym::hall3detail,
                        .offset = p.offset,
                        .overlay = OverlayLayer::BelowGui,
                        .checker = p.checker,
                        .exit = {.kamer = 8, .saves = false}});
    return defs;
}

}  // namespace

const std::array<Painting, 4>& paintings() {
    static const std::array<Painting, 4> table = {{
        {1, 801, 690, &Main::painting1revealed, &Main::painting1solved, &Main::paintingmethint1,
         &Main::reveal1teller, &Main::solv1teller, "scenePainting1Checker"},
        {2, 802, 255, &Main::painting2revealed, &Main::painting2solved, &Main::paintingmethint2,
         &Main::reveal2teller, &Main::solv2teller, "scenePainting2Checker"},
        {3, 803, -190, &Main::painting3revealed, &Main::painting3solved, &Main::paintingmethint3,
         &Main::reveal3teller, &Main::solv3teller, "scenePainting3Checker"},
        {4, 804, -690, &Main::painting4revealed, &Main::painting4solved, &Main::paintingmethint4,
         &Main::reveal4teller, &Main::solv4teller, "scenePainting4Checker"},
    }};
    return table;
}

const Painting* paintingOfView(int code) {
    const auto& table = paintings();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [code](const Painting& p) { return p.code == code; });
    return it == table.end() ? nullptr : &*it;
}

// Takes covers away and moves paintings on to the solved frame, but puts nothing back, so it
// relies on a wall where the unrevealed paintings still have their covers.
void drawPaintings(const Main& m, plat::DisplayObject& wall) {
    for (const Painting& p : paintings())
        if (m.*p.revealed) wall.need(p.clip() + "." + kCover).setAlpha(0);
    for (const Painting& p : paintings())
        if (m.*p.solved) wall.needClip(p.clip()).gotoAndStop(kPaintingSolvedFrame);
}

// The callbacks read `kind_`, which is initialised after the ViewUnit base, so they must not run
// inside the base constructor.
PaintingViews::PaintingViews(Main& main)
    : ViewUnit(main, viewDefs(),
               {.hideHints = [this] { hideHints(); },
                .nothingToHint = [] { return true; },
                .setUp = [this] { setUp(); },
                .step = [this] { step(); }}) {}

void PaintingViews::enter(int code) { open(code, Kind::Plain); }

void PaintingViews::enterReveal(int code) { open(code, Kind::Reveal); }

void PaintingViews::enterSolve(int code) { open(code, Kind::Solve); }

void PaintingViews::resetWorking() {
    for (const Painting& p : paintings()) m.*p.revealTeller = m.*p.solveTeller = 0;
}

void PaintingViews::open(int code, Kind kind) {
    kind_ = kind;
    // A counter left standing by a view closed early plays no part in this one.
    resetWorking();
    if (const Painting* p = paintingOfView(code)) {
        if (kind == Kind::Reveal) m.*p->revealTeller = kRevealFrames;
        if (kind == Kind::Solve) m.*p->solveTeller = kSolveFrames;
    }
    ViewUnit::enter(code);
}

const Painting& PaintingViews::painting() const { return *paintingOfView(code()); }

// A reveal or solve visit forgets the remembered hints of all four paintings; a plain visit hides
// the clips and then shows the remembered ones again.
void PaintingViews::hideHints() {
    plat::Clip& wall = clip();
    for (const Painting& p : paintings()) {
        wall.need(hintOf(p.number)).setVisible(false);
        if (kind_ != Kind::Plain) m.*p.hinted = false;
    }
    if (kind_ != Kind::Plain) return;
    for (const Painting& p : paintings())
        if (m.*p.hinted) wall.need(hintOf(p.number)).setVisible(true);
}

void PaintingViews::setUp() {
    plat::Clip& wall = clip();
    const Painting& p = painting();
    // One back button for the four views: it stands below the painting shown.
    wall.need("button_back").setX(-p.offset);
    drawPaintings(m, wall);
    // Drawn before the flag is set: the checker plays the change.
    if (kind_ == Kind::Reveal) {
        // Recorded before the fade has played, so a view closed early still leaves the painting
        // revealed, and the next visit draws it without its cover.
        m.*p.revealed = true;
        m.saveStaat();
    } else if (kind_ == Kind::Solve) {
        m.*p.solved = true;
        m.saveStaat();
    }
}

void PaintingViews::step() {
    const Painting& p = painting();
    plat::Clip& wall = clip();
    if (Int& left = m.*p.revealTeller; left > 0) {
        plat::DisplayObject* cover = wall.find(p.clip() + "." + kCover);
        // The counter starts at 110: from 110 down to 101 the cover stands for ten frames, then
        // 100 down to 1 take off 0.01 each, 1.00 in all.
        if (left < kCoverFadesBelow && cover) cover->setAlpha(cover->alpha() - kCoverFadeStep);
        // Lands on exactly 0, as repeated subtraction of 0.01 can leave a rounding remainder.
        if (--left == 0 && cover) cover->setAlpha(0);
    }
    if (Int& left = m.*p.solveTeller; left > 0) {
        // Starting from 10, the switch comes on the tenth step.
        if (--left == 0) wall.needClip(p.clip()).gotoAndStop(kPaintingSolvedFrame);
    }
}

}  // namespace game
