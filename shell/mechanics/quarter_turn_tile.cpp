/*
 * Draws grids of tiles from their code arrays, queues quarter turns on them and plays the turns
 * frame by frame. A press is resolved to a tile number and adds to that tile's queue; step() then
 * advances the queued tiles, and a settling turn passes from advance() through record() into the
 * state array before the settled hook runs. advance() and record() share `rota`, so they must run
 * back to back. setUp() has to come first, since step() does nothing until a scene is bound.
 */
#include "shell/mechanics/quarter_turn_tile.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/handlers.h"
#include "shell/main.h"
#include "shell/mechanics/name_number.h"
#include "shell/mechanics/sound.h"

namespace game {

namespace {

// The position in the table is the code, and codeOfAngle() looks for an exact match: a quarter
// turn to the left is found as -90, while 270 would give no code.
constexpr std::array<int, 4> kAngles = {0, 90, 180, -90};

// Alpha of a dimming tile once its turn has taken `step` steps.
std::optional<double> dimAfterStep(int step) {
    // Steps without a case keep the alpha set before them: 0.5 lasts through steps 2 and 3, and
    // 0.9 stays from step 5 until the turn settles.
    switch (step) {
    case 1: return 0.5;
    case 4: return 0.8;
    case 5: return 0.9;
    default: return std::nullopt;
    }
}

std::optional<int> entry(const IntArray& codes, std::size_t index) {
    // An index of -1, from tile number 0, becomes a huge unsigned value and so ends here as well.
    if (index >= codes.size()) return std::nullopt;
    return codes[index];
}

plat::DisplayObject& containerOf(plat::DisplayObject& scene, const std::string& path) {
    return path.empty() ? scene : scene.need(path);
}

std::string numbered(const std::string& prefix, int number) {
    return prefix + std::to_string(number);
}

// Angle, frame and `back` of a tile as a set-up draws it.
void drawTile(plat::DisplayObject& tile, std::optional<int> code, std::optional<int> frame,
              bool clearBack) {
    if (code) turnToCode(tile, *code);
    if (frame) {
        if (auto* clip = tile.asClip()) clip->gotoAndStop(*frame);
    }
    if (clearBack) tile.need("back").setAlpha(0);
}

}  // namespace

std::optional<int> angleOfCode(int code) {
    if (code < 0 || code >= static_cast<int>(kAngles.size())) return std::nullopt;
    return kAngles[code];
}

std::optional<int> codeOfAngle(int angle) {
    auto it = std::find(kAngles.begin(), kAngles.end(), angle);
    if (it == kAngles.end()) return std::nullopt;
    return static_cast<int>(it - kAngles.begin());
}

void turnToCode(plat::DisplayObject& tile, int code) {
    if (auto angle = angleOfCode(code)) tile.setRotation(*angle);
}

QuarterTurnTiles::QuarterTurnTiles(Main& m, QuarterTurnConfig config)
    : m_(m), config_(std::move(config)) {}

void QuarterTurnTiles::setUp(plat::DisplayObject& scene, HandlerScope& scope) {
    // A new generation lets a step() that is still running, with setUp() called from its settled
    // hook, see that its tile references are gone.
    ++generation_;
    scene_ = scene.weak_from_this();
    tiles_.assign(config_.grids.size(), {});
    for (std::size_t g = 0; g < config_.grids.size(); ++g) {
        const TileGrid& grid = config_.grids[g];
        plat::DisplayObject& container = containerOf(scene, grid.container);
        // Chosen once per grid, so all its tiles stop at the same frame.
        const std::optional<int> frame = grid.frameAt ? grid.frameAt() : grid.frame;
        for (int n = 1; n <= grid.count; ++n) {
            plat::DisplayObject& tile = container.need(numbered(grid.tile, n));
            std::optional<int> code;
            if (grid.state) {
                code = entry(m_.*grid.state, n - 1);
                // Here `rota` receives a code, whereas advance() puts degrees in it.
                if (code) m_.rota = *code;
            }
            drawTile(tile, code, frame, config_.clearBack);
            // Read after drawTile(), so the first turn starts from the angle the saved code gave
            // the tile, not from the angle of the art.
            tiles_[g].push_back({tile.weak_from_this(), 0, 0, tile.rotation()});
            if (grid.pressKey.empty()) continue;
            plat::DisplayObject& hit =
                grid.hit.empty() ? tile : container.need(numbered(grid.hit, n));
            // The handler keeps only the grid index; the tile number is read back from the name of
            // the clip that was pressed.
            scope.press(hit, grid.pressKey,
                        [this, g](const plat::PointerEvent& e) { press(g, *e.currentTarget); });
        }
    }
}

void QuarterTurnTiles::press(std::size_t grid, const plat::DisplayObject& pressed) {
    if (config_.everyPress) config_.everyPress();
    if (config_.refused && config_.refused()) return;
    const TileGrid& def = config_.grids[grid];
    // The prefix has to be that of the clip which took the press: with hit areas named `bt`,
    // `bt16` gives 16, which queue() stores at index 15.
    auto number = numberInName(pressed.name(), def.hit.empty() ? def.tile : def.hit);
    if (!number) return;
    if (config_.pressSound) playSound(m_, m_.*config_.pressSound);
    m_.klikbut = *number;
    queue(grid, *number);
}

void QuarterTurnTiles::queue(std::size_t grid, int number, int turns) {
    if (grid >= tiles_.size()) return;
    auto& tiles = tiles_[grid];
    if (number < 1 || number > static_cast<int>(tiles.size())) return;
    // Adding to the count lets presses made during a turn line up behind it; the running turn is
    // not restarted.
    tiles[number - 1].rotatingtel += turns;
}

bool QuarterTurnTiles::turning() const {
    return std::any_of(tiles_.begin(), tiles_.end(), [](const std::vector<Tile>& grid) {
        return std::any_of(grid.begin(), grid.end(),
                           [](const Tile& t) { return t.rotatingtel > 0; });
    });
}

void QuarterTurnTiles::showFrame(int frame) {
    for (const auto& grid : tiles_)
        for (const Tile& tile : grid)
            if (auto clip = tile.clip.lock())
                if (auto* c = clip->asClip()) c->gotoAndStop(frame);
}

void QuarterTurnTiles::hideHitAreas() {
    const auto scene = scene_.lock();
    if (!scene) return;
    for (const TileGrid& grid : config_.grids) {
        if (grid.hit.empty()) continue;
        plat::DisplayObject& container = containerOf(*scene, grid.container);
        for (int n = 1; n <= grid.count; ++n)
            container.need(numbered(grid.hit, n)).setVisible(false);
    }
}

bool QuarterTurnTiles::stillBound(unsigned generation) const {
    auto scene = scene_.lock();
    // Both tests are needed: the generation catches a new set-up of these tiles, the scene
    // comparison catches a change to another scene.
    return generation == generation_ && scene && scene == m_.sceneScherm;
}

void QuarterTurnTiles::step() {
    const unsigned generation = generation_;
    if (!stillBound(generation)) return;
    std::size_t longest = 0;
    for (const auto& grid : tiles_) longest = std::max(longest, grid.size());
    // Tile number is the outer loop: tile 1 of every grid comes before tile 2 of any. Shorter
    // grids are skipped once they run out.
    for (std::size_t i = 0; i < longest; ++i) {
        for (std::size_t g = 0; g < tiles_.size(); ++g) {
            if (config_.runs && !config_.runs()) return;
            if (i >= tiles_[g].size()) continue;
            Tile& tile = tiles_[g][i];
            auto clip = tile.clip.lock();
            if (tile.rotatingtel <= 0 || !clip || !advance(tile, *clip)) continue;
            // The code is stored before the hook runs, so the puzzle's test already sees the tile
            // in its new orientation.
            record(g, i);
            if (config_.settled) config_.settled();
            // The hook may have refilled `tiles_`, which leaves `tile` and `longest` out of date,
            // so the loop must not go on.
            if (!stillBound(generation)) return;
        }
    }
}

void QuarterTurnTiles::record(std::size_t grid, std::size_t i) {
    IntArray Main::*state = config_.grids[grid].state;
    // advance() took `rota` before deciding to settle and does not move the tile in that frame, so
    // it holds the final angle. A tile resting at 180 stores code 2.
    auto code = codeOfAngle(m_.rota);
    if (!state || !code) return;
    IntArray& codes = m_.*state;
    // Entries added in between get code 0: settling index 4 of an array of two grows it to five,
    // with 0 at indexes 2 and 3.
    if (codes.size() <= i) codes.resize(i + 1, 0);
    codes[i] = *code;
}

bool QuarterTurnTiles::advance(Tile& tile, plat::DisplayObject& clip) {
    const IntArray& ease = m_.*config_.ease;
    m_.rota = toInt(clip.rotation());
    // Each table entry is an offset from the starting angle, not from the previous frame, so no
    // error adds up within a turn. A table of five entries takes five moving frames and a sixth
    // that settles; an empty one settles at once without moving.
    if (tile.rottel < static_cast<int>(ease.size())) {
        clip.setRotation(tile.rotorig + ease[tile.rottel]);
        ++tile.rottel;
        if (auto alpha = dimAfterStep(tile.rottel); alpha && config_.dims) clip.setAlpha(*alpha);
        return false;
    }
    if (config_.dims) clip.setAlpha(1);
    tile.rottel = 0;
    // The next queued turn measures its offsets from here, and begins in the following frame.
    tile.rotorig = clip.rotation();
    --tile.rotatingtel;
    return true;
}

void drawMiniature(const Main& m, plat::DisplayObject& scene, const Miniature& mini) {
    plat::DisplayObject& container = containerOf(scene, mini.container);
    const IntArray& codes = m.*mini.state;
    std::vector<int> numbers = mini.numbers;
    if (numbers.empty())
        for (int n = 1; n <= static_cast<int>(codes.size()); ++n) numbers.push_back(n);
    // A listed number beyond the end of the array is still drawn, with the angle of its art.
    for (int n : numbers)
        drawTile(container.need(numbered(mini.tile, n)), entry(codes, n - 1), mini.frame,
                 mini.clearBack);
}

}  // namespace game
