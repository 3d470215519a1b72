/*
 * Strips a prefix from an instance name and accepts the rest only when all of it is one positive
 * decimal int.
 */
#include "shell/mechanics/name_number.h"

#include <charconv>

namespace game {

std::optional<int> numberInName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // from_chars alone would also parse `0`, `07` and `-3`; the test of the first character turns
    // them away.
    if (digits.empty() || digits.front() < '1' || digits.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace game
