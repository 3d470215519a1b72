#include "platform/store/writer.h"

#include <utility>

namespace plat::store {

Writer::Writer(std::function<bool(const Changes&)> commit)
    : commit_(std::move(commit)), thread_([this] { run(); }) {}

Writer::~Writer() { stop(); }

void Writer::hand(Changes changes) {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    changes.merge(pending_);  // the older values of keys the new batch does not hold
    pending_ = std::move(changes);
    if (pending_.empty()) return;
    ++asked_;
    wake_.notify_one();
}

bool Writer::flush() {
    std::unique_lock lock(mutex_);
    if (stopped_) return pending_.empty();
    if (!pending_.empty() && asked_ == done_) ++asked_;  // what a failure left
    const uint64_t target = asked_;
    wake_.notify_one();
    finished_.wait(lock, [&] { return done_ >= target; });
    return pending_.empty();
}

void Writer::stop() {
    flush();
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

uint64_t Writer::commits() const {
    std::lock_guard lock(mutex_);
    return commits_;
}

void Writer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || asked_ > done_; });
        if (asked_ == done_) return;
        const uint64_t upTo = asked_;
        Changes batch = std::move(pending_);
        pending_.clear();
        lock.unlock();
        bool ok = true;
        if (!batch.empty()) {
            try {
                ok = commit_(batch);
            } catch (...) {
                ok = false;
            }
        }
        lock.lock();
        ++commits_;
        if (!ok) pending_.merge(batch);  // beneath what came in meanwhile
        failing_ = !ok;
        done_ = upTo;
        finished_.notify_all();
    }
}

}  // namespace plat::store
