// The executable as a player starts it: where it finds its art library, what
// it says when it has none, and its version.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/temp_folder.h"

// Starts the built game as a separate process and checks its exit status and what it printed. Each
// test works in a temporary folder of its own, hands runGame an executable with arguments, and
// compares the GameRun that comes back. runGame sends stdout and stderr to two files in the folder
// it is given and reads them once the process has ended, so a result stays good when a later run
// overwrites those files. environ is declared here because POSIX leaves that to the program;
// through it the game gets the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// status is the exit code after a normal end, -1 when the game could not be started or a signal
// ended it, and -2 after a hang.
struct GameRun {
    int status = -1;
    std::string out, err;
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// game that reads it is started. The folder must exist already.
void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Runs the game with its output in files of `dir`. A game still running after
// a minute is a hang: it is killed and its status is -2.
GameRun runGame(const fs::path& exe, std::vector<std::string> args, const fs::path& dir) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = exe.string();
    // argv holds pointers into program and args, so both must stay alive and unchanged until the
    // spawn returns; the null pointer ends the list.
    std::vector<char*> argv{program.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        pid_t ended = 0;
        // WNOHANG makes waitpid return 0 while the game runs, so 600 looks with 0.1 s after each
        // make up the minute. Any other result ends the loop at once.
        for (int tick = 0; tick < 600 && (ended = waitpid(pid, &status, WNOHANG)) == 0; ++tick)
            usleep(100'000);
        if (ended == 0) {
            kill(pid, SIGKILL);
            // A killed process must still be waited for, or it would stay behind as a zombie.
            waitpid(pid, &status, 0);
            run.status = -2;
        } else {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    posix_spawn_file_actions_destroy(&files);
    run.out = readAll(out);
    run.err = readAll(err);
    return run;
}

// One line on stderr that says why, nothing on stdout, and a failure.
void expectRefused(const GameRun& run, const std::string& why) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // rfind from position 0 can match only at the very start, so the same words further into the
    // output would fail.
    EXPECT_EQ(run.err.rfind("morninghouse: the art library is not usable: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(why), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(Launch, ALibraryThatCannotBeUsedIsOneLineOnStderrAndAFailure) {
    plat::TempFolder tmp;
    const fs::path empty = tmp.path() / "empty", broken = tmp.path() / "broken",
                   locked = tmp.path() / "locked", folder = tmp.path() / "folder";
    fs::create_directories(empty);
    // The folder has a file in it, but not a library file: the message must be the same as for a
    // bare folder.
    writeFile(empty / "notes.txt", "");
    fs::create_directories(folder / "not-a-file.json");
    fs::create_directory(broken);
    writeFile(broken / "rooms.json", "{");
    fs::create_directory(locked);
    // Valid JSON, so the missing permission is the one thing that sets this folder apart.
    writeFile(locked / "rooms.json", "[]");
    struct Case {
        fs::path assets;
        std::string why;
    };
    std::vector<Case> cases = {
        {tmp.path() / "missing", (tmp.path() / "missing").string() + " is not there"},
        {tmp.path() / "notes.txt", (tmp.path() / "notes.txt").string() + " is not a folder"},
        {empty, empty.string() + " holds no library files"},
        {folder, "not-a-file.json: is a folder, not a library file"},
        {broken, "rooms.json: not valid JSON"},
    };
    // Root reads every folder.
    if (geteuid() != 0) {
        fs::permissions(locked, fs::perms::none);
        cases.push_back({locked, locked.string() + " cannot be read"});
    }
    // Must exist before the loop runs, or its case would be refused with "is not there" instead of
    // "is not a folder".
    writeFile(tmp.path() / "notes.txt", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assets);
        expectRefused(runGame(MH_GAME_EXE, {"--headless", "--assets", c.assets}, tmp.path()),
                      c.why);
    }
    // Without its permissions the folder could not be listed, and so not emptied, when the
    // temporary folder is removed.
    fs::permissions(locked, fs::perms::owner_all);
}

// Laid out as installed: bin/morninghouse beside share/morninghouse/.
TEST(Launch, TheLibraryBesideTheGameComesFirstAndAssetsOverridesIt) {
    plat::TempFolder tmp;
    const fs::path bin = tmp.path() / "bin", installed = tmp.path() / "share" / "morninghouse";
    fs::create_directories(bin);
    fs::create_directories(installed);
    std::error_code linked;
    // A hard link cannot cross file systems, so a copy takes its place when linking fails. Either
    // way the program starts from bin, with share/morninghouse in the place an installation has
    // it.
    fs::create_hard_link(MH_GAME_EXE, bin / "morninghouse", linked);
    if (linked) fs::copy_file(MH_GAME_EXE, bin / "morninghouse");
    const fs::path script = tmp.path() / "t.script";
    // Only the expect line counts as a check, hence "1 passed" for a script of two commands.
    writeFile(script, "frames 1\nexpect kamer == 1\n");

    // An empty installed library is taken, though the build tree has one.
    expectRefused(runGame(bin / "morninghouse", {"--headless", "--script", script}, tmp.path()),
                  installed.string() + " holds no library files");

    // The installed folder still has no library files, so a pass here shows that --assets wins
    // over it.
    GameRun run = runGame(bin / "morninghouse",
                      {"--headless", "--assets", MH_ASSET_DIR, "--script", script}, tmp.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1 passed, 0 failed\n");

    for (const auto& entry : fs::directory_iterator(MH_ASSET_DIR))
        fs::copy(entry.path(), installed / entry.path().filename());
    run = runGame(bin / "morninghouse", {"--headless", "--script", script}, tmp.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1 passed, 0 failed\n");
}

// Opening a named pipe waits for a writer: the script is looked at first.
TEST(Launch, AScriptThatIsNotARegularFileIsRefusedWithoutOpeningIt) {
    plat::TempFolder tmp;
    const fs::path pipe = tmp.path() / "play.script";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    GameRun run = runGame(MH_GAME_EXE, {"--headless", "--script", pipe.string()}, tmp.path());
    EXPECT_EQ(run.status, 1) << "-2: it waited on the pipe";
    // A refused script is reported on stdout and counted as one failure, while a refused library
    // leaves stdout empty.
    EXPECT_EQ(run.out, "cannot read " + pipe.string() + ": not a regular file\n0 passed, 1 failed\n");

    // The same for a pipe that a script includes.
    const fs::path script = tmp.path() / "t.script";
    // The name is looked up beside t.script, so the include reaches the same pipe.
    writeFile(script, "include play.script\nframes 1\n");
    run = runGame(MH_GAME_EXE, {"--headless", "--script", script.string()}, tmp.path());
    EXPECT_EQ(run.status, 1) << "-2: it waited on the pipe";
    EXPECT_NE(run.out.find("include play.script: cannot read " + pipe.string() +
                           ": not a regular file\n"),
              std::string::npos)
        << run.out;
}

TEST(Launch, VersionNamesTheGameAndItsVersion) {
    plat::TempFolder tmp;
    GameRun run = runGame(MH_GAME_EXE, {"--version"}, tmp.path());
    EXPECT_EQ(run.status, 0);
    // regex_match must cover the whole output, so an extra line fails; the digits are left open so
    // that a new version needs no change here.
    EXPECT_TRUE(std::regex_match(run.out, std::regex("morninghouse [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << run.out;
}

}  // namespace
