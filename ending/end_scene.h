// The end of the game, one clip `endscene` in two stages: the slideshow
// (room code 9), four pictures changed under a light fade, then the end
// carpet (10), 96 tiles turning in waves that change their design every
// fourth wave and, on the carpet clock's eighth wave, bring the thank-you
// text, the link item and the pattern-maker item. The pattern maker (frame 6)
// opens from that item and from the title's patterns button; its back
// button starts the carpet again. Nothing here saves.
#pragma once

#include <vector>

#include "ending/pattern_maker.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/scene.h"

namespace game {

class EndScene : public Scene {
public:
    explicit EndScene(Main& m);

    std::vector<int> codes() const override { return {9, 10}; }
    // 9: the slideshow from its start (initSceneEnd); 10: the same clip
    // straight at the carpet's start.
    void enter(int code) override;
    // The title's patterns button: the pattern maker on a new end clip.
    void enterFromTitle(int code) override;
    void resetWorking() override;

private:
    void buildClip(int frame);
    void sceneEndChecker();
    void startCarpet();
    void sceneEndChecker2();
    void wave();
    void eindpatroonop();
    void eindlinkClick();
    void patternmakerClick();
    // The pattern maker's back: the carpet starts on the next frame.
    void fromPatternMaker();
    void addSecondLight();
    void removeSecondLight();

    QuarterTurnTiles carpet_;
    PatternMaker maker_;
};

}  // namespace game
