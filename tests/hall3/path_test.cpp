// The third hall's scripted paths (tests/scripts/paths/hall3.path and
// hall3_carpet.path) and the secrets of the stair hall, the bathroom and the
// kitchen into their reveals, played from crafted records, so that they run before a
// walkthrough reaches the hall. Every record they save must resume: a fresh
// game loads it whole and Play enters the room its code resumes in.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/headless_host.h"
#include "app/script/player.h"
#include "app/script/script.h"
#include "common/headless_game.h"
#include "platform/temp_folder.h"
#include "resume/save_points.h"
#include "shell/room_codes.h"
#include "soak/invariants.h"

namespace {

using game::Main;

// From the launch through the splash and the title's Play.
const char* const kPlay = R"(
frames 90
tap sceneScherm
until fadeisthere == false max 40
tap sceneScherm.button_play
until intitelscherm == false max 60
)";

struct Played {
    int code = 0;
    int passed = 0, failed = 0;
    std::string output;
    std::vector<harness::SavePoint> saves;
};

// `record` written to a fresh store as the game saves it, then `text`
// played from the launch on it.
Played play(const std::string& name, const std::function<void(Main&)>& record,
            const std::string& text) {
    harness::preferMemoryTempFolders();
    plat::TempFolder folder;
    harness::RecordingStores stores(folder.path(), name);
    plat::headless::Options options = testgame::options({});
    options.storeDir = folder.path();
    options.stores = &stores;
    script::HeadlessHost host(testgame::gameLibrary(), options);
    record(host.game());
    host.game().saveStaat();
    host.restart();
    const std::filesystem::path file = std::filesystem::path(MH_TEST_DIR) / "scripts" / name;
    script::Script s = script::parseScript(std::string(kPlay) + text, file);
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
    std::ostringstream out;
    script::Player player(std::move(s), host, out);
    Played result;
    result.code = script::playHeadless(player, host);
    result.passed = player.passed();
    result.failed = player.failed();
    result.output = out.str();
    result.saves = stores.savePoints();
    return result;
}

// Each save point, the crafted one first, on a fresh game: every key loads
// as saved, and Play enters the room of its code, faded in, keeping the
// invariants on the way.
void expectEverySaveResumes(const Played& run) {
    ASSERT_GT(run.saves.size(), 1u);
    for (const harness::SavePoint& point : run.saves) {
        SCOPED_TRACE(point.name());
        plat::TempFolder folder;
        harness::writeStoreFile(folder.path(), point);
        script::HeadlessHost host(testgame::gameLibrary(), testgame::options({}, folder.path()));
        Main& m = host.game();
        const auto& keys = game::staatKeys();
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(harness::fieldValue(m, keys[i].field), point.value(i)) << keys[i].name;
        ASSERT_EQ(harness::playFromLaunch(host), "");
        for (int i = 0; i < 30; ++i) {
            ASSERT_EQ(harness::brokenInvariant(m), std::nullopt) << "frame " << i;
            host.frame();
        }
        EXPECT_EQ(m.kamer, game::resumeRoomOf(point.kamer()));
        EXPECT_FALSE(m.fadeisthere);
    }
}

void expectPassed(const Played& run, int atLeast) {
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.failed, 0) << run.output;
    EXPECT_GE(run.passed, atLeast) << run.output;  // the path ran whole
}

TEST(Hall3Path, TheFirstVisitFromTheCatsSpot) {
    // As the living room's exit through the vanished cat saves it.
    const Played run = play("hall3", [](Main& m) { m.kamer = 8; }, "include paths/hall3.path\n");
    expectPassed(run, 50);
}

// The stair hall's dials, the bathroom's flush and the kitchen's bowls, each
// one step short of its secret, lead into their painting's reveal; its back
// lands in the hall.
TEST(Hall3Path, TheSecretsOfTheEarlierRoomsRevealTheirPaintings) {
    const Played stair = play(
        "hall3-stairhall",
        [](Main& m) {
            m.kamer = 4;
            m.paintingsreached = m.wasopen = m.droogopen = true;
            m.wasteller = 7;
            m.droogteller = 3;
        },
        R"(
until fadeisthere == false max 20
frames 40
tap sceneScherm.button_wasopen
expect-sound sndSuccess
until kamer == 801 max 12
expect painting1revealed == true
expect laatstepaintingshint == 0
expect-hidden spr_buttonhint
frames 110
restart
expect kamer == 801
frames 90
tap sceneScherm
until fadeisthere == false max 40
tap sceneScherm.button_play
until intitelscherm == false max 60
expect kamer == 8
expect painting1revealed == true
until fadeisthere == false max 20
tap sceneScherm.buttonpainting1
until fadeisthere == false max 20
tap sceneScherm.button_back
expect kamer == 8
)");
    expectPassed(stair, 12);
    expectEverySaveResumes(stair);

    const Played bath = play(
        "hall3-bathroom",
        [](Main& m) {
            m.kamer = 3;
            m.paintingsreached = true;
            m.spiegelsekwentie = "13221332";
        },
        R"(
until fadeisthere == false max 20
tap sceneScherm.button_flush
until kamer == 802 max 12
expect painting2revealed == true
expect-hidden spr_buttonhint
frames 60
tap sceneScherm.button_back
expect kamer == 8
until fadeisthere == false max 20
tap spr_buttonhint
expect-visible sceneScherm.hall.hint1
)");
    expectPassed(bath, 6);
    expectEverySaveResumes(bath);

    // Bowl 2 from pile c onto bowls 1 and 3 on pile b, in the kitchen's first cupboard.
    const Played kitchen = play(
        "hall3-kitchen",
        [](Main& m) {
            m.kamer = 5;
            m.paintingsreached = m.kaderkeukensolved = m.keukenkast1solved = true;
            m.koma = {0, 0, 0, 0, 0};
            m.komb = {0, 1, 3, 0, 0};
            m.komc = {0, 2, 0, 0, 0};
        },
        R"(
until fadeisthere == false max 20
frames 40
tap sceneScherm.button_kast1
expect kamer == 502
until fadeisthere == false max 20
tap sceneScherm.buttonc
frames 6
tap sceneScherm.buttonb
frames 6
expect-sound sndSuccess
expect kamer == 803
expect painting3revealed == true
expect komb == 0,1,3,2,0
frames 110
tap sceneScherm.button_back
expect kamer == 8
until fadeisthere == false max 20
tap spr_buttonhint
expect-visible sceneScherm.hall.hint1
)");
    expectPassed(kitchen, 8);
    expectEverySaveResumes(kitchen);
}

// The carpet from the four paintings revealed to the front door.
TEST(Hall3Path, TheCarpetSolvesThePaintingsAndTheFrontDoorLeadsOut) {
    const Played run = play(
        "hall3-carpet",
        [](Main& m) {
            m.kamer = 8;
            m.paintingsreached = true;
            m.painting1revealed = m.painting2revealed = m.painting3revealed = true;
            m.painting4revealed = true;
        },
        "until fadeisthere == false max 20\nframes 40\ninclude paths/hall3_carpet.path\n");
    expectPassed(run, 60);
    expectEverySaveResumes(run);
}

}  // namespace
