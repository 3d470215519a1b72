/*
 * Drives a game's stage from its host: frames, pointer input and lifecycle calls come in, and
 * registered handlers run in answer. A press is hit-tested down the tree, then offered to the
 * object found and its ancestors, innermost first. The pressed objects are remembered until the
 * pointer goes up or is cancelled, when those no longer under it are told ReleaseOutside. Handlers
 * may change the tree or call back into the runtime, so dispatch works on lists of held pointers
 * taken beforehand.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <stdexcept>

namespace plat {

namespace {

template <class T>
T& service(T* s, const char* what) {
    if (!s) throw std::logic_error(std::string("the runtime has no ") + what);
    return *s;
}

// Children are tried last to first, so a later sibling wins, and before the object's own shape;
// they count even where the point lies outside that shape. An object that is hidden or takes no
// presses shuts out its whole subtree. A zero scale has no inverse to map the point through.
DisplayObject* topmostAt(DisplayObject& o, Point inParent) {
    if (!o.visible() || !o.takesPresses() || o.scaleX() == 0 || o.scaleY() == 0) return nullptr;
    const Point p = o.fromParent(inParent);
    const auto& kids = o.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (DisplayObject* hit = topmostAt(**it, p)) return hit;
    return o.ownShape().contains(p.x, p.y) ? &o : nullptr;
}

// The object and its ancestors, innermost first, held for a dispatch.
std::vector<DisplayPtr> pathOf(DisplayObject* o) {
    std::vector<DisplayPtr> path;
    for (; o; o = o->parent()) path.push_back(o->shared_from_this());
    return path;
}

void collectMovers(const DisplayPtr& o, std::vector<DisplayPtr>& out) {
    if (o->hasHandler(PointerEventType::Move)) out.push_back(o);
    for (const auto& c : o->children()) collectMovers(c, out);
}

void deliver(const DisplayPtr& o, PointerEventType type, DisplayObject* target, Point pos) {
    // Tested at delivery because an earlier handler in the same round may have taken the object
    // off the stage or removed its handler.
    if (o->onStage() && o->hasHandler(type)) o->dispatch({type, o.get(), target, pos});
}

void deliverAll(const std::vector<DisplayPtr>& objects, PointerEventType type,
                DisplayObject* target, Point pos) {
    for (const auto& o : objects) deliver(o, type, target, pos);
}

}  // namespace

// random_ reads the seed from the member, the parameter being moved from by then, so services_
// must stay declared before random_ in the class.
Runtime::Runtime(const Library& library, Services services)
    : library_(library),
      services_(std::move(services)),
      stage_(std::make_shared<Stage>()),
      random_(services_.seed) {
    stage_->setSize(services_.screen.fullScreenWidth, services_.screen.fullScreenHeight);
}

Runtime::~Runtime() = default;

// ---- display

ClipPtr Runtime::createClip(const std::string& symbol) {
    return std::make_shared<Clip>(library_.needShared(symbol));
}

RectPtr Runtime::createRect(uint32_t color, double width, double height) {
    return std::make_shared<FilledRect>(color, width, height);
}

void Runtime::place(DisplayPtr gameObject) {
    stage_->addChild(std::move(gameObject));
    // Run after the child is added, so that handlers find it on the stage.
    placedHandlers_.run();
}

// ---- handlers

void Runtime::addFrameHandler(const HandlerKey& key, std::function<void()> fn) {
    frameHandlers_.add(key, std::move(fn));
}

void Runtime::removeFrameHandler(const HandlerKey& key) { frameHandlers_.remove(key); }

bool Runtime::hasFrameHandler(const HandlerKey& key) const { return frameHandlers_.has(key); }

std::vector<HandlerKey> Runtime::frameHandlerKeys() const { return frameHandlers_.keys(); }

void Runtime::addPlacedHandler(const HandlerKey& key, std::function<void()> fn) {
    placedHandlers_.add(key, std::move(fn));
}

void Runtime::removePlacedHandler(const HandlerKey& key) { placedHandlers_.remove(key); }

// ---- services

Audio& Runtime::audio() { return service(services_.audio, "audio"); }

StoreProvider& Runtime::stores() { return service(services_.stores, "store"); }

void Runtime::openUrl(const std::string& url) { service(services_.browser, "browser").open(url); }

// ---- driving

void Runtime::frame() {
    ++frames_;
    stage_->advanceTimeline();
    frameHandlers_.run();
}

DisplayObject* Runtime::hitTest(Point stagePos) const { return topmostAt(*stage_, stagePos); }

void Runtime::pointerDown(Point stagePos) {
    // A second press without a release ends the first at its last position, hence before pointer_
    // changes.
    if (pointerDown_) cancelPointer();
    pointer_ = stagePos;
    pointerDown_ = true;
    DisplayObject* hit = hitTest(stagePos);
    const auto path = pathOf(hit);
    // Recorded before delivery, so a handler that calls cancelPointer finds this press. The
    // references are weak and let a removed object die before the release.
    pressed_.assign(path.begin(), path.end());
    deliverAll(path, PointerEventType::Press, hit, stagePos);
}

void Runtime::pointerMove(Point stagePos) {
    pointer_ = stagePos;
    // Move goes to objects with a handler for it wherever the pointer is; what lies under it is
    // only the target.
    std::vector<DisplayPtr> movers;
    collectMovers(stage_, movers);
    const auto under = pathOf(hitTest(stagePos));
    deliverAll(movers, PointerEventType::Move, under.empty() ? nullptr : under.front().get(),
               stagePos);
}

void Runtime::pointerUp(Point stagePos) {
    if (!pointerDown_) return;
    pointer_ = stagePos;
    // Clears the press before handlers run, so a new press begun by one of them is not wiped.
    // Pressing a button in a panel and letting go over the bare panel sends Release to the panel
    // and the stage, then ReleaseOutside to the button.
    const auto pressed = takePressed();
    DisplayObject* hit = hitTest(stagePos);
    const auto path = pathOf(hit);
    deliverAll(path, PointerEventType::Release, hit, stagePos);
    releaseOutside(pressed, path, stagePos);
}

void Runtime::cancelPointer() {
    if (!pointerDown_) return;
    releaseOutside(takePressed(), {}, pointer_);
}

std::vector<DisplayPtr> Runtime::takePressed() {
    pointerDown_ = false;
    std::vector<DisplayPtr> alive;
    for (const auto& weak : pressed_)
        if (auto o = weak.lock()) alive.push_back(std::move(o));
    pressed_.clear();
    return alive;
}

void Runtime::releaseOutside(const std::vector<DisplayPtr>& pressed,
                             const std::vector<DisplayPtr>& stillUnder, Point pos) {
    std::vector<DisplayPtr> outside;
    std::copy_if(pressed.begin(), pressed.end(), std::back_inserter(outside),
                 [&](const DisplayPtr& o) {
                     return std::find(stillUnder.begin(), stillUnder.end(), o) == stillUnder.end();
                 });
    deliverAll(outside, PointerEventType::ReleaseOutside,
               pressed.empty() ? nullptr : pressed.front().get(), pos);
}

// ---- lifecycle

void Runtime::activate() {
    // Called through a copy, so the handler can replace or clear onActivate_ while it runs.
    if (auto fn = onActivate_) fn();
}

void Runtime::deactivate() {
    if (auto fn = onDeactivate_) fn();
}

bool Runtime::key(Key key) {
    KeyEvent event{key};
    if (auto fn = onKey_) fn(event);
    return event.consumed;
}

}  // namespace plat
