// The SQLite store: values, names, what it makes of the files it opens, and
// a save killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <thread>

#include "store/store_fixture.h"

namespace fs = std::filesystem;
using plat::Null;
using plat::Value;
using plat::store::SqliteStoreProvider;
using storetest::readFile;
using storetest::runSql;
using storetest::StoreTest;
using storetest::writeFile;
using namespace std::string_literals;

namespace {

// Equal type and equal bits, so NaN and -0.0 compare as stored.
bool identical(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    auto bits = [](const std::vector<double>& v) {
        std::vector<uint64_t> out;
        for (double d : v) out.push_back(std::bit_cast<uint64_t>(d));
        return out;
    };
    if (auto* d = std::get_if<double>(&a))
        return std::bit_cast<uint64_t>(*d) == std::bit_cast<uint64_t>(std::get<double>(b));
    if (auto* v = std::get_if<std::vector<double>>(&a))
        return bits(*v) == bits(std::get<std::vector<double>>(b));
    return a == b;
}

const std::vector<std::pair<std::string, Value>>& everyType() {
    static const std::vector<std::pair<std::string, Value>> cases = {
        {"null", Null{}},
        {"true", true},
        {"false", false},
        {"zero", int32_t{0}},
        {"intmin", std::numeric_limits<int32_t>::min()},
        {"intmax", std::numeric_limits<int32_t>::max()},
        {"tenth", 0.1},
        {"negzero", -0.0},
        {"denormal", std::numeric_limits<double>::denorm_min()},
        {"huge", std::numeric_limits<double>::max()},
        {"inf", -std::numeric_limits<double>::infinity()},
        {"nan", std::numeric_limits<double>::quiet_NaN()},
        {"whole", 3.0},
        {"empty", std::string()},
        {"text", "a\0b 'x'; DROP TABLE kv; -- \xC3\xA9"s},
        {"ints", std::vector<int32_t>{2, 1, -7, std::numeric_limits<int32_t>::min(), 0}},
        {"noints", std::vector<int32_t>{}},
        {"nums", std::vector<double>{13.9, -69.55, 71.7, -60.25, 60.25, -4.1, 1.0 / 3}},
        {"nonums", std::vector<double>{}},
        {"", std::string("empty key")},
    };
    return cases;
}

TEST_F(StoreTest, EveryTypeRoundTripsExactly) {
    auto store = provider.open("s");
    for (const auto& [key, value] : everyType()) store->set(key, value);
    for (const auto& [key, value] : everyType()) {
        ASSERT_TRUE(store->get(key)) << key;
        EXPECT_TRUE(identical(*store->get(key), value)) << "before close: " << key;
    }
    ASSERT_TRUE(store->close());

    auto again = reopen();
    for (const auto& [key, value] : everyType()) {
        auto got = again->get(key);
        ASSERT_TRUE(got) << key;
        EXPECT_TRUE(identical(*got, value)) << key;
    }
}

TEST_F(StoreTest, AbsentNullFalseZeroAndEmptyAreDistinct) {
    auto store = provider.open("s");
    store->set("n", Null{});
    store->set("f", false);
    store->set("z", int32_t{0});
    store->set("d", 0.0);
    store->set("e", std::string());
    ASSERT_TRUE(store->close());

    auto again = reopen();
    EXPECT_FALSE(again->get("missing").has_value());
    EXPECT_TRUE(std::holds_alternative<Null>(*again->get("n")));
    EXPECT_TRUE(std::holds_alternative<bool>(*again->get("f")));
    EXPECT_TRUE(std::holds_alternative<int32_t>(*again->get("z")));
    EXPECT_TRUE(std::holds_alternative<double>(*again->get("d")));
    EXPECT_TRUE(std::holds_alternative<std::string>(*again->get("e")));
}

TEST_F(StoreTest, HandleStaysUsableAfterClose) {
    auto store = provider.open("s");
    store->set("a", int32_t{1});
    ASSERT_TRUE(store->close());
    store->set("b", int32_t{2});
    store->set("a", std::string("now text"));  // a key may change type
    ASSERT_TRUE(store->close());
    EXPECT_TRUE(store->close());  // nothing pending

    auto again = reopen();
    EXPECT_EQ(*again->get("a"), Value(std::string("now text")));
    EXPECT_EQ(*again->get("b"), Value(int32_t{2}));
}

TEST_F(StoreTest, WritesWithoutCloseAreLost) {
    auto store = provider.open("s");
    store->set("kept", int32_t{1});
    ASSERT_TRUE(store->close());
    store->set("kept", int32_t{2});
    store->set("new", true);
    EXPECT_EQ(*reopen()->get("kept"), Value(int32_t{1}));  // not visible before close
    store.reset();

    auto again = reopen();
    EXPECT_EQ(*again->get("kept"), Value(int32_t{1}));
    EXPECT_FALSE(again->get("new"));
}

TEST_F(StoreTest, StoresAreSeparateByName) {
    auto a = provider.open("a");
    auto b = provider.open("b");
    a->set("k", int32_t{1});
    b->set("k", int32_t{2});
    ASSERT_TRUE(a->close() && b->close());
    EXPECT_EQ(*reopen("a")->get("k"), Value(int32_t{1}));
    EXPECT_EQ(*reopen("b")->get("k"), Value(int32_t{2}));
}

// A committed store of a few pages, for damaging.
std::string validDatabase(const fs::path& dir) {
    SqliteStoreProvider p(dir / "src");
    auto s = p.open("s");
    for (int i = 0; i < 200; ++i) s->set("key" + std::to_string(i), std::vector<int32_t>(100, i));
    EXPECT_TRUE(s->close());
    EXPECT_TRUE(s->flush());
    return p.fileBytes("s");
}

TEST_F(StoreTest, DamagedFilesAreKeptAsideAndOpenEmpty) {
    const std::string db = validDatabase(dir.path());
    ASSERT_GT(db.size(), 16384u);
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"garbage", std::string(5000, 'x')},
        {"header only", db.substr(0, 60)},
        {"truncated", db.substr(0, db.size() / 2)},
        {"pages zeroed", db.substr(0, 4096) + std::string(db.size() - 4096, '\0')},
    };
    const fs::path file = provider.fileFor("s");
    int n = 0;
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        writeFile(file, bytes);
        storetest::Lines lines;
        SqliteStoreProvider told(dir.path(), lines.sink());
        auto store = told.open("s");
        EXPECT_FALSE(store->get("key1"));

        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(++n);  // earlier ones are never overwritten
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_TRUE(readFile(aside) == bytes) << "the file kept aside is not as it was";
        // Said once, naming both files; the title says where it is kept.
        EXPECT_EQ(lines.expect(1, "it is kept as " + aside.string() + ", and a new game starts"),
                  "");
        EXPECT_NE(lines.lines.at(0).find("the saved game " + file.string() + " could not be read"),
                  std::string::npos);
        EXPECT_NE(told.notice().find(aside.string()), std::string::npos) << told.notice();
        EXPECT_FALSE(told.failing());

        store->set("fresh", true);
        EXPECT_TRUE(store->close());
        EXPECT_EQ(*reopen()->get("fresh"), Value(true));
        EXPECT_EQ(lines.expect(1, ""), "");
        store.reset();
        fs::remove(file);
    }
}

TEST_F(StoreTest, ForeignDatabaseIsKeptAside) {
    // A database of another form: its kv table lacks the type column.
    std::string foreign = validDatabase(dir.path());
    auto at = foreign.find("type INTEGER");
    ASSERT_NE(at, std::string::npos);
    foreign.replace(at, 4, "kind");
    const fs::path file = provider.fileFor("s");
    writeFile(file, foreign);

    EXPECT_FALSE(provider.open("s")->get("key1"));
    fs::path aside = file;
    aside += ".corrupt-1";
    EXPECT_TRUE(readFile(aside) == foreign) << "the file kept aside is not as it was";
}

// Tables another program made: only the game's own shape is read; any other
// is kept aside whole. Without the key as its primary key a table would take
// a new row for each key at every save while a load kept the oldest.
TEST_F(StoreTest, ATableOfAnotherShapeIsKeptAsideAndAFreshOneMade) {
    const std::vector<std::pair<const char*, const char*>> shapes = {
        {"no primary key",
         "CREATE TABLE kv(key TEXT, type INTEGER, value);"
         "INSERT INTO kv VALUES('kamer', 2, 3), ('kamer', 2, 1)"},
        {"a unique key but no primary key",
         "CREATE TABLE kv(key TEXT UNIQUE, type INTEGER, value);"
         "INSERT INTO kv VALUES('kamer', 2, 3)"},
        {"the primary key on the type",
         "CREATE TABLE kv(key TEXT, type INTEGER PRIMARY KEY, value);"
         "INSERT INTO kv VALUES('kamer', 2, 3)"},
        {"a key of two columns",
         "CREATE TABLE kv(key TEXT, type INTEGER, value, PRIMARY KEY(key, type));"
         "INSERT INTO kv VALUES('kamer', 2, 3)"},
        {"an integer key",
         "CREATE TABLE kv(key INTEGER PRIMARY KEY, type INTEGER, value);"
         "INSERT INTO kv VALUES(1, 2, 3)"},
        {"a fourth column",
         "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value, at TEXT);"
         "INSERT INTO kv VALUES('kamer', 2, 3, 'now')"},
        {"a column missing",
         "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES('kamer', 3)"},
        {"a view",
         "CREATE TABLE t(key TEXT PRIMARY KEY, type INTEGER, value);"
         "INSERT INTO t VALUES('kamer', 2, 3);"
         "CREATE VIEW kv AS SELECT key, type, value FROM t"},
    };
    const fs::path file = provider.fileFor("s");
    int n = 0;
    for (const auto& [what, sql] : shapes) {
        SCOPED_TRACE(what);
        ASSERT_EQ(runSql(file, sql), "");
        const std::string before = readFile(file);
        auto store = provider.open("s");
        EXPECT_FALSE(store->get("kamer"));
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(++n);
        EXPECT_TRUE(readFile(aside) == before) << "the file kept aside is not as it was";

        // Two saves of the key, then a fresh start: the newer value.
        store->set("kamer", int32_t{2});
        store->close();
        store->set("kamer", int32_t{4});
        store->close();
        EXPECT_TRUE(store->flush());
        store.reset();
        EXPECT_EQ(reopen()->get("kamer"), Value(int32_t{4}));
        fs::remove(file);
    }
}

TEST_F(StoreTest, TheGamesOwnShapeWrittenByAnotherProgramIsRead) {
    // With a rowid, other spellings of the types, and the rows as ints.
    const fs::path file = provider.fileFor("s");
    ASSERT_EQ(runSql(file,
                     "CREATE TABLE \"KV\"(Key text NOT NULL PRIMARY KEY, TYPE integer, Value);"
                     "INSERT INTO kv VALUES('kamer', 2, 305), ('brilfound', 1, 1)"),
              "");
    auto store = provider.open("s");
    EXPECT_EQ(store->get("kamer"), Value(int32_t{305}));
    EXPECT_EQ(store->get("brilfound"), Value(true));
    store->set("kamer", int32_t{3});
    store->close();
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(reopen()->get("kamer"), Value(int32_t{3}));
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".corrupt-1")));
}

// A commit writes only the keys whose values changed: a row that another
// program changed meanwhile stays as it left it.
TEST_F(StoreTest, ACommitWritesOnlyTheKeysThatChanged) {
    auto store = provider.open("s");
    for (const char* key : {"kamer", "kous1found", "tapijt1array"}) store->set(key, int32_t{1});
    store->close();
    ASSERT_TRUE(store->flush());
    ASSERT_EQ(runSql(provider.fileFor("s"),
                     "UPDATE kv SET value = 7 WHERE key IN ('kous1found', 'tapijt1array')"),
              "");

    store->set("kamer", int32_t{2});
    store->set("kous1found", int32_t{1});     // as the store holds it: no change
    store->set("tapijt1array", int32_t{1});
    store->set("tapijt1array", int32_t{9});   // changed and back again before the close
    store->set("tapijt1array", int32_t{1});
    store->close();
    ASSERT_TRUE(store->flush());
    store.reset();
    auto again = reopen();
    EXPECT_EQ(again->get("kamer"), Value(int32_t{2}));
    EXPECT_EQ(again->get("kous1found"), Value(int32_t{7}));
    EXPECT_EQ(again->get("tapijt1array"), Value(int32_t{1}));  // it changed since the last close
}

// A -0 over a 0 and a NaN over a NaN of other bits are changes too.
TEST_F(StoreTest, AValueOfOtherBitsIsAChange) {
    const double otherNan = std::bit_cast<double>(std::bit_cast<uint64_t>(std::nan("")) | 1);
    const std::vector<std::pair<Value, Value>> cases = {
        {0.0, -0.0},
        {std::nan(""), otherNan},
        {std::vector<double>{0.0}, std::vector<double>{-0.0}},
        {int32_t{1}, true},
        {std::vector<int32_t>{}, std::vector<double>{}},
    };
    auto store = provider.open("s");
    for (const auto& [before, after] : cases) {
        store->set("k", before);
        store->close();
        store->set("k", after);
        store->close();
        ASSERT_TRUE(store->flush());
        EXPECT_TRUE(identical(*reopen()->get("k"), after));
    }
}

TEST_F(StoreTest, EmptyFileIsAnEmptyStore) {
    writeFile(provider.fileFor("s"), "");
    auto store = provider.open("s");
    store->set("k", int32_t{5});
    EXPECT_TRUE(store->close());
    EXPECT_EQ(*reopen()->get("k"), Value(int32_t{5}));
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos);
}

TEST_F(StoreTest, HostileNamesStayInTheFolder) {
    const std::vector<std::string> names = {"../escape",
                                            "/etc/escape",
                                            "a/b",
                                            "..",
                                            ".",
                                            "",
                                            "x.db",
                                            "s.db-journal",
                                            "with space",
                                            "%41",
                                            "A",
                                            "nul\0byte"s,
                                            "\xC3\xA9t\xC3\xA9"};
    const fs::path inner = dir.path() / "inner";
    SqliteStoreProvider p(inner);
    for (const auto& name : names) {
        EXPECT_EQ(p.fileFor(name).parent_path(), inner) << name;
        auto s = p.open(name);
        s->set("name", name);
        EXPECT_TRUE(s->close()) << name;
    }
    for (const auto& name : names)
        EXPECT_EQ(*SqliteStoreProvider(inner).open(name)->get("name"), Value(name)) << name;
    // Nothing but the store files and the folders' locks, all directly in the folder.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        if (entry.is_directory()) {
            EXPECT_EQ(entry.path(), inner);
        } else if (entry.path().filename() != plat::store::FolderLock::kFileName) {
            EXPECT_EQ(entry.path().parent_path(), inner);
            EXPECT_TRUE(entry.path().string().ends_with(".db")) << entry.path();
        }
    }
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(StoreTest, DefaultDataDirFollowsXdgElseHome) {
    const fs::path xdg = dir.path() / "xdg", home = dir.path() / "home";
    const fs::path fromHome = home / ".local" / "share" / "morninghouse";
    const std::vector<std::pair<std::optional<std::string>, fs::path>> cases = {
        {xdg.string(), xdg / "morninghouse"},
        {std::nullopt, fromHome},
        {"", fromHome},
        {"relative/path", fromHome},  // only an absolute path counts
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const auto& [value, expected] : cases) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", value ? value->c_str() : nullptr);
        EXPECT_EQ(plat::store::defaultDataDir(), expected) << value.value_or("(unset)");
        EXPECT_TRUE(fs::is_directory(expected));
    }
}

// ---- a save killed at random moments

// A record of 120 keys, saved generation after generation; key k changes
// every (k % 4 + 1)th generation, so most commits write some keys only.
constexpr int kRecordKeys = 120;

int period(int key) { return key % 4 + 1; }

// Key k as the record holds it at `generation`.
Value recordValue(int32_t generation, int key) {
    const int32_t changed = generation - generation % period(key);
    switch (key % 3) {
        case 0:
            return std::vector<int32_t>(300, changed);
        case 1:
            return std::string(500, 'a' + key % 26) + std::to_string(changed);
        default:
            return std::vector<double>(100, changed + 0.1);
    }
}

// The generation a whole record holds; 0 for an empty store; -1 when mixed or partial.
int32_t recordGeneration(plat::Store& store) {
    auto first = store.get("k0");  // changes every generation
    if (!first) {
        for (int k = 0; k < kRecordKeys; ++k)
            if (store.get("k" + std::to_string(k))) return -1;
        return 0;
    }
    int32_t generation = std::get<std::vector<int32_t>>(*first).at(0);
    for (int k = 0; k < kRecordKeys; ++k) {
        auto v = store.get("k" + std::to_string(k));
        if (!v || !identical(*v, recordValue(generation, k))) return -1;
    }
    return generation;
}

// Saves on and on: the whole record first, then the keys each generation
// changes. Saves come faster than commits, so the writer is nearly always
// committing; now and then a flush commits on this thread.
[[noreturn]] void saveForever(const fs::path& dir, int32_t generation) {
    auto store = SqliteStoreProvider(dir).open("rec");
    for (bool whole = true;; ++generation, whole = false) {
        for (int k = 0; k < kRecordKeys; ++k)
            if (whole || generation % period(k) == 0)
                store->set("k" + std::to_string(k), recordValue(generation, k));
        store->close();
        if (generation % 5 == 0) store->flush();
    }
}

TEST_F(StoreTest, KilledSaveLeavesTheOldOrTheNewRecord) {
    std::mt19937 rng(20240611);
    // The kill comes at a random moment up to this late; it waits longer
    // after a round that ended before any commit (a loaded machine).
    int maxDelayMicros = 40000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int32_t generation = 0;
    for (int round = 0; round < 60 && std::chrono::steady_clock::now() < deadline; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(dir.path(), generation + 1);
        std::uniform_int_distribution<int> delayMicros(0, maxDelayMicros);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        auto store = SqliteStoreProvider(dir.path()).open("rec");
        int32_t now = recordGeneration(*store);
        ASSERT_GE(now, generation) << "round " << round << ": record partial or lost";
        if (now == generation) maxDelayMicros = std::min(2 * maxDelayMicros, 2'000'000);
        generation = now;
    }
    EXPECT_GT(generation, 1) << "no save finished: the test proved nothing";
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos);
}

}  // namespace
