// The window's title tells the player about the saves: why they fail, or
// where a saved game that could not be read is kept.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/desktop/desktop.h"
#include "platform/store/sqlite_store.h"

#include "desktop/offscreen_window.h"

namespace fs = std::filesystem;
using namespace plat;
using namespace plat::desktop;

namespace {

class SavingTitle : public desktoptest::OffscreenWindow {
protected:
    SavingTitle()
        : OffscreenWindow(
              R"([{"name": "wall", "kind": "art", "color": "#ffffff", "size": [40, 40]}])", 320,
              180) {}

    // The title after two frames of a game that opened its store and saved.
    std::string titleAfterASave() {
        std::string title;
        std::unique_ptr<Store> store;
        Hooks hooks;
        hooks.start = [&](Runtime& rt) {
            store = rt.stores().open("tqstaat25");
            store->set("kamer", int32_t{2});
            store->close();
            store->flush();
        };
        hooks.beforeFrame = [&](Runtime& rt) {
            title.clear();
            for (Uint32 id = 1; id < 64 && title.empty(); ++id)
                if (SDL_Window* w = SDL_GetWindowFromID(id)) title = SDL_GetWindowTitle(w);
            return rt.frameCount() < 2 ? Next::Frame : Next::Stop;
        };
        hooks.end = [&](Runtime&) { store.reset(); };
        EXPECT_EQ(run(library, options, hooks), 0);
        return title;
    }
};

TEST_F(SavingTitle, SaysWhenTheLockCannotBeTakenAndWhereAnUnreadableSaveIsKept) {
    const fs::path saves = options.storeDir;
    fs::create_directories(saves / store::FolderLock::kFileName);  // a folder as the lock file
    std::string title = titleAfterASave();
    EXPECT_NE(title.find("Morning House (progress is not being saved: the lock file"),
              std::string::npos)
        << title;
    EXPECT_NE(title.find("cannot be opened for writing"), std::string::npos) << title;

    fs::remove(saves / store::FolderLock::kFileName);
    const fs::path file = store::SqliteStoreProvider::fileIn(saves, "tqstaat25");
    std::ofstream(file, std::ios::binary) << std::string(5000, 'x');
    title = titleAfterASave();
    EXPECT_EQ(title, "Morning House (the saved game could not be read; it is kept as " +
                         file.string() + ".corrupt-1)");

    title = titleAfterASave();  // all well again at the next start
    EXPECT_EQ(title, "Morning House");
}

}  // namespace
