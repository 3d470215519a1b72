/*
 * Turns script text into typed values, reads the game's fields into the same type, and compares
 * and prints the two. The position of a field's type in its member pointer variant selects the
 * parser and the wording of messages, while compare and formatValue go by the alternative a value
 * holds. Numbers pass through strict parsers that must consume the whole text, and lists apply
 * those to each piece. A new type therefore needs matching changes in TypeIndex, typeName and
 * parseValue.
 */
#include "app/script/field_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "shell/main.h"

namespace script {

namespace {

struct OpName {
    Op op;
    const char* text;
};
// Read in both directions, by parseOp and opText, so the two cannot disagree.
constexpr OpName kOps[] = {{Op::Eq, "=="}, {Op::Ne, "!="}, {Op::Lt, "<"},
                           {Op::Gt, ">"},  {Op::Le, "<="}, {Op::Ge, ">="}};

// Compared with index() of the field's pointer, so the order must be that of the variant's
// alternatives.
enum TypeIndex { kBool, kInt, kNum, kStr, kIntArray, kNumArray };

bool parseIntValue(std::string_view text, game::Int& out) {
    long long v = 0;
    // Parsed wide first, then narrowed: with a 32-bit game::Int, 3000000000 parses but is refused
    // here instead of wrapping.
    if (!parseInt(text, v) || v < std::numeric_limits<game::Int>::min() ||
        v > std::numeric_limits<game::Int>::max())
        return false;
    out = static_cast<game::Int>(v);
    return true;
}

// Cuts at each comma and parses the pieces, so "3,4" gives two items. Both item parsers refuse
// empty text, which makes "3,,4" and "3," fail. A failure can leave earlier items in out, so the
// caller must drop it.
template <typename T, typename ParseOne>
bool parseList(std::string_view text, std::vector<T>& out, ParseOne parseOne) {
    out.clear();
    if (text.empty()) return true;
    for (;;) {
        std::size_t comma = text.find(',');
        T item{};
        if (!parseOne(text.substr(0, comma), item)) return false;
        out.push_back(item);
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

template <typename T, typename FormatOne>
std::string joinList(const std::vector<T>& items, FormatOne formatOne) {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) s += ',';
        s += formatOne(items[i]);
    }
    return s;
}

template <typename T>
bool ordered(const T& a, Op op, const T& b) {
    switch (op) {
    case Op::Eq: return a == b;
    case Op::Ne: return a != b;
    case Op::Lt: return a < b;
    case Op::Gt: return a > b;
    case Op::Le: return a <= b;
    case Op::Ge: return a >= b;
    }
    return false;
}

}  // namespace

bool parseOp(std::string_view text, Op& op) {
    for (const auto& o : kOps)
        if (text == o.text) {
            op = o.op;
            return true;
        }
    return false;
}

const char* opText(Op op) {
    for (const auto& o : kOps)
        if (o.op == op) return o.text;
    return "?";
}

bool opFits(Op op, const game::FieldInfo& field) {
    auto type = field.ptr.index();
    return op == Op::Eq || op == Op::Ne || type == kInt || type == kNum;
}

FieldValue readField(const game::Main& m, const game::FieldInfo& field) {
    return std::visit(
        [&](auto member) -> FieldValue {
            using T = std::decay_t<decltype(m.*member)>;
            // Naming the alternative by type avoids any conversion between the similar number
            // types. The result is a copy and does not follow later changes of the field.
            return FieldValue(std::in_place_type<T>, m.*member);
        },
        field.ptr);
}

// from_chars stops at the first character it cannot use, so "12px" is caught by comparing the end.
// By then out already holds 12; ignore it when the result is false. A leading minus is accepted, a
// plus or a space is not.
bool parseInt(std::string_view text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool parseNumber(std::string_view text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() &&
           std::isfinite(out);
}

std::string formatNumber(double v) {
    char buf[32];
    // Gives the shortest text that reads back as the same double, such as 0.1, which fits well
    // within 32 characters.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string typeName(const game::FieldInfo& field) {
    static const char* const names[] = {
        "true or false", "a whole number",          "a number",
        "a string",      "a list of whole numbers", "a list of numbers"};
    // Indexed like TypeIndex, so the names must keep that order.
    return names[field.ptr.index()];
}

// Assigns value only when the text fits and why only when it does not. A string field takes any
// text, including none.
bool parseValue(std::string_view text, const game::FieldInfo& field, FieldValue& value,
                std::string& why) {
    bool ok = false;
    switch (field.ptr.index()) {
    case kBool:
        ok = text == "true" || text == "false";
        if (ok) value = text == "true";
        break;
    case kInt: {
        game::Int v = 0;
        ok = parseIntValue(text, v);
        if (ok) value = v;
        break;
    }
    case kNum: {
        double v = 0;
        ok = parseNumber(text, v);
        if (ok) value = v;
        break;
    }
    case kStr:
        value = std::string(text);
        ok = true;
        break;
    case kIntArray: {
        game::IntArray v;
        ok = parseList(text, v, parseIntValue);
        if (ok) value = std::move(v);
        break;
    }
    case kNumArray: {
        game::NumArray v;
        ok = parseList(text, v, parseNumber);
        if (ok) value = std::move(v);
        break;
    }
    }
    if (!ok)
        why = std::string(field.name) + " holds " + typeName(field) + ", not \"" +
              std::string(text) + "\"";
    return ok;
}

// Values of different types give false for every operator, != included. Numbers are compared
// exactly, with no tolerance, so a computed 0.30000000000000004 does not equal 0.3.
bool compare(const FieldValue& found, Op op, const FieldValue& wanted) {
    if (found.index() != wanted.index()) return false;
    return std::visit(
        [&](const auto& a) {
            using T = std::decay_t<decltype(a)>;
            const T& b = std::get<T>(wanted);
            if constexpr (std::is_same_v<T, game::Int> || std::is_same_v<T, game::Num>)
                return ordered(a, op, b);
            else
                return op == Op::Ne ? a != b : op == Op::Eq && a == b;
        },
        found);
}

std::string formatValue(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, game::Bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, game::Int>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, game::Num>)
                return formatNumber(v);
            else if constexpr (std::is_same_v<T, game::Str>)
                return "\"" + v + "\"";
            else if constexpr (std::is_same_v<T, game::IntArray>)
                return v.empty() ? "\"\""
                                 : joinList(v, [](game::Int i) { return std::to_string(i); });
            else
                return v.empty() ? "\"\"" : joinList(v, formatNumber);
        },
        value);
}

}  // namespace script
