// The runtime the game sees: the stage and its display tree, the library,
// the frame event, pointer input through hit-testing, the app's lifecycle
// and the back key, and the backend's services. Backends drive it by
// calling frame(), the pointer*() calls and the lifecycle calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/library.h"
#include "platform/services.h"

namespace plat {

// The one fixed frame rate; every frame count of the game runs at it.
inline constexpr int kFrameRate = 30;

// Back: the device's back key. Menu: a desktop's Escape, the key for the menu.
enum class Key { Back, Menu, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool consumed = false;
    void consume() { consumed = true; }
};

// What every backend is launched with; each backend's Options add their own.
struct LaunchOptions {
    int width = 1280, height = 592;  // full-screen size, or the window's
    std::filesystem::path storeDir;  // the saved game's folder; empty: the backend's default
    uint64_t seed = 1;
    Settings settings;
};

struct Services {
    Audio* audio = nullptr;
    StoreProvider* stores = nullptr;
    Browser* browser = nullptr;
    ScreenInfo screen;
    Settings settings;
    uint64_t seed = 1;
};

class Runtime {
public:
    Runtime(const Library& library, Services services);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // ---- display
    Stage& stage() { return *stage_; }
    const Library& library() const { return library_; }
    // A clip of a library symbol; an unknown symbol throws AssetError.
    ClipPtr createClip(const std::string& symbol);
    RectPtr createRect(uint32_t color, double width, double height);
    // Places the game's root object on the stage and fires the placement handlers.
    void place(DisplayPtr gameObject);

    // ---- frame event: handlers run once a frame in order of registration;
    // one added during a dispatch first runs on the next frame, one removed
    // during a dispatch does not run later in it.
    void addFrameHandler(const HandlerKey& key, std::function<void()> fn);
    void removeFrameHandler(const HandlerKey& key);
    bool hasFrameHandler(const HandlerKey& key) const;
    std::vector<HandlerKey> frameHandlerKeys() const;

    // ---- lifecycle handlers: placement handlers by key, run when the game
    // object is placed; the others one each (set again to replace, nullptr to clear)
    void addPlacedHandler(const HandlerKey& key, std::function<void()> fn);
    void removePlacedHandler(const HandlerKey& key);
    void setActivateHandler(std::function<void()> fn) { onActivate_ = std::move(fn); }
    void setDeactivateHandler(std::function<void()> fn) { onDeactivate_ = std::move(fn); }
    void setKeyHandler(std::function<void(KeyEvent&)> fn) { onKey_ = std::move(fn); }

    // ---- services (a service the backend did not supply throws std::logic_error)
    Audio& audio();
    StoreProvider& stores();
    const ScreenInfo& screen() const { return services_.screen; }
    // Asks for the immersive full-screen mode; false when unavailable.
    bool requestImmersive() { return services_.screen.immersiveAvailable; }
    void openUrl(const std::string& url);
    Random& random() { return random_; }
    const Settings& settings() const { return services_.settings; }
    // The app's exit: the backend stops delivering events.
    void exit() { exited_ = true; }
    bool exited() const { return exited_; }

    // ---- driving, by the backends and the script player. Exceptions thrown
    // by the game's handlers reach the caller.
    //
    // Pointer routing. A press goes to the topmost object under the pointer
    // (hitTest) and bubbles up through its ancestors: every one of them with
    // Press handlers gets it, with currentTarget set to it. A release bubbles
    // the same way from the object under the pointer as Release; each object
    // that the press reached and the release does not (the pressed object
    // and its ancestors up to the first one that also holds the object under
    // the pointer) gets ReleaseOutside after that, so exactly one of the two
    // reaches each of them. Every object on the stage with Move handlers gets
    // every move, parents before children, in stacking order. An object's
    // handlers run only while it is on the stage: once a handler has taken a
    // clip off the stage (a scene change), nothing more reaches that clip in
    // the event, and a release whose pressed object is gone is dropped for
    // it. Objects taken off the stage or dropped by a handler stay alive
    // until the event's dispatch returns.
    void frame();  // advances the timelines on the stage, then runs the frame handlers
    uint64_t frameCount() const { return frames_; }
    void pointerDown(Point stagePos);  // a press while one is down ends that one first
    void pointerMove(Point stagePos);
    void pointerUp(Point stagePos);  // does nothing when no press is down
    bool pointerIsDown() const { return pointerDown_; }
    Point pointer() const { return pointer_; }
    // Ends a press whose release never comes (focus lost), as a release outside.
    void cancelPointer();
    void activate();
    void deactivate();
    // Delivers a key; true when the game consumed it.
    bool key(Key key);
    bool backKey() { return key(Key::Back); }
    // Topmost object under a stage point that takes presses: visible with all
    // its ancestors, not in a subtree that lets presses through, its own shape
    // holding the point; children before their parent, top child first.
    // Alpha plays no part. nullptr when there is none.
    DisplayObject* hitTest(Point stagePos) const;

private:
    std::vector<DisplayPtr> takePressed();
    void releaseOutside(const std::vector<DisplayPtr>& pressed,
                        const std::vector<DisplayPtr>& stillUnder, Point pos);

    const Library& library_;
    Services services_;
    std::shared_ptr<Stage> stage_;
    Random random_;
    HandlerList<std::function<void()>> frameHandlers_, placedHandlers_;
    std::function<void()> onActivate_, onDeactivate_;
    std::function<void(KeyEvent&)> onKey_;
    // The object the press reached and its ancestors, innermost first.
    std::vector<std::weak_ptr<DisplayObject>> pressed_;
    bool pointerDown_ = false;
    Point pointer_;
    uint64_t frames_ = 0;
    bool exited_ = false;
};

}  // namespace plat
