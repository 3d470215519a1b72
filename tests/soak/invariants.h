// What must hold of a running game after every frame and every input,
// whatever the player did: one per-frame checker for whatever is on the
// screen (the start-up wait, the title or the current scene) plus the config
// screen's while it is open, and no handler of anyone else; pointer handlers
// only on the current scene's clips, the overlay buttons and the config
// screen; `kamer` a room code; one scene clip and at most one config screen,
// topmost while it is open.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/symbols.h"
#include "shell/main.h"
#include "shell/room_codes.h"

namespace harness {

// What runs the screen: the start-up wait, the splash and title, or a scene.
enum class Phase { Startup, Title, Scene };

inline Phase phaseOf(const game::Main& m) {
    if (!m.startupHandlers().frameKeys().empty()) return Phase::Startup;
    return m.intitelscherm ? Phase::Title : Phase::Scene;
}

// Every object attached below `root`, `root` first, parents before children.
inline void forEachAttached(const plat::DisplayObject& root,
                            const std::function<void(const plat::DisplayObject&)>& fn) {
    fn(root);
    for (const auto& child : root.children()) forEachAttached(*child, fn);
}

// "Main.badkamer.button_kast [badkamerkast]": the names from the stage down.
inline std::string describe(const plat::DisplayObject& obj) {
    std::string path = obj.name().empty() ? "(unnamed)" : obj.name();
    for (const plat::DisplayObject* up = obj.parent(); up && up->parent(); up = up->parent())
        path = (up->name().empty() ? "(unnamed)" : up->name()) + "." + path;
    const std::string& symbol = obj.symbolName();
    return symbol.empty() ? path : path + " [" + symbol + "]";
}

namespace detail {

using Broken = std::optional<std::string>;

struct FrameOwner {
    const char* name;
    const game::HandlerScope& scope;
    std::size_t expected;
};

inline std::string joined(const std::vector<plat::HandlerKey>& keys) {
    std::string out;
    for (const auto& key : keys) out += (out.empty() ? "" : ", ") + key;
    return out.empty() ? "none" : out;
}

inline std::string sceneName(const game::Main& m) {
    return "the scene of kamer " + std::to_string(m.kamer);
}

inline Broken knownRoomCode(const game::Main& m) {
    if (game::isRoomCode(m.kamer)) return std::nullopt;
    return "kamer " + std::to_string(m.kamer) + " is not a room code";
}

// The scope that owns the current scene clip's handlers: the title's on the
// title, the current scene unit's in the game.
inline const game::HandlerScope* sceneOwner(game::Main& m) {
    switch (phaseOf(m)) {
        case Phase::Startup: return nullptr;
        case Phase::Title: return &m.titleScreen.handlers();
        case Phase::Scene: return &m.currentScene().handlers();
    }
    return nullptr;
}

inline Broken frameCheckers(game::Main& m) {
    const Phase phase = phaseOf(m);
    // The placeholder of a room not built yet runs no checker.
    const std::size_t sceneCheckers = m.sceneFor(m.kamer) ? 1 : 0;
    const FrameOwner owners[] = {
        {"the start-up wait", m.startupHandlers(), phase == Phase::Startup ? 1u : 0u},
        {"the title", m.titleScreen.handlers(), phase == Phase::Title ? 1u : 0u},
        {"the current scene", m.currentScene().handlers(),
         phase == Phase::Scene ? sceneCheckers : 0u},
        {"the config screen", m.configScreen.handlers(), m.configScreen.isOpen() ? 1u : 0u},
    };
    for (const FrameOwner& owner : owners) {
        const auto& keys = owner.scope.frameKeys();
        if (keys.size() != owner.expected)
            return std::string(owner.name) + " (kamer " + std::to_string(m.kamer) + ") has " +
                   std::to_string(keys.size()) + " per-frame checkers (" + joined(keys) +
                   "), expected " + std::to_string(owner.expected);
        for (const auto& key : keys)
            if (!m.rt.hasFrameHandler(key))
                return std::string(owner.name) + " holds the checker " + key +
                       ", but it no longer runs";
    }
    for (const auto& key : m.rt.frameHandlerKeys()) {
        const bool owned = std::any_of(std::begin(owners), std::end(owners),
                                       [&](const auto& o) { return o.scope.hasFrame(key); });
        if (!owned)
            return "the per-frame handler " + key + " belongs to none of the start-up wait, " +
                   "the title, the config screen and " + sceneName(m);
    }
    return std::nullopt;
}

inline bool within(const plat::ClipPtr& root, const plat::DisplayObject& obj) {
    return root && root->onStage() && root->contains(&obj);
}

inline constexpr plat::PointerEventType kPointerTypes[] = {
    plat::PointerEventType::Press, plat::PointerEventType::Release,
    plat::PointerEventType::ReleaseOutside, plat::PointerEventType::Move};
inline constexpr const char* kPointerTypeNames[] = {"press", "release", "release-outside", "move"};

inline bool registers(const game::HandlerScope& scope, const plat::DisplayObject& obj,
                      plat::PointerEventType type, const plat::HandlerKey& key) {
    bool found = false;
    scope.forEachPointer(
        [&](const plat::DisplayObject& o, plat::PointerEventType t, const plat::HandlerKey& k) {
            found = found || (&o == &obj && t == type && k == key);
        });
    return found;
}

// Whose handlers the objects on the stage may carry: the overlay buttons'
// (anyone's), the config screen's, and the current scene's on its clip and
// on the game object (the pointer moves of a drag).
class HandlerOwners {
public:
    explicit HandlerOwners(game::Main& m)
        : m_(m),
          scene_(sceneOwner(m)),
          sceneShown_(m.sceneScherm && m.sceneScherm->parent() == m.display.get()) {}

    bool overlayButton(const plat::DisplayObject& obj) const {
        return within(m_.spr_buttonhint, obj) || within(m_.spr_buttonconfig, obj);
    }
    // nullptr: nobody's.
    const game::HandlerScope* ownerOf(const plat::DisplayObject& obj) const {
        if (within(m_.configScherm, obj)) return &m_.configScreen.handlers();
        if (&obj == m_.display.get() || (sceneShown_ && within(m_.sceneScherm, obj))) return scene_;
        return nullptr;
    }
    const game::HandlerScope* scene() const { return scene_; }

private:
    game::Main& m_;
    const game::HandlerScope* scene_;
    bool sceneShown_;
};

// The first handler on the stage that its place's owner did not register.
inline Broken strayHandler(game::Main& m, const HandlerOwners& owners) {
    Broken broken;
    forEachAttached(m.rt.stage(), [&](const plat::DisplayObject& obj) {
        if (broken || obj.handlerCount() == 0 || owners.overlayButton(obj)) return;
        const game::HandlerScope* owner = owners.ownerOf(obj);
        for (std::size_t t = 0; t < std::size(kPointerTypes) && !broken; ++t)
            for (const auto& key : obj.handlerKeys(kPointerTypes[t]))
                if (!owner || !registers(*owner, obj, kPointerTypes[t], key)) {
                    broken = std::string("the ") + kPointerTypeNames[t] + " handler " + key +
                             " on " + describe(obj) + " belongs to no clip of " + sceneName(m) +
                             ", overlay button or config screen";
                    break;
                }
    });
    return broken;
}

// Counts first: the handlers on the stage in each owner's place against
// those the owner registered there; the search for the stray one only when
// they differ.
inline Broken pointerHandlers(game::Main& m) {
    const HandlerOwners owners(m);
    const game::HandlerScope* config = &m.configScreen.handlers();
    std::size_t onStage[2] = {0, 0};  // the scene's, the config screen's
    bool unowned = false;
    forEachAttached(m.rt.stage(), [&](const plat::DisplayObject& obj) {
        if (obj.handlerCount() == 0 || owners.overlayButton(obj)) return;
        const game::HandlerScope* owner = owners.ownerOf(obj);
        unowned = unowned || !owner;
        if (owner) onStage[owner == config] += obj.handlerCount();
    });
    for (const game::HandlerScope* owner : {owners.scene(), config}) {
        std::size_t registered = 0;
        if (owner)
            owner->forEachPointer([&](const plat::DisplayObject& obj, plat::PointerEventType type,
                                      const plat::HandlerKey& key) {
                if (owners.ownerOf(obj) == owner && obj.hasHandler(type, key)) ++registered;
            });
        unowned = unowned || registered != onStage[owner == config];
    }
    return unowned ? strayHandler(m, owners) : std::nullopt;
}

inline Broken oneSceneClip(const game::Main& m) {
    const auto& shown = m.display->children();
    if (shown.empty() || (shown.size() == 1 && shown.front() == m.sceneScherm)) return std::nullopt;
    std::string clips;
    for (const auto& c : shown) clips += (clips.empty() ? "" : ", ") + describe(*c);
    return "the game object holds " + clips + " besides the current scene clip";
}

inline Broken oneConfigScreen(const game::Main& m) {
    const auto& top = m.rt.stage().children();
    const auto screens = std::count_if(top.begin(), top.end(), [](const auto& obj) {
        return obj->symbolName() == assets::sym::configscherm;
    });
    if (screens > 1) return std::to_string(screens) + " config screens are on the stage";
    if (m.configScreen.isOpen() != (m.configScherm && m.configScherm->onStage()))
        return std::string("the config screen is ") +
               (m.configScreen.isOpen() ? "open" : "closed") + " but its clip is " +
               (m.configScherm ? "" : "not ") + "on the stage";
    return std::nullopt;
}

// While open, the config screen lies above everything on the screen (its
// fade overlay above it while it fades in), so that it keeps every press.
inline Broken configTopmost(const game::Main& m) {
    if (!m.configScreen.isOpen()) return std::nullopt;
    const auto& top = m.rt.stage().children();
    std::size_t above = m.fadeschermconfig ? 1 : 0;
    if (top.size() > above && top[top.size() - 1 - above] == m.configScherm &&
        (!above || top.back() == m.fadeschermconfig))
        return std::nullopt;
    return "the config screen is open but " + describe(*top.back()) + " lies above it";
}

}  // namespace detail

// The first invariant that does not hold, said in a sentence; nullopt when all do.
inline std::optional<std::string> brokenInvariant(game::Main& m) {
    for (auto check : {detail::knownRoomCode, detail::oneSceneClip, detail::oneConfigScreen,
                       detail::configTopmost})
        if (auto broken = check(m)) return broken;
    for (auto check : {detail::frameCheckers, detail::pointerHandlers})
        if (auto broken = check(m)) return broken;
    return std::nullopt;
}

}  // namespace harness
