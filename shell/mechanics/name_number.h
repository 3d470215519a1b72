// The number of a pressed tile or floor garment, read from its instance name:
// the digits behind its prefix (`t12`, `p96`, `pp3`, `bt16`).
#pragma once

#include <optional>
#include <string_view>

namespace game {

// The N of a name `<prefix><N>`, N a positive decimal number without a sign
// or leading zeros; none for a name that does not fit (another prefix, no
// digits, anything behind them, a number too large for an int).
std::optional<int> numberInName(std::string_view name, std::string_view prefix);

}  // namespace game
