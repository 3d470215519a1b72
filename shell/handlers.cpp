/*
 * Records each frame and pointer handler as it is registered, so that clear can take off exactly
 * those. Pointer handlers are remembered by a weak reference to their object with the event type
 * and key, so the scope keeps no object alive. A key already in place keeps its first handler, and
 * the new one is dropped.
 */
#include "shell/handlers.h"

#include <algorithm>

namespace game {

// The runtime is asked, not this scope: a key registered elsewhere blocks the call and is not
// recorded here, so clear leaves it alone.
void HandlerScope::frame(const plat::HandlerKey& key, std::function<void()> fn) {
    if (rt_.hasFrameHandler(key)) return;
    rt_.addFrameHandler(key, std::move(fn));
    // The key may still be listed if its handler was taken off at the runtime directly.
    if (std::find(frames_.begin(), frames_.end(), key) == frames_.end()) frames_.push_back(key);
}

void HandlerScope::removeFrame(const plat::HandlerKey& key) {
    rt_.removeFrameHandler(key);
    frames_.erase(std::remove(frames_.begin(), frames_.end(), key), frames_.end());
}

bool HandlerScope::hasFrame(const plat::HandlerKey& key) const {
    return std::find(frames_.begin(), frames_.end(), key) != frames_.end();
}

void HandlerScope::on(plat::DisplayObject& obj, plat::PointerEventType type,
                      const plat::HandlerKey& key, plat::PointerHandler fn) {
    if (obj.hasHandler(type, key)) return;
    obj.on(type, key, std::move(fn));
    pointers_.push_back({obj.weak_from_this(), type, key});
}

void HandlerScope::off(plat::DisplayObject& obj, plat::PointerEventType type,
                       const plat::HandlerKey& key) {
    obj.off(type, key);
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [&](const PointerReg& r) {
                                       // An entry whose object is gone locks to null and never
                                       // matches; it stays until clear.
                                       return r.type == type && r.key == key &&
                                              r.obj.lock().get() == &obj;
                                   }),
                    pointers_.end());
}

void HandlerScope::release(plat::DisplayObject& obj, const plat::HandlerKey& key,
                           plat::PointerHandler fn) {
    on(obj, plat::PointerEventType::Release, key, fn);
    on(obj, plat::PointerEventType::ReleaseOutside, key, std::move(fn));
}

void HandlerScope::offRelease(plat::DisplayObject& obj, const plat::HandlerKey& key) {
    off(obj, plat::PointerEventType::Release, key);
    off(obj, plat::PointerEventType::ReleaseOutside, key);
}

void HandlerScope::forEachPointer(
    const std::function<void(const plat::DisplayObject&, plat::PointerEventType,
                             const plat::HandlerKey&)>& fn) const {
    for (const auto& r : pointers_)
        if (auto obj = r.obj.lock()) fn(*obj, r.type, r.key);
}

void HandlerScope::clear() {
    for (const auto& key : frames_) rt_.removeFrameHandler(key);
    frames_.clear();
    // Moved out first, so a call back into this scope during the loop does not disturb the list
    // being walked.
    auto regs = std::move(pointers_);
    pointers_.clear();
    for (const auto& r : regs)
        if (auto obj = r.obj.lock()) obj->off(r.type, r.key);
}

}  // namespace game
