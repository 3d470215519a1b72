// Value types of the game object's fields.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace game {

using Bool = bool;
using Int = int32_t;
using Num = double;
using Str = std::string;
using IntArray = std::vector<int32_t>;
using NumArray = std::vector<double>;

// A fractional value stored into an int field keeps its integer part, cut
// toward zero (-1870.9 gives -1870). Out-of-range values saturate.
inline Int toInt(double v) {
    if (std::isnan(v)) return 0;
    double t = std::trunc(v);
    if (t <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (t >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(t);
}

}  // namespace game
