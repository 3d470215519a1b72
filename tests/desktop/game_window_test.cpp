// The game's executable in its window under Xvfb, played by a script that
// ends with frames: the screenshot after its last frame must show the clips
// where the same script, played headless here, leaves them in the display tree.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/headless_host.h"
#include "app/script/player.h"
#include "platform/desktop/art.h"
#include "platform/desktop/png_image.h"
#include "shell/main.h"
#include "platform/temp_folder.h"

extern char** environ;

using namespace plat;
using namespace plat::desktop;
namespace fs = std::filesystem;

namespace {

// Where a probe looks: on a clip's fill (just inside its left side, where no
// text comes), or on the middle of its frame's top side.
enum class Spot { Fill, Frame };

struct Probe {
    const char* path;  // below sceneScherm
    Spot spot;
};

struct Shot {
    const char* script;  // in tests/desktop/
    std::vector<Probe> probes;
};

// The splash: the maker's credit on the black cover. The title: the play
// ball under its hotspot, whose frame is on top. The bedroom in the dark: the
// drawers' dark art, and the curtain's hotspot at the window.
const Shot kShots[] = {
    {"splash.script", {{"foundquillfen", Spot::Fill}}},
    {"title.script", {{"playbal", Spot::Fill}, {"button_play", Spot::Frame}}},
    {"bedroom.script", {{"ladenkastdonker", Spot::Fill}, {"button_gordijn", Spot::Frame}}},
};

void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.script; }

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

int runProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the window must show at a probe: the screen point and its colour.
struct Expected {
    Point at;
    uint32_t color;
};

Point along(const Quad& q, double fx, double fy) {
    const Point a = q.corners[0], b = q.corners[1], d = q.corners[3];
    return {a.x + (b.x - a.x) * fx + (d.x - a.x) * fy, a.y + (b.y - a.y) * fx + (d.y - a.y) * fy};
}

Expected expected(const Clip& clip, Spot spot) {
    const ArtStyle style = artStyle(clip.def());
    const StandIn art = standIn(clip, clip.ownShape(), style);
    if (spot == Spot::Fill) {
        const Quad inside = screenQuad(clip, art.textArea);
        return {along(inside, 1.5 / inside.width(), 0.5), *style.fill};
    }
    const Quad whole = screenQuad(clip, clip.ownShape());
    return {along(whole, 0.5, kTopFramePixels / 2 / whole.height()), *style.frame};
}

class GameWindow : public testing::TestWithParam<Shot> {};

TEST_P(GameWindow, ShowsTheClipsWhereTheHeadlessGameHasThem) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const Shot& shot = GetParam();
    const fs::path script = fs::path(MH_TEST_DIR) / "desktop" / shot.script;

    const Library library = Library::loadDirectory(MH_ASSET_DIR);
    script::HeadlessHost host(library, {});
    std::ostringstream report;
    script::Player player(script::loadScript(script), host, report);
    ASSERT_EQ(script::playHeadless(player, host), 0) << report.str();
    const uint64_t frames = host.runtime().frameCount();

    plat::TempFolder dir;
    const fs::path png = dir.path() / "shot.png";
    // The X11 and D-Bus libraries keep allocations to the end, which a
    // sanitizer build would read as the game's leaks; the window code's own
    // are checked in this process (window_test.cpp).
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanBefore = asan ? asan : "";
    setenv("ASAN_OPTIONS", (asanBefore + ":detect_leaks=0").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int status =
        runProgram({"xvfb-run", "-a", "-s", "-screen 0 1600x900x24", MH_GAME_EXE, "--store",
                    (dir.path() / "store").string(), "--script", script.string(),
                    "--screenshot-after", std::to_string(frames), png.string(), "--show-names"});
    unsetenv("SDL_AUDIODRIVER");
    if (asan)
        setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    ASSERT_EQ(status, 0);
    const auto image = readPng(png);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, host.runtime().stage().stageWidth());
    ASSERT_EQ(image->height, host.runtime().stage().stageHeight());

    std::set<uint32_t> colours;
    for (int y = 0; y < image->height; y += 4)
        for (int x = 0; x < image->width; x += 4) colours.insert(image->pixel(x, y));
    EXPECT_GE(colours.size(), 3u) << "the picture is blank";

    for (const Probe& probe : shot.probes) {
        const Clip& clip = host.game().sceneScherm->needClip(probe.path);
        const Expected e = expected(clip, probe.spot);
        EXPECT_EQ(image->pixel(int(e.at.x), int(e.at.y)), e.color)
            << probe.path << " at " << e.at.x << "," << e.at.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, GameWindow, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<Shot>& test) {
                             std::string name = test.param.script;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
