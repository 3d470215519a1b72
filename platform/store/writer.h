// The thread that commits a store's changes, so that no caller waits for
// the device. Each hand-over is a batch of changed keys; batches handed
// while a commit runs merge into one pending batch (a newer value of a key
// replaces the older), so a burst of saves costs the commit under way and
// one more. A batch whose commit fails stays pending beneath the newer ones
// and is tried again at the next hand-over or flush.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services.h"

namespace plat::store {

using Changes = std::map<std::string, Value, std::less<>>;

class Writer {
public:
    // `commit` runs on the writer's thread, one batch at a time; true when
    // the batch reached the device. An exception counts as a failure.
    explicit Writer(std::function<bool(const Changes&)> commit);
    ~Writer();  // stop()
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Merges the batch into the pending one and wakes the thread. An empty
    // batch only asks for another try of what a failure left pending.
    void hand(Changes changes);
    // Waits until every batch handed so far has been committed or has
    // failed; what a failure left pending is tried once more first. True
    // when nothing is left pending.
    bool flush();
    // flush(), then ends the thread; later hand-overs are dropped.
    void stop();
    // The last commit failed and none has worked since.
    bool failing() const { return failing_.load(); }
    // Commits run so far, failed ones included.
    uint64_t commits() const;

private:
    void run();

    std::function<bool(const Changes&)> commit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    Changes pending_;
    uint64_t asked_ = 0;  // tries asked for; each runs once the earlier ones have
    uint64_t done_ = 0;   // tries finished
    uint64_t commits_ = 0;
    bool stopping_ = false, stopped_ = false;
    std::atomic<bool> failing_{false};
    std::thread thread_;
};

}  // namespace plat::store
