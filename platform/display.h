// The display tree: objects with position, scale, rotation, alpha and
// visibility, containers whose children stack in order of addition, clips
// made from library symbols, and full-screen filled rectangles.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/handler_list.h"
#include "platform/library.h"

namespace plat {

struct Point {
    double x = 0, y = 0;
};

class DisplayObject;
class Clip;
class FilledRect;
using DisplayPtr = std::shared_ptr<DisplayObject>;
using ClipPtr = std::shared_ptr<Clip>;
using RectPtr = std::shared_ptr<FilledRect>;

enum class PointerEventType { Press, Release, ReleaseOutside, Move };

struct PointerEvent {
    PointerEventType type;
    DisplayObject* currentTarget = nullptr;  // the object the handler is registered on
    DisplayObject* target = nullptr;         // the topmost object under the pointer
    Point stage;                             // pointer position in stage pixels
};
using PointerHandler = std::function<void(const PointerEvent&)>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // Every change that shows (these setters, the tree, a clip's frame)
    // bumps the revision of the stage the object is on; setting what is
    // already there changes nothing.
    const std::string& name() const { return name_; }
    void setName(std::string n) { set(name_, std::move(n)); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { set(x_, v); }
    void setY(double v) { set(y_, v); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double s) {
        setScaleX(s);
        setScaleY(s);
    }
    void setScaleX(double s) { set(scaleX_, s); }
    void setScaleY(double s) { set(scaleY_, s); }
    // Kept in (-180, 180]: 270 reads -90, 180 reads 180. Whole numbers stay whole.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double a) { set(alpha_, a); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { set(visible_, v); }
    bool takesPresses() const { return takesPresses_; }
    void setTakesPresses(bool v) { takesPresses_ = v; }

    // Size of the object's bounds (own shape and present children, hidden
    // ones too) at the current frame, in its own units; width()/height()
    // multiply by the scale.
    double unscaledWidth() const;
    double unscaledHeight() const;
    double width() const;
    double height() const;
    // Bounds in the object's own units; empty when it draws nothing.
    Shape localBounds() const;
    // The object's own drawn and hit area (no children); empty: none.
    virtual Shape ownShape() const { return {}; }

    // Tree.
    DisplayObject* parent() const { return parent_; }
    const std::vector<DisplayPtr>& children() const { return children_; }
    void addChild(DisplayPtr child);      // on top; moves it from a former parent
    bool removeChild(DisplayObject* child);
    void removeFromParent();
    bool contains(const DisplayObject* descendant) const;  // itself or below
    // A present child by name; nullptr when there is none on this frame.
    DisplayObject* child(const std::string& name) const;
    // Dotted path below this object ("ladeboven.lade.knop1"); nullptr when absent.
    DisplayObject* find(const std::string& path) const;
    // Dotted path from the object, as find, but a missing name throws
    // AssetError naming the symbol of the object where the lookup failed.
    DisplayObject& need(const std::string& path) const;
    Clip& needClip(const std::string& path) const;
    bool onStage() const;  // attached below the stage
    Clip* asClip();
    // Name of the symbol this object was made from ("" for plain containers).
    virtual const std::string& symbolName() const;

    // Coordinates: stage pixels to and from the object's own units, through
    // the position, scale and rotation of the object and its ancestors.
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // One step of the above: own units to and from the parent's units.
    Point toParent(Point local) const;
    Point fromParent(Point inParent) const;

    // Pointer handlers. Press, Release and ReleaseOutside bubble from the
    // topmost object under the pointer; Move handlers on any object get every
    // pointer move (see Runtime for the routing). Handlers are told apart by
    // key: adding a key that is already registered for the same event type on
    // this object does nothing, removing an absent one too.
    void on(PointerEventType type, const HandlerKey& key, PointerHandler handler);
    void off(PointerEventType type, const HandlerKey& key);
    bool hasHandler(PointerEventType type, const HandlerKey& key) const;
    bool hasHandler(PointerEventType type) const;
    std::vector<HandlerKey> handlerKeys(PointerEventType type) const;
    std::size_t handlerCount() const;

    // Values the game attaches to the object (a tile's turn record).
    std::any& userData() { return userData_; }

    // Runs this object's handlers of the event's type, in order of
    // registration; a handler removed during the run is skipped, one added
    // waits for the next. The object stays alive until the run returns.
    void dispatch(const PointerEvent& event);

    // Advances the timelines of this object and everything below it; a
    // subtree with no clip playing is passed over.
    virtual void advanceTimeline();

protected:
    friend class Clip;
    // Adds to the count of playing clips here and in every ancestor.
    void countPlaying(int delta);
    void insertChildAt(DisplayPtr child, std::size_t index);
    // Something that shows has changed: the revision of the stage above goes up.
    void changed();
    virtual void bumpRevision() {}
    template <class T, class V>
    void set(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        changed();
    }

private:
    static constexpr std::size_t kEventTypes = 4;
    HandlerList<PointerHandler>& handlers(PointerEventType type);
    const HandlerList<PointerHandler>& handlers(PointerEventType type) const;

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, takesPresses_ = true;
    DisplayObject* parent_ = nullptr;
    std::vector<DisplayPtr> children_;
    int playingBelow_ = 0;  // playing clips in this subtree, this object included
    std::array<HandlerList<PointerHandler>, kEventTypes> handlers_;
    std::any userData_;
};

// A clip made from a library symbol. A new clip rests at frame 1, stopped.
// A playing clip moves one frame on per runtime frame; arriving at a frame
// (by playing on, by gotoAndPlay or by a frame's goto) applies its action
// (library.h gives the rule for frame 1), and past the last frame the
// playhead wraps to frame 1. gotoAndStop never applies an action.
//
// The symbol's children are made once, with the clip, and are attached while
// the playhead is on their frames and detached (child() gives none) outside
// them; each keeps its identity and everything the code set on it (one that
// the code removed comes back at the clip's next change of frame that has
// it). Children the code adds stay above the timeline's children.
class Clip : public DisplayObject {
public:
    explicit Clip(std::shared_ptr<const SymbolDef> def);

    const SymbolDef& def() const { return *def_; }
    const std::string& symbolName() const override { return def_->name; }
    Shape ownShape() const override;
    // Caption of the current frame (frame text, else the symbol's).
    const std::string& text() const;

    int currentFrame() const { return frame_; }
    // Label of the current frame, else of the nearest labelled frame before it; "" if none.
    std::string currentLabel() const;
    // Label of exactly the current frame; "" if it has none.
    std::string currentFrameLabel() const;
    int totalFrames() const { return def_->frameCount(); }
    bool isPlaying() const { return playing_; }

    // A frame number outside 1..totalFrames or an unknown label throws AssetError.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void stop() { setPlaying(false); }
    void play() { setPlaying(true); }

    void advanceTimeline() override;

private:
    void setPlaying(bool playing);
    void arrive(int frame);  // moves the playhead there and applies the frame's action
    void checkFrame(int frame) const;
    void syncTimelineChildren();
    int resolve(const std::string& label) const;

    std::shared_ptr<const SymbolDef> def_;
    int frame_ = 1;
    bool playing_ = false;
    // One instance per library child, kept while absent from the frame.
    std::vector<DisplayPtr> timelineChildren_;
};

// A filled rectangle of a colour, e.g. a full-screen fade overlay.
class FilledRect : public DisplayObject {
public:
    FilledRect(uint32_t color, double width, double height);
    uint32_t color() const { return color_; }
    Shape ownShape() const override { return {0, 0, w_, h_}; }

private:
    uint32_t color_;
    double w_, h_;
};

// The top of the display tree. Its children stack in order of addition.
class Stage : public DisplayObject {
public:
    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void setSize(int w, int h) {
        set(width_, w);
        set(height_, h);
    }
    uint32_t backgroundColor() const { return background_; }
    void setBackgroundColor(uint32_t c) { set(background_, c); }
    // Goes up with every change that shows below the stage: the same
    // revision, the same picture.
    uint64_t revision() const { return revision_; }

private:
    void bumpRevision() override { ++revision_; }

    int width_ = 0, height_ = 0;
    uint32_t background_ = 0;
    uint64_t revision_ = 0;
};

}  // namespace plat
