// How the window draws stand-in art: the colours of a clip's shape, the
// screen quads of its fill and frame, and the text that names its state.
// Pure geometry and colour; the SDL side only paints what this returns.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace plat::desktop {

// Frame colour of a kind; none for plain art, scenes and texts.
std::optional<uint32_t> kindColor(ArtKind kind);

// A stand-in's colours: its fill (the symbol's own colour; none for a
// hotspot, which is a hit area over other art) and its frame (the kind's).
struct ArtStyle {
    std::optional<uint32_t> fill;
    std::optional<uint32_t> frame;
};
ArtStyle artStyle(const SymbolDef& def);

// A local rectangle on the screen: its corners top-left, top-right,
// bottom-right, bottom-left as the object's transforms place them.
struct Quad {
    std::array<Point, 4> corners;
    double angleDegrees() const;  // turn of the top edge on the screen
    double width() const;         // screen lengths of the top and left edges
    double height() const;
};
Quad screenQuad(const DisplayObject& object, const Shape& local);

struct Patch {
    Quad quad;
    uint32_t color;
};

// Frame thickness on the screen in pixels; the top side is thicker so that a
// turn shows. A shape too small for a frame is filled with the frame colour.
inline constexpr double kFramePixels = 3, kTopFramePixels = 8, kMinFramedPixels = 24;

// How a shape is drawn: patches that do not overlap (the fill and the four
// sides of the frame), and where its text goes, on what colour.
struct StandIn {
    std::vector<Patch> patches;
    Shape textArea;   // in the object's own units, inside the frame
    uint32_t textOn;  // the colour beneath the text
    bool tagged;      // nothing is beneath: the text brings its own tag of that colour
};
StandIn standIn(const DisplayObject& object, const Shape& shape, const ArtStyle& style);

// "#3 open": the current frame number and label; "" for a clip of one frame.
std::string frameCaption(const Clip& clip);
// The name the window writes on a clip: its own name, else its symbol's.
std::string displayName(const DisplayObject& object);

// Black or white, whichever reads better on a colour.
uint32_t textColorOn(uint32_t background);

}  // namespace plat::desktop
