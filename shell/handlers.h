// The handlers one scene has registered, so that its exit and its tear-down
// remove exactly those and nothing else.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace game {

class HandlerScope {
public:
    explicit HandlerScope(plat::Runtime& rt) : rt_(rt) {}
    ~HandlerScope() { clear(); }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

    void frame(const plat::HandlerKey& key, std::function<void()> fn);
    void removeFrame(const plat::HandlerKey& key);
    bool hasFrame(const plat::HandlerKey& key) const;

    void on(plat::DisplayObject& obj, plat::PointerEventType type, const plat::HandlerKey& key,
            plat::PointerHandler fn);
    void off(plat::DisplayObject& obj, plat::PointerEventType type, const plat::HandlerKey& key);
    void press(plat::DisplayObject& obj, const plat::HandlerKey& key, plat::PointerHandler fn) {
        on(obj, plat::PointerEventType::Press, key, std::move(fn));
    }
    // The same handler for a release over the object and a release outside it.
    void release(plat::DisplayObject& obj, const plat::HandlerKey& key, plat::PointerHandler fn);
    void offRelease(plat::DisplayObject& obj, const plat::HandlerKey& key);
    void move(plat::DisplayObject& obj, const plat::HandlerKey& key, plat::PointerHandler fn) {
        on(obj, plat::PointerEventType::Move, key, std::move(fn));
    }

    // Removes every handler registered through this scope.
    void clear();
    bool empty() const { return frames_.empty() && pointers_.empty(); }
    const std::vector<plat::HandlerKey>& frameKeys() const { return frames_; }
    // Every pointer handler registered through this scope on an object that still exists.
    void forEachPointer(const std::function<void(const plat::DisplayObject&, plat::PointerEventType,
                                                 const plat::HandlerKey&)>& fn) const;

private:
    struct PointerReg {
        std::weak_ptr<plat::DisplayObject> obj;
        plat::PointerEventType type;
        plat::HandlerKey key;
    };
    plat::Runtime& rt_;
    std::vector<plat::HandlerKey> frames_;
    std::vector<PointerReg> pointers_;
};

}  // namespace game
