#include "platform/store/sqlite_store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/store/writer.h"

namespace fs = std::filesystem;

namespace plat::store {
namespace {

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

int prepare(sqlite3* db, const char* sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// ---- value encoding (see the header for the table)

using Bytes = std::vector<unsigned char>;
template <typename T>
using BitsOf = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

template <typename T>
Bytes encode(const std::vector<T>& values) {
    Bytes out;
    out.reserve(values.size() * sizeof(T));
    for (T v : values) {
        auto bits = std::bit_cast<BitsOf<T>>(v);
        for (size_t i = 0; i < sizeof(T); ++i)
            out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    }
    return out;
}

template <typename T>
bool decode(sqlite3_stmt* st, int col, std::vector<T>& out) {
    if (sqlite3_column_type(st, col) != SQLITE_BLOB) return false;
    auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(st, col));
    auto size = static_cast<size_t>(sqlite3_column_bytes(st, col));
    if (size % sizeof(T) != 0) return false;
    out.resize(size / sizeof(T));
    for (T& v : out) {
        BitsOf<T> bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<BitsOf<T>>(*p++) << (8 * i);
        v = std::bit_cast<T>(bits);
    }
    return true;
}

int bindBytes(sqlite3_stmt* st, int col, const Bytes& bytes) {
    // A null pointer would bind NULL; an empty blob stays a blob.
    if (bytes.empty()) return sqlite3_bind_zeroblob(st, col, 0);
    return sqlite3_bind_blob64(st, col, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

int bind(sqlite3_stmt* st, int col, Null) { return sqlite3_bind_null(st, col); }
int bind(sqlite3_stmt* st, int col, bool v) { return sqlite3_bind_int(st, col, v ? 1 : 0); }
int bind(sqlite3_stmt* st, int col, int32_t v) { return sqlite3_bind_int(st, col, v); }
int bind(sqlite3_stmt* st, int col, double v) { return bindBytes(st, col, encode<double>({v})); }
int bind(sqlite3_stmt* st, int col, const std::string& v) {
    return sqlite3_bind_text64(st, col, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
template <typename T>
int bind(sqlite3_stmt* st, int col, const std::vector<T>& v) {
    return bindBytes(st, col, encode(v));
}

bool read(sqlite3_stmt* st, int col, Null&) { return sqlite3_column_type(st, col) == SQLITE_NULL; }
bool read(sqlite3_stmt* st, int col, bool& out) {
    if (sqlite3_column_type(st, col) != SQLITE_INTEGER) return false;
    auto v = sqlite3_column_int64(st, col);
    out = v == 1;
    return v == 0 || v == 1;
}
bool read(sqlite3_stmt* st, int col, int32_t& out) {
    if (sqlite3_column_type(st, col) != SQLITE_INTEGER) return false;
    auto v = sqlite3_column_int64(st, col);
    out = static_cast<int32_t>(v);
    return v == out;
}
bool read(sqlite3_stmt* st, int col, double& out) {
    std::vector<double> one;
    if (!decode(st, col, one) || one.size() != 1) return false;
    out = one[0];
    return true;
}
bool read(sqlite3_stmt* st, int col, std::string& out) {
    if (sqlite3_column_type(st, col) != SQLITE_TEXT) return false;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    out.assign(text, static_cast<size_t>(sqlite3_column_bytes(st, col)));
    return true;
}
template <typename T>
bool read(sqlite3_stmt* st, int col, std::vector<T>& out) {
    return decode(st, col, out);
}

// The value of the alternative numbered `type`, or nullopt when the column
// does not hold one.
template <size_t I = 0>
std::optional<Value> readValue(sqlite3_stmt* st, int col, int64_t type) {
    if constexpr (I == std::variant_size_v<Value>) {
        return std::nullopt;
    } else {
        if (type != static_cast<int64_t>(I)) return readValue<I + 1>(st, col, type);
        std::variant_alternative_t<I, Value> v;
        if (!read(st, col, v)) return std::nullopt;
        return Value(std::in_place_index<I>, std::move(v));
    }
}

// Equal type and equal bits: a -0 over a 0, or a NaN over a NaN of other
// bits, is a change.
bool identical(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* d = std::get_if<double>(&a))
        return std::bit_cast<uint64_t>(*d) == std::bit_cast<uint64_t>(std::get<double>(b));
    if (const auto* v = std::get_if<std::vector<double>>(&a)) {
        const auto& w = std::get<std::vector<double>>(b);
        return v->size() == w.size() &&
               (v->empty() || std::memcmp(v->data(), w.data(), v->size() * sizeof(double)) == 0);
    }
    return a == b;
}

// ---- opening a file

using Values = std::map<std::string, Value, std::less<>>;

// Unusable: the file, or one of SQLite's files beside it, is not a regular
// file (SQLite would block opening a named pipe, or write into it).
enum class Outcome { Ok, Corrupt, Unreadable, Unusable };

struct Loaded {
    Outcome outcome = Outcome::Unreadable;
    Db db;
    Values values;
    std::string error;  // why it is not Ok
    fs::path keptAs;    // where a file that could not be read was set aside
    std::string why;    // why it was set aside
};

Loaded notLoaded(Outcome outcome, std::string error) {
    Loaded out;
    out.outcome = outcome;
    out.error = std::move(error);
    return out;
}

Outcome classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // a database, but not of this form
            return Outcome::Corrupt;
        default:
            return Outcome::Unreadable;
    }
}

// `seen`: the errno a failing step left, for an I/O error whose cause
// SQLite did not keep (a write cut short by the file-size limit).
std::string describe(sqlite3* db, int rc, int seen = 0) {
    // A code of this file's checks rather than SQLite's has no message there.
    const int last = db ? sqlite3_errcode(db) : SQLITE_OK;
    const bool own = last == SQLITE_OK || last == SQLITE_ROW || last == SQLITE_DONE;
    std::string text = own ? sqlite3_errstr(rc) : sqlite3_errmsg(db);
    int sys = db ? sqlite3_system_errno(db) : 0;
    if (sys == 0 && ((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_FULL)) sys = seen;
    if (sys != 0) text += std::string(" (") + std::strerror(sys) + ")";
    return text;
}

int quickCheck(sqlite3* db) {
    Stmt st;
    int rc = prepare(db, "PRAGMA quick_check", st);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return rc;
    auto* result = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    return result && std::string_view(result) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

std::string lower(const unsigned char* text) {
    std::string out = text ? reinterpret_cast<const char*>(text) : "";
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// checkShape's answer for a table of another shape: an SQLITE_ERROR that
// no call of SQLite gives, and its message.
constexpr int kOtherShapeCode = SQLITE_ERROR | (1 << 16);
constexpr const char* kOtherShape = "it holds a table kv of another shape";

// SQLITE_OK when kv is a table of the three columns with the key as its
// only primary key; kOtherShapeCode when it is of another shape (a table
// without that key would take a second row for a key at every save).
int checkShape(sqlite3* db) {
    Stmt st;
    int rc = prepare(db, "SELECT type FROM sqlite_schema WHERE name = 'kv' COLLATE NOCASE", st);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) return SQLITE_OK;  // no table yet: an empty store
    if (rc != SQLITE_ROW) return rc;
    if (lower(sqlite3_column_text(st.get(), 0)) != "table") return kOtherShapeCode;
    rc = prepare(db, "PRAGMA table_info(kv)", st);
    if (rc != SQLITE_OK) return rc;
    std::map<std::string, std::pair<std::string, int>> columns;  // name: declared type, pk
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        columns[lower(sqlite3_column_text(st.get(), 1))] = {lower(sqlite3_column_text(st.get(), 2)),
                                                            sqlite3_column_int(st.get(), 5)};
    if (rc != SQLITE_DONE) return rc;
    const std::map<std::string, std::pair<std::string, int>> expected = {
        {"key", {"text", 1}}, {"type", {"integer", 0}}, {"value", {"", 0}}};
    return columns == expected ? SQLITE_OK : kOtherShapeCode;
}

int readAll(sqlite3* db, Values& out) {
    Stmt st;
    int rc = prepare(db, "SELECT key, type, value FROM kv", st);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        if (!key) continue;
        auto value = readValue(st.get(), 2, sqlite3_column_int64(st.get(), 1));
        if (value)
            out.emplace(std::string(key, static_cast<size_t>(sqlite3_column_bytes(st.get(), 0))),
                        std::move(*value));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

fs::path beside(const fs::path& path, const char* suffix) {
    fs::path side = path;
    side += suffix;
    return side;
}

const char* kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

// Why `path` (links followed) is there but not a regular file; nullopt
// when it is one or is not there.
std::optional<std::string> notRegular(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
    return path.string() + " is not a regular file (it is " + kindOf(st.st_mode) + ")";
}

// The same for the file and every file SQLite keeps beside it.
std::optional<std::string> notRegularWithSides(const fs::path& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (auto why = notRegular(beside(path, suffix))) return why;
    return std::nullopt;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// Opens the file for reading and writing and reads it whole; only then,
// once it is known to be the game's, it is switched to write-ahead-log mode.
Loaded load(const fs::path& path) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Loaded out;
    out.db.reset(raw);
    // A foreign program may hold the file locked for a moment.
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(raw, 1000);
    if (rc == SQLITE_OK) rc = quickCheck(raw);
    if (rc == SQLITE_OK) rc = checkShape(raw);
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = readAll(raw, out.values);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(raw,
                          "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                          "PRAGMA wal_autocheckpoint=100;",
                          nullptr, nullptr, nullptr);
    out.outcome = rc == SQLITE_OK ? Outcome::Ok : classify(rc);
    if (rc != SQLITE_OK) out.error = rc == kOtherShapeCode ? kOtherShape : describe(raw, rc);
    return out;
}

uintmax_t sizeOf(const fs::path& path) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// Letters, digits, '_' and '-' as they are, and every other byte as %XX
// unless `alsoKept` keeps it.
std::string escaped(std::string_view text, std::string_view alsoKept = {}) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-' || alsoKept.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string uriOf(const fs::path& path) { return "file:" + escaped(path.native(), "/."); }

// Why the journal or the log beside the file may hold a commit that the
// file lacks; nullopt when neither holds anything.
std::optional<std::string> pendingBeside(const fs::path& path) {
    for (const char* suffix : {"-wal", "-journal"})
        if (sizeOf(beside(path, suffix)) > 0)
            return beside(path, suffix).string() + " beside it holds saves not yet in it";
    return std::nullopt;
}

// Reads a file that cannot be opened for writing (a folder that cannot be
// written has no room for the log's files) without locks or log: only when
// no journal or log beside it holds a commit that the file lacks. Nothing
// beside the file is opened.
Loaded loadUnwritable(const fs::path& path) {
    Loaded out;
    if (auto why = notRegular(path)) {
        out.outcome = Outcome::Unusable;
        out.error = *why;
        return out;
    }
    if (auto why = pendingBeside(path)) {
        out.error = *why;
        return out;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2((uriOf(path) + "?immutable=1").c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Db db(raw);
    if (rc == SQLITE_OK) rc = quickCheck(raw);
    if (rc == SQLITE_OK) rc = checkShape(raw);
    if (rc == SQLITE_OK) {
        Stmt probe;
        // An empty file has no table yet, and none can be made here.
        if (prepare(raw, "SELECT 1 FROM kv", probe) == SQLITE_OK) rc = readAll(raw, out.values);
    }
    out.outcome = rc == SQLITE_OK ? Outcome::Ok : classify(rc);
    if (rc != SQLITE_OK) out.error = rc == kOtherShapeCode ? kOtherShape : describe(raw, rc);
    return out;
}

// Renames a corrupt file, and its journal files, to the first free
// "<file>.corrupt-<n>", and gives that name; nullopt when it cannot be moved.
std::optional<fs::path> setAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) return std::nullopt;
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            // A leftover journal of a moved file is harmless: SQLite drops
            // the journal of an empty database.
            if (fs::exists(fs::symlink_status(beside(path, suffix), ec)))
                fs::rename(beside(path, suffix), beside(aside, suffix), ec);
        }
        return aside;
    }
    return std::nullopt;
}

// Why a file there may not be written by this process. SQLite would make
// the log's files beside it read-only too, and they would stay so once the
// file can be written again: such a file is only read, as in loadUnwritable.
std::optional<std::string> notWritable(const fs::path& path) {
    if (::access(path.c_str(), F_OK) != 0) return std::nullopt;
    if (::access(path.c_str(), R_OK) != 0)
        return std::strerror(errno);
    if (::access(path.c_str(), W_OK) != 0)
        return errno == EROFS ? "the file system is read-only"
                              : "the file is read-only (" + std::string(std::strerror(errno)) + ")";
    return std::nullopt;
}

// Opens the file as open() does: a corrupt one set aside and a fresh one made.
Loaded loadOrReplace(const fs::path& path) {
    if (auto why = notRegularWithSides(path)) return notLoaded(Outcome::Unusable, *why);
    if (auto why = notWritable(path)) return notLoaded(Outcome::Unreadable, *why);
    Loaded loaded = load(path);
    if (loaded.outcome == Outcome::Unreadable && ::access(path.parent_path().c_str(), W_OK) != 0) {
        const int error = errno;
        loaded.error = "the folder " + path.parent_path().string() + " cannot be written (" +
                       std::strerror(error) + ")";
    }
    if (loaded.outcome == Outcome::Corrupt) {
        loaded.db.reset();
        if (auto aside = setAside(path)) {
            std::string why = std::move(loaded.error);
            loaded = load(path);
            loaded.keptAs = *aside;
            loaded.why = std::move(why);
        }
    }
    return loaded;
}

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> idOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

}  // namespace

std::string cannotSaveLine(const fs::path& path, const std::string& error) {
    return "morninghouse: cannot save the game to " + path.string() + ": " + error +
           "; progress is not being saved, and the game tries again at each save";
}

// ---- what a provider shares with its stores

struct ProviderState {
    SqliteStoreProvider::Report report;
    fs::path dir;

    // "" once this process holds the folder's lock file as it is now (taken
    // anew when the folder or the file was removed, moved or replaced);
    // else why nothing may be written.
    std::string takeLock() {
        std::lock_guard guard(mutex);
        if (lock && lock->current()) return "";
        try {
            auto fresh = std::make_unique<FolderLock>(dir);
            if (!fresh->held()) return fresh->error();
            lock = std::move(fresh);
            return "";
        } catch (const StoreInUse& e) {
            return e.what();
        }
    }

    void failing(const void* who, std::string cause) {
        std::lock_guard guard(mutex);
        causes[who] = std::move(cause);
    }
    void working(const void* who) {
        std::lock_guard guard(mutex);
        causes.erase(who);
    }
    void keptAside(const fs::path& aside) {
        std::lock_guard guard(mutex);
        note = "the saved game could not be read; it is kept as " + aside.string();
    }
    bool anyFailing() const {
        std::lock_guard guard(mutex);
        return !causes.empty();
    }
    std::string notice() const {
        std::lock_guard guard(mutex);
        if (!causes.empty()) return "progress is not being saved: " + causes.begin()->second;
        return note;
    }

    mutable std::mutex mutex;  // guards what follows
    std::unique_ptr<FolderLock> lock;
    std::map<const void*, std::string> causes;  // why, by store, while its saves fail
    std::string note;                           // the last saved game set aside
};

namespace {

// The file's side of a store, used by one committing thread at a time (the
// writer's, or a flushing one): the newest value of every key, the
// connection and its statements. A commit writes the keys it is given;
// after the file has been opened anew (it was gone, replaced or could not
// be written), every key.
class File {
public:
    // `unreadable`: why the file, which holds data, could not be read; it is
    // never written then.
    File(fs::path path, Loaded loaded, std::optional<std::string> unreadable,
         std::shared_ptr<ProviderState> state)
        : path_(std::move(path)),
          state_(std::move(state)),
          record_(std::move(loaded.values)),
          unreadable_(std::move(unreadable)) {
        if (loaded.db) attachTo(std::move(loaded.db));
    }
    ~File() {
        if (failing_) state_->working(this);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Saves cannot work from the start: said now, once, in `line`.
    void failingFromStart(const std::string& error, const std::string& line) {
        failing_ = true;
        state_->failing(this, error);
        state_->report(line);
    }

    bool commit(const Changes& changes) {
        for (const auto& [key, value] : changes) record_.insert_or_assign(key, value);
        std::string error;
        const bool ok = unreadable_ ? refuse(error) : write(changes, error);
        ok ? worked() : failed(error);
        return ok;
    }

private:
    bool refuse(std::string& error) const {
        error = "the file could not be read when the game started (" + *unreadable_ +
                ") and is left as it is";
        return false;
    }

    bool write(const Changes& changes, std::string& error) {
        // The file, or its folder, removed, moved or replaced: the record
        // goes to a new file there, once the folder is locked anew.
        const bool gone = db_ && idOf(path_) != id_;
        if (gone) detach();
        error = state_->takeLock();
        if (!error.empty()) {
            detach();  // the file may be another copy's now: written whole once locked again
            return false;
        }
        const bool whole = !db_;
        if (whole && !attach(error)) return false;
        const bool ok = whole ? writeEntries(record_, error) : writeEntries(changes, error);
        if (!ok) detach();
        if (ok && gone)
            state_->report("morninghouse: the saved game " + path_.string() +
                           " was gone; it is written there anew");
        return ok;
    }

    bool attach(std::string& error) {
        std::error_code ignored;
        fs::create_directories(path_.parent_path(), ignored);
        Loaded loaded = loadOrReplace(path_);
        if (!loaded.keptAs.empty()) {
            state_->keptAside(loaded.keptAs);
            state_->report("morninghouse: the saved game " + path_.string() +
                           " could not be read (" + loaded.why + "); it is kept as " +
                           loaded.keptAs.string() + ", and the game is saved there anew");
        }
        if (loaded.outcome != Outcome::Ok) {
            error = loaded.error;
            return false;
        }
        return attachTo(std::move(loaded.db), &error);
    }

    bool attachTo(Db db, std::string* error = nullptr) {
        sqlite3* raw = db.get();
        const auto id = idOf(path_);
        if (!id || prepare(raw, "BEGIN IMMEDIATE", begin_) != SQLITE_OK ||
            prepare(raw, "COMMIT", commit_) != SQLITE_OK ||
            prepare(raw, "ROLLBACK", rollback_) != SQLITE_OK ||
            prepare(raw, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)",
                    upsert_) != SQLITE_OK) {
            if (error) *error = id ? describe(raw, SQLITE_ERROR) : "the file is gone";
            detach();
            return false;
        }
        db_ = std::move(db);
        id_ = *id;
        return true;
    }

    void detach() {
        begin_.reset();
        commit_.reset();
        rollback_.reset();
        upsert_.reset();
        db_.reset();
    }

    // `seen` gets the errno that a failing step left.
    static bool run(sqlite3_stmt* st, int* seen = nullptr) {
        errno = 0;
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE && seen) *seen = errno;
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    }

    template <class Entries>
    bool writeEntries(const Entries& entries, std::string& error) {
        sqlite3* db = db_.get();
        int seen = 0;
        if (!run(begin_.get(), &seen)) {
            error = describe(db, sqlite3_extended_errcode(db), seen);
            return false;
        }
        bool ok = true;
        for (const auto& [key, value] : entries) {
            sqlite3_stmt* st = upsert_.get();
            int rc = bind(st, 1, key);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(st, 2, static_cast<int>(value.index()));
            if (rc == SQLITE_OK) rc = std::visit([&](const auto& v) { return bind(st, 3, v); }, value);
            if (rc != SQLITE_OK || !run(st, &seen)) {
                ok = false;
                break;
            }
        }
        if (ok) ok = run(commit_.get(), &seen);
        if (!ok) {
            error = describe(db, sqlite3_extended_errcode(db), seen);
            run(rollback_.get());
        }
        sqlite3_clear_bindings(upsert_.get());
        return ok;
    }

    void failed(const std::string& error) {
        if (failing_) return;
        failing_ = true;
        state_->failing(this, error);
        state_->report(cannotSaveLine(path_, error));
    }

    void worked() {
        if (!failing_) return;
        failing_ = false;
        state_->working(this);
        state_->report("morninghouse: saving the game to " + path_.string() + " works again");
    }

    fs::path path_;
    std::shared_ptr<ProviderState> state_;
    Values record_;
    std::optional<std::string> unreadable_;
    Db db_;  // null: to be opened at the next commit
    Stmt begin_, commit_, rollback_, upsert_;
    FileId id_;
    bool failing_ = false;
};

class SqliteStore;

// The stores open in this process, by file, so that an open waits for the
// commits of the others.
std::mutex openMutex;
std::multimap<std::string, SqliteStore*>& openStores() {
    static std::multimap<std::string, SqliteStore*> stores;
    return stores;
}

class SqliteStore : public Store {
public:
    SqliteStore(fs::path path, Values values, std::unique_ptr<File> file)
        : path_(std::move(path)),
          values_(std::move(values)),
          file_(std::move(file)),
          writer_([f = file_.get()](const Changes& c) { return f->commit(c); }) {
        std::lock_guard lock(openMutex);
        openStores().emplace(path_.string(), this);
    }
    ~SqliteStore() override {
        {
            std::lock_guard lock(openMutex);
            auto [from, to] = openStores().equal_range(path_.string());
            for (auto it = from; it != to; ++it)
                if (it->second == this) {
                    openStores().erase(it);
                    break;
                }
        }
        writer_.stop();
    }

    std::optional<Value> get(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    void set(const std::string& key, Value value) override {
        auto it = values_.find(key);
        if (it != values_.end()) {
            if (identical(it->second, value)) return;
            it->second = std::move(value);
        } else {
            values_.emplace(key, std::move(value));
        }
        dirty_.insert(key);
    }

    bool close() override {
        if (!dirty_.empty()) {
            Changes batch;
            for (const auto& key : dirty_) batch.emplace(key, values_.find(key)->second);
            dirty_.clear();
            writer_.hand(std::move(batch));
        } else if (writer_.failing()) {
            writer_.hand({});
        }
        return !writer_.failing();
    }

    bool flush() override { return writer_.flush(); }

    // Waits for the commits of every open store of the file.
    static void flushOthers(const fs::path& path) {
        std::lock_guard lock(openMutex);
        auto [from, to] = openStores().equal_range(path.string());
        for (auto it = from; it != to; ++it) it->second->flush();
    }

private:
    fs::path path_;
    Values values_;
    std::set<std::string, std::less<>> dirty_;
    std::unique_ptr<File> file_;
    Writer writer_;  // after file_, which its commits use
};

void toStderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace

// A file-size limit (ulimit -f) makes a save fail with "File too large"
// rather than end the game, unless the signal is handled already.
void ignoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction now {};
        if (::sigaction(SIGXFSZ, nullptr, &now) != 0) return;
        if ((now.sa_flags & SA_SIGINFO) || now.sa_handler != SIG_DFL) return;
        now.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &now, nullptr);
    });
}

SqliteStoreProvider::SqliteStoreProvider(fs::path dir, Report report)
    : dir_(std::move(dir)), state_(std::make_shared<ProviderState>()) {
    ignoreFileSizeSignal();
    state_->report = report ? std::move(report) : Report(toStderr);
    state_->dir = dir_;
    state_->lock = std::make_unique<FolderLock>(dir_);  // another copy's: StoreInUse
    if (!state_->lock->held()) state_->lock.reset();    // said when a store opens
}

SqliteStoreProvider::~SqliteStoreProvider() = default;

fs::path SqliteStoreProvider::fileIn(const fs::path& dir, const std::string& name) {
    return dir / (escaped(name) + ".db");
}

fs::path SqliteStoreProvider::fileFor(const std::string& name) const { return fileIn(dir_, name); }

bool SqliteStoreProvider::failing() const { return state_->anyFailing(); }

std::string SqliteStoreProvider::notice() const { return state_->notice(); }

std::unique_ptr<Store> SqliteStoreProvider::open(const std::string& name) {
    const fs::path path = fileFor(name);
    SqliteStore::flushOthers(path);
    std::error_code ignored;
    fs::create_directories(dir_, ignored);
    // Nothing in the folder is made, changed or set aside without its lock.
    const std::string unlocked = state_->takeLock();
    Loaded loaded = unlocked.empty() ? loadOrReplace(path)
                                     : notLoaded(Outcome::Unreadable, unlocked);
    if (!loaded.keptAs.empty()) {
        state_->keptAside(loaded.keptAs);
        state_->report("morninghouse: the saved game " + path.string() + " could not be read (" +
                       loaded.why + "); it is kept as " + loaded.keptAs.string() +
                       ", and a new game starts");
    }
    std::optional<std::string> unreadable;
    std::string cannotSave;  // why no save can work from the start
    if (loaded.outcome != Outcome::Ok) {
        Loaded readOnly = loadUnwritable(path);
        if (readOnly.outcome == Outcome::Ok) {
            cannotSave = loaded.error;
            loaded = std::move(readOnly);  // read; written once the file can be
        } else {
            const auto pending = pendingBeside(path);
            if (sizeOf(path) > 0 || pending)
                unreadable = pending ? loaded.error + ", and " + *pending : loaded.error;
            else
                cannotSave = loaded.error;
            loaded.db.reset();
            loaded.values.clear();
        }
    }
    Values values = loaded.values;
    auto file = std::make_unique<File>(path, std::move(loaded), unreadable, state_);
    if (unreadable)
        file->failingFromStart("the saved game " + path.string() + " could not be read (" +
                                   *unreadable + ")",
                               "morninghouse: the saved game " + path.string() +
                                   " could not be read (" + *unreadable +
                                   "); a new game starts, the file is left as it is, and "
                                   "progress is not being saved");
    else if (!cannotSave.empty())
        file->failingFromStart(cannotSave, cannotSaveLine(path, cannotSave));
    return std::make_unique<SqliteStore>(path, std::move(values), std::move(file));
}

std::string SqliteStoreProvider::fileBytes(const std::string& name) const {
    const fs::path path = fileFor(name);
    SqliteStore::flushOthers(path);
    if (!fs::exists(path) || notRegularWithSides(path)) return {};
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const Db db(raw);
    if (rc != SQLITE_OK) return {};
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(raw, "main", &size, 0);
    if (!bytes) return {};
    std::string out(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    sqlite3_free(bytes);
    return out;
}

fs::path defaultDataDir() {
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : ".";
        }
        base = fs::path(home) / ".local" / "share";
    }
    fs::path dir = base / "morninghouse";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

}  // namespace plat::store
