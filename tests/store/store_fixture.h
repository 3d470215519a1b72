// What the store tests share: files as bytes, a folder with a provider, a
// database written by another program, and running a scenario where file
// modes bind.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/sqlite_store.h"
#include "platform/temp_folder.h"

namespace storetest {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

class StoreTest : public ::testing::Test {
protected:
    plat::TempFolder dir;
    plat::store::SqliteStoreProvider provider{dir.path()};

    // The store as a new start of the game finds it.
    std::unique_ptr<plat::Store> reopen(const std::string& name = "s") {
        return plat::store::SqliteStoreProvider(dir.path()).open(name);
    }
};

// The lines a provider reports, kept.
struct Lines {
    std::vector<std::string> lines;
    plat::store::SqliteStoreProvider::Report sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
    // "" when there are `count` lines and the last holds `part`.
    std::string expect(std::size_t count, const std::string& part) const {
        if (lines.size() != count)
            return std::to_string(lines.size()) + " lines reported, not " + std::to_string(count) +
                   (lines.empty() ? "" : "; the last: " + lines.back());
        if (count > 0 && lines.back().find(part) == std::string::npos)
            return "the line \"" + lines.back() + "\" does not say \"" + part + "\"";
        return "";
    }
};

// SQL run on a database file as another program would; "" or the error.
inline std::string runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string out = rc == SQLITE_OK ? "" : (error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    sqlite3_close(db);
    return out;
}

// The first column of the first row of a query, read as another program
// would, read-only; none when the file cannot be read or the query gives no row.
inline std::optional<std::string> queryOne(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    std::optional<std::string> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Runs `scenario`, which returns what went wrong ("" when nothing did), in a
// child process, as the user nobody when `asNobody` (with `dir` handed to
// nobody first). A scenario that has not ended after `watchdogSeconds` (it
// hangs) is ended and said so.
inline std::string inChild(const std::function<std::string()>& scenario, bool asNobody = false,
                           const fs::path& dir = {}, unsigned watchdogSeconds = 120) {
    constexpr uid_t kNobody = 65534;
    if (asNobody && chown(dir.c_str(), kNobody, kNobody) != 0)
        return "cannot hand the folder to nobody";
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        close(out[0]);
        alarm(watchdogSeconds);  // its default ends the process
        std::string result = !asNobody || (setgid(kNobody) == 0 && setuid(kNobody) == 0)
                                 ? scenario()
                                 : std::string("cannot become nobody");
        if (write(out[1], result.data(), result.size()) < 0) _exit(2);
        _exit(0);
    }
    close(out[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        result += " (the scenario hung: ended after " + std::to_string(watchdogSeconds) + " s)";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += " (the scenario's process died)";
    return result;
}

// Runs `scenario` as inChild does where file modes bind: as this user, or
// for root as the user nobody.
inline std::string whereModesBind(const fs::path& dir,
                                  const std::function<std::string()>& scenario) {
    return inChild(scenario, geteuid() == 0, dir);
}

}  // namespace storetest
