// The store of a game process: one game per store, the headless game's
// temporary store removed when a signal ends it, and the last save on the
// device when the app is killed right after going to the background or
// leaving by the back key.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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

TEST(GameProcess, TheHeadlessTemporaryStoreGoesWithSigintAndSigterm) {
    for (const int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig == SIGINT ? "SIGINT" : "SIGTERM");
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
