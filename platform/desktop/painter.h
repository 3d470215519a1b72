// Paints the display tree into an SDL renderer: stand-in shapes as art.h
// describes them with their captions, and filled rectangles. The names of the
// clips, their frames and the outlines of the press areas are a developer's
// view, drawn only while it is switched on.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/desktop/png_image.h"
#include "platform/display.h"

struct SDL_Renderer;

namespace plat::desktop {

// DejaVu Sans in the system's font folders; none when it is not installed.
std::optional<std::filesystem::path> findFont();

// How a clip's caption is written where it now stands on the screen.
struct CaptionSize {
    // The text's size in pixels: the font's, less where it is shrunk to fit;
    // 0 when it is not written (no caption, no font).
    double pixels = 0;
    int lines = 0;     // wrapped at spaces onto this many lines
    bool fits = true;  // within its box; else drawn at the smallest size over its edges
};

class Painter {
public:
    // Draws on a stage of the given size; without a font it writes no text.
    Painter(SDL_Renderer* renderer, int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Draws the tree below the stage in stacking order (not presented yet).
    void paint(const Stage& stage);
    // Over what is drawn: the picture dimmed and "Paused" in the middle.
    void paintPaused();
    void setShowNames(bool on);
    bool showNames() const;
    // A caption fits its clip's whole box (also where the box is partly off
    // the screen): on one line while that is large enough, else at the
    // largest size at which it fits, wrapped at spaces where that helps.
    CaptionSize captionPixels(const Clip& clip);
    // The picture as drawn so far, before it is presented.
    Image capture() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat::desktop
