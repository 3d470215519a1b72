#include "shell/state/staat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

#include "shell/main.h"
#include "shell/room_codes.h"

namespace game {
namespace {

constexpr const char* kStoreName = "tqstaat25";

constexpr Domain range(Int lo, Int hi) { return {.lo = lo, .hi = hi}; }
constexpr Domain kTurns = range(0, 3);        // quarter-turn codes of a tile
constexpr Domain kSequence9 = {.digits = 9};  // typed sequences keep their last digits
constexpr Domain kSequence3 = {.digits = 3};

// A pile of a kitchen cupboard: index 0 unused, slots 1 to 3 filled from the
// bottom without a gap, index 4 the item lifted above it, which goes back on
// the pile's top free slot.
bool isPile(const IntArray& v) {
    if (v.size() != 5 || v[0] != 0) return false;
    if ((v[1] == 0 && v[2] != 0) || (v[2] == 0 && v[3] != 0)) return false;
    return v[4] == 0 || v[3] == 0;
}
constexpr Domain kPile = {.lo = 0, .hi = 3, .shape = isPile};

// The values every int, int array and string key may hold. Bools are free;
// number arrays need finite entries.
const std::vector<std::pair<FieldPtr, Domain>>& domains() {
    static const std::vector<std::pair<FieldPtr, Domain>> table = {
        {&Main::kamer, {.only = isRoomCode}},
        // bedroom wardrobe: the open compartment of each track, 1 left to 3 right
        {&Main::kastopening, range(1, 3)},
        {&Main::kastopening2, range(1, 3)},
        {&Main::tapijt1array, kTurns},
        // mirror: the code of the feature on each of the six slots, each feature once
        {&Main::gelaat, {.lo = 0, .hi = 5, .distinct = true}},
        {&Main::spiegelarray, kTurns},
        {&Main::kastarray, kTurns},
        {&Main::kaderlinksarray, kTurns},
        {&Main::kaderrechtsarray, kTurns},
        // the pupil pattern each frame must show, 1 to 3; 0 until chosen
        {&Main::pupilgekozenl, range(0, 3)},
        {&Main::pupilgekozenr, range(0, 3)},
        // frames of the toilet roll and the towel rack
        {&Main::wcrolteller, range(1, 11)},
        {&Main::handdoekteller, range(1, 4)},
        // stair-hall floors: tiles lit, the last lit tile (0: none), each tile's frame
        {&Main::vloer2teller, range(0, 16)},
        {&Main::vloer2laatste, range(0, 16)},
        {&Main::vloer3teller, range(0, 16)},
        {&Main::vloer3laatste, range(0, 16)},
        {&Main::vloer4teller, range(0, 16)},
        {&Main::vloer4laatste, range(0, 16)},
        {&Main::vloer2array, range(1, 2)},
        {&Main::vloer3array, range(1, 2)},
        {&Main::vloer4array, range(1, 2)},
        // washer and dryer dial positions
        {&Main::wasteller, range(1, 12)},
        {&Main::droogteller, range(1, 12)},
        {&Main::kader1array, kTurns},
        {&Main::kader2array, kTurns},
        // bowl and cup piles: 0 empty or the item 1 to 3, per slot and lifted
        {&Main::koma, kPile},
        {&Main::komb, kPile},
        {&Main::komc, kPile},
        {&Main::tasa, kPile},
        {&Main::tasb, kPile},
        {&Main::tasc, kPile},
        // cup dials, states 1 to 4
        {&Main::cups, range(1, 4)},
        {&Main::tapijt2array, kTurns},
        // living-room cupboard: the open column of each row, 1 to 4
        {&Main::livingkastopening, range(1, 4)},
        {&Main::livingkastopening2, range(1, 4)},
        {&Main::livingkastopening3, range(1, 4)},
        // basket lock wheels
        {&Main::manddigit1, range(0, 9)},
        {&Main::manddigit2, range(0, 9)},
        {&Main::manddigit3, range(0, 9)},
        {&Main::ladesekwentie, kSequence9},
        {&Main::tvsekwentie, kSequence3},
        {&Main::kaderlivingarray, kTurns},
        {&Main::spiegelsekwentie, kSequence9},
        {&Main::tapijt3array, kTurns},
    };
    return table;
}

// Keys that hold only together: when the loaded values break the group's
// rule, each of its keys takes its default.
struct KeyGroup {
    std::vector<FieldPtr> fields;
    bool (*holds)(const Main&);
};

// The three piles of a cupboard hold each of its items once, in a slot or
// lifted, and at most one of them is lifted.
bool holdsItems(const std::array<const IntArray*, 3>& piles, std::multiset<Int> items) {
    std::multiset<Int> held;
    int lifted = 0;
    for (const IntArray* pile : piles) {
        for (std::size_t i = 1; i < pile->size(); ++i)
            if ((*pile)[i] != 0) held.insert((*pile)[i]);
        if (pile->size() > 4 && (*pile)[4] != 0) ++lifted;
    }
    return held == items && lifted <= 1;
}

const std::vector<KeyGroup>& keyGroups() {
    static const std::vector<KeyGroup> groups = {
        {{&Main::koma, &Main::komb, &Main::komc},
         [](const Main& m) { return holdsItems({&m.koma, &m.komb, &m.komc}, {1, 2, 3}); }},
        {{&Main::tasa, &Main::tasb, &Main::tasc},
         [](const Main& m) {
             return holdsItems({&m.tasa, &m.tasb, &m.tasc}, {1, 1, 2, 2, 3, 3});
         }},
    };
    return groups;
}

Domain domainOf(const FieldPtr& field) {
    for (const auto& [f, domain] : domains())
        if (f == field) return domain;
    return {};
}

template <typename M>
struct FieldTypeOf;
template <typename T>
struct FieldTypeOf<T Main::*> {
    using type = T;
};
template <typename M>
using FieldType = typename FieldTypeOf<M>::type;

bool valid(Bool, const Domain&) { return true; }
bool valid(Int v, const Domain& d) { return d.allows(v); }
bool valid(Num v, const Domain&) { return std::isfinite(v); }
bool valid(const Str& s, const Domain& d) {
    return d.digits == 0 || (s.size() <= d.digits &&
                             std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; }));
}
bool valid(const IntArray& v, const Domain& d) {
    if (!std::ranges::all_of(v, [&](Int e) { return d.allows(e); })) return false;
    if (d.shape && !d.shape(v)) return false;
    return !d.distinct || std::set<Int>(v.begin(), v.end()).size() == v.size();
}
bool valid(const NumArray& v, const Domain&) {
    return std::ranges::all_of(v, [](Num e) { return std::isfinite(e); });
}

template <typename T>
size_t lengthOf(const T& v) {
    if constexpr (std::is_same_v<T, IntArray> || std::is_same_v<T, NumArray>)
        return v.size();
    else
        return 0;
}

bool isSetting(const StaatKey& key) {
    return key.field == FieldPtr(&Main::soundon) || key.field == FieldPtr(&Main::musicon);
}

// A field equal to a value of its own type, bit for bit (a -0 is not a 0).
template <typename T>
bool sameAs(const T& field, const T& value) {
    if constexpr (std::is_same_v<T, Num>)
        return std::bit_cast<uint64_t>(field) == std::bit_cast<uint64_t>(value);
    else if constexpr (std::is_same_v<T, NumArray>)
        return field.size() == value.size() &&
               std::equal(field.begin(), field.end(), value.begin(),
                          [](Num a, Num b) { return sameAs(a, b); });
    else
        return field == value;
}

bool fieldIs(const Main& m, const FieldPtr& field, const plat::Value& value) {
    return std::visit(
        [&](auto f) {
            using T = FieldType<decltype(f)>;
            const T* v = std::get_if<T>(&value);
            return v && sameAs(m.*f, *v);
        },
        field);
}

// The store as the game holds it, with the record as saveStaat last set it
// there: a save point sets only the keys whose fields differ from that copy,
// so the frame pays a comparison of the values and a copy of what changed,
// and the store's writer commits it off the frame. A key set any other way
// drops the copy; the next save sets every key again.
class RecordStore : public plat::Store {
public:
    explicit RecordStore(std::unique_ptr<plat::Store> store) : store_(std::move(store)) {}

    std::optional<plat::Value> get(const std::string& key) const override { return store_->get(key); }
    void set(const std::string& key, plat::Value value) override {
        saved_.clear();
        store_->set(key, std::move(value));
    }
    bool close() override { return store_->close(); }
    bool flush() override { return store_->flush(); }

    void save(const Main& m) {
        const std::vector<StaatKey>& keys = staatKeys();
        const bool whole = saved_.size() != keys.size();
        if (whole) saved_.assign(keys.size(), plat::Value());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!whole && fieldIs(m, keys[i].field, saved_[i])) continue;
            saved_[i] = fieldValue(m, keys[i].field);
            store_->set(keys[i].name, saved_[i]);
        }
        store_->close();
    }

private:
    std::unique_ptr<plat::Store> store_;
    std::vector<plat::Value> saved_;  // by key, as staatKeys(); empty: not known
};

// The handle opened by the first use serves every later one, so the load
// after an erase reads what deleteStaat wrote even when it did not reach the
// device. Null when the store cannot be opened at all.
RecordStore* openStore(Main& m) {
    if (!m.tqstaat)
        if (auto store = m.rt.stores().open(kStoreName))
            m.tqstaat = std::make_unique<RecordStore>(std::move(store));
    return static_cast<RecordStore*>(m.tqstaat.get());  // set here only
}

}  // namespace

bool Domain::allows(Int v) const {
    if (only) return only(v);
    return lo <= v && v <= hi;
}

const std::vector<StaatKey>& staatKeys() {
    static const std::vector<StaatKey> keys = [] {
        std::vector<StaatKey> out = {
#define STAAT(T, name, ...) \
    {#name, &Main::name, plat::Value(std::in_place_type<T>, T{__VA_ARGS__}), {}},
#include "shell/state/staat_fields.def"
#undef STAAT
        };
        for (StaatKey& key : out) key.domain = domainOf(key.field);
        return out;
    }();
    return keys;
}

bool accepts(const StaatKey& key, const plat::Value& stored) {
    return std::visit(
        [&](auto f) {
            using T = FieldType<decltype(f)>;
            const T* v = std::get_if<T>(&stored);
            return v && lengthOf(*v) == lengthOf(std::get<T>(key.def)) && valid(*v, key.domain);
        },
        key.field);
}

void Main::saveStaat() {
    if (RecordStore* store = openStore(*this)) store->save(*this);
}

void Main::loadStaat() {
    plat::Store* store = openStore(*this);
    for (const StaatKey& key : staatKeys()) {
        std::optional<plat::Value> stored;
        if (store) stored = store->get(key.name);
        setField(*this, key.field, stored && accepts(key, *stored) ? *stored : key.def);
    }
    for (const KeyGroup& group : keyGroups()) {
        if (group.holds(*this)) continue;
        for (const StaatKey& key : staatKeys())
            if (std::ranges::find(group.fields, key.field) != group.fields.end())
                setField(*this, key.field, key.def);
    }
}

void Main::deleteStaat() {
    plat::Store* store = openStore(*this);
    if (!store) return;
    for (const StaatKey& key : staatKeys())
        if (!isSetting(key)) store->set(key.name, key.def);
    store->close();
}

}  // namespace game
