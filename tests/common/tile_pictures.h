// Reading the tile codes that pictures of tiles show: the hints' boards and
// the pupil picture (assets/library/pupil.json); boards one press short.
#pragma once

#include <cstddef>
#include <string>

#include "platform/display.h"
#include "shell/mechanics/quarter_turn_tile.h"
#include "shell/types.h"

namespace testgame {

// The codes of a picture's tiles, in order, read from their turns; -1 for a
// turn that is no code. Its other children (the words of a hint) are no tiles.
inline game::IntArray tileCodes(const plat::DisplayObject& picture) {
    game::IntArray codes;
    for (const auto& tile : picture.children()) {
        const auto* clip = dynamic_cast<const plat::Clip*>(tile.get());
        if (clip && clip->def().kind == plat::ArtKind::Text) continue;
        codes.push_back(game::codeOfAngle(game::toInt(tile->rotation())).value_or(-1));
    }
    return codes;
}

// The pattern the pupil picture shows on its current frame.
inline game::IntArray pupilCodes(const plat::Clip& pupil) {
    return tileCodes(pupil.need("patroon" + std::to_string(pupil.currentFrame())));
}

// `codes` with tile `n` one quarter turn short: one press on it reaches `codes`.
inline game::IntArray oneTurnShort(game::IntArray codes, int n = 1) {
    auto& code = codes[static_cast<std::size_t>(n - 1)];
    code = (code + 3) % 4;
    return codes;
}

}  // namespace testgame
