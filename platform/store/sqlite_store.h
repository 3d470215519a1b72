// The key-value store on SQLite: one database file per store name in a folder.
//
// Each file holds one table kv(key TEXT PRIMARY KEY, type INTEGER, value), where
// type is the index of the value's alternative in plat::Value:
//   0 null            value NULL
//   1 bool            value INTEGER 0 or 1
//   2 int             value INTEGER (32-bit range)
//   3 double          value BLOB, the 8 bytes of the IEEE double, little-endian
//   4 string          value TEXT, the bytes as given
//   5 int array       value BLOB, 4 bytes per entry, little-endian two's complement
//   6 number array    value BLOB, 8 bytes per entry as for double
// Doubles travel as their bytes, so every value (-0, NaN, infinities) reads
// back bit for bit. A row that does not decode reads as absent.
//
// Writes gather in memory; close() commits them in one transaction (rollback
// journal, synchronous FULL), so the file holds the old batch or the new one.
// A file that is not a database of this form is renamed to
// "<file>.corrupt-<n>" and the store opens empty; an unreadable file is left
// as it is and the store runs in memory, its close() returning false.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services.h"

namespace plat::store {

class SqliteStoreProvider : public plat::StoreProvider {
public:
    // The folder is created on the first open when it does not exist.
    explicit SqliteStoreProvider(std::filesystem::path dir);

    // The name picks the file "<name>.db"; characters other than letters,
    // digits, '_' and '-' are written as %XX, so no name leaves the folder.
    std::unique_ptr<plat::Store> open(const std::string& name) override;

    // The database file that open(name) uses.
    std::filesystem::path fileFor(const std::string& name) const;

private:
    std::filesystem::path dir_;
};

// $XDG_DATA_HOME/morninghouse, else ~/.local/share/morninghouse; created when
// missing (a failure shows later as a store that cannot be written).
std::filesystem::path defaultDataDir();

}  // namespace plat::store
