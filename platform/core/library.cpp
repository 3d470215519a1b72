/*
 * Keeps finished symbols by name and hands them out; an unknown name gives null from find, while
 * need and needShared throw AssetError.
 */
#include "platform/library.h"

#include <algorithm>

namespace plat {

int SymbolDef::frameOfLabel(const std::string& label) const {
    // Frames without a label hold an empty one, which an empty search would match. Frames count
    // from 1, so index 2 gives 3, and 0 means none.
    if (label.empty()) return 0;
    auto it = std::find_if(frames.begin(), frames.end(),
                           [&](const FrameDef& f) { return f.label == label; });
    return it == frames.end() ? 0 : static_cast<int>(it - frames.begin()) + 1;
}

void Library::add(std::shared_ptr<const SymbolDef> def) {
    if (!def) throw std::invalid_argument("Library::add: no symbol");
    // Copied before def is moved from, since the message below still needs it.
    const std::string name = def->name;
    if (!symbols_.emplace(name, std::move(def)).second)
        throw AssetError("library symbol '" + name + "' is defined twice");
}

const SymbolDef* Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

// The reference stays valid after the temporary pointer goes, because the map keeps its own share.
const SymbolDef& Library::need(const std::string& name) const { return *needShared(name); }

std::shared_ptr<const SymbolDef> Library::needShared(const std::string& name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end()) throw AssetError("the library has no symbol '" + name + "'");
    return it->second;
}

std::vector<std::string> Library::names() const {
    std::vector<std::string> out;
    out.reserve(symbols_.size());
    for (const auto& [name, def] : symbols_) out.push_back(name);
    return out;
}

}  // namespace plat
