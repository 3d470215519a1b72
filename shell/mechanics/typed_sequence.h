// A code typed on a row of keys: each armed key press appends its digit to a
// saved string of Main, which keeps only its last characters and is compared
// with the instance's codes after every press. There is no enter key and no
// reset: a code counts as soon as the last presses spell it.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "shell/types.h"

namespace game {

class Main;

// The codes of the game's typed sequences.
// Bathroom: toilet "1", bin "2", flush "3"; reveals the second painting.
inline constexpr std::string_view kSpiegelCode = "132213323";
// Chest of drawers, keys "1" .. "4": opens the drawer; reveals the fourth painting.
inline constexpr std::string_view kLadeDrawerCode = "423143241";
inline constexpr std::string_view kLadePaintingCode = "314423142";
// TV channels.
inline constexpr std::string_view kTvChannel123 = "123";
inline constexpr std::string_view kTvChannel432 = "432";
inline constexpr std::string_view kTvChannel314 = "314";
inline constexpr std::string_view kTvChannel242 = "242";

struct TypedCode {
    std::string_view code{};
    std::function<bool()> when{};  // empty: always
    std::function<void()> effect{};
};

struct TypedSequenceConfig {
    Str Main::*field{};
    std::size_t keep{};                 // characters kept: 9 or 3
    std::function<bool()> armed{};      // empty: always; unarmed presses leave the field alone
    std::vector<TypedCode> codes{};     // tested in order; the first that holds runs
    std::function<void()> typed{};      // after the digit is kept, before the comparison
    std::function<void()> otherwise{};  // no code held
};

class TypedSequence {
public:
    TypedSequence(Main& m, TypedSequenceConfig config);

    // One key press: appends the digit when armed, cuts the field to its kept
    // length and compares. False when unarmed (nothing changed).
    bool press(char digit);
    // The comparison alone, on the field as it stands (the TV switched on).
    void match();

private:
    Main& m_;
    TypedSequenceConfig config_;
};

}  // namespace game
