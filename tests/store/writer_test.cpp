// The writer thread on a commit of the test's own: what it is given, when it
// runs, and what a failure leaves.
#include "platform/store/writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using plat::Value;
using plat::store::Changes;
using plat::store::Writer;

namespace {

// A commit that records each batch and, while held, waits before it ends;
// its outcomes can be set in advance.
class FakeCommit {
public:
    bool operator()(const Changes& batch) {
        std::unique_lock lock(mutex_);
        batches_.push_back(batch);
        started_.notify_all();
        released_.wait(lock, [&] { return !held_; });
        if (throws_) {
            throws_ = false;
            throw std::runtime_error("the device went away");
        }
        if (failures_ > 0) {
            --failures_;
            return false;
        }
        return true;
    }

    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    void failNext(int n) {
        std::lock_guard lock(mutex_);
        failures_ = n;
    }
    void throwNext() {
        std::lock_guard lock(mutex_);
        throws_ = true;
    }
    // Waits until `n` batches have reached the commit.
    void awaitBatches(std::size_t n) {
        std::unique_lock lock(mutex_);
        started_.wait(lock, [&] { return batches_.size() >= n; });
    }
    std::vector<Changes> batches() {
        std::lock_guard lock(mutex_);
        return batches_;
    }

private:
    std::mutex mutex_;
    std::condition_variable started_, released_;
    std::vector<Changes> batches_;
    bool held_ = false, throws_ = false;
    int failures_ = 0;
};

Changes one(const std::string& key, int32_t value) { return {{key, Value(value)}}; }

TEST(Writer, BatchesHandedDuringACommitMergeIntoOneNewestFirst) {
    FakeCommit fake;
    Writer writer([&](const Changes& c) { return fake(c); });
    fake.hold();
    writer.hand(one("tile", 0));
    fake.awaitBatches(1);
    // A burst of saves, each turning the tile and touching a key of its own.
    for (int32_t i = 1; i <= 11; ++i) {
        Changes c = one("tile", i);
        c.emplace("save" + std::to_string(i), Value(true));
        writer.hand(std::move(c));
    }
    fake.release();
    EXPECT_TRUE(writer.flush());

    const std::vector<Changes> batches = fake.batches();
    ASSERT_EQ(batches.size(), 2u);  // the one under way, then all the others as one
    EXPECT_EQ(batches[0], one("tile", 0));
    EXPECT_EQ(batches[1].at("tile"), Value(int32_t{11}));
    EXPECT_EQ(batches[1].size(), 12u);
    EXPECT_EQ(writer.commits(), 2u);
}

TEST(Writer, FlushWaitsForTheCommitUnderWay) {
    FakeCommit fake;
    Writer writer([&](const Changes& c) { return fake(c); });
    fake.hold();
    writer.hand(one("kamer", 3));
    fake.awaitBatches(1);
    std::atomic<bool> flushed{false};
    auto flushing = std::async(std::launch::async, [&] {
        const bool ok = writer.flush();
        flushed = true;
        return ok;
    });
    EXPECT_EQ(flushing.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_FALSE(flushed);
    fake.release();
    EXPECT_TRUE(flushing.get());
    EXPECT_TRUE(writer.flush());  // nothing left: returns at once
    EXPECT_EQ(writer.commits(), 1u);
}

// Waits until the writer's own try of what was handed has failed and
// finished, so that what follows does not race with it.
bool ownTryFailed(const Writer& writer) {
    for (int i = 0; i < 5000 && !writer.failing(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return writer.failing();
}

TEST(Writer, AFailedBatchStaysBeneathNewerOnesAndIsTriedAgain) {
    FakeCommit fake;
    Writer writer([&](const Changes& c) { return fake(c); });
    fake.failNext(1);
    Changes first = one("kamer", 3);
    first.emplace("brilfound", Value(true));
    writer.hand(first);
    ASSERT_TRUE(ownTryFailed(writer));

    writer.hand(one("kamer", 305));  // the next save point
    EXPECT_TRUE(writer.flush());
    EXPECT_FALSE(writer.failing());
    const std::vector<Changes> batches = fake.batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0], first);
    EXPECT_EQ(batches[1], (Changes{{"brilfound", Value(true)}, {"kamer", Value(int32_t{305})}}));
}

TEST(Writer, WhatAFailureLeftIsTriedAtAFlushOrAnEmptyHandOver) {
    FakeCommit fake;
    Writer writer([&](const Changes& c) { return fake(c); });
    fake.failNext(2);
    writer.hand(one("kamer", 2));
    ASSERT_TRUE(ownTryFailed(writer));
    EXPECT_FALSE(writer.flush());   // the flush's own try fails too
    writer.hand({});                // a save point with nothing new
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(fake.batches().size(), 3u);
    for (const Changes& batch : fake.batches()) EXPECT_EQ(batch, one("kamer", 2));

    writer.hand({});  // nothing pending: no commit
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(writer.commits(), 3u);
}

TEST(Writer, AThrowingCommitCountsAsAFailure) {
    FakeCommit fake;
    Writer writer([&](const Changes& c) { return fake(c); });
    fake.throwNext();
    writer.hand(one("kamer", 1));
    ASSERT_TRUE(ownTryFailed(writer));
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(fake.batches().size(), 2u);
}

TEST(Writer, StopCommitsWhatIsPendingAndDropsLaterHandOvers) {
    FakeCommit fake;
    {
        Writer writer([&](const Changes& c) { return fake(c); });
        fake.hold();
        writer.hand(one("a", 1));
        fake.awaitBatches(1);
        writer.hand(one("b", 2));
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            fake.release();
        });
        writer.stop();
        releaser.join();
        writer.hand(one("c", 3));
        EXPECT_TRUE(writer.flush());
    }
    const std::vector<Changes> batches = fake.batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1], one("b", 2));
}

}  // namespace
