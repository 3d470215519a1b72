// Library symbols built in code for the platform tests.
#pragma once

#include <memory>
#include <string>

#include "platform/library.h"

namespace fx {

using SymbolPtr = std::shared_ptr<plat::SymbolDef>;

// Builds a new definition on each call, its timeline filled with `frames` default-made frames that
// mark() can then fill in.
inline SymbolPtr symbol(const std::string& name, plat::Shape shape = {}, int frames = 1) {
    auto def = std::make_shared<plat::SymbolDef>();
    def->name = name;
    def->shape = shape;
    def->frames.resize(frames);
    return def;
}

inline plat::ChildDef child(const std::string& name, SymbolPtr sym, double x = 0, double y = 0,
                            int firstFrame = 1, int lastFrame = 0) {
    plat::ChildDef c;
    c.name = name;
    c.symbol = std::move(sym);
    c.x = x;
    c.y = y;
    c.firstFrame = firstFrame;
    c.lastFrame = lastFrame;
    return c;
}

// Sets all three fields, so marking a frame again without an action resets it to None and its
// target to 0.
inline void mark(plat::SymbolDef& def, int frame, std::string label,
                 plat::FrameAction action = plat::FrameAction::None, int target = 0) {
    // Frames count from 1: frame 1 is index 0, while 0 or one past the end makes at() throw.
    auto& f = def.frames.at(frame - 1);
    f.label = std::move(label);
    f.action = action;
    f.target = target;
}

}  // namespace fx
