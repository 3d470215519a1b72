// The store of a game process: one game per store, the headless game's
// temporary store removed when a signal ends it, and the last save on the
// device when the app is killed right after going to the background or
// leaving by the back key.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include "app/script/launch.h"
#include "platform/headless/headless.h"
#include "shell/main.h"
#include "store/store_fixture.h"

namespace fs = std::filesystem;
using plat::Value;
using plat::store::SqliteStoreProvider;
using namespace storetest;

namespace {

// Starts the game with `args`, both its output streams into `output`, and
// TMPDIR set to `tmp` when given.
pid_t startGame(const std::vector<std::string>& args, const fs::path& output,
                const fs::path& tmp = {}) {
    const pid_t child = fork();
    if (child != 0) return child;
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(126);
    if (!tmp.empty()) setenv("TMPDIR", tmp.c_str(), 1);
    std::vector<char*> argv = {const_cast<char*>(MH_GAME_EXE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(MH_GAME_EXE, argv.data());
    _exit(127);
}

int waitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// The child's status once it has ended; nullopt, the child killed, when it
// has not ended within a generous `seconds` (it hangs).
std::optional<int> waitWithin(pid_t child, int seconds = 120) {
    for (int i = 0; i < seconds * 100; ++i) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitFor(child);
    return std::nullopt;
}

// Waits until `file` is there (a game has made its store); false after a
// generous while.
bool appears(const std::function<bool()>& there) {
    for (int i = 0; i < 6000; ++i) {
        if (there()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(GameProcess, ASecondGameOnAStoreInUseSaysSoAndEndsWithAnError) {
    plat::TempFolder dir;
    const fs::path saves = dir.path() / "saves", script = dir.path() / "short.script";
    writeFile(script, "frames 5\n");
    const fs::path output = dir.path() / "output.txt";
    const std::vector<std::string> args = {"--headless", "--store", saves.string(), "--script",
                                           script.string()};
    {
        SqliteStoreProvider first(saves);  // the first game, playing on
        auto store = first.open("tqstaat25");
        store->set("kamer", int32_t{3});
        store->close();
        ASSERT_TRUE(store->flush());

        const int status = waitFor(startGame(args, output));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "status " << status;
        EXPECT_NE(readFile(output).find("is in use by another copy of the game"), std::string::npos)
            << readFile(output);
        EXPECT_EQ(store->get("kamer"), Value(int32_t{3}));
    }
    // Once the first game is gone, the next one plays.
    const int status = waitFor(startGame(args, output));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(output);
    EXPECT_EQ(SqliteStoreProvider(saves).open("tqstaat25")->get("kamer"), Value(int32_t{3}));
}

TEST(GameProcess, ANamedPipeAsTheSavedGameNeitherHoldsTheStartNorEndsPlay) {
    plat::TempFolder dir;
    const fs::path saves = dir.path() / "saves", script = dir.path() / "short.script";
    const fs::path output = dir.path() / "output.txt", pipe = saves / "tqstaat25.db";
    fs::create_directories(saves);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    writeFile(script, "frames 40\n");
    const auto status = waitWithin(
        startGame({"--headless", "--store", saves.string(), "--script", script.string()}, output));
    ASSERT_TRUE(status) << "the game hung: " << readFile(output);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readFile(output);
    const std::string said = readFile(output);
    const std::string line = pipe.string() + " is not a regular file (it is a named pipe)";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line), said.rfind(line)) << "said more than once: " << said;
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

// The folder removed, moved, or its lock file removed while the first copy
// plays: its next save locks the folder anew, so a second copy started
// afterwards is refused and the file holds the first copy's game alone.
TEST(GameProcess, AStoreMadeAnewIsLockedAnewAndASecondCopyRefused) {
    const std::pair<const char*, void (*)(const fs::path&)> ways[] = {
        {"the folder removed", [](const fs::path& saves) { fs::remove_all(saves); }},
        {"the folder moved",
         [](const fs::path& saves) { fs::rename(saves, saves.string() + "-moved"); }},
        {"the lock file removed",
         [](const fs::path& saves) { fs::remove(saves / plat::store::FolderLock::kFileName); }},
    };
    for (const auto& [what, away] : ways) {
        SCOPED_TRACE(what);
        plat::TempFolder dir;
        const fs::path saves = dir.path() / "saves", script = dir.path() / "short.script";
        const fs::path output = dir.path() / "output.txt";
        writeFile(script, "frames 5\n");
        SqliteStoreProvider first(saves);
        auto store = first.open("tqstaat25");
        store->set("kous1found", true);
        store->set("kamer", int32_t{2});
        store->close();
        ASSERT_TRUE(store->flush());
        away(saves);
        store->set("kamer", int32_t{3});
        store->close();
        ASSERT_TRUE(store->flush());

        const int status = waitFor(startGame(
            {"--headless", "--store", saves.string(), "--script", script.string()}, output));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << readFile(output);
        EXPECT_NE(readFile(output).find("is in use by another copy of the game"), std::string::npos)
            << readFile(output);
        store.reset();
        auto again = SqliteStoreProvider(saves).open("tqstaat25");
        EXPECT_EQ(again->get("kamer"), Value(int32_t{3}));
        EXPECT_EQ(again->get("kous1found"), Value(true));
    }
}

// The rows of the key kamer in the store's file, read as another program
// would; nullopt while the file holds no table yet.
std::optional<int> kamerRows(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    const auto rows = queryOne(file, "SELECT count(*) FROM kv WHERE key = 'kamer'");
    return rows ? std::optional<int>(std::stoi(*rows)) : std::nullopt;
}

// The folder removed and a second copy started before the first one's next
// save: the second holds the folder, and the first saves nothing there.
TEST(GameProcess, AfterTheFolderIsGoneACopyThatLocksItFirstKeepsTheOtherOut) {
    plat::TempFolder dir;
    const fs::path saves = dir.path() / "saves", script = dir.path() / "long.script";
    writeFile(script, "frames 100000000\n");
    Lines lines;
    SqliteStoreProvider first(saves, lines.sink());
    auto store = first.open("tqstaat25");
    store->set("kamer", int32_t{2});
    store->close();
    ASSERT_TRUE(store->flush());
    fs::remove_all(saves);

    const pid_t second = startGame({"--headless", "--store", saves.string(), "--script",
                                    script.string()},
                                   dir.path() / "output.txt");
    const fs::path file = saves / "tqstaat25.db";
    EXPECT_TRUE(appears([&] { return kamerRows(file).has_value(); }))
        << "the second copy made no store";
    store->set("kamer", int32_t{3});
    store->close();
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(lines.expect(1, "is in use by another copy of the game"), "");
    EXPECT_TRUE(first.failing());
    kill(second, SIGKILL);
    waitFor(second);
    // The second copy's new game, without a key of the first's.
    EXPECT_EQ(kamerRows(file), std::optional<int>(0));
}

TEST(GameProcess, TheHeadlessTemporaryStoreGoesWithSigintSigtermAndSighup) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        plat::TempFolder dir;
        const fs::path tmp = dir.path() / "tmp", script = dir.path() / "long.script";
        fs::create_directories(tmp);
        writeFile(script, "frames 100000000\n");
        const pid_t game =
            startGame({"--headless", "--script", script.string()}, dir.path() / "output.txt", tmp);

        // The game has made its store once the store's file is there.
        bool made = false;
        for (int i = 0; i < 1000 && !made; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            for (const auto& entry : fs::directory_iterator(tmp))
                made = made || fs::exists(entry.path() / "tqstaat25.db");
        }
        EXPECT_TRUE(made) << "no store appeared in " << tmp;
        kill(game, sig);
        const int status = waitFor(game);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
        EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary store is still there";
    }
}

// A game in a child process on `dir`: the bathroom cupboard turned and
// saved, then `leave`, then the process gone at once, as an app the system
// kills.
void saveThenVanish(const fs::path& dir, void (*leave)(plat::Runtime&)) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const plat::Library library = plat::Library::loadDirectory(MH_ASSET_DIR);
        plat::headless::Options options;
        options.storeDir = dir;
        plat::headless::Backend backend(library, options);
        auto game = script::launchGame(backend.runtime());
        game->kamer = 305;
        game->kastarray[0] = 3;
        game->saveStaat();
        leave(backend.runtime());
        _exit(0);
    }
    const int status = waitFor(child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(GameProcess, TheLastSaveIsOnTheDeviceWhenTheAppGoesToTheBackgroundOrLeaves) {
    const std::pair<const char*, void (*)(plat::Runtime&)> leaves[] = {
        {"deactivated", [](plat::Runtime& rt) { rt.deactivate(); }},
        {"the back key's exit", [](plat::Runtime& rt) { rt.backKey(); }},
    };
    for (const auto& [what, leave] : leaves) {
        SCOPED_TRACE(what);
        plat::TempFolder dir;
        saveThenVanish(dir.path(), leave);
        auto store = SqliteStoreProvider(dir.path()).open("tqstaat25");
        EXPECT_EQ(store->get("kamer"), Value(int32_t{305}));
        const auto kast = store->get("kastarray");
        ASSERT_TRUE(kast && std::holds_alternative<std::vector<int32_t>>(*kast));
        EXPECT_EQ(std::get<std::vector<int32_t>>(*kast).at(0), 3);
    }
}

}  // namespace
