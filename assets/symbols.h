// Library symbols of the clips the code creates: the shell's screens and
// buttons, the scene clip of every room and close-up view, and the stand-in
// scene for a room not built yet. Sounds and songs are in sounds.def.
#pragma once

namespace assets {

// clang-format off
#define MH_SCENE_SYMBOLS(X)                                                                   \
    X(titelscene) X(configscherm) X(buttonhint) X(buttonconfig)                               \
    X(slaapkamer) X(hall1) X(badkamer) X(spiegel) X(spiegeldetail) X(kaderlinks)              \
    X(kaderrechts) X(badkamerkast)                                                            \
    X(traphal) X(keuken) X(kaderkeuken) X(keukenkast1) X(keukenkast2) X(keukenkast3)          \
    X(hall2) X(living) X(livingmandslot) X(livingmand) X(livingladekast) X(livingtv)          \
    X(hall3) X(hall3detail) X(endscene)                                                       \
    X(placeholderscene)
// clang-format on

// One constant per symbol, named as the symbol: sym::hall1 is "hall1".
namespace sym {
#define MH_SYMBOL_CONSTANT(name) inline constexpr const char* name = #name;
MH_SCENE_SYMBOLS(MH_SYMBOL_CONSTANT)
#undef MH_SYMBOL_CONSTANT
}  // namespace sym

#define MH_SYMBOL_ENTRY(name) sym::name,
inline constexpr const char* kSceneSymbols[] = {MH_SCENE_SYMBOLS(MH_SYMBOL_ENTRY)};
#undef MH_SYMBOL_ENTRY

#undef MH_SCENE_SYMBOLS

}  // namespace assets
