// Handlers told apart by key, run in order of registration. A run calls the
// handlers registered when it starts: one removed during the run is skipped,
// one added during it waits for the next run, and a handler removed while it
// runs stays alive until it returns.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {

using HandlerKey = std::string;

template <class Fn>
class HandlerList {
public:
    // Does nothing when the key is registered already.
    void add(const HandlerKey& key, Fn fn) {
        if (!has(key)) entries_.push_back({key, std::make_shared<Fn>(std::move(fn))});
    }
    // Does nothing when the key is absent.
    void remove(const HandlerKey& key) {
        std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
    }
    bool has(const HandlerKey& key) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.key == key; });
    }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    std::vector<HandlerKey> keys() const {
        std::vector<HandlerKey> out;
        for (const auto& e : entries_) out.push_back(e.key);
        return out;
    }

    template <class... Args>
    void run(const Args&... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const auto& e : snapshot)
            if (registered(e.fn.get())) (*e.fn)(args...);
    }

private:
    struct Entry {
        HandlerKey key;
        std::shared_ptr<Fn> fn;  // identity: a key removed and added again is a new handler
    };
    bool registered(const Fn* fn) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.fn.get() == fn; });
    }
    std::vector<Entry> entries_;
};

}  // namespace plat
