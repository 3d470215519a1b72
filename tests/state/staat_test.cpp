/*
 * Checks how the game's saved fields travel between Main and a store: which keys there are, what
 * each accepts, and what a load, a save and an erase do. The tests walk through staatKeys(), so a
 * new key is covered without a test of its own. Most run on a store in memory, where set fills a
 * pending batch and close turns it into a commit; the last two work on a real folder. changed
 * gives each key a valid value other than its default, and changeEveryField puts these in the
 * fields first, so that a default found after a load must have come from that load.
 */
#include "shell/state/staat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include "platform/headless/headless.h"
#include "platform/store/sqlite_store.h"
#include "shell/main.h"
#include "shell/room_codes.h"
#include "platform/temp_folder.h"

namespace {

using game::Main;
using game::StaatKey;
using game::staatKeys;
using plat::Null;
using plat::Value;
using IntVec = std::vector<int32_t>;
using NumVec = std::vector<double>;

// Joins several lambdas into one visitor for std::visit. The using line brings every base's call
// operator into one overload set; without it the call would be ambiguous between the bases.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

// ---- a store in memory that records each committed batch

using Batch = std::vector<std::pair<std::string, Value>>;

// What the store holds, kept outside the store so that a test can look at it: values has the
// latest value of each key, pending the sets since the last close, and commits one batch for each
// close.
struct Record {
    std::map<std::string, Value> values;
    Batch pending;
    std::vector<Batch> commits;
};

// Borrows its Record, so the provider that owns the record has to outlive the store. A get sees a
// value as soon as it is set, before any close.
class MemoryStore : public plat::Store {
public:
    explicit MemoryStore(Record& r) : r_(r) {}
    std::optional<Value> get(const std::string& key) const override {
        auto it = r_.values.find(key);
        return it == r_.values.end() ? std::nullopt : std::optional<Value>(it->second);
    }
    void set(const std::string& key, Value value) override {
        // Copied here first and moved into the batch after; the other way round, values would keep
        // a moved-from value.
        r_.values[key] = value;
        r_.pending.emplace_back(key, std::move(value));
    }
    bool close() override {
        // A close with nothing pending still adds an empty batch, which is how a test sees a save
        // that had no changes to write.
        r_.commits.push_back(std::move(r_.pending));
        // A moved-from vector is valid but its content is unspecified, so it is emptied before the
        // next batch.
        r_.pending.clear();
        return true;
    }

private:
    Record& r_;
};

// All stores it opens share the one record, so a second open would find what the first wrote.
class MemoryProvider : public plat::StoreProvider {
public:
    Record record;
    std::vector<std::string> opened;
    bool unavailable = false;  // open gives no store at all

    std::unique_ptr<plat::Store> open(const std::string& name) override {
        // Noted before the check below, so a refused open is listed too.
        opened.push_back(name);
        if (unavailable) return nullptr;
        return std::make_unique<MemoryStore>(record);
    }
};

plat::Services servicesWith(plat::StoreProvider& stores) {
    plat::Services s;
    s.stores = &stores;
    return s;
}

// The game object over a given store provider, never placed on the stage.
struct Game {
    // Members are built in the order they are declared, whatever this list says: rt needs library
    // and m needs rt, so their order below has to stay. The provider is only borrowed and must
    // outlive the game.
    explicit Game(plat::StoreProvider& stores) : rt(library, servicesWith(stores)), m(rt) {}
    plat::Library library;
    plat::Runtime rt;
    Main m;
};

// ---- fields by key

Value fieldOf(const Main& m, const StaatKey& key) { return game::fieldValue(m, key.field); }

void setFieldOf(Main& m, const StaatKey& key, const Value& v) { game::setField(m, key.field, v); }

// Throws on an unknown name, so a misspelt key fails the test that uses it. The reference points
// into the table of staatKeys().
const StaatKey& key(const std::string& name) {
    for (const auto& k : staatKeys())
        if (name == k.name) return k;
    throw std::invalid_argument("no key " + name);
}

// The next value the domain allows after v, wrapping around: a one-to-one map,
// so an array of distinct entries stays distinct.
int32_t nextAllowed(const game::Domain& d, int32_t v) {
    // Room codes are not a run of numbers, so v + 1 could be no room at all; the next code in the
    // list is taken instead. The last code, or one not in the list, leads to the first.
    if (d.only) {  // the room codes
        auto codes = game::roomCodes();
        auto it = std::ranges::find(codes, v, &game::RoomCode::code);
        return it == codes.end() || it + 1 == codes.end() ? codes.front().code : (it + 1)->code;
    }
    // hi is itself allowed: in a domain from 0 to 3, 2 gives 3 and 3 gives 0.
    return v >= d.hi ? d.lo : v + 1;
}

// A value other than the default that the key accepts.
Value changed(const StaatKey& k) {
    // The type of the default picks the change. A string becomes as many sevens as the key keeps,
    // so tvsekwentie, which takes 314 and refuses 3141, gets 777.
    return std::visit(
        Overloaded{
            [](bool b) -> Value { return !b; },
            [&](int32_t v) -> Value { return nextAllowed(k.domain, v); },
            [&](const std::string&) -> Value { return std::string(k.domain.digits, '7'); },
            [&](IntVec v) -> Value {
                // A whole with a shape (the kitchen's piles) keeps its empty places,
                // and its items take the next number in turn.
                for (auto& e : v) {
                    // In a shaped whole a 0 is an empty place and stays 0, while an item stays
                    // within 1 to hi: with hi at 4, 1 becomes 2 and 4 becomes 1.
                    if (!k.domain.shape)
                        e = nextAllowed(k.domain, e);
                    else if (e != 0)
                        e = e % k.domain.hi + 1;
                }
                return v;
            },
            [](NumVec v) -> Value {
                // 0 becomes 0.1 and 3 becomes about 1.1: fractions that a store keeping too few
                // digits would not give back.
                for (auto& e : v) e = e / 3 + 0.1;
                return v;
            },
            [](const auto&) -> Value { return Null{}; },
        },
        k.def);
}

// Works from each key's default and not from the field's present value, so calling it again
// changes nothing more.
void changeEveryField(Main& m) {
    for (const auto& k : staatKeys()) setFieldOf(m, k, changed(k));
}

// Every field holds its default, but those named in `except`.
void expectDefaults(const Main& m, const std::vector<std::string>& except = {}) {
    for (const auto& k : staatKeys()) {
        if (std::ranges::find(except, k.name) == except.end()) {
            EXPECT_EQ(fieldOf(m, k), k.def) << k.name;
        }
    }
}

// ---- the table itself

TEST(StaatKeys, AreTheSavedFieldsInOrderWithDefaultsTheyAccept) {
    // The saved fields are picked from the whole field table, in its order, and the keys have to
    // match them one for one.
    std::vector<std::string> saved;
    for (const auto& f : game::fieldTable())
        if (f.saved) saved.push_back(f.name);
    std::vector<std::string> names;
    std::map<size_t, int> byType;
    for (const auto& k : staatKeys()) {
        names.push_back(k.name);
        // Counted by the variant's index, which is the type of the default. The five counts below
        // add up to the total: 76 + 21 + 3 + 21 + 2 = 123. A new saved field changes the total and
        // the count of its type.
        ++byType[k.def.index()];
        EXPECT_TRUE(game::accepts(k, k.def)) << k.name;
        EXPECT_TRUE(game::accepts(k, changed(k))) << k.name;
    }
    EXPECT_EQ(names, saved);
    EXPECT_EQ(names.size(), 123u);
    EXPECT_EQ(byType[Value(true).index()], 76);
    EXPECT_EQ(byType[Value(int32_t{}).index()], 21);
    EXPECT_EQ(byType[Value(std::string()).index()], 3);
    EXPECT_EQ(byType[Value(IntVec{}).index()], 21);
    EXPECT_EQ(byType[Value(NumVec{}).index()], 2);
}

TEST(StaatKeys, EveryIntAndStringKeyHasADomain) {
    for (const auto& k : staatKeys()) {
        if (auto* def = std::get_if<IntVec>(&k.def)) {
            IntVec v = *def;
            // One bad entry is enough to refuse the whole array; its length and its other entries
            // stay those of the accepted default.
            v[0] = -1;
            EXPECT_FALSE(game::accepts(k, v)) << k.name;
        }
        if (std::holds_alternative<int32_t>(k.def)) {
            // Both ends are tried, so a domain with only a lower or only an upper bound fails.
            EXPECT_FALSE(game::accepts(k, std::numeric_limits<int32_t>::max())) << k.name;
            EXPECT_FALSE(game::accepts(k, -1)) << k.name;
        }
        if (std::holds_alternative<std::string>(k.def)) {
            EXPECT_FALSE(game::accepts(k, std::string("x"))) << k.name;
        }
    }
}

// ---- load

class StaatTest : public ::testing::Test {
protected:
    // The order matters: game borrows stores, and m refers into game. Each test gets a fresh
    // fixture and so an empty record.
    MemoryProvider stores;
    Game game{stores};
    Main& m = game.m;

    // Writes past the store's set, so what a test prepares appears in no batch or commit.
    void store(const std::string& name, Value v) { stores.record.values[name] = std::move(v); }
};

TEST_F(StaatTest, EmptyStoreGivesEveryDefault) {
    changeEveryField(m);
    m.loadStaat();
    expectDefaults(m);
    EXPECT_EQ(stores.opened, std::vector<std::string>{"tqstaat25"});
    EXPECT_TRUE(stores.record.commits.empty());  // a load writes nothing
}

TEST_F(StaatTest, StoredValuesAreTakenAndMissingKeysDefault) {
    const std::vector<std::pair<std::string, Value>> held = {
        // false for every key whose default is true
        {"soundon", false},
        {"musicon", false},
        {"ladeboventoe", false},
        {"ladeondertoe", false},
        {"gordijn_toe", false},
        {"wekker_in", false},
        {"bedopen", false},
        {"kamer", int32_t{305}},
        {"wasteller", int32_t{8}},
        {"manddigit2", int32_t{0}},
        {"tvsekwentie", std::string("314")},
        {"ladesekwentie", std::string()},
        {"tapijt1array", IntVec{1, 3, 1, 3, 3, 1, 3, 1, 0, 2, 0, 2, 2, 0, 2, 0}},
        {"gelaatx", NumVec{0.1, -1.0 / 3, 1e-300, 5e300, -0.0, 71.7}},
    };
    std::vector<std::string> names;
    for (const auto& [name, v] : held) {
        store(name, v);
        names.push_back(name);
    }
    // The field must not hold 0 already, or finding the stored 0 there would prove nothing.
    m.manddigit2 = 5;
    m.loadStaat();
    for (const auto& [name, v] : held) EXPECT_EQ(fieldOf(m, key(name)), v) << name;
    // The keys that were not stored have to hold their defaults, with the stored ones left out by
    // name.
    expectDefaults(m, names);
}

struct Refused {
    const char* key;
    Value stored;
    const char* why;
};

TEST_F(StaatTest, RefusedValuesTakeTheDefault) {
    // Six entries, the length gelaatx takes, so only the content can be the reason to refuse it.
    const NumVec nan(6, std::numeric_limits<double>::quiet_NaN());
    // No type is converted on the way in: 3 is a room, yet a stored 3.0 or "3" gives the default.
    // An array is taken or refused as a whole, so one wrong tile costs all sixteen.
    const std::vector<Refused> cases = {
        {"soundon", Null{}, "null"},
        {"soundon", int32_t{0}, "int for a bool"},
        {"kamer", Null{}, "null"},
        {"kamer", int32_t{12345}, "unknown room"},
        {"kamer", int32_t{0}, "unknown room"},
        {"kamer", int32_t{11}, "unknown room"},
        {"kamer", 3.0, "a whole double for an int"},
        {"kamer", std::string("3"), "string for an int"},
        {"kastopening", int32_t{4}, "no such compartment"},
        {"pupilgekozenl", int32_t{4}, "no such pattern"},
        {"wcrolteller", int32_t{12}, "past the last frame"},
        {"handdoekteller", int32_t{0}, "frame 0"},
        {"vloer2teller", int32_t{-1}, "negative counter"},
        {"vloer3teller", int32_t{17}, "more lit tiles than tiles"},
        {"vloer4laatste", int32_t{17}, "no such tile"},
        {"wasteller", int32_t{13}, "no such dial position"},
        {"livingkastopening3", int32_t{5}, "no such column"},
        {"manddigit1", int32_t{10}, "not a digit"},
        {"tapijt1array", IntVec{7, 1, 2, 1, 3, 0, 3, 0, 2, 1, 2, 1, 3, 0, 3, 0}, "tile state 7"},
        {"tapijt1array", IntVec(15, 0), "too short"},
        {"tapijt1array", IntVec(17, 0), "too long"},
        {"tapijt1array", NumVec(16, 0.0), "numbers for ints"},
        {"vloer2array", IntVec(16, 0), "tile frame 0"},
        {"cups", IntVec{1, 2, 3, 4, 5, 1}, "cup state 5"},
        {"koma", IntVec{0, 1, 0, 0, -1}, "negative item"},
        {"gelaat", IntVec{0, 0, 1, 2, 3, 4}, "a feature twice"},
        {"gelaat", IntVec{1, 4, 5, 2, 0, 6}, "no such feature"},
        {"gelaatx", nan, "not a number"},
        {"gelaatx", NumVec(5, 1.0), "too short"},
        {"gelaatx", IntVec(6, 1), "ints for numbers"},
        {"ladesekwentie", std::string("1234123412"), "longer than kept"},
        {"tvsekwentie", std::string("3141"), "longer than kept"},
        {"spiegelsekwentie", std::string("12a"), "not a digit"},
        {"spiegelsekwentie", int32_t{123}, "int for a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ": " + c.why);
        // All cases share one record; without this the keys of earlier cases would still be
        // stored.
        stores.record.values.clear();
        store(c.key, c.stored);
        store("hall1done", true);  // a sound key beside it is still taken
        // Moves the field off its default, so the check below sees the load put it back and not a
        // field that was never touched.
        changeEveryField(m);
        m.loadStaat();
        EXPECT_EQ(fieldOf(m, key(c.key)), key(c.key).def);
        EXPECT_TRUE(m.hall1done);
    }
}

TEST_F(StaatTest, AnyStoredValueLoadsIntoAFieldItsKeyAccepts) {
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Reaches below 0 and past many of the bounds, so some numbers are accepted and others
    // refused.
    std::uniform_int_distribution<int32_t> anyInt(-3, 40);
    auto ints = [&](size_t n) {
        IntVec v(n);
        for (auto& e : v) e = anyInt(rng);
        return v;
    };
    const std::vector<std::function<Value(const StaatKey&)>> kinds = {
        [](const StaatKey&) -> Value { return Null{}; },
        [](const StaatKey&) -> Value { return true; },
        [&](const StaatKey&) -> Value { return anyInt(rng); },
        [](const StaatKey&) -> Value { return -1870.9; },
        [](const StaatKey&) -> Value { return std::string("688620587x"); },
        [&](const StaatKey& k) -> Value {
            // An array of ints gets its own length, so that its entries decide; any other key gets
            // 16 ints.
            return ints(std::get_if<IntVec>(&k.def) ? std::get<IntVec>(k.def).size() : 16);
        },
        [](const StaatKey&) -> Value { return NumVec(6, std::numeric_limits<double>::infinity()); },
    };
    for (int round = 0; round < 20; ++round) {
        for (const auto& kind : kinds) {
            // Every key is filled with the same kind of value before one load reads them all.
            for (const auto& k : staatKeys()) store(k.name, kind(k));
            m.loadStaat();
            // ASSERT stops at the first bad field; with 20 rounds, 7 kinds and 123 keys there
            // could be 17220 messages.
            for (const auto& k : staatKeys())
                ASSERT_TRUE(game::accepts(k, fieldOf(m, k))) << k.name;
        }
    }
}

TEST_F(StaatTest, StoreThatCannotBeOpenedGivesDefaultsAndSavesNothing) {
    stores.unavailable = true;
    changeEveryField(m);
    // Neither the save nor the erase may fail for want of a store. With no store to remember the
    // settings, the load gives even these their defaults.
    m.saveStaat();
    m.deleteStaat();
    m.loadStaat();
    expectDefaults(m);  // the erase resets the game, settings included
    EXPECT_FALSE(m.tqstaat);
}

// ---- save and erase

TEST_F(StaatTest, SaveWritesTheWholeRecordInOrderInOneCommit) {
    m.loadStaat();
    changeEveryField(m);
    m.saveStaat();
    m.saveStaat();
    // ASSERT, since the lines below index into the commits.
    ASSERT_EQ(stores.record.commits.size(), 2u);
    const Batch& first = stores.record.commits[0];
    ASSERT_EQ(first.size(), staatKeys().size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].first, staatKeys()[i].name);
        EXPECT_EQ(first[i].second, changed(staatKeys()[i]));
    }
    EXPECT_EQ(stores.record.commits[1], Batch{});  // no change: nothing more to write
    EXPECT_EQ(stores.opened.size(), 1u);           // one handle throughout
}

TEST_F(StaatTest, LaterSavesSetOnlyTheKeysWhoseFieldsChanged) {
    m.loadStaat();
    // The first save writes the whole record; only after it can a save be limited to what changed.
    m.saveStaat();
    m.kastarray[0] = 3;
    m.gelaatx[1] = 0.0;
    m.kamer = 305;
    m.saveStaat();
    // The fields were changed as kastarray, gelaatx, kamer, but the batch follows the order of the
    // keys.
    EXPECT_EQ(stores.record.commits.back(),
              (Batch{{"kamer", Value(int32_t{305})},
                     {"gelaatx", fieldOf(m, key("gelaatx"))},
                     {"kastarray", fieldOf(m, key("kastarray"))}}));
    m.gelaatx[1] = -0.0;  // equal to 0, yet another value to keep
    m.saveStaat();
    EXPECT_EQ(stores.record.commits.back(), (Batch{{"gelaatx", fieldOf(m, key("gelaatx"))}}));
    // A key set by the erase: the save after it sets every key again.
    m.deleteStaat();
    m.loadStaat();
    m.saveStaat();
    EXPECT_EQ(stores.record.commits.back().size(), staatKeys().size());
    for (const auto& k : staatKeys()) EXPECT_EQ(stores.record.values.at(k.name), fieldOf(m, k));
}

TEST_F(StaatTest, EraseWritesDefaultsButTheSettingsAndChangesNoField) {
    m.loadStaat();
    changeEveryField(m);
    m.saveStaat();
    m.deleteStaat();
    // The erase touches the store alone; the fields keep their values until the load below.
    for (const auto& k : staatKeys()) EXPECT_EQ(fieldOf(m, k), changed(k)) << k.name;

    const Batch& erase = stores.record.commits.back();
    // Two fewer than the keys: soundon and musicon are left out.
    ASSERT_EQ(erase.size(), staatKeys().size() - 2);
    for (const auto& [name, v] : erase) {
        EXPECT_NE(name, "soundon");
        EXPECT_NE(name, "musicon");
        EXPECT_EQ(v, key(name).def) << name;
    }

    m.loadStaat();
    EXPECT_FALSE(m.soundon);  // as last saved
    EXPECT_FALSE(m.musicon);
    expectDefaults(m, {"soundon", "musicon"});
}

// ---- on a real SQLite file

TEST(StaatOnDisk, SaveThenReloadGivesEveryFieldEqual) {
    plat::TempFolder dir;
    plat::Library library;
    plat::headless::Options options;
    options.storeDir = dir.path();
    std::vector<Value> saved;
    {
        // The inner scope ends the first game and its backend before the second opens the same
        // folder. m is declared later and so goes first, while its runtime still exists.
        plat::headless::Backend backend(library, options);
        Main m(backend.runtime());
        m.loadStaat();
        changeEveryField(m);
        // Set after changeEveryField, which would overwrite it. 1/3 needs every digit of a double,
        // and denorm_min is the smallest one above 0.
        m.gelaatx = {0.1, -1.0 / 3, 1e-300, std::numeric_limits<double>::denorm_min(), -0.0, 71.7};
        m.saveStaat();
        for (const auto& k : staatKeys()) saved.push_back(fieldOf(m, k));
    }
    plat::headless::Backend backend(library, options);
    Main again(backend.runtime());
    again.loadStaat();
    for (size_t i = 0; i < staatKeys().size(); ++i)
        EXPECT_EQ(fieldOf(again, staatKeys()[i]), saved[i]) << staatKeys()[i].name;
    // Compared as bits because == holds 0.0 and -0.0 equal, so a lost sign would pass the check
    // above.
    auto bits = [](const NumVec& v) {
        std::vector<uint64_t> out;
        for (double d : v) out.push_back(std::bit_cast<uint64_t>(d));
        return out;
    };
    EXPECT_EQ(bits(again.gelaatx),
              bits({0.1, -1.0 / 3, 1e-300, std::numeric_limits<double>::denorm_min(), -0.0, 71.7}));
}

TEST(StaatOnDisk, EraseResetsWhenTheStoreCannotBeWritten) {
    plat::TempFolder dir;
    // The temporary stream makes an empty file and closes it at the end of the statement.
    std::ofstream(dir.path() / "file");  // a folder that is a plain file
    plat::store::SqliteStoreProvider stores(dir.path() / "file");
    Game game(stores);
    Main& m = game.m;
    m.loadStaat();
    changeEveryField(m);
    m.saveStaat();
    m.deleteStaat();
    // Unlike a provider that gives no store, this one still keeps values in memory, so the load
    // finds the erased record and the settings from the save.
    m.loadStaat();
    EXPECT_FALSE(m.soundon);  // as last saved, though only in memory
    EXPECT_FALSE(m.musicon);
    expectDefaults(m, {"soundon", "musicon"});
}

}  // namespace
