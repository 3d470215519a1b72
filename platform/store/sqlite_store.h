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
// Writes gather in memory; close() hands the keys whose values changed since
// the last close to the store's writer thread (writer.h) and returns at once.
// A commit is one transaction in write-ahead-log mode with synchronous FULL:
// one sync, and the file holds the old batch or the new one whenever the
// process stops. A commit that fails (a folder or file that cannot be
// written, a full disk, the folder gone, the file locked by another program)
// keeps the newest values and is tried again at the next close or flush,
// the folder made anew when it is gone; the first failure and the recovery
// each report one line, and the provider says it is failing meanwhile.
//
// Opening: a file that is not a database of this form (a table kv of other
// columns, or without its key as the primary key) is renamed to
// "<file>.corrupt-<n>", said in one line, and the store opens empty. A file
// that holds data but cannot be read is left as it is: the store opens
// empty, says so and never writes it. A file, or one of SQLite's files
// beside it, that is not a regular file (a named pipe, a folder, a device)
// is never opened; a file that cannot be written is read without them.
// Within one process, opening a store first waits for the commits that
// other open stores of the same file have under way.
//
// Nothing is written in a folder without its lock: a lock file that cannot
// be taken (not opened for writing, or gone with its folder and then taken
// by another copy) fails the saves as above, and one that is gone is taken
// anew before the store is made anew. What is known at the opening to keep
// the saves from working is said then, not at the first save.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/services.h"
#include "platform/store/folder_lock.h"

namespace plat::store {

struct ProviderState;

class SqliteStoreProvider : public plat::StoreProvider {
public:
    // Gets each report about failing saves, one line without its newline.
    using Report = std::function<void(const std::string& line)>;

    // Holds the folder for the provider's life (FolderLock: throws
    // StoreInUse when another process holds it), creating it when it does
    // not exist. Without `report` the lines go to stderr. Ignores SIGXFSZ
    // (unless handled already): a file-size limit fails a save instead.
    explicit SqliteStoreProvider(std::filesystem::path dir, Report report = {});
    ~SqliteStoreProvider() override;

    // The name picks the file "<name>.db"; characters other than letters,
    // digits, '_' and '-' are written as %XX, so no name leaves the folder.
    std::unique_ptr<plat::Store> open(const std::string& name) override;
    bool failing() const override;
    std::string notice() const override;

    // The database file that open(name) uses.
    std::filesystem::path fileFor(const std::string& name) const;
    static std::filesystem::path fileIn(const std::filesystem::path& dir, const std::string& name);

    // The store as one database file holding what its commits so far left
    // (commits under way in this process are waited for): bytes to put at
    // the file of a store elsewhere to open the same values. Empty when
    // there is no such store.
    std::string fileBytes(const std::string& name) const;

private:
    std::filesystem::path dir_;
    std::shared_ptr<ProviderState> state_;  // with the folder's lock
};

// $XDG_DATA_HOME/morninghouse, else ~/.local/share/morninghouse; created when
// missing (a failure shows later as a store that cannot be written).
std::filesystem::path defaultDataDir();

}  // namespace plat::store
