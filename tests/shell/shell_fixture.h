// The game on the headless backend with the real art library, plus a test
// room: a scene unit that records its entries and tear-downs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/script/headless_host.h"
#include "common/headless_game.h"

namespace shelltest {

// The real library and the test room's clip `testroom`.
const plat::Library& library();

class TestRoom : public game::Scene {
public:
    TestRoom(game::Main& main, std::vector<int> codes) : Scene(main), codes_(std::move(codes)) {}

    std::vector<int> codes() const override { return codes_; }
    void enter(int code) override { build("enter", code); }
    void enterReturn(int code) override { build("enterReturn", code); }
    void enterReveal(int code) override { build("enterReveal", code); }
    void enterSolve(int code) override { build("enterSolve", code); }
    void enterBallDrop(int code) override { build("enterBallDrop", code); }
    void enterFromTitle(int code) override { build("enterFromTitle", code); }
    void resetWorking() override { ++resets; }
    bool done() const override { return isDone; }
    void tearDown(int code) override;
    void hideHints(int code) override;
    game::HintTable hints(int code) override { return table ? table(code) : game::HintTable{}; }

    bool isDone = false;
    std::function<game::HintTable(int)> table;
    std::vector<std::string> log;  // "enter 3", "tearDown 3", "hideHints 3"
    int resets = 0;                // resetWorking runs

private:
    void build(const std::string& entry, int code);
    std::vector<int> codes_;
};

class ShellTest : public ::testing::Test, public testgame::Driver {
protected:
    // Launches the game; `rooms` are registered as test rooms, each with its codes.
    void launch(plat::headless::Options options = {}, std::vector<std::vector<int>> rooms = {});
    void restart() { host_->restart(); }

    game::Main& game() override { return host_->game(); }
    plat::headless::Backend& backend() override { return host_->backend(); }
    TestRoom& room(std::size_t i) { return *rooms_.at(i); }

    using Driver::tap;
    // A tap at the centre of a path below `root` ("": root itself).
    void tap(const plat::ClipPtr& root, const std::string& path);

    // The phases of the shell, from a fresh launch.
    void toSplash();       // the splash up and faded in
    void toTitle();        // the title faded in, its balls shown
    void playFromTitle();  // Play, and the fade-out to its end
    void openConfig();     // over the title or a scene, faded in

    bool stoppedAll();  // a stopAll since the audio log was cleared

private:
    std::unique_ptr<script::HeadlessHost> host_;
    std::vector<TestRoom*> rooms_;
};

}  // namespace shelltest
