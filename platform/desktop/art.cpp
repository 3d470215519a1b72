/*
 * Turns an object's local rectangle and its symbol's kind into screen patches, a text area and
 * colours. artStyle picks the colours; standIn then measures the rectangle on the screen, works
 * out the frame in the shape's own units and maps each strip through the object's transforms, so
 * the frame turns with the object.
 */
#include "platform/desktop/art.h"

#include <cmath>
#include <numbers>

namespace plat::desktop {

namespace {

struct KindColor {
    ArtKind kind;
    uint32_t color;
};
constexpr KindColor kKindColors[] = {
    {ArtKind::Hotspot, 0x3C8DFF}, {ArtKind::Tile, 0xFF8C1A},    {ArtKind::Door, 0x9B59B6},
    {ArtKind::Hint, 0xFFE11A},    {ArtKind::Overlay, 0x00C2A8}, {ArtKind::Found, 0x2ECC40},
    {ArtKind::Button, 0xFF3B5C},
};

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool framed(const Quad& quad) {
    return quad.width() >= kMinFramedPixels && quad.height() >= kMinFramedPixels;
}

// Frame sides in the shape's own units: left and right, top, bottom.
struct FrameSides {
    double side, top, bottom;
};

FrameSides frameSides(const Quad& quad, const Shape& shape) {
    // Pixels per unit along each axis. A 100 by 50 shape shown at 200 by 100 pixels has 2 both
    // ways, so the sides and bottom are 1.5 units thick and the top 4.
    const double perX = quad.width() / shape.w, perY = quad.height() / shape.h;
    return {kFramePixels / perX, kTopFramePixels / perY, kFramePixels / perY};
}

Shape innerRect(const Shape& s, const FrameSides& f) {
    return {s.x + f.side, s.y + f.top, s.w - 2 * f.side, s.h - f.top - f.bottom};
}

}  // namespace

std::optional<uint32_t> kindColor(ArtKind kind) {
    for (const KindColor& k : kKindColors)
        if (k.kind == kind) return k.color;
    return std::nullopt;
}

ArtStyle artStyle(const SymbolDef& def) {
    if (def.kind == ArtKind::Hotspot) return {std::nullopt, kindColor(def.kind)};
    return {def.color, kindColor(def.kind)};
}

double Quad::angleDegrees() const {
    const Point a = corners[0], b = corners[1];
    // A level top edge running right gives 0, one running straight down the screen 90, and one
    // mirrored to run left 180.
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi;
}

double Quad::width() const { return distance(corners[0], corners[1]); }
double Quad::height() const { return distance(corners[0], corners[3]); }

Quad screenQuad(const DisplayObject& object, const Shape& s) {
    return {{object.localToGlobal({s.x, s.y}), object.localToGlobal({s.x + s.w, s.y}),
             object.localToGlobal({s.x + s.w, s.y + s.h}), object.localToGlobal({s.x, s.y + s.h})}};
}

StandIn standIn(const DisplayObject& object, const Shape& s, const ArtStyle& style) {
    const Quad whole = screenQuad(object, s);
    // The style must have a fill or a frame, as the fill is read here unchecked. artStyle itself
    // drops the fill only for hotspots, which have a frame colour.
    if (!style.frame) return {{{whole, *style.fill}}, s, *style.fill, false};
    const uint32_t frame = *style.frame;
    if (!framed(whole)) return {{{whole, frame}}, s, frame, false};
    // Both edges are at least 24 pixels here, so the divisors are not zero and the frame leaves at
    // least 18 by 13 pixels inside.
    const FrameSides f = frameSides(whole, s);
    const Shape inner = innerRect(s, f);
    const auto quad = [&](Shape r) { return screenQuad(object, r); };
    // The top and bottom strips take the full width and the side strips only the inner height, so
    // corners are not painted twice.
    StandIn out{{{quad({s.x, s.y, s.w, f.top}), frame},
                 {quad({s.x, s.y + s.h - f.bottom, s.w, f.bottom}), frame},
                 {quad({s.x, inner.y, f.side, inner.h}), frame},
                 {quad({inner.x + inner.w, inner.y, f.side, inner.h}), frame}},
                inner,
                style.fill.value_or(frame),
                !style.fill};
    if (style.fill) out.patches.push_back({quad(inner), *style.fill});
    return out;
}

std::string frameCaption(const Clip& clip) {
    if (clip.totalFrames() <= 1) return "";
    std::string caption = "#" + std::to_string(clip.currentFrame());
    const std::string label = clip.currentLabel();
    return label.empty() ? caption : caption + " " + label;
}

std::string displayName(const DisplayObject& object) {
    return object.name().empty() ? object.symbolName() : object.name();
}

uint32_t textColorOn(uint32_t c) {
    // Brightness from 0 to 255, green weighing most. 0xFFE11A comes to about 211 and gets black
    // text, 0x3C8DFF to about 130 and gets white.
    const double luma = 0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
    return luma > 140 ? 0x000000 : 0xFFFFFF;
}

}  // namespace plat::desktop
