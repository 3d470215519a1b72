/*
 * Implements the tree that everything on screen hangs in: ownership, lookup by name, bounds,
 * coordinates, pointer handlers and the timeline tick. Parents own their children through shared
 * pointers, while `parent_` is a plain back pointer that each attach and detach must keep right.
 * Two things travel up that pointer: `changed` bumps a revision at the root, and `countPlaying`
 * keeps each object's number of playing clips. `advanceTimeline` uses that number to pass over
 * branches where nothing plays.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace plat {

namespace {

struct Turn {
    double cos, sin;
};

// Rotation is kept in (-180, 180]; quarter turns are exact, so a turned tile
// keeps whole coordinates.
Turn turnOf(double degrees) {
    // Through radians, the cosine of 90 degrees comes out near 6e-17 instead of 0, which would
    // give tiles fractional coordinates.
    if (degrees == 0) return {1, 0};
    if (degrees == 90) return {0, 1};
    if (degrees == 180) return {-1, 0};
    if (degrees == -90) return {0, -1};
    const double r = degrees * std::numbers::pi / 180;
    return {std::cos(r), std::sin(r)};
}

// Grows to hold every point and shape added.
class BoundsBuilder {
public:
    void add(Point p) {
        x0_ = std::min(x0_, p.x);
        y0_ = std::min(y0_, p.y);
        x1_ = std::max(x1_, p.x);
        y1_ = std::max(y1_, p.y);
    }
    void add(const Shape& s) {
        // An empty shape must not count, or its position would stretch the bounds.
        if (s.empty()) return;
        add(Point{s.x, s.y});
        add(Point{s.x + s.w, s.y + s.h});
    }
    Shape shape() const {
        // The limits start inverted, so they are still crossed exactly when nothing was added.
        if (x0_ > x1_) return {};
        return {x0_, y0_, x1_ - x0_, y1_ - y0_};
    }

private:
    static constexpr double kInf = std::numeric_limits<double>::infinity();
    double x0_ = kInf, y0_ = kInf, x1_ = -kInf, y1_ = -kInf;
};

// "a.b" gives "a" and "b". An empty path gives one empty name, which `child` does not match, so
// such a lookup fails.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        names.push_back(path.substr(start, dot - start));
        if (dot == std::string::npos) return names;
        start = dot + 1;
    }
}

// "clip 'lade' (symbol 'lade', frame 2)" or "object 'Main'", for errors.
std::string describe(const DisplayObject& o) {
    const std::string named = o.name().empty() ? "" : " '" + o.name() + "'";
    if (const auto* clip = dynamic_cast<const Clip*>(&o))
        return "clip" + named + " (symbol '" + clip->symbolName() + "', frame " +
               std::to_string(clip->currentFrame()) + ")";
    return "object" + named;
}

}  // namespace

DisplayObject::~DisplayObject() {
    // A child may have other owners and outlive this object, so its back pointer must not be left
    // dangling.
    for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObject::setRotation(double degrees) {
    // Examples: 270 becomes -90, 450 becomes 90 and -180 becomes 180. `turnOf` compares against
    // these exact values for its quarter turns.
    double r = std::fmod(degrees, 360.0);  // exact: whole numbers stay whole
    if (r > 180)
        r -= 360;
    else if (r <= -180)
        r += 360;
    set(rotation_, r == 0 ? 0 : r);  // no negative zero
}

void DisplayObject::changed() {
    DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    root->bumpRevision();
}

// ---- bounds

Shape DisplayObject::localBounds() const {
    // The result is in this object's own coordinates, before its own scale and rotation.
    // Visibility is not looked at, so hidden children count too.
    BoundsBuilder bounds;
    bounds.add(ownShape());
    for (const auto& c : children_) {
        const Shape b = c->localBounds();
        if (b.empty()) continue;
        // All four corners are needed because a rotation changes which ones lie outermost: a 10 by
        // 10 child turned by 45 degrees widens to about 14.1.
        for (Point corner : {Point{b.x, b.y}, Point{b.x + b.w, b.y}, Point{b.x, b.y + b.h},
                             Point{b.x + b.w, b.y + b.h}})
            bounds.add(c->toParent(corner));
    }
    return bounds.shape();
}

double DisplayObject::unscaledWidth() const { return localBounds().w; }
double DisplayObject::unscaledHeight() const { return localBounds().h; }
// Own scale counts but own rotation does not: a 100 by 20 object turned by 90 degrees still
// reports a width of 100. `abs` keeps a mirrored object's width positive.
double DisplayObject::width() const { return unscaledWidth() * std::abs(scaleX_); }
double DisplayObject::height() const { return unscaledHeight() * std::abs(scaleY_); }

// ---- tree

void DisplayObject::addChild(DisplayPtr child) {
    insertChildAt(std::move(child), children_.size());
}

void DisplayObject::insertChildAt(DisplayPtr child, std::size_t index) {
    if (!child) throw std::invalid_argument("addChild: no child");
    // `contains` is also true for the object itself, so adding an object to itself is refused
    // here, before anything has changed.
    if (child->contains(this))
        throw std::invalid_argument("addChild: " + describe(*this) + " would contain itself");
    // Removal comes first, so `index` refers to the list without the child. Re-adding the first of
    // three children passes index 3, which is cut to 2, and the child ends on top.
    child->removeFromParent();
    child->parent_ = this;
    countPlaying(child->playingBelow_);
    children_.insert(children_.begin() + std::min(index, children_.size()), std::move(child));
    changed();
}

bool DisplayObject::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const DisplayPtr& c) { return c.get() == child; });
    if (it == children_.end()) return false;
    const DisplayPtr keep = *it;  // destroyed, if at all, after the tree is consistent
    children_.erase(it);
    keep->parent_ = nullptr;
    // The whole branch leaves, so the ancestors lose all its playing clips at once.
    countPlaying(-keep->playingBelow_);
    changed();
    return true;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

bool DisplayObject::contains(const DisplayObject* descendant) const {
    for (const DisplayObject* o = descendant; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

// Looks at direct children only; when two share a name, the lower one in the list wins.
DisplayObject* DisplayObject::child(const std::string& name) const {
    if (name.empty()) return nullptr;  // unnamed objects cannot be looked up
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

DisplayObject* DisplayObject::find(const std::string& path) const {
    const DisplayObject* o = this;
    for (const auto& name : splitPath(path)) {
        o = o->child(name);
        if (!o) return nullptr;
    }
    return const_cast<DisplayObject*>(o);
}

// Unlike `find`, which returns null, this throws, naming the last object reached and the name
// missing there.
DisplayObject& DisplayObject::need(const std::string& path) const {
    const DisplayObject* o = this;
    for (const auto& name : splitPath(path)) {
        const DisplayObject* next = o->child(name);
        if (!next)
            throw AssetError(describe(*o) + " has no child '" + name + "' (path '" + path + "')");
        o = next;
    }
    return const_cast<DisplayObject&>(*o);
}

Clip& DisplayObject::needClip(const std::string& path) const {
    DisplayObject& o = need(path);
    if (Clip* clip = o.asClip()) return *clip;
    throw AssetError("'" + path + "' in " + describe(*this) + " is not a clip");
}

bool DisplayObject::onStage() const {
    const DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<const Stage*>(root) != nullptr;
}

Clip* DisplayObject::asClip() { return dynamic_cast<Clip*>(this); }

// Returns a reference, so the empty string has to outlive the call.
const std::string& DisplayObject::symbolName() const {
    static const std::string none;
    return none;
}

// ---- coordinates

Point DisplayObject::toParent(Point local) const {
    const Turn t = turnOf(rotation_);
    const double sx = local.x * scaleX_, sy = local.y * scaleY_;
    return {x_ + sx * t.cos - sy * t.sin, y_ + sx * t.sin + sy * t.cos};
}

// Undoes `toParent` in reverse order: (100, 70) in that example gives back (10, 0). Neither scale
// may be 0 for this to have a finite answer.
Point DisplayObject::fromParent(Point inParent) const {
    const Turn t = turnOf(rotation_);
    const double dx = inParent.x - x_, dy = inParent.y - y_;
    return {(dx * t.cos + dy * t.sin) / scaleX_, (dy * t.cos - dx * t.sin) / scaleY_};
}

Point DisplayObject::localToGlobal(Point local) const {
    for (const DisplayObject* o = this; o; o = o->parent_) local = o->toParent(local);
    return local;
}

Point DisplayObject::globalToLocal(Point global) const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o; o = o->parent_) chain.push_back(o);
    // Works from the root down, since each object's `fromParent` needs a point in its parent's
    // coordinates.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) global = (*it)->fromParent(global);
    return global;
}

// ---- pointer handlers

HandlerList<PointerHandler>& DisplayObject::handlers(PointerEventType type) {
    return handlers_[static_cast<std::size_t>(type)];
}

const HandlerList<PointerHandler>& DisplayObject::handlers(PointerEventType type) const {
    return handlers_[static_cast<std::size_t>(type)];
}

void DisplayObject::on(PointerEventType type, const HandlerKey& key, PointerHandler handler) {
    handlers(type).add(key, std::move(handler));
}

void DisplayObject::off(PointerEventType type, const HandlerKey& key) {
    handlers(type).remove(key);
}

bool DisplayObject::hasHandler(PointerEventType type, const HandlerKey& key) const {
    return handlers(type).has(key);
}

bool DisplayObject::hasHandler(PointerEventType type) const { return !handlers(type).empty(); }

std::vector<HandlerKey> DisplayObject::handlerKeys(PointerEventType type) const {
    return handlers(type).keys();
}

std::size_t DisplayObject::handlerCount() const {
    std::size_t n = 0;
    for (const auto& list : handlers_) n += list.size();
    return n;
}

void DisplayObject::dispatch(const PointerEvent& event) {
    // Holding a shared pointer keeps the handler lists alive until `run` returns.
    const auto self = weak_from_this().lock();  // a handler may drop the last owner
    handlers(event.type).run(event);
}

// ---- timeline

void DisplayObject::countPlaying(int delta) {
    if (delta == 0) return;
    for (DisplayObject* o = this; o; o = o->parent_) o->playingBelow_ += delta;
}

// Lets each child with something playing in its branch advance; a still object is entered too when
// a clip further down plays.
void DisplayObject::advanceTimeline() {
    // No game code runs while timelines advance; only each clip's own
    // children change, so this list stays as it is.
    for (const auto& c : children_)
        if (c->playingBelow_ > 0) c->advanceTimeline();
}

FilledRect::FilledRect(uint32_t color, double width, double height)
    : color_(color), w_(width), h_(height) {}

}  // namespace plat
