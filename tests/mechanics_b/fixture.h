// The scene-mechanics tests on stand-in art built in code: the shared game
// driver on its own library, the clip of a symbol shown as the current
// scene by the stand-in room, presses through the runtime's hit-testing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/headless_game.h"
#include "common/stand_in.h"
#include "shell/handlers.h"

namespace fixture {

using SymbolPtr = std::shared_ptr<plat::SymbolDef>;

inline SymbolPtr symbol(std::string name, plat::ArtKind kind, double size, int frames = 1) {
    auto def = std::make_shared<plat::SymbolDef>();
    def->name = std::move(name);
    def->kind = kind;
    def->shape = {-size / 2, -size / 2, size, size};
    def->frames.resize(frames);
    return def;
}

inline void place(plat::SymbolDef& parent, std::string name, const SymbolPtr& child, double x,
                  double y) {
    plat::ChildDef c;
    c.name = std::move(name);
    c.symbol = child;
    c.x = x;
    c.y = y;
    parent.children.push_back(c);
}

// A square tile of two frames with its child `back`.
inline SymbolPtr tileSymbol() {
    auto tile = symbol("fx_tile", plat::ArtKind::Tile, 60, 2);
    auto back = symbol("fx_back", plat::ArtKind::Art, 50);
    back->takesPresses = false;
    place(*tile, "back", back, 0, 0);
    return tile;
}

// The library of `symbols` and the overlay buttons the stand-in shows.
inline plat::Library libraryOf(const std::vector<SymbolPtr>& symbols) {
    plat::Library lib;
    lib.addText(R"([{"name": "buttonhint", "kind": "button", "size": [60, 60], "frames": 2},
                   {"name": "buttonconfig", "kind": "button", "size": [60, 60]}])",
                "mechanics_b fixture");
    for (const auto& s : symbols) lib.add(s);
    return lib;
}

struct Art {
    plat::Library library;
};

// Declared first: the library outlives the backend that reads it.
class Game : private Art, public testgame::Game {
public:
    // The stand-in room serves this code.
    static constexpr int kCode = 2;

    explicit Game(const std::vector<SymbolPtr>& symbols, testgame::Screen screen = {})
        : Art{libraryOf(symbols)}, testgame::Game(screen, Art::library) {
        auto unit = std::make_unique<testgame::StandIn>(*m, std::vector<int>{kCode});
        room = unit.get();
        scope = &room->handlers();
        m->registerScene(std::move(unit));
    }

    // A new clip of `symbol` as the current scene, the one before dropped;
    // the handlers of the room's scope stay registered.
    plat::Clip& show(const std::string& symbolName) {
        if (m->sceneScherm) m->sceneScherm->removeFromParent();
        room->symbol = symbolName;
        room->enter(kCode);
        return *m->sceneScherm;
    }

    testgame::StandIn* room = nullptr;
    game::HandlerScope* scope = nullptr;  // the stand-in room's
};

}  // namespace fixture
