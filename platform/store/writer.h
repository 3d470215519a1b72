// The thread that commits a store's changes, so that no frame waits for the
// device. Each hand-over is a batch of changed keys; batches handed while a
// commit runs merge into one pending batch (a newer value of a key replaces
// the older), so a burst of saves costs the commit under way and one more.
// A batch whose commit fails stays pending beneath the newer ones and is
// tried again at the next hand-over or flush. A flush commits what is still
// waiting on its own thread rather than wait for the writer's to wake.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services.h"

namespace plat::store {

using Changes = std::map<std::string, Value, std::less<>>;

class Writer {
public:
    // `commit` runs one batch at a time, on the writer's thread or on a
    // flushing one; true when the batch reached the device. An exception
    // counts as a failure.
    explicit Writer(std::function<bool(const Changes&)> commit);
    ~Writer();  // stop()
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Merges the batch into the pending one and wakes the thread (started
    // at the first hand-over). An empty batch only asks for another try of
    // what a failure left pending.
    void hand(Changes changes);
    // Returns once every batch handed so far has been committed or has
    // failed; what a failure left pending is tried once more first. True
    // when nothing is left pending.
    bool flush();
    // flush(); after it `commit` is no longer called and hand-overs are dropped.
    void stop();
    // The last commit failed and none has worked since.
    bool failing() const;
    // Commits run so far, failed ones included.
    uint64_t commits() const;

private:
    struct State;
    std::shared_ptr<State> state_;  // shared with the thread, which ends on its own after stop()
};

}  // namespace plat::store
