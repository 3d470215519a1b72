// The runtime the game sees: the stage and its display tree, the library,
// the frame event, pointer input through hit-testing, the app's lifecycle
// and the back key, and the backend's services. Backends drive it by
// calling frame(), the pointer*() calls and the lifecycle calls.
#pragma once

#include <cstdint>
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

enum class Key { Back, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool consumed = false;
    void consume() { consumed = true; }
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

    // ---- lifecycle handlers (one each; set again to replace, nullptr to clear)
    void addPlacedHandler(const HandlerKey& key, std::function<void()> fn);
    void removePlacedHandler(const HandlerKey& key);
    void setActivateHandler(std::function<void()> fn) { onActivate_ = std::move(fn); }
    void setDeactivateHandler(std::function<void()> fn) { onDeactivate_ = std::move(fn); }
    void setKeyHandler(std::function<void(KeyEvent&)> fn) { onKey_ = std::move(fn); }

    // ---- services
    Audio& audio() { return *services_.audio; }
    StoreProvider& stores() { return *services_.stores; }
    const ScreenInfo& screen() const { return services_.screen; }
    // Asks for the immersive full-screen mode; false when unavailable.
    bool requestImmersive() { return services_.screen.immersiveAvailable; }
    void openUrl(const std::string& url) { services_.browser->open(url); }
    Random& random() { return random_; }
    const Settings& settings() const { return services_.settings; }
    // The app's exit: the backend stops delivering events.
    void exit() { exited_ = true; }
    bool exited() const { return exited_; }

    // ---- driving, by the backends and the script player
    void frame();  // advances the timelines, then runs the frame handlers
    uint64_t frameCount() const { return frames_; }
    void pointerDown(Point stagePos);
    void pointerMove(Point stagePos);
    void pointerUp(Point stagePos);
    bool pointerIsDown() const { return pointerDown_; }
    Point pointer() const { return pointer_; }
    // Ends a press whose release never comes (focus lost), as a release outside.
    void cancelPointer();
    void activate();
    void deactivate();
    // Delivers the back key; true when the game consumed it.
    bool backKey();
    // Topmost visible object under a stage point that takes presses, or nullptr.
    DisplayObject* hitTest(Point stagePos) const;

private:
    struct FrameHandler {
        HandlerKey key;
        std::shared_ptr<std::function<void()>> fn;
    };
    void bubble(DisplayObject* target, PointerEventType type, Point pos);

    const Library& library_;
    Services services_;
    std::shared_ptr<Stage> stage_;
    Random random_;
    std::vector<FrameHandler> frameHandlers_;
    std::vector<FrameHandler> placedHandlers_;
    std::function<void()> onActivate_, onDeactivate_;
    std::function<void(KeyEvent&)> onKey_;
    std::weak_ptr<DisplayObject> pressed_;  // the object the press reached
    bool pointerDown_ = false;
    Point pointer_;
    uint64_t frames_ = 0;
    bool exited_ = false;
};

}  // namespace plat
