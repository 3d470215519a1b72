#include "platform/desktop/painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unordered_map>

#include "platform/desktop/art.h"

namespace plat::desktop {

namespace {

constexpr int kLabelPoints = 12, kCaptionPoints = 16, kNoticePoints = 40;
constexpr double kPausedDim = 0.6;
constexpr const char* kPausedText = "Paused";
// The pad is in pixels. Names that would need a scale below kMinTextScale are left out, while
// captions are written at that scale even if they spill over.
constexpr double kTextPad = 3, kMinTextScale = 0.5;
// A caption that one line shows this large stays on one line.
constexpr double kOneLineScale = 0.875;
// At its limit a cache is emptied whole and fills again with what is still in use.
constexpr std::size_t kMaxCachedTexts = 2000, kMaxCachedLayouts = 2000;

// The casts keep the low byte of each shift: 0xFF8000 gives 255, 128, 0. Alpha is clamped first,
// so 0.6 becomes 153 and 1.2 becomes 255.
SDL_Color sdlColor(uint32_t rgb, double alpha) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// The texture belongs to the TextCache that made it; the sizes are in pixels at scale 1.
struct Text {
    SDL_Texture* texture;
    int w, h;
};

enum class Font { Label, Caption, Notice };

// Text drawn white once per string and size, tinted when painted.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
        const auto font = findFont();
        ttf_ = font && TTF_Init() == 0;
        if (ttf_) {
            label_ = TTF_OpenFont(font->c_str(), kLabelPoints);
            caption_ = TTF_OpenFont(font->c_str(), kCaptionPoints);
            notice_ = TTF_OpenFont(font->c_str(), kNoticePoints);
        }
        if (!label_ || !caption_)
            std::fprintf(stderr, "No usable DejaVu Sans font: the window shows no text.\n");
    }
    // The textures need the renderer still alive, and the fonts must be closed before TTF_Quit.
    ~TextCache() {
        clear();
        if (label_) TTF_CloseFont(label_);
        if (caption_) TTF_CloseFont(caption_);
        if (notice_) TTF_CloseFont(notice_);
        if (ttf_) TTF_Quit();
    }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr when there is no font or the text cannot be drawn.
    const Text* get(const std::string& text, Font size) {
        TTF_Font* font = size == Font::Label ? label_ : size == Font::Caption ? caption_ : notice_;
        if (!label_ || !caption_ || !font || text.empty()) return nullptr;
        // The font is one digit in front of the text, so "Paused" as a notice is kept under
        // "2Paused" and apart from the same word as a label.
        const std::string key = std::to_string(int(size)) + text;
        if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
        if (texts_.size() >= kMaxCachedTexts) clear();
        // White, because draw() multiplies the texture by the wanted colour: white times a colour
        // is that colour, so one texture serves them all.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
        if (!surface) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        const Text made{texture, surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (!texture) return nullptr;
        // unordered_map does not move its elements when it grows, so the pointer stays good until
        // clear() empties the cache. Failures above are not stored and are tried again at the next
        // call.
        return &texts_.emplace(key, made).first->second;
    }

    // A caption's width and height at the font's size; none without a font.
    std::optional<std::pair<int, int>> captionSize(const std::string& text) const {
        int w = 0, h = 0;
        if (!caption_ || TTF_SizeUTF8(caption_, text.c_str(), &w, &h) != 0) return std::nullopt;
        return std::pair(w, h);
    }

private:
    void clear() {
        for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
        texts_.clear();
    }

    SDL_Renderer* renderer_;
    bool ttf_ = false;
    TTF_Font* label_ = nullptr;
    TTF_Font* caption_ = nullptr;
    TTF_Font* notice_ = nullptr;
    std::unordered_map<std::string, Text> texts_;
};

// Positions within a screen quad, along its top and left edges.
struct QuadFrame {
    // Takes corner 0 as the top left, 1 as the top right and 3 as the bottom left. u and v are the
    // directions of the top and left edges at length 1. With the origin at (100, 50) and the top
    // edge pointing straight down, u is (0, 1) and at(10, 0) is (100, 60). An edge of no length
    // gets an upright direction instead of a division by zero.
    explicit QuadFrame(const Quad& q)
        : origin(q.corners[0]), w(q.width()), h(q.height()), angle(q.angleDegrees()) {
        const Point a = q.corners[0], b = q.corners[1], d = q.corners[3];
        u = w > 0 ? Point{(b.x - a.x) / w, (b.y - a.y) / w} : Point{1, 0};
        v = h > 0 ? Point{(d.x - a.x) / h, (d.y - a.y) / h} : Point{0, 1};
    }
    Point at(double dx, double dy) const {
        return {origin.x + u.x * dx + v.x * dy, origin.y + u.y * dx + v.y * dy};
    }
    Point origin, u, v;
    double w, h, angle;
};

// Where a caption goes in its box: its lines, drawn at one scale.
struct CaptionLayout {
    std::vector<std::string> lines;
    double scale = 0;
    // False when the lines go over the box's edges at this scale, or when the text could not be
    // measured.
    bool fits = false;
};

// Splits at any run of white space, line breaks included, so text that is wrapped again has single
// spaces between its words.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

}  // namespace

std::optional<std::filesystem::path> findFont() {
    static const char* const kPlaces[] = {"fonts/truetype/dejavu", "fonts/TTF", "fonts/dejavu",
                                          "fonts/dejavu-sans-fonts"};
    const char* env = std::getenv("XDG_DATA_DIRS");
    // /usr/share is searched last, also when the variable names other folders. Unset or empty, the
    // search runs through /usr/local/share and then /usr/share, and the first font found wins.
    std::istringstream dirs(std::string(env && *env ? env : "/usr/local/share") + ":/usr/share");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        for (const char* place : kPlaces) {
            const std::filesystem::path font =
                std::filesystem::path(dir) / place / "DejaVuSans.ttf";
            std::error_code ec;
            // An empty entry, as between two colons, is skipped, since it would make a path
            // relative to the working folder. The error code keeps an unreadable folder from
            // throwing.
            if (!dir.empty() && std::filesystem::is_regular_file(font, ec)) return font;
        }
    }
    return std::nullopt;
}

class Painter::Impl {
public:
    Impl(SDL_Renderer* renderer, int width, int height)
        : renderer_(renderer), width_(width), height_(height), texts_(renderer) {
        // fill() draws without a texture, so its transparency depends on this mode of the
        // renderer.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    void paint(const Stage& stage) {
        const SDL_Color bg = sdlColor(stage.backgroundColor(), 1);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
        paintTree(stage, 1);
    }

    void paintPaused() {
        const Quad all{{Point{0, 0}, Point{double(width_), 0}, Point{double(width_), double(height_)},
                        Point{0, double(height_)}}};
        // Black at 0.6 leaves 40 percent of what is beneath: a channel of 200 becomes 80.
        fill({{all, 0x000000}}, kPausedDim);
        const Text* text = texts_.get(kPausedText, Font::Notice);
        if (!text) return;
        // The notice takes at most 80 percent of the width and is not enlarged. On a stage 200
        // wide, a text of 200 is scaled to 0.8, so it is 160 wide and starts at x 20.
        const double scale = std::min(1.0, 0.8 * width_ / text->w);
        draw(*text, {(width_ - text->w * scale) / 2, (height_ - text->h * scale) / 2}, 0, scale,
             0xFFFFFF, 1);
    }

    void setShowNames(bool on) { showNames_ = on; }
    bool showNames() const { return showNames_; }

    Image capture() const {
        // The size is in the output's real pixels, which can differ from the stage's under a
        // logical size. RGBA32 means the bytes lie as red, green, blue, alpha on any machine, four
        // to a pixel.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        Image image{w, h, std::vector<uint8_t>(static_cast<std::size_t>(w) * h * 4)};
        const SDL_Rect all{0, 0, w, h};
        SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4);
        return image;
    }

    // Takes the same choices as paintClip() and must change together with it. The height is the
    // font's size times the scale, so a layout at 0.75 reports 12. Without a caption or a font the
    // result is the default one.
    CaptionSize captionPixels(const Clip& clip) {
        if (!texts_.get(clip.text(), Font::Caption)) return {};
        const Shape shape = clip.ownShape();
        // Written unscaled at the origin.
        if (shape.empty()) return {double(kCaptionPoints), 1, true};
        const StandIn art = standIn(clip, shape, artStyle(clip.def()));
        const QuadFrame area(screenQuad(clip, art.textArea));
        const CaptionLayout& layout = captionLayout(clip.text(), area.w, area.h);
        return {layout.scale * kCaptionPoints, int(layout.lines.size()), layout.fits};
    }

private:
    // A parent is drawn before its children, which therefore lie on top of it. Alphas multiply:
    // 0.5 inside 0.5 is drawn at 0.25. A hidden or fully transparent object takes its whole
    // subtree with it, while an object of another kind draws nothing itself but still passes on to
    // its children.
    void paintTree(const DisplayObject& object, double parentAlpha) {
        if (!object.visible()) return;
        const double alpha = parentAlpha * std::clamp(object.alpha(), 0.0, 1.0);
        if (alpha <= 0) return;
        if (const auto* rect = dynamic_cast<const FilledRect*>(&object))
            fill({{screenQuad(*rect, rect->ownShape()), rect->color()}}, alpha);
        else if (const auto* clip = dynamic_cast<const Clip*>(&object))
            paintClip(*clip, alpha);
        for (const DisplayPtr& child : object.children()) paintTree(*child, alpha);
    }

    void paintClip(const Clip& clip, double alpha) {
        const Shape shape = clip.ownShape();
        if (shape.empty()) {
            captionAtOrigin(clip, alpha);
            return;
        }
        // Tests the clip's own shape and skips its art and caption alone; paintTree() still visits
        // the children, which may lie elsewhere.
        if (!onScreen(screenQuad(clip, shape))) return;
        const StandIn art = standIn(clip, shape, artStyle(clip.def()));
        // A press area is no art: without the names only its caption shows.
        if (showNames_ || !art.tagged) fill(art.patches, alpha);
        writeOn(clip, art, alpha);
    }

    // Name and frame at the top left (a tag's at the bottom left), within the
    // part of the area that is on the screen; the caption in the middle.
    void writeOn(const Clip& clip, const StandIn& art, double alpha) {
        const QuadFrame area(screenQuad(clip, art.textArea));
        const Shape box = visiblePart(area);
        // Takes positions in the area's own pixels. A tagged clip gets a plate of the textOn
        // colour behind each text, because its patches are not painted while the names are off and
        // the text colour is chosen to stand out against textOn.
        const auto put = [&](const Text& text, double x, double y, double scale) {
            const double w = text.w * scale, h = text.h * scale;
            if (art.tagged)
                fill({{{{area.at(x, y), area.at(x + w, y), area.at(x + w, y + h),
                         area.at(x, y + h)}},
                       art.textOn}},
                     alpha);
            draw(text, area.at(x, y), area.angle, scale, textColorOn(art.textOn), alpha);
        };
        // A tag sits at the bottom, clear of the name of the art beneath it.
        const bool up = art.tagged;
        std::vector<std::string> lines;
        if (showNames_) lines = {displayName(clip), frameCaption(clip)};
        // Tags are filled from the bottom upwards, so the frame goes first and the name above it.
        // Read from the top, the order is the same as on other clips.
        if (up) std::reverse(lines.begin(), lines.end());
        double y = up ? box.y + box.h - kTextPad : box.y + kTextPad;
        for (const std::string& line : lines) {
            const Text* text = texts_.get(line, Font::Label);
            if (!text) continue;
            const double scale = fitScale(*text, box.w), h = text->h * scale;
            const double top = up ? y - h : y;
            // Stops at the first line that does not fit, so nothing is written beyond it. In a box
            // 46 wide a text of 80 gets (46 - 6) / 80 = 0.5 and is still drawn; in one 45 wide it
            // is not.
            if (scale < kMinTextScale || top < box.y || top + h > box.y + box.h) break;
            put(*text, box.x + kTextPad, top, scale);
            y = up ? top : top + h;
        }
        // The caption in the middle of the whole area, so that it keeps its
        // size and place on the clip while part of the clip is off the screen.
        if (clip.text().empty()) return;
        const CaptionLayout& layout = captionLayout(clip.text(), area.w, area.h);
        std::vector<const Text*> drawn;
        for (const std::string& line : layout.lines)
            if (const Text* text = texts_.get(line, Font::Caption)) drawn.push_back(text);
        if (drawn.empty()) return;
        const double lineHeight = drawn.front()->h * layout.scale;
        // Two lines of 20 in an area 100 high start at 30 and 50. Lines taller than the area make
        // this negative, and they stick out equally above and below.
        double top = (area.h - lineHeight * drawn.size()) / 2;
        for (const Text* text : drawn) {
            put(*text, (area.w - text->w * layout.scale) / 2, top, layout.scale);
            top += lineHeight;
        }
    }

    // How a caption stands in a box of w x h pixels: on one line where that
    // line is large enough; else at the largest scale at which it fits, on one
    // line or wrapped at spaces; else at the smallest scale, over the box's
    // edges, but written all the same.
    const CaptionLayout& captionLayout(const std::string& text, double w, double h) {
        std::ostringstream key;
        // The stream writes six significant digits, so widths of 200 and 200.0001 share one
        // layout.
        key << w << 'x' << h << ':' << text;
        if (auto it = layouts_.find(key.str()); it != layouts_.end()) return it->second;
        // Emptied before the new entry goes in, so the reference returned below is not to an
        // erased layout.
        if (layouts_.size() >= kMaxCachedLayouts) layouts_.clear();
        return layouts_.emplace(key.str(), layOut(text, w - 2 * kTextPad, h)).first->second;
    }

    CaptionLayout layOut(const std::string& text, double w, double h) const {
        const auto whole = texts_.captionSize(text);
        if (!whole || whole->first <= 0) return {{text}, kMinTextScale, false};
        const double lineHeight = whole->second;
        // For a text of 200 x 20 in a space of 180 x 40 this is 0.9, which is large enough for one
        // line. At a width of 160 it is 0.8, and wrapping is tried as well: two lines of 95 fit at
        // nearly full size.
        const double oneLine = std::min({1.0, w / whole->first, h / lineHeight});
        if (oneLine >= kOneLineScale) return {{text}, oneLine, true};

        const std::vector<std::string> parts = words(text);
        // Greedy lines no wider than `width` at the font's size, and whether
        // they keep to it (a word alone may not).
        const auto wrap = [&](double width) {
            std::pair<std::vector<std::string>, bool> out{{}, true};
            auto& [lines, within] = out;
            for (const std::string& word : parts) {
                if (!lines.empty()) {
                    // The joined line is measured as a whole, because the space and the kerning
                    // count towards its width.
                    const std::string longer = lines.back() + ' ' + word;
                    if (const auto size = texts_.captionSize(longer); size && size->first <= width) {
                        lines.back() = longer;
                        continue;
                    }
                }
                // A word too wide for the line still gets one of its own, so no text is lost; the
                // flag tells that the width was not kept.
                const auto alone = texts_.captionSize(word);
                within = within && alone && alone->first <= width;
                lines.push_back(word);
            }
            return out;
        };
        const auto fitsAt = [&](double scale) -> std::optional<std::vector<std::string>> {
            // Wrapping works at the font's full size, so the box is widened instead of the text
            // being shrunk: 100 pixels at scale 0.5 hold 200 pixels of text.
            auto [lines, within] = wrap(w / scale);
            if (!within || lines.size() * lineHeight * scale > h) return std::nullopt;
            return lines;
        };
        // A single word cannot be wrapped, so it takes the one-line scale down to the smallest
        // allowed.
        if (parts.size() < 2) {
            if (oneLine >= kMinTextScale) return {{text}, oneLine, true};
            return {{text}, kMinTextScale, false};
        }
        auto lines = fitsAt(kMinTextScale);
        if (!lines) return {wrap(w / kMinTextScale).first, kMinTextScale, false};
        // Smaller text wraps onto no more lines: the largest scale that fits,
        // on one line or on several, lies between.
        double low = kMinTextScale, high = 1;
        // Halves the range between a scale that fits and one taken as too large. low has been
        // tried and lines holds its wrapping, so the two must be set together. Twenty halvings of
        // 0.5 leave a step of less than a millionth.
        for (int i = 0; i < 20; ++i) {
            const double mid = (low + high) / 2;
            if (auto better = fitsAt(mid)) {
                low = mid;
                lines = std::move(better);
            } else {
                high = mid;
            }
        }
        return {*lines, low, true};
    }

    // The part of an area on the screen, in the area's own pixels; all of it
    // when the area is turned or mirrored.
    Shape visiblePart(const QuadFrame& area) const {
        constexpr double kStraight = 1 - 1e-9;
        // u.x and v.y are 1 for an upright area and -1 for a mirrored one; the small margin allows
        // for rounding.
        if (area.u.x < kStraight || area.v.y < kStraight) return {0, 0, area.w, area.h};
        // An area 100 wide with its origin at x -30 is visible from 30 to 100. On a screen 800
        // wide, one with its origin at 750 is visible from 0 to 50. An area wholly outside gives a
        // negative size, at which writeOn() writes no names.
        const double left = std::max(0.0, -area.origin.x), top = std::max(0.0, -area.origin.y);
        const double right = std::min(area.w, width_ - area.origin.x);
        const double bottom = std::min(area.h, height_ - area.origin.y);
        return {left, top, right - left, bottom - top};
    }

    // A caption on a clip that draws no shape of its own, centred on its origin.
    void captionAtOrigin(const Clip& clip, double alpha) {
        const Text* caption = texts_.get(clip.text(), Font::Caption);
        if (!caption) return;
        // A box of 1 x 1 serves to find the clip's origin and direction. QuadFrame brings the
        // directions to length 1, so a scaled clip turns and moves the caption but does not
        // enlarge it.
        const QuadFrame unit(screenQuad(clip, {0, 0, 1, 1}));
        draw(*caption, unit.at(-caption->w / 2.0, -caption->h / 2.0), unit.angle, 1,
             textColorOn(clip.def().color), alpha);
    }

    // Shrinks a text to the width between the pads and does not enlarge it. A width smaller than
    // the two pads gives a negative scale, which the caller must reject.
    static double fitScale(const Text& text, double width) {
        return std::min(1.0, (width - 2 * kTextPad) / text.w);
    }

    void draw(const Text& text, Point at, double angle, double scale, uint32_t color,
              double alpha) {
        const SDL_Color c = sdlColor(color, alpha);
        // The texture is shared by all uses of the same text, so colour and alpha are set before
        // each drawing.
        SDL_SetTextureColorMod(text.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(text.texture, c.a);
        const SDL_FRect dst{static_cast<float>(at.x), static_cast<float>(at.y),
                            static_cast<float>(text.w * scale), static_cast<float>(text.h * scale)};
        // The text turns around its top left corner, the point that `at` names; SDL's default
        // would be the middle of the text.
        const SDL_FPoint turnAround{0, 0};
        SDL_RenderCopyExF(renderer_, text.texture, nullptr, &dst, angle, &turnAround,
                          SDL_FLIP_NONE);
    }

    void fill(const std::vector<Patch>& patches, double alpha) {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        for (const Patch& patch : patches) {
            // All patches go out in one call, each as two triangles over four corners: the first
            // uses 0, 1, 2 and 0, 2, 3, the second 4, 5, 6 and 4, 6, 7. The colour is carried by
            // the corners, so patches may differ in it, and later ones cover earlier ones.
            const int base = static_cast<int>(vertices.size());
            for (const Point& p : patch.quad.corners)
                vertices.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)},
                                    sdlColor(patch.color, alpha),
                                    {0, 0}});
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        }
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }

    // Compares the box around the four corners with the screen. A turned quad near a corner may
    // pass without showing, which costs a little drawing but loses no picture.
    bool onScreen(const Quad& quad) const {
        const auto [minX, maxX] = std::minmax(
            {quad.corners[0].x, quad.corners[1].x, quad.corners[2].x, quad.corners[3].x});
        const auto [minY, maxY] = std::minmax(
            {quad.corners[0].y, quad.corners[1].y, quad.corners[2].y, quad.corners[3].y});
        return maxX >= 0 && minX < width_ && maxY >= 0 && minY < height_;
    }

    SDL_Renderer* renderer_;
    int width_, height_;
    // Its textures belong to the renderer, so the painter must be destroyed before the renderer
    // is.
    TextCache texts_;
    std::unordered_map<std::string, CaptionLayout> layouts_;
    bool showNames_ = false;
};

Painter::Painter(SDL_Renderer* renderer, int width, int height)
    : impl_(std::make_unique<Impl>(renderer, width, height)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Painter::~Painter() = default;

void Painter::paint(const Stage& stage) { impl_->paint(stage); }
void Painter::paintPaused() { impl_->paintPaused(); }
Image Painter::capture() const { return impl_->capture(); }
void Painter::setShowNames(bool on) { impl_->setShowNames(on); }
CaptionSize Painter::captionPixels(const Clip& clip) { return impl_->captionPixels(clip); }
bool Painter::showNames() const { return impl_->showNames(); }

}  // namespace plat::desktop
