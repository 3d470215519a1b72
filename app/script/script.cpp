/*
 * Turns the text of a play script into a list of commands and a list of error lines, and runs
 * nothing. Reader takes a file line by line: tokenize splits a line into words, the command table
 * finds the parser for the first word, and that parser builds an Action from the rest. The helpers
 * throw LineError for text they reject; readLine turns it into an entry in the errors and reading
 * goes on, so one pass reports several bad lines. An include recurses into the same Reader, so its
 * commands land in place.
 */
#include "app/script/script.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "assets/sound_table.h"
#include "shell/main.h"

namespace script {

namespace {

// A line that cannot be read; the message says why.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

// A pointer to member names the field, not a clip, so a parsed path holds for whichever game
// object it is later applied to, also after a restart.
struct RootDef {
    const char* name;
    plat::ClipPtr game::Main::*clip;
};
// The message in path() spells these names out again, so a new root belongs in both places.
constexpr RootDef kRoots[] = {{"sceneScherm", &game::Main::sceneScherm},
                              {"configScherm", &game::Main::configScherm},
                              {"spr_buttonhint", &game::Main::spr_buttonhint},
                              {"spr_buttonconfig", &game::Main::spr_buttonconfig}};

// Splits a line into words; a word in double quotes may hold spaces or be
// empty. A word starting with `#` outside quotes starts the comment.
Args tokenize(std::string_view line) {
    Args words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // A carriage return counts as a blank because readText splits at the newline alone; files
        // with CRLF line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw LineError("a quote is not closed");
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            // Quotes and # have no meaning inside a word that began without a quote: a#b stays one
            // word, and a"b c" gives the two words a"b and c".
            std::size_t end = line.find_first_of(" \t\r", i);
            if (end == std::string_view::npos) end = line.size();
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// The line's text up to its comment, trimmed.
std::string commandText(std::string_view line) {
    // This text serves the messages; what the command does comes from the words of tokenize.
    bool quoted = false;
    std::size_t end = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            end = i;
            break;
        }
    }
    std::string_view s = line.substr(0, end);
    std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    std::size_t last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

long long count(const std::string& text, const char* what) {
    long long n = 0;
    if (!parseInt(text, n) || n < 0)
        throw LineError(std::string(what) + " must be a whole number of 0 or more, not \"" + text +
                        "\"");
    return n;
}

double number(const std::string& text, const char* what) {
    double v = 0;
    if (!parseNumber(text, v))
        throw LineError(std::string(what) + " must be a number, not \"" + text + "\"");
    return v;
}

// Example: "sceneScherm.hall.t5" splits into three names, the first picks the root and is erased,
// and names keeps hall and t5. A bare "sceneScherm" leaves names empty, which means the root
// itself. "a..b", a trailing dot and an empty text throw.
Path path(const std::string& text) {
    Path p;
    p.text = text;
    std::string_view rest = text;
    for (;;) {
        std::size_t dot = rest.find('.');
        std::string name(rest.substr(0, dot));
        if (name.empty()) throw LineError("the path \"" + text + "\" has an empty name");
        p.names.push_back(std::move(name));
        // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would not end.
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    auto root = std::find_if(std::begin(kRoots), std::end(kRoots),
                             [&](const RootDef& r) { return p.names.front() == r.name; });
    if (root == std::end(kRoots))
        throw LineError(
            "a path starts at sceneScherm, configScherm, spr_buttonhint or "
            "spr_buttonconfig, not \"" +
            p.names.front() + "\"");
    p.rootName = root->name;
    p.root = root->clip;
    p.names.erase(p.names.begin());
    return p;
}

// Reads a[0] to a[2], so a caller must have at least three words; the table's minimum of 3 sees to
// it. The field comes first because both the operator check and the value's parsing depend on its
// type.
Condition condition(const Args& a) {
    Condition c;
    c.field = game::findField(a[0]);
    if (!c.field) throw LineError("the game has no field named \"" + a[0] + "\"");
    if (!parseOp(a[1], c.op))
        throw LineError("unknown operator \"" + a[1] + "\" (one of == != < > <= >=)");
    if (!opFits(c.op, *c.field))
        throw LineError(a[1] + " compares numbers; " + c.field->name + " holds " +
                        typeName(*c.field));
    std::string why;
    if (!parseValue(a[2], *c.field, c.value, why)) throw LineError(why);
    return c;
}

// With three words the limit is kDefaultUntilMax; "max 50" makes five and gives 50. Four words
// means half a limit or a stray word. The braces evaluate left to right, so a bad condition is
// reported before a bad limit.
Until until(const Args& a) {
    if (a.size() == 4 || (a.size() == 5 && a[3] != "max"))
        throw LineError("expected \"max N\" after the value");
    return {condition(a), a.size() == 5 ? count(a[4], "max") : kDefaultUntilMax};
}

// Whatever parses as an integer is a frame number, even if it was quoted, since tokenize has
// dropped the quotes; other text becomes a label with frame 0 as a filler. So 0 and -1 are errors,
// not labels.
ExpectFrame expectFrame(const Args& a) {
    long long n = 0;
    if (!parseInt(a[1], n)) return {path(a[0]), 0, a[1]};
    // The upper bound keeps the cast to int below from changing the value.
    if (n < 1 || n > std::numeric_limits<int>::max())
        throw LineError("a frame number starts at 1, not " + a[1]);
    return {path(a[0]), static_cast<int>(n), {}};
}

// Checked while reading, because a misspelt name in expect-no-sound would otherwise look like a
// sound that did not play.
ExpectSound expectSound(const std::string& name, bool played) {
    if (!assets::findSoundSymbol(name))
        throw LineError("the library has no sound or song named \"" + name + "\"");
    return {name, played};
}

// The word counts leave out the command's own name. parseAction checks them before it calls parse,
// so a parser may index up to minArgs - 1 unchecked.
struct CommandDef {
    const char* name;
    const char* usage;  // the arguments
    std::size_t minArgs, maxArgs;
    std::function<Action(const Args&)> parse;
};

const std::vector<CommandDef>& commandTable() {
    static const std::vector<CommandDef> table = {
        {"frames", "N", 1, 1, [](const Args& a) { return Frames{count(a[0], "N")}; }},
        {"until", "FIELD OP VALUE [max N]", 3, 5, [](const Args& a) { return until(a); }},
        {"tap", "PATH", 1, 1, [](const Args& a) { return Tap{path(a[0])}; }},
        {"press", "PATH", 1, 1, [](const Args& a) { return Press{path(a[0])}; }},
        {"release", "", 0, 0, [](const Args&) { return Release{}; }},
        {"moveto", "PATH", 1, 1, [](const Args& a) { return MoveTo{path(a[0])}; }},
        {"move", "X Y", 2, 2,
         [](const Args& a) {
             return Move{{number(a[0], "X"), number(a[1], "Y")}};
         }},
        {"releaseat", "PATH", 1, 1, [](const Args& a) { return ReleaseAt{path(a[0])}; }},
        {"swipe", "PATH DX DY", 3, 3,
         [](const Args& a) {
             return Swipe{path(a[0]), number(a[1], "DX"), number(a[2], "DY")};
         }},
        {"back", "", 0, 0, [](const Args&) { return Back{}; }},
        {"deactivate", "", 0, 0, [](const Args&) { return Deactivate{}; }},
        {"activate", "", 0, 0, [](const Args&) { return Activate{}; }},
        {"restart", "", 0, 0, [](const Args&) { return Restart{}; }},
        {"expect", "FIELD OP VALUE", 3, 3, [](const Args& a) { return Expect{condition(a)}; }},
        {"expect-visible", "PATH", 1, 1,
         [](const Args& a) {
             return ExpectVisible{path(a[0]), true};
         }},
        {"expect-hidden", "PATH", 1, 1,
         [](const Args& a) {
             return ExpectVisible{path(a[0]), false};
         }},
        {"expect-frame", "PATH N-or-label", 2, 2, [](const Args& a) { return expectFrame(a); }},
        {"expect-sound", "NAME", 1, 1, [](const Args& a) { return expectSound(a[0], true); }},
        {"expect-no-sound", "NAME", 1, 1, [](const Args& a) { return expectSound(a[0], false); }},
    };
    return table;
}

// Needs at least one word; readLine returns early on blank and comment lines.
Action parseAction(const Args& words) {
    const auto& table = commandTable();
    auto def = std::find_if(table.begin(), table.end(),
                            [&](const CommandDef& d) { return words[0] == d.name; });
    if (def == table.end()) throw LineError("unknown command \"" + words[0] + "\"");
    Args args(words.begin() + 1, words.end());
    if (args.size() < def->minArgs || args.size() > def->maxArgs)
        throw LineError(std::string("usage: ") + def->name +
                        (*def->usage ? std::string(" ") + def->usage : std::string()));
    return def->parse(args);
}

class Reader {
public:
    Script script;

    // Throws instead of recording: for an include the message lands on the including line, for the
    // first file loadScript records it.
    void readFile(const std::filesystem::path& file) {
        // Looked at before it is opened: opening a named pipe waits for a writer.
        std::error_code ec;
        const auto type = std::filesystem::status(file, ec).type();
        if (type != std::filesystem::file_type::regular) {
            // A missing file or a failed lookup gets the plain message; the addition is for
            // something that exists, such as a folder.
            const bool there = type != std::filesystem::file_type::not_found && !ec;
            throw LineError("cannot read " + file.string() + (there ? ": not a regular file" : ""));
        }
        std::ifstream in(file);
        if (!in) throw LineError("cannot read " + file.string());
        std::string text{std::istreambuf_iterator<char>(in), {}};
        if (in.bad()) throw LineError("cannot read " + file.string());
        readText(text, file);
    }

    void readText(std::string_view text, const std::filesystem::path& file) {
        // The canonical form makes two spellings of one file compare equal, and the weak variant
        // also accepts a file that does not exist, as parseScript allows.
        auto key = std::filesystem::weakly_canonical(file);
        if (std::find(open_.begin(), open_.end(), key) != open_.end())
            throw LineError("includes itself: " + file.string());
        open_.push_back(key);
        int lineNo = 0;
        std::size_t pos = 0;
        // With <= a text ending in a newline yields one last empty line, which adds no command.
        // "a\nb" has size 3: the lines start at 0 and 2, then pos is 4 and the loop ends.
        while (pos <= text.size()) {
            std::size_t end = std::min(text.find('\n', pos), text.size());
            readLine(text.substr(pos, end - pos), file, ++lineNo);
            pos = end + 1;
        }
        // Reached after bad lines too, since readLine catches their LineErrors. A file may
        // therefore be included twice in a row, but not from within itself.
        open_.pop_back();
    }

private:
    void readLine(std::string_view line, const std::filesystem::path& file, int lineNo) {
        // Frames{0} is a filler until parseAction succeeds; c exists before the try so that the
        // handler has its file and text.
        Command c{file.string(), lineNo, commandText(line), Frames{0}};
        try {
            Args words = tokenize(line);
            if (words.empty()) return;
            if (words[0] == "include") {
                if (words.size() != 2) throw LineError("usage: include FILE");
                // From "scripts/a.txt", an include of "../common.txt" becomes "common.txt"; an
                // absolute name replaces the folder.
                readFile((file.parent_path() / words[1]).lexically_normal());
                return;
            }
            c.action = parseAction(words);
            // The move comes last in the try because the handler still reads c.
            script.commands.push_back(std::move(c));
        } catch (const LineError& e) {
            // Errors within an included file are already recorded under that file's own lines;
            // what arrives here for an include is a bad usage, an unreadable file or a cycle.
            script.errors.push_back(c.file + ":" + std::to_string(lineNo) + ": error: " + c.text +
                                    ": " + e.what());
        }
    }

    // The files being read now, outermost first: a stack, not a list of what has been read.
    std::vector<std::filesystem::path> open_;
};

}  // namespace

Script loadScript(const std::filesystem::path& file) {
    Reader reader;
    try {
        reader.readFile(file);
    } catch (const LineError& e) {
        // No line is to blame here, so the entry is the bare message without FILE:LINE.
        reader.script.errors.push_back(e.what());
    }
    // A member is not moved implicitly on return; without std::move the script would be copied.
    return std::move(reader.script);
}

Script parseScript(std::string_view text, const std::filesystem::path& file) {
    Reader reader;
    // Needs no try: open_ is still empty, so the cycle check cannot throw, and readLine catches
    // the LineErrors of the lines.
    reader.readText(text, file);
    return std::move(reader.script);
}

}  // namespace script
