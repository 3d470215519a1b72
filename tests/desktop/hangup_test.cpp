// SIGHUP (the terminal closed) ends the game in the window as closing the
// window does: the run ends on its own and the saves are on the device.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/sqlite_store.h"
#include "store/store_fixture.h"
#include "platform/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The stored value of `key` as SQL text, read as another program would;
// empty when there is none yet.
std::string stored(const fs::path& file, const std::string& key) {
    return storetest::queryOne(file, "SELECT quote(value) FROM kv WHERE key = '" + key + "'")
        .value_or("");
}

TEST(Hangup, EndsTheWindowsRunAsClosingTheWindowDoes) {
    plat::TempFolder dir;
    const fs::path saves = dir.path() / "saves", script = dir.path() / "curtain.script";
    const fs::path output = dir.path() / "output.txt";
    // The curtain's press saves; then the game plays on and on.
    std::ofstream(script) << "frames 90\ntap sceneScherm\nuntil fadeisthere == false max 40\n"
                             "tap sceneScherm.button_play\nuntil intitelscherm == false max 60\n"
                             "until fadeisthere == false max 20\ntap sceneScherm.button_gordijn\n"
                             "frames 100000000\n";
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(126);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(MH_GAME_EXE, MH_GAME_EXE, "--store", saves.c_str(), "--script", script.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    const fs::path file = plat::store::SqliteStoreProvider::fileIn(saves, "tqstaat25");
    bool saved = false;
    for (int i = 0; i < 12000 && !saved; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        saved = fs::exists(file) && stored(file, "gordijn_toe") == "0";
    }
    EXPECT_TRUE(saved) << "the curtain's save never came: " << std::ifstream(output).rdbuf();
    kill(game, SIGHUP);
    int status = 0;
    for (int i = 0; i < 12000 && waitpid(game, &status, WNOHANG) != game; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(game, &status, WNOHANG) == 0) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        FAIL() << "the game did not end on SIGHUP";
    }
    EXPECT_TRUE(WIFEXITED(status))
        << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(stored(file, "gordijn_toe"), "0");
    EXPECT_EQ(stored(file, "kamer"), "1");
    // The folder is free again: the game let go of its lock.
    EXPECT_NO_THROW(plat::store::SqliteStoreProvider{saves});
}

}  // namespace
