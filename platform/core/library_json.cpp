// Reads the stand-in art library: JSON files of symbol entries, checked as
// they are read (the format is described in assets/library/README.md).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <initializer_list>
#include <set>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/library.h"

namespace plat {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Where an entry stands: the file, the top-level symbol and the dotted child
// path below it. Every error names all three that apply.
struct Where {
    // An empty symbol means the fault concerns the file as a whole; an empty child means it
    // concerns the top-level entry itself.
    std::string origin, symbol, child;

    // From child "lamp", below("bulb") gives "lamp.bulb"; from a top-level entry it gives just
    // "bulb". The dots are why checkName refuses one inside a name.
    Where below(const std::string& name) const {
        return {origin, symbol, child.empty() ? name : child + "." + name};
    }
    // Name of the symbol defined here: inline children are named by path.
    std::string defName() const { return child.empty() ? symbol : symbol + "." + child; }

    // Throws in every case, so callers carry on after a check as if it had passed. A message reads
    // "a.json: symbol 'hall', child 'lamp': ..." with the empty parts left out.
    [[noreturn]] void fail(const std::string& what) const {
        std::string message = origin;
        if (!symbol.empty()) message += ": symbol '" + symbol + "'";
        if (!child.empty()) message += ", child '" + child + "'";
        throw AssetError(message + ": " + what);
    }
};

struct KindInfo {
    std::string_view name;
    ArtKind kind;
    bool takesPresses;  // default for the kind
};

// The names accepted for "kind". Of these only a hint lets presses through by default; an entry's
// own "takesPresses" is applied afterwards and wins.
constexpr KindInfo kKinds[] = {
    {"art", ArtKind::Art, true},         {"scene", ArtKind::Scene, true},
    {"hotspot", ArtKind::Hotspot, true}, {"tile", ArtKind::Tile, true},
    {"door", ArtKind::Door, true},       {"hint", ArtKind::Hint, false},
    {"overlay", ArtKind::Overlay, true}, {"found", ArtKind::Found, true},
    {"button", ArtKind::Button, true},   {"text", ArtKind::Text, true},
};

using Keys = std::span<const std::string_view>;
// Besides listing what a definition may hold, this tells readChild which keys clash with "symbol":
// a key added here is refused beside a reference, except "name".
constexpr std::string_view kSymbolKeys[] = {"name",     "kind",     "color",  "takesPresses",
                                            "size",     "rect",     "text",   "frames",
                                            "timeline", "children", "extends"};
constexpr std::string_view kPlacementKeys[] = {"at",      "rotation", "scale", "alpha",
                                               "visible", "present",  "repeat"};
// A child that refers to a symbol is checked against this list and the placement keys, not
// kSymbolKeys, so "name" has to appear here again.
constexpr std::string_view kReferenceKeys[] = {"name", "symbol"};
constexpr std::string_view kFrameKeys[] = {"label", "do", "size", "rect", "text", "shift"};
constexpr std::string_view kRepeatKeys[] = {"count", "columns", "step", "first"};

bool listed(Keys keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A key passes when at least one of the lists holds it, so a caller combines lists for the form it
// is reading. A misspelt key stops the load instead of being ignored.
void checkKeys(const json& object, std::initializer_list<Keys> allowed, const Where& w) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        bool known = std::any_of(allowed.begin(), allowed.end(),
                                 [&](Keys keys) { return listed(keys, key); });
        if (!known) w.fail("unknown key '" + key + "'");
    }
}

const json& objectAt(const json& value, const Where& w, const std::string& what) {
    if (!value.is_object()) w.fail(what + " is not an object");
    return value;
}

double number(const json& value, const Where& w, const std::string& key) {
    if (!value.is_number()) w.fail("'" + key + "' is not a number");
    return value.get<double>();
}

// A value written as 3.0 is refused, as the parser holds it as a float. The upper bound of
// 1,000,000 applies to all callers and keeps sums such as first + i within an int. An unsigned
// value beyond int64_t turns negative in the conversion and then falls below min, which is 0 or 1
// at the callers.
int integer(const json& value, const Where& w, const std::string& key, int min) {
    if (!value.is_number_integer()) w.fail("'" + key + "' is not a whole number");
    auto v = value.get<int64_t>();
    if (v < min || v > 1'000'000) w.fail("'" + key + "' is out of range: " + value.dump());
    return static_cast<int>(v);
}

bool boolean(const json& value, const Where& w, const std::string& key) {
    if (!value.is_boolean()) w.fail("'" + key + "' is not true or false");
    return value.get<bool>();
}

std::string text(const json& value, const Where& w, const std::string& key) {
    if (!value.is_string()) w.fail("'" + key + "' is not a string");
    return value.get<std::string>();
}

// Both bounds are inclusive, and equal bounds ask for an exact count: the message then says "2
// numbers", not "2 to 2 numbers". The elements are checked under the list's own key.
std::vector<double> numbers(const json& value, const Where& w, const std::string& key,
                            std::size_t minCount, std::size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        std::string count = minCount == maxCount
                                ? std::to_string(minCount)
                                : std::to_string(minCount) + " to " + std::to_string(maxCount);
        w.fail("'" + key + "' is not a list of " + count + " numbers");
    }
    std::vector<double> result;
    for (const auto& v : value) result.push_back(number(v, w, key));
    return result;
}

// "size": [w, h] is a rect centred on the origin, "rect": [x, y, w, h] any other.
std::optional<Shape> readShape(const json& object, const Where& w) {
    // Presence is tested first because operator[] on a const json must not be given a missing key.
    // With neither key the result is nullopt, which callers take as "leave the shape as it is", so
    // an inherited one survives.
    bool hasSize = object.contains("size"), hasRect = object.contains("rect");
    if (hasSize && hasRect) w.fail("has both 'size' and 'rect'");
    if (!hasSize && !hasRect) return std::nullopt;
    Shape shape;
    if (hasSize) {
        auto s = numbers(object["size"], w, "size", 2, 2);
        // A size of [40, 20] becomes x -20, y -10, width 40, height 20.
        shape = {-s[0] / 2, -s[1] / 2, s[0], s[1]};
    } else {
        auto r = numbers(object["rect"], w, "rect", 4, 4);
        shape = {r[0], r[1], r[2], r[3]};
    }
    if (shape.empty()) w.fail("has a shape without area");
    return shape;
}

// The whole form is checked before the conversion because stoul alone would stop quietly at the
// first character that is not a hex digit. "#ff8000" gives 0xff8000, with red in the highest of
// the three bytes.
uint32_t readColor(const json& value, const Where& w) {
    std::string s = text(value, w, "color");
    bool valid =
        s.size() == 7 && s[0] == '#' &&
        std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!valid) w.fail("'color' is not of the form \"#rrggbb\": \"" + s + "\"");
    return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// The '#' rule works both ways: with "repeat" a name must have the mark, or the copies would share
// one name, and without "repeat" it must not, as nothing would replace it.
void checkName(const std::string& name, const Where& w, bool numbered) {
    if (name.empty()) w.fail("has an empty name");
    if (name.find('.') != std::string::npos) w.fail("name '" + name + "' contains a '.'");
    bool hasMark = name.find('#') != std::string::npos;
    if (hasMark != numbered) {
        w.fail(numbered ? "a repeated child's name needs a '#' for its number"
                        : "name '" + name + "' contains a '#' but the entry has no 'repeat'");
    }
}

// Replaces each '#' with the number, so "#-#" with 12 gives "12-12". The search resumes behind the
// inserted digits, and a pattern without a mark comes back unchanged.
std::string numbered(std::string pattern, int number) {
    const std::string digits = std::to_string(number);
    for (auto at = pattern.find('#'); at != std::string::npos; at = pattern.find('#', at)) {
        pattern.replace(at, 1, digits);
        at += digits.size();
    }
    return pattern;
}

std::string frameName(int frame) { return "frame " + std::to_string(frame); }

// A frame's "do": "stop", "play", ["gotoAndPlay", target] or ["gotoAndStop", target],
// the target a frame number or a label.
void readAction(const json& value, const std::map<std::string, int>& labels, int frameCount, int f,
                FrameDef& frame, const Where& w) {
    const std::string on = frameName(f) + ": ";
    // Comparing a json value with a string is simply false for other types, so a list falls
    // through to the goto form below without a type check here.
    if (value == "stop" || value == "play") {
        frame.action = value == "stop" ? FrameAction::Stop : FrameAction::Play;
        return;
    }
    // The size is tested before the first element is read, so an empty list is reported as a wrong
    // form.
    bool gotoForm = value.is_array() && value.size() == 2 &&
                    (value[0] == "gotoAndPlay" || value[0] == "gotoAndStop");
    if (!gotoForm) {
        w.fail(on +
               "'do' is not \"stop\", \"play\", [\"gotoAndPlay\", target] or "
               "[\"gotoAndStop\", target]: " +
               value.dump());
    }
    frame.action = value[0] == "gotoAndPlay" ? FrameAction::GotoAndPlay : FrameAction::GotoAndStop;
    const json& target = value[1];
    if (target.is_string()) {
        auto it = labels.find(target.get<std::string>());
        if (it == labels.end())
            w.fail(on + "goto target label " + target.dump() + " does not exist");
        // The label is turned into a frame number once, here. A symbol that copies this timeline
        // through "extends" and moves the label still jumps to the old number unless it gives the
        // "do" again.
        frame.target = it->second;
    } else if (target.is_number_integer()) {
        // Compared as 64 bits before narrowing, so a huge number cannot wrap into the valid range.
        auto t = target.get<int64_t>();
        if (t < 1 || t > frameCount) {
            w.fail(on + "goto target " + target.dump() + " is outside frames 1.." +
                   std::to_string(frameCount));
        }
        frame.target = static_cast<int>(t);
    } else {
        w.fail(on + "goto target is neither a frame number nor a label: " + target.dump());
    }
}

bool isGoto(FrameAction a) {
    return a == FrameAction::GotoAndPlay || a == FrameAction::GotoAndStop;
}

// Frames valid as a whole: labels once each, goto targets on the timeline, and
// no chain of gotoAndPlay that comes back to itself (it would never rest).
void checkFrames(const SymbolDef& def, const Where& w) {
    // Maps a label to the first frame that carries it. When emplace refuses a second one, the
    // stored number supplies the other half of the message.
    std::map<std::string, int> seen;
    for (int f = 1; f <= def.frameCount(); ++f) {
        const FrameDef& frame = def.frames[f - 1];
        if (!frame.label.empty() && !seen.emplace(frame.label, f).second) {
            w.fail("label '" + frame.label + "' is on frame " + std::to_string(seen[frame.label]) +
                   " and on frame " + std::to_string(f));
        }
        // readAction has checked the targets it read, but a copied timeline can be cut shorter by
        // "frames": a goto to frame 5 no longer fits 3 frames. This has to come before the walk
        // below, which uses the targets as indexes.
        if (isGoto(frame.action) && (frame.target < 1 || frame.target > def.frameCount())) {
            w.fail(frameName(f) + ": goto target " + std::to_string(frame.target) +
                   " is outside frames 1.." + std::to_string(def.frameCount()));
        }
    }
    // Each frame is walked once: a chain that reaches a frame known to rest
    // rests; one that reaches its own walk again never does. The first frame
    // that never rests is the one named.
    enum Mark : char { Unknown, OnWalk, Rests };
    // Frames count from 1 and marks from 0, hence the at - 1 throughout.
    std::vector<Mark> marks(def.frames.size(), Unknown);
    for (int f = 1; f <= def.frameCount(); ++f) {
        int at = f;
        // Follows gotoAndPlay only; a frame with another action, or none, ends the walk. Thus
        // frame 2 jumping back to a plain frame 1 is an accepted loop, while 1 to 3 and 3 to 1 is
        // refused.
        while (marks[at - 1] == Unknown && def.frames[at - 1].action == FrameAction::GotoAndPlay) {
            marks[at - 1] = OnWalk;
            at = def.frames[at - 1].target;
        }
        // OnWalk can only come from the current walk, because the loop below turns a finished
        // walk's marks into Rests before the next one starts.
        if (marks[at - 1] == OnWalk) w.fail(frameName(f) + ": its gotoAndPlay never rests");
        // Goes over the same chain again from f and settles it, stopping at the first frame that
        // this walk did not mark. Since a settled frame is not walked again, the work grows with
        // the number of frames, not with its square.
        for (at = f; marks[at - 1] == OnWalk; at = def.frames[at - 1].target) marks[at - 1] = Rests;
        marks[at - 1] = Rests;
    }
}

// Covers inherited children as well: with "frames" set to 5, a copied child present on [4, 6]
// fails here. It therefore has to run when both the frame count and the children are final.
void checkChildFrames(const SymbolDef& def, const Where& w) {
    for (const ChildDef& c : def.children) {
        // A lastFrame of 0 stands for an open end, so such a child is present up to the symbol's
        // last frame.
        int last = c.lastFrame == 0 ? def.frameCount() : c.lastFrame;
        if (c.firstFrame < 1 || c.firstFrame > last || last > def.frameCount()) {
            std::string given = "[" + std::to_string(c.firstFrame);
            if (c.lastFrame != 0) given += ", " + std::to_string(c.lastFrame);
            w.below(c.name).fail("'present' " + given + "] is not within frames 1.." +
                                 std::to_string(def.frameCount()));
        }
    }
}

using Lookup = std::function<std::shared_ptr<const SymbolDef>(const std::string&)>;

// Gives null for an unknown name where needShared would throw, which lets the loader write a
// message with the place of the reference. The library is held by reference and must outlive the
// returned function.
Lookup lookupIn(const Library& library) {
    return [&library](const std::string& name) -> std::shared_ptr<const SymbolDef> {
        return library.find(name) ? library.needShared(name) : nullptr;
    };
}

// Builds the document from the parser's events, one level at a time (no
// recursion), and stops at a key that repeats in one object (the parser alone
// keeps the last of two equal keys silently) and at lists and objects nested
// deeper than kLibraryJsonDepth.
class StrictBuilder {
public:
    explicit StrictBuilder(json& root) : root_(root) {}

    // The first fault found, empty when there is none.
    const std::string& fault() const { return fault_; }

    // The parser calls these handlers in document order; returning true lets it go on, and false
    // ends the parse. The sizes passed to the start handlers are not used.
    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(json::number_integer_t v) { return value(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return value(v); }
    bool string(json::string_t& v) { return value(std::move(v)); }
    bool binary(json::binary_t& v) { return value(std::move(v)); }
    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        Open& top = open_.back();
        // The member is created only when its value arrives, so a key found here belongs to an
        // earlier member. The key is stored before path() is called so that the message points at
        // the repeated one.
        if (top.value->contains(k)) {
            top.key = k;
            fault_ = "key '" + k + "' appears twice in one object" + at(path());
            return false;
        }
        top.key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        fault_ = std::string("not valid JSON: ") + e.what();
        return false;
    }

private:
    struct Open {
        // Points into the parent's storage. It stays valid because a list gets no further element
        // while one of its own elements is open, and an object's members do not move when others
        // are added.
        json* value;
        std::string key;     // of the member being read, in an object
        std::size_t count;   // members read so far
    };

    // Where the next value goes: the root, the open list's end, or the open
    // object's member of the last key.
    template <class V>
    json* place(V&& v) {
        if (open_.empty()) {
            root_ = json(std::forward<V>(v));
            return &root_;
        }
        Open& top = open_.back();
        // Counted before the value is stored, so path() can give count - 1 as the index of the
        // element being read.
        ++top.count;
        if (top.value->is_array()) {
            auto& list = top.value->get_ref<json::array_t&>();
            list.emplace_back(std::forward<V>(v));
            return &list.back();
        }
        // key() has set top.key just before, and the subscript creates the member.
        json& member = (*top.value)[top.key];
        member = json(std::forward<V>(v));
        return &member;
    }
    template <class V>
    bool value(V&& v) {
        place(std::forward<V>(v));
        return true;
    }
    bool open(json::value_t type) {
        // A json built from a bare value_t is an empty value of that type, so this puts an empty
        // list or object in place for the later events to fill.
        json* v = place(type);
        open_.push_back({v, "", 0});
        // Tested after the push, so that the message's path leads right to the level that is too
        // deep. As the parse stops here, no deeper document ever reaches the code that reads
        // entries recursively.
        if (static_cast<int>(open_.size()) > kLibraryJsonDepth) {
            fault_ = "lists and objects are nested more than " + std::to_string(kLibraryJsonDepth) +
                     " deep" + at(path());
            return false;
        }
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    // The place being read: "[3] ('hall').children[0].size", with the
    // top-level entry's name where it came before; a long path keeps its ends.
    std::string path() const {
        std::vector<std::string> steps;
        for (const Open& o : open_) {
            // An object whose first key has not been read, or a list still without elements, adds
            // no step.
            if (o.value->is_object() && !o.key.empty()) steps.push_back("." + o.key);
            if (o.value->is_array() && o.count > 0) steps.push_back("[" + std::to_string(o.count - 1) + "]");
        }
        // The name can be given only if it was read before the fault, since the entry is still
        // being filled. The list has an open member at this point, so steps[0] exists.
        if (open_.size() > 1 && open_[0].value->is_array() && open_[1].value->is_object()) {
            const json& entry = *open_[1].value;
            auto name = entry.find("name");
            if (name != entry.end() && name->is_string())
                steps[0] += " ('" + name->get<std::string>() + "')";
        }
        constexpr std::size_t kHead = 6, kTail = 3;
        std::string text;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Up to ten steps are shown in full. With eleven, steps 0 to 5 are kept, i jumps to 8,
            // and steps 8 to 10 follow the dots, so a cut drops at least two.
            if (steps.size() > kHead + kTail + 1 && i == kHead) {
                text += " ... ";
                i = steps.size() - kTail;
            }
            text += steps[i];
        }
        // When the root is an object the first step begins with a dot, which has nothing before it
        // to separate.
        if (!text.empty() && text[0] == '.') text.erase(0, 1);
        return text;
    }
    static std::string at(const std::string& path) { return path.empty() ? "" : " (at " + path + ")"; }

    json& root_;
    std::vector<Open> open_;
    std::string fault_;
};

json parseStrict(const std::string& source, const std::string& origin) {
    json document;
    StrictBuilder builder(document);
    // The last two arguments make the parser insist on the end of the text after the document, so
    // trailing content is an error, and let it skip comments in the file.
    const bool parsed = json::sax_parse(source, &builder, json::input_format_t::json, true, true);
    if (!parsed || !builder.fault().empty()) {
        throw AssetError(origin + ": " +
                         (builder.fault().empty() ? "not valid JSON" : builder.fault()));
    }
    return document;
}

// Builds symbols from parsed documents. Entries may refer to one another in
// any order and across documents; the library already loaded is looked up last.
class Loader {
public:
    explicit Loader(Lookup library) : library_(std::move(library)) {}

    void addDocument(const std::string& source, const std::string& origin);
    // Every entry of the documents, built, in the order of the documents.
    std::vector<std::shared_ptr<const SymbolDef>> build();

private:
    struct Entry {
        std::string origin;
        // Points into documents_, which must keep the document until the entry is built.
        const json* body;
        std::shared_ptr<const SymbolDef> built;
        // Set while define works on the entry; meeting it again in that time means the symbol
        // contains itself.
        bool building = false;
    };

    // What a symbol holds, counted against the library's limits when it is copied.
    struct Cost {
        // These three count what the symbol holds directly, not what its children's symbols hold,
        // because a copy made by "extends" shares those symbols. The clips and depth below do go
        // through the whole tree.
        int64_t children = 0, frames = 0, textBytes = 0;
        int64_t clips = 0;  // an instance's, itself included; at most kLibraryClips + 1
        int depth = 0;      // of an instance's clips, itself included
    };

    std::shared_ptr<const SymbolDef> symbol(const std::string& name, const Where& from);
    std::shared_ptr<SymbolDef> define(const json& body, const Where& w, bool isChild);
    void readFrames(const json& body, SymbolDef& def, const Where& w);
    void readChildren(const json& list, SymbolDef& def, const Where& w);
    ChildDef readChild(const json& body, const std::string& name, double dx, double dy,
                       std::optional<int> serial, const Where& w);

    const Cost& costOf(const SymbolDef& def);
    // Adds to what the library holds; fails beyond a limit.
    void spend(const Where& w, int64_t children, int64_t frames, int64_t textBytes);

    Lookup library_;
    // Keyed by address and filled once, so a symbol must not change after costOf has seen it
    // unless its figures are corrected too, as readChild does for a numbered text.
    std::map<const SymbolDef*, Cost> costs_;
    Cost spent_;
    // Points at the callers' Where objects, which live as long as the define call that pushed
    // them.
    std::vector<const Where*> nesting_;  // the definitions being built, outermost first
    // A deque, because adding a document at the end leaves the earlier ones where they are; a
    // vector could move them and leave the entries' pointers dangling.
    std::deque<json> documents_;  // entries point into these
    std::map<std::string, Entry> entries_;
    // The map sorts by name, so the order of the documents is kept separately for build.
    std::vector<std::string> order_;
};

// Only registers the entries; nothing is built yet. All documents should be added before build, so
// that an entry can name a symbol that a later document defines.
void Loader::addDocument(const std::string& source, const std::string& origin) {
    const json& document = documents_.emplace_back(parseStrict(source, origin));
    Where file{origin, "", ""};
    if (!document.is_array()) file.fail("is not a list of symbol entries");
    for (std::size_t index = 0; index < document.size(); ++index) {
        const json& body = document[index];
        // contains is asked only of an object, and the name is checked before the Where that
        // reports it is made, so an entry without one is given by index and its first 80 bytes.
        if (!body.is_object() || !body.contains("name") || !body["name"].is_string()) {
            file.fail("an entry without a name (at [" + std::to_string(index) +
                      "]): " + body.dump().substr(0, 80));
        }
        const std::string name = body["name"].get<std::string>();
        Where w{origin, name, ""};
        checkName(name, w, false);
        if (auto it = entries_.find(name); it != entries_.end()) {
            w.fail("is defined twice (also in " + it->second.origin + ")");
        }
        // Since a name cannot be both an entry and a library symbol, the order in which symbol()
        // searches the two does not change the result.
        if (library_(name)) w.fail("is already in the library");
        entries_.emplace(name, Entry{origin, &body, nullptr, false});
        order_.push_back(name);
    }
}

std::vector<std::shared_ptr<const SymbolDef>> Loader::build() {
    std::vector<std::shared_ptr<const SymbolDef>> result;
    for (const std::string& name : order_) {
        // An entry already built because another one referred to it is returned as it is, so each
        // entry appears once in the result.
        result.push_back(symbol(name, Where{entries_.at(name).origin, name, ""}));
    }
    return result;
}

std::shared_ptr<const SymbolDef> Loader::symbol(const std::string& name, const Where& from) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        // Reached only by references from inside an entry, as build asks for registered names
        // alone. The message therefore names the place that refers, not the symbol sought.
        auto known = library_(name);
        if (!known) from.fail("unknown symbol '" + name + "'");
        return known;
    }
    Entry& entry = it->second;
    if (entry.built) return entry.built;
    // If a holds b and b holds a, building a leads to b and back to a, which is still marked, so
    // the fault is reported at b's child. Without the mark the recursion would go on until the
    // nesting limit gave a less useful message.
    if (entry.building) from.fail("symbol '" + name + "' contains itself");
    entry.building = true;
    entry.built = define(*entry.body, Where{entry.origin, name, ""}, false);
    entry.building = false;
    return entry.built;
}

// Goes down through the children and keeps the result, so a symbol used in many places is counted
// once. A symbol with two plain children costs 3 clips at depth 2.
const Loader::Cost& Loader::costOf(const SymbolDef& def) {
    if (auto it = costs_.find(&def); it != costs_.end()) return it->second;
    Cost cost;
    cost.children = static_cast<int64_t>(def.children.size());
    cost.frames = def.frameCount();
    cost.textBytes = static_cast<int64_t>(def.name.size() + def.text.size());
    for (const FrameDef& f : def.frames)
        cost.textBytes += static_cast<int64_t>(f.label.size() + f.text.size());
    cost.clips = 1;
    cost.depth = 1;
    for (const ChildDef& c : def.children) {
        cost.textBytes += static_cast<int64_t>(c.name.size());
        if (!c.symbol) continue;
        const Cost& child = costOf(*c.symbol);
        // Symbols that each hold the previous one twice give 1, 3, 7, 15 clips and so on, soon
        // past what an int64_t holds. Capping at one above the limit keeps the sum small and still
        // shows that the limit is passed.
        cost.clips = std::min(cost.clips + child.clips, kLibraryClips + 1);
        cost.depth = std::max(cost.depth, child.depth + 1);
    }
    // References into a std::map stay valid when others are added, so a caller may keep the result
    // across further calls.
    return costs_.emplace(&def, cost).first->second;
}

// The totals run over everything this loader builds. The callers spend before they copy or resize,
// so a request over the limit fails before its memory is taken. A failure throws with the amount
// already added; nothing is rolled back.
void Loader::spend(const Where& w, int64_t children, int64_t frames, int64_t textBytes) {
    spent_.children += children;
    spent_.frames += frames;
    spent_.textBytes += textBytes;
    auto over = [&](int64_t spent, int64_t limit, const std::string& what) {
        if (spent > limit) {
            w.fail("the library would hold more than " + std::to_string(limit) + " " + what +
                   ", its limit");
        }
    };
    over(spent_.children, kLibraryClips, "children");
    over(spent_.frames, kLibraryFrames, "frames");
    over(spent_.textBytes, kLibraryTextBytes, "bytes of names, captions and labels");
}

std::shared_ptr<SymbolDef> Loader::define(const json& body, const Where& w, bool isChild) {
    // define calls itself through inline children, and through symbol() for references and
    // "extends", so this bounds the recursion. The outermost definition is named when it differs,
    // because the entry that fails may lie far from where the chain began.
    if (static_cast<int>(nesting_.size()) >= kLibraryNesting) {
        const Where& outer = *nesting_.front();
        std::string below;
        if (outer.symbol != w.symbol) below = ", below symbol '" + outer.symbol + "'";
        if (outer.origin != w.origin) below += " of " + outer.origin;
        w.fail("is nested more than " + std::to_string(kLibraryNesting) +
               " deep (children, instances and templates together)" + below);
    }
    nesting_.push_back(&w);
    // Takes the entry off again on each way out, exceptions included, so nesting_ never holds a
    // pointer to a Where that is gone.
    struct Leave {
        std::vector<const Where*>& nesting;
        ~Leave() { nesting.pop_back(); }
    } leave{nesting_};

    if (isChild) {
        checkKeys(body, {kSymbolKeys, kPlacementKeys}, w);
    } else {
        checkKeys(body, {kSymbolKeys}, w);
    }
    std::shared_ptr<SymbolDef> def;
    if (body.contains("extends")) {
        // Builds the base first if it is still waiting, and the local pointer keeps it alive
        // during the copy.
        const auto base = symbol(text(body["extends"], w, "extends"), w);
        const Cost& copied = costOf(*base);
        spend(w, copied.children, copied.frames, copied.textBytes);
        // A copy of the whole base: frames, children, shape and the rest stay as they are unless a
        // key below replaces them. The children's symbols are shared with the base, not copied.
        def = std::make_shared<SymbolDef>(*base);
    } else {
        // A new symbol starts with one frame, the least that "frames" accepts, so it has a frame 1
        // even without a timeline.
        spend(w, 0, 1, 0);
        def = std::make_shared<SymbolDef>();
        def->frames.resize(1);
    }
    def->name = w.defName();
    spend(w, 0, 0, static_cast<int64_t>(def->name.size()));
    if (body.contains("kind")) {
        std::string kind = text(body["kind"], w, "kind");
        auto info = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [&](const KindInfo& k) { return k.name == kind; });
        if (info == std::end(kKinds)) w.fail("unknown kind '" + kind + "'");
        def->kind = info->kind;
        // Naming a kind resets this to the kind's default, even over an inherited value; without
        // "kind" the inherited value stays. The explicit key has to be read after this to win.
        def->takesPresses = info->takesPresses;
    }
    if (body.contains("takesPresses")) {
        def->takesPresses = boolean(body["takesPresses"], w, "takesPresses");
    }
    if (body.contains("color")) def->color = readColor(body["color"], w);
    if (auto shape = readShape(body, w)) def->shape = *shape;
    if (body.contains("text")) {
        def->text = text(body["text"], w, "text");
        spend(w, 0, 0, static_cast<int64_t>(def->text.size()));
    }
    readFrames(body, *def, w);
    if (body.contains("children")) readChildren(body["children"], *def, w);
    // Waits until frames and children are both read, because either can put a child's frames out
    // of range.
    checkChildFrames(*def, w);
    // The result is kept for later, so this must come after the last change to the children.
    const Cost& made = costOf(*def);
    if (made.clips > kLibraryClips) {
        w.fail("an instance would make more than " + std::to_string(kLibraryClips) +
               " clips, the limit of one");
    }
    // Not covered by the check at the top: when entries are listed innermost first, each finds its
    // child already built and nesting_ stays short, yet an instance of the last one nests through
    // all of them.
    if (made.depth > kLibraryNesting) {
        w.fail("an instance would nest clips more than " + std::to_string(kLibraryNesting) +
               " deep");
    }
    return def;
}

void Loader::readFrames(const json& body, SymbolDef& def, const Where& w) {
    if (body.contains("frames")) {
        const int frames = integer(body["frames"], w, "frames", 1);
        // Only added frames count: going from 3 to 10 costs 7, and going from 10 to 3 costs
        // nothing.
        spend(w, 0, std::max(0, frames - def.frameCount()), 0);
        // New frames are empty ones at the end; a smaller number drops the last frames with their
        // labels and actions.
        def.frames.resize(frames);
    }
    if (!body.contains("timeline")) {
        // Needed even without a timeline here, since shortening a copied one can leave a goto
        // without its target.
        checkFrames(def, w);
        return;
    }
    const json& timeline = objectAt(body["timeline"], w, "'timeline'");
    const int count = def.frameCount();
    auto frameOf = [&](const std::string& key) {
        // Fewer than 8 digits keeps stoi within an int. Other keys, such as "-1" or "two", become
        // 0 and fail the range test with the same message.
        bool digits = !key.empty() && key.size() < 8 &&
                      std::all_of(key.begin(), key.end(),
                                  [](unsigned char c) { return std::isdigit(c) != 0; });
        int f = digits ? std::stoi(key) : 0;
        if (f < 1 || f > count) {
            w.fail("timeline key '" + key + "' is not a frame of 1.." + std::to_string(count));
        }
        return f;
    };
    // Labels first, so that an action may name a label on a later frame.
    for (const auto& [key, entry] : timeline.items()) {
        // Only the keys given are replaced, so a frame copied through "extends" keeps its other
        // settings.
        FrameDef& frame = def.frames[frameOf(key) - 1];
        objectAt(entry, w, "timeline frame " + key);
        checkKeys(entry, {kFrameKeys}, w);
        if (entry.contains("label")) {
            frame.label = text(entry["label"], w, "label");
            if (frame.label.empty()) w.fail("timeline frame " + key + " has an empty label");
        }
        if (entry.contains("text")) frame.text = text(entry["text"], w, "text");
        spend(w, 0, 0, static_cast<int64_t>(frame.label.size() + frame.text.size()));
        if (auto shape = readShape(entry, w)) frame.shape = shape;
        if (entry.contains("shift")) {
            const auto d = numbers(entry["shift"], w, "shift", 2, 2);
            frame.shiftX = d[0];
            frame.shiftY = d[1];
        }
    }
    // Collected from the finished frames, so a "do" can also name a label that came from the base.
    // If two frames share a label the first is taken here, and checkFrames then refuses the
    // symbol.
    std::map<std::string, int> labels;
    for (int f = 1; f <= count; ++f) {
        if (!def.frames[f - 1].label.empty()) labels.emplace(def.frames[f - 1].label, f);
    }
    for (const auto& [key, entry] : timeline.items()) {
        if (entry.contains("do")) {
            int f = frameOf(key);
            readAction(entry["do"], labels, count, f, def.frames[f - 1], w);
        }
    }
    checkFrames(def, w);
}

void Loader::readChildren(const json& list, SymbolDef& def, const Where& w) {
    if (!list.is_array()) w.fail("'children' is not a list");
    std::set<std::string> names;
    // Inherited children count too: an extending symbol can add children behind them but cannot
    // redefine one by using its name again.
    for (const ChildDef& c : def.children) names.insert(c.name);
    for (const json& body : list) {
        if (!body.is_object() || !body.contains("name") || !body["name"].is_string()) {
            w.fail("a child without a name: " + body.dump().substr(0, 80));
        }
        const std::string pattern = body["name"].get<std::string>();
        const bool repeated = body.contains("repeat");
        checkName(pattern, w.below(pattern), repeated);

        auto add = [&](const std::string& name, double dx, double dy, std::optional<int> serial) {
            Where at = w.below(name);
            // Also catches a number that produces a name already taken, such as "lamp#" reaching
            // "lamp2" next to a plain "lamp2".
            if (!names.insert(name).second) at.fail("a second child of this name on one level");
            spend(at, 1, 0, static_cast<int64_t>(name.size()));
            // The body is read anew for each copy, so every copy of an inline child gets a symbol
            // of its own, which can carry its own number in the text.
            def.children.push_back(readChild(body, name, dx, dy, serial, at));
        };
        if (!repeated) {
            add(pattern, 0, 0, std::nullopt);
            continue;
        }
        Where at = w.below(pattern);
        const json& rule = objectAt(body["repeat"], at, "'repeat'");
        checkKeys(rule, {kRepeatKeys}, at);
        if (!rule.contains("count")) at.fail("'repeat' has no 'count'");
        const int count = integer(rule["count"], at, "count", 1);
        // Without "columns" the copies form a single row, and without "step" they all lie on the
        // same spot.
        const int columns =
            rule.contains("columns") ? integer(rule["columns"], at, "columns", 1) : count;
        const int first = rule.contains("first") ? integer(rule["first"], at, "first", 0) : 1;
        std::vector<double> step{0, 0};
        if (rule.contains("step")) step = numbers(rule["step"], at, "step", 2, 2);
        for (int i = 0; i < count; ++i) {
            // Fills row by row. With 5 copies, 3 columns and a step of [10, 20], the last has i =
            // 4: column 1, row 1, so it is shifted by 10 and 20, and with first = 1 "tile#"
            // becomes "tile5".
            add(numbered(pattern, first + i), (i % columns) * step[0], (i / columns) * step[1],
                first + i);
        }
    }
}

ChildDef Loader::readChild(const json& body, const std::string& name, double dx, double dy,
                           std::optional<int> serial, const Where& w) {
    ChildDef c;
    c.name = name;
    if (body.contains("at")) {
        auto at = numbers(body["at"], w, "at", 2, 2);
        c.x = at[0];
        c.y = at[1];
    }
    // Added to the position from "at", which thus places the first copy of a repeat; for a child
    // without "repeat" both are 0.
    c.x += dx;
    c.y += dy;
    if (body.contains("rotation")) c.rotation = number(body["rotation"], w, "rotation");
    if (body.contains("scale")) {
        const json& s = body["scale"];
        // A single number scales both axes; a list gives them separately.
        auto factors = s.is_array() ? numbers(s, w, "scale", 2, 2)
                                    : std::vector<double>(2, number(s, w, "scale"));
        c.scaleX = factors[0];
        c.scaleY = factors[1];
    }
    if (body.contains("alpha")) {
        c.alpha = number(body["alpha"], w, "alpha");
        if (c.alpha < 0 || c.alpha > 1) w.fail("'alpha' is outside 0..1");
    }
    if (body.contains("visible")) c.visible = boolean(body["visible"], w, "visible");
    if (body.contains("present")) {
        const json& p = body["present"];
        if (!p.is_array() || p.empty() || p.size() > 2) {
            w.fail("'present' is not [first] or [first, last]");
        }
        // A first frame of 0 passes here and is refused by checkChildFrames, which knows the frame
        // count.
        c.firstFrame = integer(p[0], w, "present", 0);
        c.lastFrame = p.size() == 2 ? integer(p[1], w, "present", 0) : 0;
        // Also refuses [3, 0], so a written 0 cannot pass for the open end that [3] means.
        if (p.size() == 2 && c.lastFrame < c.firstFrame) {
            w.fail("'present' ends before it begins: " + p.dump());
        }
    }
    if (body.contains("symbol")) {
        for (const auto& [key, value] : body.items()) {
            // Comes before checkKeys so that "color" beside "symbol", say, gets a message pointing
            // to "extends" instead of being called unknown.
            if (key != "name" && listed(kSymbolKeys, key)) {
                w.fail("has a 'symbol' and its own '" + key +
                       "' (use 'extends' to change a symbol)");
            }
        }
        checkKeys(body, {kPlacementKeys, kReferenceKeys}, w);
        // The symbol is shared with all other references to it, so this branch returns before the
        // numbering of texts; a repeated reference has numbered names only.
        c.symbol = symbol(text(body["symbol"], w, "symbol"), w);
        return c;
    }
    auto def = define(body, w, true);
    if (serial) {
        const auto before = static_cast<int64_t>(def->text.size());
        // Only the child's own text is numbered; frame texts and the texts of deeper children keep
        // their '#'.
        def->text = numbered(def->text, *serial);
        const int64_t grown = static_cast<int64_t>(def->text.size()) - before;
        spend(w, 0, 0, grown);
        // define has already stored this symbol's cost, so the change is added there too. A "#"
        // replaced by "12" grows the text by one byte; a text without a mark adds 0.
        costs_[def.get()].textBytes += grown;
    }
    c.symbol = std::move(def);
    return c;
}

void addAll(Library& library, Loader& loader) {
    // build finishes before the first symbol is added, so a fault in an entry throws while the
    // library is still unchanged.
    for (auto& def : loader.build()) library.add(std::move(def));
}

// The file's bytes; a file that is not a regular file is not opened (a
// named pipe would block), and a failure says why.
std::string readFile(const fs::path& path) {
    // Declared to return a string only so that "return refuse(...)" fits the function; it never
    // returns.
    auto refuse = [&](const std::string& why) -> std::string {
        throw AssetError(path.string() + ": cannot be read: " + why);
    };
    struct stat info {};
    // Follows links, so a link to a regular file is accepted.
    if (::stat(path.c_str(), &info) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return refuse("not a regular file");
    // Non-blocking, should a pipe have taken the file's place since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return refuse(std::strerror(errno));
    // Closes the descriptor on every way out, including an exception from refuse or from growing
    // the content.
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } close{fd};
    // Asks again about the file actually opened, as the path may lead to something else than it
    // did at the first check.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return refuse("not a regular file");
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        // May return fewer bytes than asked for, so only 0 counts as the end. A call interrupted
        // by a signal is repeated.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return content;
        if (n > 0) {
            content.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            return refuse(std::strerror(errno));
        }
    }
}

// The library files of a folder: every *.json entry, which must be a regular
// file or a link to one. An entry that would be passed over stops the load:
// a folder, a pipe or a dangling link of that name, and a name that ends in
// .json in other letters (X.JSON).
std::vector<fs::path> libraryFiles(const fs::path& dir) {
    auto unreadable = [&](const std::error_code& error) {
        throw AssetError("library folder " + dir.string() + " cannot be read: " + error.message());
    };
    std::error_code error;
    fs::directory_iterator item(dir, error);
    if (error) unreadable(error);
    std::vector<fs::path> files;
    // On an error increment sets the iterator to the end, which leaves the loop without passing
    // the check inside it; the check after the loop catches that case.
    for (; item != fs::directory_iterator(); item.increment(error)) {
        if (error) unreadable(error);
        const fs::path& path = item->path();
        const std::string name = path.filename().string();
        std::string extension = path.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Compared in small letters so that X.JSON gets as far as the message below and is not
        // skipped like an unrelated file.
        if (extension != ".json") continue;
        auto refuse = [&](const std::string& why) { throw AssetError(name + ": " + why); };
        if (path.extension() != ".json") {
            refuse("a library file's name ends in '.json', in small letters");
        }
        std::error_code statusError, linkError;
        // Looks through a link at its target; is_symlink below asks about the entry itself. A
        // dangling link is the case where the first says not_found and the second true.
        const fs::file_type type = item->status(statusError).type();
        if (type == fs::file_type::regular) {
            files.push_back(path);
            continue;
        }
        const bool link = item->is_symlink(linkError);
        if (type == fs::file_type::directory) refuse("is a folder, not a library file");
        if (link && type == fs::file_type::not_found) {
            refuse("is a link to nothing (" + fs::read_symlink(path, linkError).string() + ")");
        }
        // A missing target may also be reported through the error, so not_found is left out here
        // and gets its own wording below.
        if (statusError && type != fs::file_type::not_found) {
            refuse("cannot be read: " + statusError.message());
        }
        refuse(type == fs::file_type::not_found ? "is no longer there" : "is not a regular file");
    }
    if (error) unreadable(error);
    // The folder is listed in no fixed order; sorting makes the order of symbols, and which fault
    // is reported first, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

Library Library::loadDirectory(const fs::path& dir) {
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    // Tested before the error, because a missing folder may set both and deserves the plainer
    // message.
    if (status.type() == fs::file_type::not_found) {
        throw AssetError("library folder " + dir.string() + " is not there");
    }
    if (error) throw AssetError("library folder " + dir.string() + " cannot be read: " + error.message());
    if (status.type() != fs::file_type::directory) {
        throw AssetError("library folder " + dir.string() + " is not a folder");
    }
    const std::vector<fs::path> files = libraryFiles(dir);
    Library library;
    Loader loader(lookupIn(library));
    // All files are registered before anything is built, so symbols may refer to each other across
    // files whatever the order. Messages carry the file name without its folder.
    for (const auto& file : files) loader.addDocument(readFile(file), file.filename().string());
    addAll(library, loader);
    return library;
}

// Entries may refer to or extend symbols already in this library but not reuse their names. A text
// with a faulty entry adds nothing.
void Library::addText(const std::string& text, const std::string& origin) {
    Loader loader(lookupIn(*this));
    loader.addDocument(text, origin);
    addAll(*this, loader);
}

}  // namespace plat
