// Quarter-turn tiles: square tiles of art that turn clockwise a quarter turn
// at a time with an eased animation. A press (or the puzzle's own logic)
// queues turns; the scene's per-frame checker calls step(), which animates
// every queued turn in parallel and, when a turn settles, writes the tile's
// orientation code into the puzzle's state array and runs the puzzle's test.
//
// The turn values of each tile (queued turns, step, angle at the start of the
// turn) are kept here, beside a weak reference to the tile clip; setUp()
// binds the tiles of a freshly built scene clip and resets them all.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/services.h"
#include "shell/types.h"

namespace game {

class HandlerScope;
class Main;

// Orientation codes: 0 = 0 degrees, 1 = 90, 2 = 180, 3 = -90.
std::optional<int> angleOfCode(int code);
std::optional<int> codeOfAngle(int angle);
// Turns a tile to a code's angle; any other code leaves the art's angle.
void turnToCode(plat::DisplayObject& tile, int code);

// One grid of tiles `<tile><N>` (N from 1) inside `container` of the scene
// clip ("" for the clip itself), pressed through `<hit><N>` in the same
// container (`hit` empty: the tiles take the presses themselves).
struct TileGrid {
    std::string container{};
    std::string tile{};
    int count = 0;
    // Tile N at index N - 1 (grown when short); none: the tiles keep no codes.
    IntArray Main::*state = nullptr;
    std::string hit{};
    std::optional<int> frame{};  // the frame the tiles stop at
    std::string pressKey{};      // press handler; empty: the grid takes no presses
    // The frame chosen when the tiles are set up (the end carpet's design,
    // `eindpattern`); it takes the place of `frame`.
    std::function<int()> frameAt{};
};

struct QuarterTurnConfig {
    std::vector<TileGrid> grids{};         // stepped by tile number, grid after grid
    const IntArray Main::*ease = nullptr;  // required: one of Main's ease tables
    bool dims = false;                     // alpha 0.5, 0.8, 0.9 during a turn, 1 when it settles
    bool clearBack = false;                // each tile's child `back` is made transparent
    plat::SoundPtr Main::*pressSound = nullptr;
    std::function<void()> everyPress{};  // every press, before the refusal
    std::function<bool()> refused{};     // the press queues nothing
    std::function<bool()> runs{};        // tested before each tile of a step
    std::function<void()> settled{};     // the puzzle's test, after each settle
};

class QuarterTurnTiles {
public:
    QuarterTurnTiles(Main& m, QuarterTurnConfig config);
    // The press handlers hold on to the instance.
    QuarterTurnTiles(const QuarterTurnTiles&) = delete;
    QuarterTurnTiles& operator=(const QuarterTurnTiles&) = delete;

    // Draws the tiles of `scene` (the current scene clip) from their arrays,
    // resets their turn values and registers the press handlers in `scope`.
    void setUp(plat::DisplayObject& scene, HandlerScope& scope);
    // Queues turns on tile N of a grid; an unknown tile is ignored.
    void queue(std::size_t grid, int number, int turns = 1);
    // One frame of every queued turn, from the scene's per-frame checker
    // (after its pause test). Stops at once when a settle's test has replaced
    // the scene or set these tiles up anew, and does nothing once the scene
    // it was set up on is no longer the current one.
    void step();
    // Some tile has turns queued.
    bool turning() const;
    // Every tile stops at `frame` (a new design), its angle and its queued
    // turns as they are.
    void showFrame(int frame);
    // The hit areas of the scene the tiles were set up on hidden: they take
    // no more presses (a solved carpet).
    void hideHitAreas();

private:
    struct Tile {
        std::weak_ptr<plat::DisplayObject> clip;
        int rotatingtel = 0;  // turns queued, the running one included
        int rottel = 0;       // step of the running turn
        double rotorig = 0;   // angle when the running turn began
    };

    void press(std::size_t grid, const plat::DisplayObject& pressed);
    // One frame of a tile's turn; true when the turn settles in it.
    bool advance(Tile& tile, plat::DisplayObject& clip);
    // The settled code of tile index i of a grid into its array.
    void record(std::size_t grid, std::size_t i);
    // False once the settle's test has left the scene or rebound the tiles.
    bool stillBound(unsigned generation) const;

    Main& m_;
    QuarterTurnConfig config_;
    std::vector<std::vector<Tile>> tiles_;  // by grid, tile N at index N - 1
    std::weak_ptr<plat::DisplayObject> scene_;
    unsigned generation_ = 0;
};

// A display-only copy of a puzzle, drawn from its array at a room's set-up:
// tiles `<tile><N>` in `container`, never turned or pressed.
struct Miniature {
    std::string container{};
    std::string tile{};
    IntArray Main::*state = nullptr;
    std::optional<int> frame{};
    bool clearBack = false;
    std::vector<int> numbers{};  // the tiles drawn; empty: one per array entry
};
void drawMiniature(const Main& m, plat::DisplayObject& scene, const Miniature& mini);

}  // namespace game
