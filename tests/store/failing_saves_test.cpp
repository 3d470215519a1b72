// Saves that cannot reach the device: reported once, kept, tried again at
// each save, and reported once more when they work again; a file that could
// not be read is never written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "store/store_fixture.h"

namespace fs = std::filesystem;
using plat::Value;
using plat::store::SqliteStoreProvider;
using namespace storetest;

namespace {

// A save point: the record's room code changed and closed; close's answer.
bool save(plat::Store& store, int32_t kamer) {
    store.set("kamer", kamer);
    return store.close();
}

std::string text(const std::optional<Value>& v) {
    if (!v) return "nothing";
    const auto* i = std::get_if<int32_t>(&*v);
    return i ? "kamer " + std::to_string(*i) : "another value";
}

struct ModeCase {
    const char* name;
    bool savedBefore;        // a game was saved there earlier
    bool leftoverWal;        // that save's last commit still in the -wal beside the file
    fs::perms folder, file;  // while the saves fail
    const char* says;        // in the one line, said at the start
    bool loadsSaved;         // the game goes on from that save
    bool recovers;           // saves work again once the modes are back
};

// The last commit of a saved game left in its -wal without the -shm, as in a
// copy of the folder of a game killed before it ended: the file itself holds
// kamer 2, the -wal kamer 3.
std::string leaveWal(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; UPDATE kv SET value = 3 WHERE key = 'kamer'",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(db);
    sqlite3_close(db);
    if (error.empty() && !fs::exists(file.string() + "-wal")) error = "no -wal was left";
    fs::remove(file.string() + "-shm");
    return error;
}

TEST(FailingSaves, ReadOnlyAndUnreadableFilesAndFolders) {
    using fs::perms;
    const ModeCase cases[] = {
        {"a read-only folder holding a saved game", true, false, perms(0555), perms(0644),
         "saves cannot be written (Permission denied)", true, true},
        {"a read-only folder at the first start", false, false, perms(0555), perms::none,
         "morninghouse.lock cannot be made (Permission denied)", false, true},
        {"a read-only file", true, false, perms(0755), perms(0444),
         "the file is read-only (Permission denied)", true, true},
        // Mode 000 is no read-only file: it cannot be read at all.
        {"an unreadable file, left as it is", true, false, perms(0755), perms::none,
         "could not be read (Permission denied); a new game starts", false, false},
        // The file alone is not the last save: it is neither read nor written.
        {"a read-only folder holding a leftover -wal", true, true, perms(0555), perms(0644),
         "saves cannot be written (Permission denied), and ", false, false},
    };
    for (const ModeCase& c : cases) {
        plat::TempFolder dir;
        const std::string failure = whereModesBind(dir.path(), [&]() -> std::string {
            const fs::path saves = dir.path() / "saves";
            const fs::path file = SqliteStoreProvider::fileIn(saves, "s");
            fs::create_directories(saves);
            if (c.savedBefore) {
                SqliteStoreProvider earlier(saves);
                auto store = earlier.open("s");
                save(*store, c.leftoverWal ? 2 : 3);
                if (!store->flush()) return "the earlier save failed";
            }
            if (c.leftoverWal) {
                if (auto e = leaveWal(file); !e.empty()) return "cannot leave a -wal: " + e;
            }
            const std::string before = readFile(file);
            if (c.savedBefore) fs::permissions(file, c.file);
            fs::permissions(saves, c.folder);
            auto restore = [&] {
                fs::permissions(saves, perms(0755));
                if (c.savedBefore) fs::permissions(file, perms(0644));
            };

            Lines lines;
            SqliteStoreProvider provider(saves, lines.sink());
            auto store = provider.open("s");
            if (auto e = lines.expect(1, c.says); !e.empty()) return "at the start: " + e;
            if (lines.lines[0].find(file.string()) == std::string::npos)
                return "the line does not name " + file.string();
            if (!provider.failing()) return "the provider does not say the saves fail";
            if (provider.notice().find("progress is not being saved") == std::string::npos)
                return "the notice is \"" + provider.notice() + "\"";
            std::optional<Value> loaded;
            if (c.loadsSaved) loaded = Value(int32_t{3});
            if (store->get("kamer") != loaded)
                return "the game starts from " + text(store->get("kamer"));

            save(*store, 4);
            if (store->flush()) return "a save reached a file that cannot be written";
            if (save(*store, 5)) return "a close while the saves fail says they work";
            store->flush();
            if (auto e = lines.expect(1, ""); !e.empty()) return "after the saves: " + e;

            restore();
            store->close();  // the next save point, with nothing new
            const bool saved = store->flush();
            if (saved != c.recovers)
                return saved ? "the file was written" : "the saves did not work again";
            if (provider.failing() == c.recovers) return "the provider's failing() is wrong";
            if (c.recovers && !provider.notice().empty())
                return "the notice stays: " + provider.notice();
            if (auto e = lines.expect(c.recovers ? 2 : 1, c.recovers ? "works again" : "");
                !e.empty())
                return "after the modes are back: " + e;
            if (!c.recovers && readFile(file) != before) return "the unreadable file was changed";
            store.reset();
            const auto now = SqliteStoreProvider(saves).open("s")->get("kamer");
            const int32_t expected = c.recovers ? 5 : 3;
            if (now != std::optional<Value>(expected))
                return "a new start finds " + text(now) + ", not kamer " + std::to_string(expected);
            return "";
        });
        EXPECT_EQ(failure, "") << c.name;
    }
}

TEST(FailingSaves, AFolderThatCannotBeMadeIsReportedAndTriedAgainAtEachSave) {
    plat::TempFolder dir;
    const fs::path blocker = dir.path() / "blocked";
    writeFile(blocker, "");  // a plain file where the store's folder would go
    const fs::path saves = blocker / "saves";
    Lines lines;
    SqliteStoreProvider provider(saves, lines.sink());
    auto store = provider.open("s");
    store->set("kous1found", true);
    save(*store, 2);
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(provider.failing());
    EXPECT_FALSE(save(*store, 3));
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(*store->get("kamer"), Value(int32_t{3}));  // play goes on in memory
    EXPECT_EQ(lines.expect(1, "cannot save the game"), "");

    fs::remove(blocker);
    save(*store, 4);
    EXPECT_TRUE(store->flush());
    EXPECT_FALSE(provider.failing());
    EXPECT_EQ(lines.expect(2, "works again"), "");
    store.reset();
    auto again = SqliteStoreProvider(saves).open("s");
    EXPECT_EQ(again->get("kamer"), Value(int32_t{4}));
    EXPECT_EQ(again->get("kous1found"), Value(true));  // the whole record, not only the last change
}

TEST(FailingSaves, AFolderRemovedOrMovedWhilePlayingIsMadeAnewWithTheWholeRecord) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "removed");
        plat::TempFolder dir;
        const fs::path saves = dir.path() / "saves", elsewhere = dir.path() / "elsewhere";
        Lines lines;
        SqliteStoreProvider provider(saves, lines.sink());
        auto store = provider.open("s");
        store->set("kous1found", true);
        save(*store, 2);
        ASSERT_TRUE(store->flush());
        if (moved)
            fs::rename(saves, elsewhere);
        else
            fs::remove_all(saves);

        save(*store, 3);
        EXPECT_TRUE(store->flush());
        EXPECT_FALSE(provider.failing());
        EXPECT_EQ(lines.expect(1, "written there anew"), "");
        store.reset();
        auto again = SqliteStoreProvider(saves).open("s");
        EXPECT_EQ(again->get("kamer"), Value(int32_t{3}));
        EXPECT_EQ(again->get("kous1found"), Value(true));
        if (moved) {  // the moved folder keeps the game as it was
            EXPECT_EQ(SqliteStoreProvider(elsewhere).open("s")->get("kamer"), Value(int32_t{2}));
        }
    }
}

TEST(FailingSaves, AFileLockedByAnotherProgramIsWrittenOnceItIsFree) {
    plat::TempFolder dir;
    Lines lines;
    SqliteStoreProvider provider(dir.path(), lines.sink());
    auto store = provider.open("s");
    save(*store, 2);
    ASSERT_TRUE(store->flush());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(provider.fileFor("s").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    save(*store, 3);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(lines.expect(1, "locked"), "");

    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    store->close();
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(lines.expect(2, "works again"), "");
    store.reset();
    EXPECT_EQ(SqliteStoreProvider(dir.path()).open("s")->get("kamer"), Value(int32_t{3}));
}

}  // namespace

namespace {

enum class Thing { Pipe, Folder, Socket, Device, ReadOnlyFile };

// Puts `thing` at `path`; "" or what went wrong.
std::string make(Thing thing, const fs::path& path) {
    switch (thing) {
        case Thing::Pipe:
            return mkfifo(path.c_str(), 0644) == 0 ? "" : "no named pipe";
        case Thing::Folder:
            return fs::create_directory(path) ? "" : "no folder";
        case Thing::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (path.string().size() >= sizeof address.sun_path) return "the path is too long";
            std::strcpy(address.sun_path, path.c_str());
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            const bool bound =
                fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            if (fd >= 0) close(fd);
            return bound ? "" : "no socket";
        }
        case Thing::Device:
            fs::create_symlink("/dev/null", path);
            return "";
        case Thing::ReadOnlyFile:
            writeFile(path, "");
            fs::permissions(path, fs::perms(0444));
            return "";
    }
    return "";
}

struct ThingCase {
    const char* name;
    const char* at;  // beside the saved game's file ("" for the file itself), or "lock"
    Thing thing;
    const char* says;  // in the one line, after the path of the thing
    bool loadsSaved;   // the game goes on from the save before
};

}  // namespace

// Not a saved game where one should be, or a lock that cannot be taken:
// the start never blocks, one line names the file and the cause, the game
// plays on without saving, and saves work again once the thing is gone.
// Each case runs in a child process that a watchdog ends when it hangs.
TEST(FailingSaves, FilesThatAreNotRegularAndLocksThatCannotBeTaken) {
    const ThingCase cases[] = {
        {"a named pipe as the saved game", "", Thing::Pipe,
         " is not a regular file (it is a named pipe)", false},
        {"a folder as the saved game", "", Thing::Folder,
         " is not a regular file (it is a folder)", false},
        {"a socket as the saved game", "", Thing::Socket,
         " is not a regular file (it is a socket)", false},
        {"a link to a device as the saved game", "", Thing::Device,
         " is not a regular file (it is a device)", false},
        {"a named pipe as the -wal", "-wal", Thing::Pipe,
         " is not a regular file (it is a named pipe)", true},
        {"a folder as the -shm", "-shm", Thing::Folder,
         " is not a regular file (it is a folder)", true},
        {"a named pipe as the -journal", "-journal", Thing::Pipe,
         " is not a regular file (it is a named pipe)", true},
        {"a folder as the lock file", "lock", Thing::Folder,
         " cannot be opened for writing (Is a directory)", true},
        {"a read-only lock file", "lock", Thing::ReadOnlyFile,
         " cannot be opened for writing (Permission denied)", true},
        {"a named pipe as the lock file", "lock", Thing::Pipe,
         " is not a regular file", true},
    };
    for (const ThingCase& c : cases) {
        plat::TempFolder dir;
        const std::string failure = whereModesBind(dir.path(), [&]() -> std::string {
            const fs::path saves = dir.path() / "saves";
            const fs::path file = SqliteStoreProvider::fileIn(saves, "s");
            const bool lock = std::string_view(c.at) == "lock";
            const fs::path thing =
                lock ? saves / plat::store::FolderLock::kFileName : fs::path(file.string() + c.at);
            fs::create_directories(saves);
            if (c.loadsSaved) {
                SqliteStoreProvider earlier(saves);
                auto store = earlier.open("s");
                save(*store, 3);
                if (!store->flush()) return "the earlier save failed";
            }
            if (lock) fs::remove(thing);
            if (auto e = make(c.thing, thing); !e.empty()) return e;

            Lines lines;
            {
                SqliteStoreProvider provider(saves, lines.sink());
                auto store = provider.open("s");
                if (auto e = lines.expect(1, thing.string() + c.says); !e.empty())
                    return "at the start: " + e;
                if (lines.lines[0].find("readonly database") != std::string::npos)
                    return "the line blames a read-only database: " + lines.lines[0];
                if (!provider.failing()) return "the provider does not say the saves fail";
                if (provider.notice().find(thing.string()) == std::string::npos)
                    return "the notice does not name the file: " + provider.notice();
                std::optional<Value> loaded;
                if (c.loadsSaved) loaded = Value(int32_t{3});
                if (store->get("kamer") != loaded)
                    return "the game starts from " + text(store->get("kamer"));

                save(*store, 4);
                if (store->flush()) return "a save says it worked";
                if (auto e = lines.expect(1, ""); !e.empty()) return "after a save: " + e;
                if (!fs::exists(fs::symlink_status(thing))) return "the thing was removed";

                fs::remove_all(thing);
                save(*store, 5);
                if (!store->flush()) return "the saves did not work again";
                if (auto e = lines.expect(2, "works again"); !e.empty()) return "at last: " + e;
                if (!provider.notice().empty()) return "the notice stays: " + provider.notice();
                if (lock && !fs::is_regular_file(thing)) return "no lock file made";
            }
            const auto now = SqliteStoreProvider(saves).open("s")->get("kamer");
            if (now != std::optional<Value>(int32_t{5}))
                return "a new start finds " + text(now) + ", not kamer 5";
            return "";
        });
        EXPECT_EQ(failure, "") << c.name;
    }
}

// A file-size limit (ulimit -f) fails the save that would pass it, as a
// full disk does: said once, kept, and written once the limit allows it;
// the process lives on (SIGXFSZ would end it).
TEST(FailingSaves, AFileSizeLimitIsAFailingSaveKeptAndTriedAgain) {
    plat::TempFolder dir;
    const std::string failure = inChild([&]() -> std::string {
        Lines lines;
        SqliteStoreProvider provider(dir.path(), lines.sink());
        auto store = provider.open("s");
        if (!save(*store, 2) || !store->flush()) return "the first save failed";
        rlimit before{};
        if (getrlimit(RLIMIT_FSIZE, &before) != 0) return "no limit to read";
        rlimit low = before;
        low.rlim_cur = 64 * 1024;
        if (setrlimit(RLIMIT_FSIZE, &low) != 0) return "cannot set the limit";

        const std::string big(1 << 20, 'x');
        store->set("big", big);
        save(*store, 3);
        if (store->flush()) return "a save past the limit says it worked";
        if (auto e = lines.expect(1, "File too large"); !e.empty()) return e;
        if (!provider.failing()) return "the provider does not say the saves fail";
        save(*store, 4);
        store->flush();
        if (auto e = lines.expect(1, ""); !e.empty()) return "after the second save: " + e;

        if (setrlimit(RLIMIT_FSIZE, &before) != 0) return "cannot lift the limit";
        store->close();
        if (!store->flush()) return "the saves did not work again";
        if (auto e = lines.expect(2, "works again"); !e.empty()) return e;
        store.reset();
        auto again = SqliteStoreProvider(dir.path()).open("s");
        if (again->get("kamer") != std::optional<Value>(int32_t{4})) return "kamer 4 was lost";
        if (again->get("big") != std::optional<Value>(big)) return "the big value was lost";
        return "";
    });
    EXPECT_EQ(failure, "");
}
