#include "platform/store/sqlite_store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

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

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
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

// ---- the store

using Values = std::map<std::string, Value, std::less<>>;

class SqliteStore : public Store {
public:
    SqliteStore(Db db, Values values) : db_(std::move(db)), values_(std::move(values)) {}

    std::optional<Value> get(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    void set(const std::string& key, Value value) override {
        values_.insert_or_assign(key, std::move(value));
        dirty_.insert(key);
    }

    bool close() override {
        if (dirty_.empty()) return true;
        if (!db_ || !commit()) return false;  // the batch stays pending for the next close
        dirty_.clear();
        return true;
    }

private:
    bool commit() {
        if (!exec(db_.get(), "BEGIN IMMEDIATE")) return false;
        bool ok = writeDirty() && exec(db_.get(), "COMMIT");
        if (!ok) exec(db_.get(), "ROLLBACK");
        return ok;
    }

    bool writeDirty() {
        Stmt st;
        if (prepare(db_.get(), "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)",
                    st) != SQLITE_OK)
            return false;
        for (const auto& key : dirty_) {
            const Value& value = values_.at(key);
            sqlite3_reset(st.get());
            int rc = bind(st.get(), 1, key);
            if (rc == SQLITE_OK)
                rc = sqlite3_bind_int(st.get(), 2, static_cast<int>(value.index()));
            if (rc == SQLITE_OK)
                rc = std::visit([&](const auto& v) { return bind(st.get(), 3, v); }, value);
            if (rc != SQLITE_OK || sqlite3_step(st.get()) != SQLITE_DONE) return false;
        }
        return true;
    }

    Db db_;  // null: the file could not be used and the store lives in memory only
    Values values_;
    std::set<std::string, std::less<>> dirty_;
};

// ---- opening a file

enum class Outcome { Ok, Corrupt, Unreadable };

struct Loaded {
    Outcome outcome = Outcome::Unreadable;
    Db db;
    Values values;
};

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

int quickCheck(sqlite3* db) {
    Stmt st;
    int rc = prepare(db, "PRAGMA quick_check", st);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return rc;
    auto* result = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    return result && std::string_view(result) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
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

Loaded load(const fs::path& path) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Loaded out;
    out.db.reset(raw);
    if (rc != SQLITE_OK) return out;
    // Another process may be committing the same file this moment.
    sqlite3_busy_timeout(out.db.get(), 2000);
    rc = sqlite3_exec(out.db.get(), "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr,
                      nullptr, nullptr);
    if (rc == SQLITE_OK) rc = quickCheck(out.db.get());
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(out.db.get(),
                          "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, "
                          "type INTEGER NOT NULL, value) WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = readAll(out.db.get(), out.values);
    out.outcome = rc == SQLITE_OK ? Outcome::Ok : classify(rc);
    return out;
}

// Renames a corrupt file, and its journal files, to the first free
// "<file>.corrupt-<n>". False when it cannot be moved.
bool setAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) return false;
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            fs::path side = path, sideAside = aside;
            side += suffix;
            sideAside += suffix;
            // A leftover journal of a moved file is harmless: SQLite drops
            // the journal of an empty database.
            if (fs::exists(fs::symlink_status(side, ec))) fs::rename(side, sideAside, ec);
        }
        return true;
    }
    return false;
}

bool plainChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

}  // namespace

SqliteStoreProvider::SqliteStoreProvider(fs::path dir) : dir_(std::move(dir)) {}

fs::path SqliteStoreProvider::fileFor(const std::string& name) const {
    static const char hex[] = "0123456789ABCDEF";
    std::string file;
    for (unsigned char c : name) {
        if (plainChar(c)) {
            file += static_cast<char>(c);
        } else {
            file += '%';
            file += hex[c >> 4];
            file += hex[c & 0xF];
        }
    }
    return dir_ / (file + ".db");
}

std::unique_ptr<Store> SqliteStoreProvider::open(const std::string& name) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    fs::path path = fileFor(name);
    Loaded loaded = load(path);
    if (loaded.outcome == Outcome::Corrupt) {
        loaded.db.reset();
        if (setAside(path)) loaded = load(path);
    }
    if (loaded.outcome != Outcome::Ok) loaded = Loaded{};  // empty, in memory only
    return std::make_unique<SqliteStore>(std::move(loaded.db), std::move(loaded.values));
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
