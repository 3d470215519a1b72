// Reads the stand-in art library: JSON files of symbol entries, checked as
// they are read (the format is described in assets/library/README.md).
#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <set>
#include <span>
#include <sstream>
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
    std::string origin, symbol, child;

    Where below(const std::string& name) const {
        return {origin, symbol, child.empty() ? name : child + "." + name};
    }
    // Name of the symbol defined here: inline children are named by path.
    std::string defName() const { return child.empty() ? symbol : symbol + "." + child; }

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

constexpr KindInfo kKinds[] = {
    {"art", ArtKind::Art, true},         {"scene", ArtKind::Scene, true},
    {"hotspot", ArtKind::Hotspot, true}, {"tile", ArtKind::Tile, true},
    {"door", ArtKind::Door, true},       {"hint", ArtKind::Hint, false},
    {"overlay", ArtKind::Overlay, true}, {"found", ArtKind::Found, true},
    {"button", ArtKind::Button, true},   {"text", ArtKind::Text, true},
};

using Keys = std::span<const std::string_view>;
constexpr std::string_view kSymbolKeys[] = {"name",     "kind",     "color",  "takesPresses",
                                            "size",     "rect",     "text",   "frames",
                                            "timeline", "children", "extends"};
constexpr std::string_view kPlacementKeys[] = {"at",      "rotation", "scale", "alpha",
                                               "visible", "present",  "repeat"};
constexpr std::string_view kReferenceKeys[] = {"name", "symbol"};
constexpr std::string_view kFrameKeys[] = {"label", "do", "size", "rect", "text", "shift"};
constexpr std::string_view kRepeatKeys[] = {"count", "columns", "step", "first"};

bool listed(Keys keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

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
    bool hasSize = object.contains("size"), hasRect = object.contains("rect");
    if (hasSize && hasRect) w.fail("has both 'size' and 'rect'");
    if (!hasSize && !hasRect) return std::nullopt;
    Shape shape;
    if (hasSize) {
        auto s = numbers(object["size"], w, "size", 2, 2);
        shape = {-s[0] / 2, -s[1] / 2, s[0], s[1]};
    } else {
        auto r = numbers(object["rect"], w, "rect", 4, 4);
        shape = {r[0], r[1], r[2], r[3]};
    }
    if (shape.empty()) w.fail("has a shape without area");
    return shape;
}

uint32_t readColor(const json& value, const Where& w) {
    std::string s = text(value, w, "color");
    bool valid =
        s.size() == 7 && s[0] == '#' &&
        std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!valid) w.fail("'color' is not of the form \"#rrggbb\": \"" + s + "\"");
    return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

void checkName(const std::string& name, const Where& w, bool numbered) {
    if (name.empty()) w.fail("has an empty name");
    if (name.find('.') != std::string::npos) w.fail("name '" + name + "' contains a '.'");
    bool hasMark = name.find('#') != std::string::npos;
    if (hasMark != numbered) {
        w.fail(numbered ? "a repeated child's name needs a '#' for its number"
                        : "name '" + name + "' contains a '#' but the entry has no 'repeat'");
    }
}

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
    if (value == "stop" || value == "play") {
        frame.action = value == "stop" ? FrameAction::Stop : FrameAction::Play;
        return;
    }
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
        frame.target = it->second;
    } else if (target.is_number_integer()) {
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
    std::map<std::string, int> seen;
    for (int f = 1; f <= def.frameCount(); ++f) {
        const FrameDef& frame = def.frames[f - 1];
        if (!frame.label.empty() && !seen.emplace(frame.label, f).second) {
            w.fail("label '" + frame.label + "' is on frame " + std::to_string(seen[frame.label]) +
                   " and on frame " + std::to_string(f));
        }
        if (isGoto(frame.action) && (frame.target < 1 || frame.target > def.frameCount())) {
            w.fail(frameName(f) + ": goto target " + std::to_string(frame.target) +
                   " is outside frames 1.." + std::to_string(def.frameCount()));
        }
    }
    for (int f = 1; f <= def.frameCount(); ++f) {
        int at = f;
        for (int steps = 0; def.frames[at - 1].action == FrameAction::GotoAndPlay; ++steps) {
            if (steps > def.frameCount()) w.fail(frameName(f) + ": its gotoAndPlay never rests");
            at = def.frames[at - 1].target;
        }
    }
}

void checkChildFrames(const SymbolDef& def, const Where& w) {
    for (const ChildDef& c : def.children) {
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

Lookup lookupIn(const Library& library) {
    return [&library](const std::string& name) -> std::shared_ptr<const SymbolDef> {
        return library.find(name) ? library.needShared(name) : nullptr;
    };
}

json parseStrict(const std::string& source, const std::string& origin) {
    // The parser keeps the last of two equal keys silently; a repeated key is an error here.
    std::vector<std::set<std::string>> open;
    std::string repeated;
    json::parser_callback_t check = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            open.pop_back();
        } else if (event == json::parse_event_t::key && !open.empty() &&
                   !open.back().insert(parsed.get<std::string>()).second && repeated.empty()) {
            repeated = parsed.get<std::string>();
        }
        return true;
    };
    json document;
    try {
        document = json::parse(source, check, true, true);
    } catch (const json::exception& e) {
        throw AssetError(origin + ": not valid JSON: " + e.what());
    }
    if (!repeated.empty())
        throw AssetError(origin + ": key '" + repeated + "' appears twice in one object");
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
        const json* body;
        std::shared_ptr<const SymbolDef> built;
        bool building = false;
    };

    std::shared_ptr<const SymbolDef> symbol(const std::string& name, const Where& from);
    std::shared_ptr<SymbolDef> define(const json& body, const Where& w, bool isChild);
    void readFrames(const json& body, SymbolDef& def, const Where& w);
    void readChildren(const json& list, SymbolDef& def, const Where& w);
    ChildDef readChild(const json& body, const std::string& name, double dx, double dy,
                       std::optional<int> serial, const Where& w);

    Lookup library_;
    std::deque<json> documents_;  // entries point into these
    std::map<std::string, Entry> entries_;
    std::vector<std::string> order_;
};

void Loader::addDocument(const std::string& source, const std::string& origin) {
    const json& document = documents_.emplace_back(parseStrict(source, origin));
    Where file{origin, "", ""};
    if (!document.is_array()) file.fail("is not a list of symbol entries");
    for (const json& body : document) {
        if (!body.is_object() || !body.contains("name") || !body["name"].is_string()) {
            file.fail("an entry without a name: " + body.dump().substr(0, 80));
        }
        const std::string name = body["name"].get<std::string>();
        Where w{origin, name, ""};
        checkName(name, w, false);
        if (auto it = entries_.find(name); it != entries_.end()) {
            w.fail("is defined twice (also in " + it->second.origin + ")");
        }
        if (library_(name)) w.fail("is already in the library");
        entries_.emplace(name, Entry{origin, &body, nullptr, false});
        order_.push_back(name);
    }
}

std::vector<std::shared_ptr<const SymbolDef>> Loader::build() {
    std::vector<std::shared_ptr<const SymbolDef>> result;
    for (const std::string& name : order_) {
        result.push_back(symbol(name, Where{entries_.at(name).origin, name, ""}));
    }
    return result;
}

std::shared_ptr<const SymbolDef> Loader::symbol(const std::string& name, const Where& from) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        auto known = library_(name);
        if (!known) from.fail("unknown symbol '" + name + "'");
        return known;
    }
    Entry& entry = it->second;
    if (entry.built) return entry.built;
    if (entry.building) from.fail("symbol '" + name + "' contains itself");
    entry.building = true;
    entry.built = define(*entry.body, Where{entry.origin, name, ""}, false);
    entry.building = false;
    return entry.built;
}

std::shared_ptr<SymbolDef> Loader::define(const json& body, const Where& w, bool isChild) {
    if (isChild) {
        checkKeys(body, {kSymbolKeys, kPlacementKeys}, w);
    } else {
        checkKeys(body, {kSymbolKeys}, w);
    }
    std::shared_ptr<SymbolDef> def;
    if (body.contains("extends")) {
        def = std::make_shared<SymbolDef>(*symbol(text(body["extends"], w, "extends"), w));
    } else {
        def = std::make_shared<SymbolDef>();
        def->frames.resize(1);
    }
    def->name = w.defName();
    if (body.contains("kind")) {
        std::string kind = text(body["kind"], w, "kind");
        auto info = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [&](const KindInfo& k) { return k.name == kind; });
        if (info == std::end(kKinds)) w.fail("unknown kind '" + kind + "'");
        def->kind = info->kind;
        def->takesPresses = info->takesPresses;
    }
    if (body.contains("takesPresses")) {
        def->takesPresses = boolean(body["takesPresses"], w, "takesPresses");
    }
    if (body.contains("color")) def->color = readColor(body["color"], w);
    if (auto shape = readShape(body, w)) def->shape = *shape;
    if (body.contains("text")) def->text = text(body["text"], w, "text");
    readFrames(body, *def, w);
    if (body.contains("children")) readChildren(body["children"], *def, w);
    checkChildFrames(*def, w);
    return def;
}

void Loader::readFrames(const json& body, SymbolDef& def, const Where& w) {
    if (body.contains("frames")) def.frames.resize(integer(body["frames"], w, "frames", 1));
    if (!body.contains("timeline")) {
        checkFrames(def, w);
        return;
    }
    const json& timeline = objectAt(body["timeline"], w, "'timeline'");
    const int count = def.frameCount();
    auto frameOf = [&](const std::string& key) {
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
        FrameDef& frame = def.frames[frameOf(key) - 1];
        objectAt(entry, w, "timeline frame " + key);
        checkKeys(entry, {kFrameKeys}, w);
        if (entry.contains("label")) {
            frame.label = text(entry["label"], w, "label");
            if (frame.label.empty()) w.fail("timeline frame " + key + " has an empty label");
        }
        if (entry.contains("text")) frame.text = text(entry["text"], w, "text");
        if (auto shape = readShape(entry, w)) frame.shape = shape;
        if (entry.contains("shift")) {
            const auto d = numbers(entry["shift"], w, "shift", 2, 2);
            frame.shiftX = d[0];
            frame.shiftY = d[1];
        }
    }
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
            if (!names.insert(name).second) at.fail("a second child of this name on one level");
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
        const int columns =
            rule.contains("columns") ? integer(rule["columns"], at, "columns", 1) : count;
        const int first = rule.contains("first") ? integer(rule["first"], at, "first", 0) : 1;
        std::vector<double> step{0, 0};
        if (rule.contains("step")) step = numbers(rule["step"], at, "step", 2, 2);
        for (int i = 0; i < count; ++i) {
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
    c.x += dx;
    c.y += dy;
    if (body.contains("rotation")) c.rotation = number(body["rotation"], w, "rotation");
    if (body.contains("scale")) {
        const json& s = body["scale"];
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
        c.firstFrame = integer(p[0], w, "present", 0);
        c.lastFrame = p.size() == 2 ? integer(p[1], w, "present", 0) : 0;
        if (p.size() == 2 && c.lastFrame < c.firstFrame) {
            w.fail("'present' ends before it begins: " + p.dump());
        }
    }
    if (body.contains("symbol")) {
        for (const auto& [key, value] : body.items()) {
            if (key != "name" && listed(kSymbolKeys, key)) {
                w.fail("has a 'symbol' and its own '" + key +
                       "' (use 'extends' to change a symbol)");
            }
        }
        checkKeys(body, {kPlacementKeys, kReferenceKeys}, w);
        c.symbol = symbol(text(body["symbol"], w, "symbol"), w);
        return c;
    }
    auto def = define(body, w, true);
    if (serial) def->text = numbered(def->text, *serial);
    c.symbol = std::move(def);
    return c;
}

void addAll(Library& library, Loader& loader) {
    for (auto& def : loader.build()) library.add(std::move(def));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) throw AssetError(path.string() + ": cannot be read");
    return content.str();
}

}  // namespace

Library Library::loadDirectory(const fs::path& dir) {
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        throw AssetError("library folder " + dir.string() + " is not there");
    }
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(dir)) {
        if (item.is_regular_file() && item.path().extension() == ".json") {
            files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());
    Library library;
    Loader loader(lookupIn(library));
    for (const auto& file : files) loader.addDocument(readFile(file), file.filename().string());
    addAll(library, loader);
    return library;
}

void Library::addText(const std::string& text, const std::string& origin) {
    Loader loader(lookupIn(*this));
    loader.addDocument(text, origin);
    addAll(*this, loader);
}

}  // namespace plat
