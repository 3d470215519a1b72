// Every record a walkthrough script saves resumes whole: a fresh game loads
// each field as it was saved, and Play enters the room its `kamer` names
// (the stand-in of a room not built yet counts as entered).
#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "resume/save_points.h"
#include "soak/invariants.h"

namespace {

using harness::SavePoint;

constexpr int kFramesAfterPlay = 30;  // the room's fade-in and glide

const plat::Library& library() {
    static const plat::Library lib = plat::Library::loadDirectory(MH_ASSET_DIR);
    return lib;
}

// A fresh game on the save point's store file, just launched.
class Resumed {
public:
    explicit Resumed(const SavePoint& point) {
        harness::writeStoreFile(folder_.path(), point);
        plat::headless::Options options;
        options.storeDir = folder_.path();
        host_.emplace(library(), options);
    }
    script::HeadlessHost& host() { return *host_; }

private:
    plat::TempFolder folder_;
    std::optional<script::HeadlessHost> host_;
};

// "kastopening loads as 1, saved 7" for each key that the load changed.
std::vector<std::string> keysNotAsSaved(const game::Main& m, const SavePoint& point) {
    std::vector<std::string> changed;
    const auto& keys = game::staatKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const plat::Value loaded = harness::fieldValue(m, keys[i].field);
        if (loaded != point.value(i))
            changed.push_back(std::string(keys[i].name) + " loads as " + harness::describe(loaded) +
                              ", saved " + harness::describe(point.value(i)));
    }
    return changed;
}

// Play from the title and the room's entry frames; empty when the room that
// the saved code resumes in (or its stand-in) is the current scene, faded in.
std::string playEntersTheRoom(script::HeadlessHost& host, const SavePoint& point) {
    if (std::string failure = harness::playFromLaunch(host); !failure.empty())
        return "Play did not get into the game: " + failure;
    game::Main& m = host.game();
    for (int i = 0; i <= kFramesAfterPlay; ++i) {
        if (auto broken = harness::brokenInvariant(m))
            return "frame " + std::to_string(i) + " after Play: " + *broken;
        if (i < kFramesAfterPlay) host.frame();
    }
    const game::RoomCode* saved = game::findRoomCode(point.kamer());
    if (!saved) return "the record holds kamer " + std::to_string(point.kamer());
    if (m.kamer != saved->resumeRoom)
        return "Play entered kamer " + std::to_string(m.kamer) + ", not " +
               std::to_string(saved->resumeRoom);
    if (!m.sceneScherm || m.sceneScherm->parent() != m.display.get())
        return "the room's clip is not shown";
    if (m.fadeisthere) return "the room's fade-in has not ended";
    return "";
}

// A save point of a record written by hand, as the game's own are caught.
SavePoint savedByHand(const std::vector<std::pair<std::string, plat::Value>>& values) {
    plat::TempFolder folder;
    harness::RecordingStores stores(folder.path(), "by-hand");
    auto store = stores.open(harness::kStoreName);
    for (const auto& [key, value] : values) store->set(key, value);
    store->close();
    return stores.savePoints().at(0);
}

TEST(Resume, EverySavePointOfTheWalkthroughsLoadsWholeAndPlays) {
    harness::preferMemoryTempFolders();
    const auto scripts = harness::walkthroughScripts();
    ASSERT_FALSE(scripts.empty()) << "no scripts below " << MH_TEST_DIR << "/scripts";
    std::vector<harness::ScriptRun> runs;
    for (const auto& file : scripts) {
        runs.push_back(harness::playScript(library(), file));
        // The script's own test reports its failures; its saves still count.
        if (runs.back().exitCode != 0)
            std::cout << file.filename().string() << " did not pass:\n" << runs.back().output;
    }
    const std::vector<SavePoint> points = harness::distinctSavePoints(runs);
    ASSERT_FALSE(points.empty()) << "the scripts saved nothing";

    std::set<int> codes;
    for (const SavePoint& point : points) {
        codes.insert(point.kamer());
        Resumed game(point);
        EXPECT_EQ(keysNotAsSaved(game.host().game(), point), std::vector<std::string>{})
            << point.name();
        EXPECT_EQ(playEntersTheRoom(game.host(), point), "") << point.name();
    }
    std::cout << points.size() << " distinct save points from " << scripts.size()
              << " scripts, kamer";
    for (int code : codes) std::cout << ' ' << code;
    std::cout << '\n';
}

TEST(Resume, AValueTheLoadRefusesIsReported) {
    harness::preferMemoryTempFolders();
    const SavePoint point = savedByHand({{"kamer", 2}, {"kastopening", 7}});
    Resumed game(point);
    EXPECT_EQ(keysNotAsSaved(game.host().game(), point),
              std::vector<std::string>{"kastopening loads as 1, saved 7"});
}

// A room not built yet resumes in its stand-in.
TEST(Resume, SavedCloseUpViewsAndEndScenesResumeInTheirRooms) {
    harness::preferMemoryTempFolders();
    for (int code : {305, 701, 9}) {
        const SavePoint point = savedByHand({{"kamer", code}});
        Resumed game(point);
        EXPECT_EQ(playEntersTheRoom(game.host(), point), "") << "kamer " << code;
    }
}

}  // namespace
