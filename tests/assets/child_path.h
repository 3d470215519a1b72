// Looks up library children by dotted path ("bal_music.aan") in symbol definitions.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/library.h"

namespace assets_test {

// The child at a dotted path below a symbol, or nullptr.
inline const plat::ChildDef* childAt(const plat::SymbolDef& def, const std::string& path) {
    const plat::SymbolDef* at = &def;
    const plat::ChildDef* found = nullptr;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '.');) {
        auto it = std::find_if(at->children.begin(), at->children.end(),
                               [&](const plat::ChildDef& c) { return c.name == name; });
        if (it == at->children.end()) return nullptr;
        found = &*it;
        at = it->symbol.get();
    }
    return found;
}

}  // namespace assets_test
