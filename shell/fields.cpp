#include "shell/fields.h"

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

const FieldInfo* findField(const std::string& name) {
    for (const auto& f : fieldTable())
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace game
