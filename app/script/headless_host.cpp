/*
 * Keeps one game and its headless backend for a script, and drives the loop in which the player
 * asks for a frame or a restart and the host carries it out.
 */
#include "app/script/headless_host.h"

namespace script {

HeadlessHost::HeadlessHost(const plat::Library& library, plat::headless::Options options,
                           Launch launch)
    : library_(library), options_(std::move(options)), launch_(std::move(launch)) {
    // Done once, ahead of the first start, so later restarts find the same saved data.
    if (options_.storeDir.empty()) options_.storeDir = tempStore_.emplace().path();
    start();
}

void HeadlessHost::start() {
    backend_ = std::make_unique<plat::headless::Backend>(library_, options_);
    soundMark_ = 0;
    game_ = launch_(backend_->runtime());
}

void HeadlessHost::restart() {
    // The game goes first, as it was built on the backend's runtime.
    game_.reset();
    backend_.reset();
    start();
}

void HeadlessHost::markSounds() { soundMark_ = backend_->audioLog().size(); }

std::optional<std::vector<std::string>> HeadlessHost::soundsSinceMark() const {
    std::vector<std::string> played;
    const auto& log = backend_->audioLog();
    for (std::size_t i = soundMark_; i < log.size(); ++i)
        if (log[i].kind == plat::headless::AudioEvent::Kind::Play) played.push_back(log[i].symbol);
    return played;
}

int playHeadless(Player& player, HeadlessHost& host) {
    for (Player::Step step; (step = player.advance()) != Player::Step::Done;) {
        try {
            if (step == Player::Step::Frame)
                host.frame();
            else
                host.restart();
        } catch (const std::exception& e) {
            // Stops the player, so the next advance() returns Done and the loop ends.
            player.abort(gameFailure(e));
        }
    }
    return player.finish();
}

}  // namespace script
