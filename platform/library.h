// Library of clip symbols: what each symbol looks like, its frames and labels,
// where a played segment stops or loops, and its named children.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

// What a stand-in clip stands for; the desktop window colours it by kind.
enum class ArtKind { Art, Scene, Hotspot, Tile, Door, Hint, Overlay, Found, Button, Text };

// An axis-aligned rectangle in a clip's own units, relative to its origin.
struct Shape {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(double px, double py) const {
        return !empty() && px >= x && px < x + w && py >= y && py < y + h;
    }
};

// What the playhead does on arriving at a frame while playing (or by gotoAndPlay).
//
// Rule for frame 1: a frame 1 whose action is None stops, so that a segment
// played from frame 2 runs off the end, wraps to frame 1 and comes back to
// rest there (most symbols need no action at all). A symbol that is to play
// on through frame 1 (a loop over the whole timeline) gives its frame 1 the
// action Play. Every other frame does what its action says and nothing else:
// a segment that rests at its end marks that frame Stop ("isopen"). A goto
// acts as the playhead arrives, so the frame that carries it is not shown: a
// loop over frames 2..5 puts GotoAndPlay 2 on a frame 6. GotoAndPlay lands on
// the target and applies the target's action; GotoAndStop rests on the target.
enum class FrameAction { None, Stop, GotoAndPlay, GotoAndStop, Play };

struct FrameDef {
    std::string label;                  // empty: no label on this frame
    FrameAction action = FrameAction::None;
    int target = 0;                     // frame number for the goto actions
    std::optional<Shape> shape;         // overrides the symbol's shape on this frame
    double shiftX = 0, shiftY = 0;      // moves this frame's shape (a wobble, a rattle)
    std::string text;                   // stand-in caption shown on this frame
};

struct SymbolDef;

struct ChildDef {
    std::string name;
    std::shared_ptr<const SymbolDef> symbol;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    int firstFrame = 1;  // the child exists on frames firstFrame..lastFrame
    int lastFrame = 0;   // 0: to the last frame
};

struct SymbolDef {
    std::string name;
    ArtKind kind = ArtKind::Art;
    uint32_t color = 0x808080;
    bool takesPresses = true;   // false: presses pass through it and its children
    Shape shape;                // own drawn and hit area; empty: none
    std::string text;           // stand-in caption (every frame unless a frame has its own)
    std::vector<FrameDef> frames;  // frames[0] is frame 1; never empty
    std::vector<ChildDef> children;

    int frameCount() const { return static_cast<int>(frames.size()); }
    // Frame number of a label, 0 when the symbol has no such label.
    int frameOfLabel(const std::string& label) const;
};

// What one library may hold, each far above what the art needs and far below
// what the stack or the memory can take; a load beyond one stops with an
// AssetError.
inline constexpr int kLibraryJsonDepth = 200;  // lists and objects nested in a file
// Definitions inside definitions: inline children, instances of symbols and
// templates, counted together along one path.
inline constexpr int kLibraryNesting = 64;
// Child entries of all a library's symbols, and the clips one instance makes.
inline constexpr int64_t kLibraryClips = 100'000;
inline constexpr int64_t kLibraryFrames = 1'000'000;  // frames of all its symbols
// Bytes of the names, captions and labels of all its symbols.
inline constexpr int64_t kLibraryTextBytes = 64 << 20;

// A malformed library entry or a missing symbol or child. The message names them.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Library {
public:
    // Reads every *.json file of a folder; throws AssetError naming file and entry.
    static Library loadDirectory(const std::filesystem::path& dir);
    // Reads one file's text (for tests and fixtures); `origin` names it in errors.
    void addText(const std::string& text, const std::string& origin);

    // A second symbol of the same name throws AssetError.
    void add(std::shared_ptr<const SymbolDef> def);
    const SymbolDef* find(const std::string& name) const;
    // As find, but throws AssetError when the symbol is absent.
    const SymbolDef& need(const std::string& name) const;
    std::shared_ptr<const SymbolDef> needShared(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::shared_ptr<const SymbolDef>> symbols_;
};

}  // namespace plat
