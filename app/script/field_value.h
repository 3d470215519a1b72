// Values of the game object's fields as scripts write, compare and print them.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "shell/fields.h"
#include "shell/types.h"

namespace script {

// Alternatives in the order of game::FieldPtr, so a field's type index is the value's.
using FieldValue =
    std::variant<game::Bool, game::Int, game::Num, game::Str, game::IntArray, game::NumArray>;

enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

// The operator of its text ("==", "<=", ...); false when the text is none.
bool parseOp(std::string_view text, Op& op);
const char* opText(Op op);
// Only numbers are ordered; the other types take == and != only.
bool opFits(Op op, const game::FieldInfo& field);

FieldValue readField(const game::Main& m, const game::FieldInfo& field);

// Parses a value for the field's type. Booleans are true/false, arrays comma
// lists without spaces (empty text: the empty array). On failure returns
// false and sets `why`.
bool parseValue(std::string_view text, const game::FieldInfo& field, FieldValue& value,
                std::string& why);
// A description of the field's type for messages ("a whole number").
std::string typeName(const game::FieldInfo& field);

bool compare(const FieldValue& found, Op op, const FieldValue& wanted);
std::string formatValue(const FieldValue& value);

// Strict whole-text number parsing shared by the script's arguments.
bool parseInt(std::string_view text, long long& out);
bool parseNumber(std::string_view text, double& out);  // finite only
std::string formatNumber(double v);

}  // namespace script
