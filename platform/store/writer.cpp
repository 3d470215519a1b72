#include "platform/store/writer.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace plat::store {

struct Writer::State {
    std::function<bool(const Changes&)> commit;
    std::mutex mutex;
    std::condition_variable wake, finished;
    Changes pending;
    uint64_t asked = 0;  // tries asked for; each takes what is pending then
    uint64_t done = 0;   // the tries asked up to here have finished
    uint64_t commits = 0;
    bool busy = false;  // a commit runs
    bool stopped = false, threadStarted = false;
    std::atomic<bool> failing{false};

    // One try of what is pending, on the calling thread: the batch taken
    // under the lock, committed outside it.
    void tryPending(std::unique_lock<std::mutex>& lock) {
        const uint64_t upTo = asked;
        Changes batch = std::move(pending);
        pending.clear();
        busy = true;
        lock.unlock();
        bool ok = false;
        try {
            ok = commit(batch);
        } catch (...) {
            ok = false;
        }
        lock.lock();
        busy = false;
        ++commits;
        if (!ok) pending.merge(batch);  // beneath what came in meanwhile
        failing = !ok;
        done = upTo;
        finished.notify_all();
        if (asked > done) wake.notify_one();
    }

    static void run(const std::shared_ptr<State>& self) {
        State& s = *self;
        std::unique_lock lock(s.mutex);
        for (;;) {
            s.wake.wait(lock, [&] { return s.stopped || (s.asked > s.done && !s.busy); });
            if (s.stopped) return;
            s.tryPending(lock);
        }
    }
};

Writer::Writer(std::function<bool(const Changes&)> commit) : state_(std::make_shared<State>()) {
    state_->commit = std::move(commit);
}

Writer::~Writer() { stop(); }

void Writer::hand(Changes changes) {
    State& s = *state_;
    std::lock_guard lock(s.mutex);
    if (s.stopped) return;
    changes.merge(s.pending);  // the older values of keys the new batch does not hold
    s.pending = std::move(changes);
    if (s.pending.empty()) return;
    ++s.asked;
    if (!s.threadStarted) {
        s.threadStarted = true;
        std::thread(State::run, state_).detach();
    }
    s.wake.notify_one();
}

bool Writer::flush() {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    if (s.stopped) return s.pending.empty();
    if (!s.pending.empty() && s.asked == s.done) ++s.asked;  // what a failure left
    const uint64_t target = s.asked;
    while (s.done < target) {
        if (s.busy)
            s.finished.wait(lock);
        else
            s.tryPending(lock);
    }
    return s.pending.empty();
}

void Writer::stop() {
    flush();
    State& s = *state_;
    {
        std::lock_guard lock(s.mutex);
        s.stopped = true;
    }
    s.wake.notify_one();
}

bool Writer::failing() const { return state_->failing.load(); }

uint64_t Writer::commits() const {
    std::lock_guard lock(state_->mutex);
    return state_->commits;
}

}  // namespace plat::store
