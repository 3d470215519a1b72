#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/desktop/browser.h"
#include "platform/desktop/png_image.h"
#include "platform/temp_folder.h"

using namespace plat::desktop;
using plat::TempFolder;
namespace fs = std::filesystem;

namespace {

TEST(Png, KeepsEveryPixelAndReportsWhatCannotBeWritten) {
    TempFolder dir;
    Image image{3, 2, {}};
    for (int i = 0; i < 6; ++i)
        image.rgba.insert(image.rgba.end(), {uint8_t(40 * i), uint8_t(255 - i), 7, 255});
    ASSERT_EQ(writePng(dir.path() / "shot.png", image), "");
    const auto back = readPng(dir.path() / "shot.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, image.rgba);
    EXPECT_EQ(back->pixel(2, 1), 0xC8FA07u);

    EXPECT_NE(writePng(dir.path() / "no" / "such" / "folder.png", image), "");
    EXPECT_FALSE(readPng(dir.path() / "missing.png"));
}

// Waits until the browser has collected every opener it started.
bool allReaped(SpawnBrowser& browser) {
    for (int i = 0; i < 500 && browser.running() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        browser.reap();
    }
    return browser.running() == 0;
}

TEST(Browser, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    TempFolder dir;
    const fs::path opener = dir.path() / "opener";
    const fs::path out = dir.path() / "args";
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                          << out.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);

    const std::string url =
        "https://example.org/a b;touch '" + (dir.path() / "pwned").string() + "'&x=$(id)`id`";
    SpawnBrowser browser(opener.string());
    browser.open(url);
    ASSERT_TRUE(allReaped(browser));
    std::stringstream args;
    args << std::ifstream(out).rdbuf();
    EXPECT_EQ(args.str(), url + "\n");
    EXPECT_FALSE(fs::exists(dir.path() / "pwned"));
}

TEST(Browser, AnOpenerThatCannotStartIsIgnored) {
    TempFolder dir;
    SpawnBrowser browser((dir.path() / "no-such-opener").string());
    browser.open("https://example.org");
    EXPECT_TRUE(allReaped(browser));
}

}  // namespace
