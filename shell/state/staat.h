// The saved record: its keys in the order they are written, each with its
// field, its default and the values a load accepts.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "platform/services.h"
#include "shell/fields.h"
#include "shell/types.h"

namespace game {

// What a stored value must be, beyond its key's type and, for an array, the
// length of its default.
struct Domain {
    Int lo = std::numeric_limits<Int>::min();  // an int, and every entry of an int array
    Int hi = std::numeric_limits<Int>::max();
    bool (*only)(Int) = nullptr;  // when set: whether an int is allowed
    bool distinct = false;           // int arrays: no value twice
    bool (*shape)(const IntArray&) = nullptr;  // int arrays: when set, whether the whole is allowed
    size_t digits = 0;               // strings: at most this many characters, each a digit

    bool allows(Int v) const;
};

struct StaatKey {
    const char* name;
    FieldPtr field;
    plat::Value def;  // the field's start value, of the field's own type
    Domain domain;
};

const std::vector<StaatKey>& staatKeys();

// Whether a stored value is one the key can take: the key's type (a double
// for an int key is refused, as any other type), the default's length for an
// array, and the domain; numbers must be finite.
bool accepts(const StaatKey& key, const plat::Value& stored);

}  // namespace game
