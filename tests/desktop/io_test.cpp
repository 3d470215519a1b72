/*
 * Checks PNG files and the opening of web addresses against the real file system and real child
 * processes. Images are written, read back and compared byte by byte. For the browser, small shell
 * scripts in a temporary folder stand in for the system's opener, and what they record or how they
 * exit shows what SpawnBrowser did. Openers run beside the test, so each one must be reaped before
 * its output or messages are judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // An empty string means success; any other result is the error's text.
    ASSERT_EQ(writePng(dir.path() / "shot.png", image), "");
    const auto back = readPng(dir.path() / "shot.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, image.rgba);
    // Column 2 of row 1 is pixel 1 * 3 + 2 = 5, written as 40 * 5 = 200 (C8), 255 - 5 = 250 (FA)
    // and 7 (07). The value is red, green, blue, without the alpha.
    EXPECT_EQ(back->pixel(2, 1), 0xC8FA07u);

    EXPECT_NE(writePng(dir.path() / "no" / "such" / "folder.png", image), "");
    EXPECT_FALSE(readPng(dir.path() / "missing.png"));
}

// Waits until the browser has collected every opener it started.
bool allReaped(SpawnBrowser& browser) {
    // Gives up after 500 waits of 10 ms, about 5 s. The calls to reap are what let the running
    // count fall.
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
    // The opener writes each argument on a line of its own, so an address split in two would show
    // as two lines. The temporary stream closes at the end of the statement, so the script is
    // complete before it is run.
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                          << out.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);

    // A shell would split this at the space, the semicolon and the ampersand, run the touch and
    // expand both id calls. Passed as one argument, it arrives unchanged and no file appears.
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

TEST(Browser, AnAddressThatCannotBeOpenedIsNamedInOneLineAndTheGameGoesOn) {
    TempFolder dir;
    const fs::path failing = dir.path() / "failing";
    std::ofstream(failing) << "#!/bin/sh\nexit 3\n";
    fs::permissions(failing, fs::perms::owner_all);
    const fs::path fine = dir.path() / "fine";
    std::ofstream(fine) << "#!/bin/sh\nexit 0\n";
    fs::permissions(fine, fs::perms::owner_all);

    const struct {
        const char* what;
        fs::path opener;
        const char* says;  // empty: nothing
    } cases[] = {
        {"no opener", dir.path() / "no-such-opener", "cannot start"},
        {"an opener that fails", failing, "failed (exit status 3)"},
        {"an opener that opens it", fine, ""},
    };
    for (const auto& c : cases) {
        SpawnBrowser browser(c.opener.string());
        // The capture spans both open and the reaping, because an opener's exit status is known
        // only once it has been collected.
        testing::internal::CaptureStderr();
        browser.open("https://example.org/privacy");
        const bool reaped = allReaped(browser);
        // Ends the capture before the first expectation, so stderr is restored on every path
        // through the loop.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(reaped) << c.what;
        if (*c.says == '\0') {
            EXPECT_EQ(said, "") << c.what;
            continue;
        }
        EXPECT_NE(said.find("https://example.org/privacy"), std::string::npos) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

}  // namespace
