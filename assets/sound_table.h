// The library symbols of the sound effects and songs (assets/sounds.def), in
// table order.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace assets {

struct SoundSymbol {
    std::string_view symbol;
    bool song = false;
    int index = 0;  // place among the effects, or among the songs
};

inline const std::vector<SoundSymbol>& soundTable() {
    static const std::vector<SoundSymbol> table = [] {
        std::vector<SoundSymbol> t;
        int effects = 0, songs = 0;
#define SOUND(field, symbol) t.push_back({#symbol, false, effects++});
#define SONG(field, symbol) t.push_back({#symbol, true, songs++});
#include "assets/sounds.def"
#undef SOUND
#undef SONG
        return t;
    }();
    return table;
}

inline std::optional<SoundSymbol> findSoundSymbol(std::string_view symbol) {
    for (const SoundSymbol& s : soundTable())
        if (s.symbol == symbol) return s;
    return std::nullopt;
}

}  // namespace assets
