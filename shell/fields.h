// The fields of Main by name, for the saved record and for scripted checks.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/services.h"
#include "shell/types.h"

namespace game {

class Main;

using FieldPtr = std::variant<Bool Main::*, Int Main::*, Num Main::*, Str Main::*,
                              IntArray Main::*, NumArray Main::*>;

struct FieldInfo {
    const char* name;
    FieldPtr ptr;
    bool saved;  // a key of the record
};

// Every plain field of Main: the record's keys in their order first, then
// the working fields.
const std::vector<FieldInfo>& fieldTable();
const FieldInfo* findField(const std::string& name);

// A field of the game as a stored value of its own type.
plat::Value fieldValue(const Main& m, const FieldPtr& field);
// Sets a field from a value of its own type.
void setField(Main& m, const FieldPtr& field, const plat::Value& value);

}  // namespace game
