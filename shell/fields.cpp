/*
 * Builds one table of Main's fields from two macro lists and reads or writes a field through the
 * member pointer found there. Both directions visit the pointer, so the field's own type picks the
 * type of the value.
 */
#include "shell/fields.h"

#include <type_traits>
#include <utility>

#include "shell/main.h"

namespace game {

const std::vector<FieldInfo>& fieldTable() {
    static const std::vector<FieldInfo> table = {
#define STAAT(T, name, ...) {#name, &Main::name, true},
#include "shell/state/staat_fields.def"
#undef STAAT
#define FIELD(T, name, ...) {#name, &Main::name, false},
#include "shell/main_fields.def"
#undef FIELD
    };
    return table;
}

// Null for an unknown name.
const FieldInfo* findField(const std::string& name) {
    for (const auto& f : fieldTable())
        if (name == f.name) return &f;
    return nullptr;
}

plat::Value fieldValue(const Main& m, const FieldPtr& field) {
    return std::visit(
        [&](auto f) {
            using T = std::remove_cvref_t<decltype(m.*f)>;
            return plat::Value(std::in_place_type<T>, m.*f);
        },
        field);
}

// A value holding another type makes std::get throw; nothing is converted.
void setField(Main& m, const FieldPtr& field, const plat::Value& value) {
    std::visit([&](auto f) { m.*f = std::get<std::remove_cvref_t<decltype(m.*f)>>(value); }, field);
}

}  // namespace game
