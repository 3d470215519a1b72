// The game on the headless backend, for scripted play and tests.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/script/host.h"
#include "app/script/launch.h"
#include "app/script/player.h"
#include "platform/temp_folder.h"
#include "platform/headless/headless.h"

namespace script {

class HeadlessHost : public Host {
public:
    // Starts a game on a runtime and returns it placed.
    using Launch = std::function<std::unique_ptr<game::Main>(plat::Runtime&)>;

    // Without a store folder in the options the host makes a fresh temporary
    // one, kept across restarts and removed with the host.
    HeadlessHost(const plat::Library& library, plat::headless::Options options,
                 Launch launch = launchGame);
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    plat::Runtime& runtime() override { return backend_->runtime(); }
    game::Main& game() override { return *game_; }
    void markSounds() override;
    std::optional<std::vector<std::string>> soundsSinceMark() const override;

    plat::headless::Backend& backend() { return *backend_; }
    void frame() { backend_->runtime().frame(); }
    // Drops the game and the runtime without saving and launches anew on the same store.
    void restart();

private:
    void start();

    const plat::Library& library_;
    plat::headless::Options options_;
    Launch launch_;
    std::optional<plat::TempFolder> tempStore_;
    // Declared in this order so that the game goes before its runtime.
    std::unique_ptr<plat::headless::Backend> backend_;
    std::unique_ptr<game::Main> game_;
    std::size_t soundMark_ = 0;
};

// Plays the script to its end on the host, running the frames and restarts
// it asks for; prints the summary and returns the exit code.
int playHeadless(Player& player, HeadlessHost& host);

}  // namespace script
