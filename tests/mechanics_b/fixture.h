// A headless game object with stand-in art built in code, for the mechanics
// tests: the scene clip is put on the stage as the current scene, presses go
// through the runtime's hit-testing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/handlers.h"
#include "shell/main.h"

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

class Game {
public:
    explicit Game(const std::vector<SymbolPtr>& symbols)
        : library_(libraryOf(symbols)),
          backend_(std::make_unique<plat::headless::Backend>(library_, plat::headless::Options{})),
          m(std::make_unique<game::Main>(backend_->runtime())),
          scope(std::make_unique<game::HandlerScope>(rt())) {
        m->snd_tile = rt().audio().sound("sndTile");
        m->snd_tilestil = rt().audio().sound("sndTilestil");
        m->snd_schuiver = rt().audio().sound("sndSchuiver");
    }

    plat::Runtime& rt() { return backend_->runtime(); }

    // Builds a scene clip of `symbol` and makes it the current scene.
    plat::Clip& show(const std::string& symbolName) {
        if (m->sceneScherm) m->sceneScherm->removeFromParent();
        m->sceneScherm = rt().createClip(symbolName);
        m->sceneScherm->setX(200);
        m->sceneScherm->setY(200);
        rt().stage().addChild(m->sceneScherm);
        return *m->sceneScherm;
    }
    plat::DisplayObject& at(const std::string& path) { return m->sceneScherm->need(path); }

    void tap(const std::string& path) {
        plat::Point p = at(path).localToGlobal({0, 0});
        rt().pointerDown(p);
        rt().pointerUp(p);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt().frame();
    }
    int plays(const std::string& symbolName) const {
        int n = 0;
        for (const auto& e : backend_->audioLog())
            n += e.kind == plat::headless::AudioEvent::Kind::Play && e.symbol == symbolName;
        return n;
    }

private:
    static plat::Library libraryOf(const std::vector<SymbolPtr>& symbols) {
        plat::Library lib;
        for (const auto& s : symbols) lib.add(s);
        return lib;
    }

    // Declared first: the runtime outlives the game object and its handlers.
    plat::Library library_;
    std::unique_ptr<plat::headless::Backend> backend_;

public:
    std::unique_ptr<game::Main> m;
    std::unique_ptr<game::HandlerScope> scope;
};

}  // namespace fixture
