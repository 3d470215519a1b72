// The library format: what an entry builds, and every malformed entry stopping
// the load with a message that names the file, the symbol and the child.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "child_path.h"
#include "platform/display.h"
#include "platform/library.h"
#include "platform/temp_folder.h"

namespace {

using assets_test::childAt;
using plat::AssetError;
using plat::FrameAction;
using plat::Library;

// Checks how one child entry with a `repeat` becomes many: the number takes the place of '#', and
// the cells are filled row by row from the place given by `at`.
TEST(LibraryFormat, GeneratesNumberedGridsAndRows) {
    Library lib;
    lib.addText(R"([
      {"name": "view", "kind": "scene", "size": [800, 600], "children": [
        {"name": "p#", "kind": "tile", "size": [50, 50], "text": "tile #", "at": [-150, -100],
         "repeat": {"count": 30, "columns": 6, "step": [60, 50]}},
        {"name": "knop#", "kind": "hotspot", "size": [40, 40], "at": [0, 250],
         "repeat": {"count": 3, "first": 0, "step": [45, 0]}}
      ]}
    ])",
                "grid.json");
    const plat::SymbolDef& view = lib.need("view");
    // 30 tiles and 3 spots, all direct children of the view.
    ASSERT_EQ(view.children.size(), 33u);
    EXPECT_EQ(view.children[0].name, "p1");
    EXPECT_EQ(view.children[29].name, "p30");
    // Numbers start at 1 unless `first` says otherwise, so p8 has index 7: row 1 and column 1 of
    // six, which gives x -150 + 60 = -90 and y -100 + 50 = -50.
    const plat::ChildDef* p8 = childAt(view, "p8");  // second row, second column
    // An ASSERT, since a missing child is a null pointer and the lines below read through it.
    ASSERT_NE(p8, nullptr);
    EXPECT_DOUBLE_EQ(p8->x, -90);
    EXPECT_DOUBLE_EQ(p8->y, -50);
    // The '#' is replaced in the caption as well as in the name.
    EXPECT_EQ(p8->symbol->text, "tile 8");
    // A symbol made inline is named by its path from the top-level symbol.
    EXPECT_EQ(p8->symbol->name, "view.p8");
    // Index 29 is row 4, column 5: x is -150 + 5 * 60 = 150 and y is -100 + 4 * 50 = 100.
    EXPECT_DOUBLE_EQ(childAt(view, "p30")->x, 150);
    EXPECT_DOUBLE_EQ(childAt(view, "p30")->y, 100);
    ASSERT_NE(childAt(view, "knop2"), nullptr);  // a row numbered from 0
    EXPECT_DOUBLE_EQ(childAt(view, "knop2")->x, 90);
    // Three spots counted from 0 end at knop2, whose x is 2 * 45 = 90.
    EXPECT_EQ(childAt(view, "knop3"), nullptr);
}

// Sets the two ways to reuse a symbol side by side: `extends` makes a new symbol that starts from
// the template's values, while `symbol` points to the one that exists.
TEST(LibraryFormat, ExtendsCopiesATemplateAndReferencesShareASymbol) {
    Library lib;
    lib.addText(R"([{"name": "tpl", "kind": "tile", "color": "#102030", "size": [100, 100],
                     "children": [{"name": "back", "size": [96, 96]}]}])",
                "templates.json");
    // A second text added to the same library, so the template is found across files.
    lib.addText(R"([
      {"name": "room", "kind": "scene", "children": [
        {"name": "kader", "rect": [0, 0, 400, 400], "children": [
          {"name": "p1", "extends": "tpl", "text": "one", "scale": 0.5, "rotation": 90,
           "children": [{"name": "mark", "kind": "hint", "size": [10, 10]}]},
          {"name": "deur", "symbol": "door", "at": [5, 6], "visible": false, "alpha": 0.25}
        ]}
      ]},
      {"name": "door", "kind": "door", "takesPresses": false, "size": [80, 200]}
    ])",
                "room.json");
    const plat::SymbolDef& room = lib.need("room");
    const plat::ChildDef* p1 = childAt(room, "kader.p1");
    ASSERT_NE(p1, nullptr);
    const plat::SymbolDef& tile = *p1->symbol;
    EXPECT_EQ(tile.name, "room.kader.p1");
    EXPECT_EQ(tile.kind, plat::ArtKind::Tile);
    EXPECT_EQ(tile.color, 0x102030u);
    // `size` gives a shape centred on the origin: a width of 100 runs from -50 to 50.
    EXPECT_DOUBLE_EQ(tile.shape.x, -50);
    EXPECT_DOUBLE_EQ(tile.shape.w, 100);
    EXPECT_EQ(tile.text, "one");
    // A single `scale` number sets both directions.
    EXPECT_DOUBLE_EQ(p1->scaleX, 0.5);
    EXPECT_DOUBLE_EQ(p1->scaleY, 0.5);
    EXPECT_DOUBLE_EQ(p1->rotation, 90);
    ASSERT_EQ(tile.children.size(), 2u);  // the template's child, then the added one
    EXPECT_EQ(tile.children[0].name, "back");
    EXPECT_FALSE(childAt(room, "kader.p1.mark")->symbol->takesPresses);  // hints let presses by
    EXPECT_TRUE(lib.need("tpl").children.size() == 1);  // the template is unchanged

    const plat::ChildDef* deur = childAt(room, "kader.deur");
    ASSERT_NE(deur, nullptr);
    // Compares addresses, not contents: an instance must hold the very symbol of the library, not
    // a copy of it.
    EXPECT_EQ(deur->symbol.get(), &lib.need("door"));  // defined after its use, shared
    EXPECT_FALSE(deur->visible);
    EXPECT_DOUBLE_EQ(deur->alpha, 0.25);
    EXPECT_DOUBLE_EQ(deur->x, 5);
    EXPECT_TRUE(childAt(room, "kader")->visible);
}

TEST(LibraryFormat, TimelinesCarryLabelsActionsAndPerFrameArt) {
    Library lib;
    // The text holds `//` lines on purpose, as library files may carry comments.
    lib.addText(R"([
      // A drawer: "open" plays to "isopen" and rests, "naartoe" back to "toe".
      {"name": "lade", "frames": 12, "size": [100, 40], "text": "closed",
       "timeline": {
         "1": {"label": "toe"},
         "2": {"label": "open"},
         "6": {"label": "isopen", "do": "stop", "text": "open", "size": [100, 80]},
         "7": {"label": "naartoe"},
         "12": {"do": ["gotoAndStop", "toe"]}
       },
       "children": [{"name": "knop1", "size": [10, 10], "present": [6, 6]},
                    {"name": "rand", "size": [10, 10], "present": [7]}]},
      // A ringing alarm loops over frames 2..5.
      {"name": "wekker", "frames": 6,
       "timeline": {"2": {"label": "ring"}, "6": {"do": ["gotoAndPlay", "ring"]}}}
    ])",
                "timeline.json");
    const plat::SymbolDef& lade = lib.need("lade");
    // An ASSERT, because the checks below index the frames up to 11.
    ASSERT_EQ(lade.frameCount(), 12);
    // The vector counts from 0 and the timeline from 1, so frame 6 of the data is at index 5.
    EXPECT_EQ(lade.frames[5].label, "isopen");
    EXPECT_EQ(lade.frames[5].action, FrameAction::Stop);
    EXPECT_EQ(lade.frames[5].text, "open");
    ASSERT_TRUE(lade.frames[5].shape.has_value());
    EXPECT_DOUBLE_EQ(lade.frames[5].shape->h, 80);
    // Frame 2 gives no size, so its shape stays unset rather than holding a copy of the symbol's.
    EXPECT_FALSE(lade.frames[1].shape.has_value());
    EXPECT_EQ(lade.frames[11].action, FrameAction::GotoAndStop);
    // The label "toe" is turned into its frame number, 1, at load time.
    EXPECT_EQ(lade.frames[11].target, 1);
    EXPECT_EQ(lade.frames[2].action, FrameAction::None);
    // Two numbers in `present` are the first and the last frame; a single number, as for "rand"
    // below, leaves the last at 0.
    EXPECT_EQ(childAt(lade, "knop1")->firstFrame, 6);
    EXPECT_EQ(childAt(lade, "knop1")->lastFrame, 6);
    EXPECT_EQ(childAt(lade, "rand")->lastFrame, 0);  // to the end
    EXPECT_EQ(lib.need("wekker").frames[5].target, 2);
}

// The three endings a played segment needs, as the clips play them.
TEST(LibraryFormat, PlayedSegmentsEndAsTheirDataSays) {
    Library lib;
    lib.addText(R"([
      {"name": "knop", "frames": 4},
      {"name": "lade", "frames": 8,
       "timeline": {"2": {"label": "open"}, "5": {"label": "isopen", "do": "stop"},
                    "6": {"label": "naartoe"}}},
      {"name": "wekker", "frames": 5,
       "timeline": {"2": {"label": "ring"}, "5": {"do": ["gotoAndPlay", "ring"]}}}
    ])",
                "segments.json");
    // `from` is auto because a segment starts at a frame number or at a label. Ten frames are more
    // than any of these symbols has, so each segment has reached its ending by then.
    auto play = [&](const char* symbol, auto from, int frames) {
        auto clip = std::make_shared<plat::Clip>(lib.needShared(symbol));
        clip->gotoAndPlay(from);
        for (int i = 0; i < frames; ++i) clip->advanceTimeline();
        return clip;
    };
    // The timeline names no action: the clip plays 2, 3, 4, wraps to frame 1 and stops there by
    // itself.
    auto knop = play("knop", 2, 10);  // runs once, rests at frame 1
    EXPECT_EQ(knop->currentFrame(), 1);
    EXPECT_FALSE(knop->isPlaying());
    // From frame 2 the clip reaches the stop on frame 5 after three steps, and the other seven
    // must not move it.
    auto lade = play("lade", "open", 10);
    EXPECT_EQ(lade->currentFrameLabel(), "isopen");
    EXPECT_FALSE(lade->isPlaying());
    auto wekker = play("wekker", "ring", 10);  // 2,3,4 then 2,3,4...
    EXPECT_TRUE(wekker->isPlaying());
    // Reaching frame 5 jumps to 2 at once, so 5 is never the current frame after a step.
    EXPECT_GE(wekker->currentFrame(), 2);
    EXPECT_LE(wekker->currentFrame(), 4);
}

// Loads the folder on a thread of its own and expects an AssetError that
// contains `expected`. A load that blocks on a named pipe of the folder is a
// failure: after a while a writer opens and closes every pipe, so that the
// read ends and the test goes on.
void expectRefusedWithin(const std::filesystem::path& dir, const std::string& expected) {
    // The async policy forces a real thread; a deferred load would run only inside get(), and the
    // timed wait would never see it finish.
    auto load = std::async(std::launch::async, [dir]() -> std::string {
        // The refusal comes back as text. A load that succeeds returns "loaded", which lacks the
        // expected part and so fails the check below. An exception of another type travels through
        // the future and is thrown again by get().
        try {
            Library::loadDirectory(dir);
            return "loaded";
        } catch (const AssetError& e) {
            return e.what();
        }
    });
    // Giving up here without freeing the thread would not end the test, as the destructor of a
    // future from std::async waits for its thread.
    if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the load waits on a pipe";
        for (const auto& item : std::filesystem::directory_iterator(dir)) {
            // Opening for writing lets a blocked reader go on, and closing gives it the end of the
            // file. With O_NONBLOCK the open fails at once when nobody is reading, instead of
            // hanging this thread too; close then gets -1 and only returns an error.
            if (item.is_fifo()) ::close(::open(item.path().c_str(), O_WRONLY | O_NONBLOCK));
        }
    }
    const std::string message = load.get();
    EXPECT_NE(message.find(expected), std::string::npos) << message;
}

// Uses a folder on disk to check three things in turn: that a reference may point into a file of a
// later name, that one bad file stops the whole load, and that a folder that does not exist is
// refused.
TEST(LibraryFormat, ReadsEveryJsonFileOfAFolderInAnyOrderOfReference) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("mh_library_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    write("a_room.json", R"([{"name": "room", "children": [{"name": "t", "symbol": "z_tile"}]}])");
    write("z_tiles.json", R"([{"name": "z_tile", "kind": "tile", "size": [10, 10]}])");
    write("notes.txt", "not a library file");
    const Library lib = Library::loadDirectory(dir);
    // Two names only: the text file in the folder was passed over.
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"room", "z_tile"}));
    EXPECT_EQ(childAt(lib.need("room"), "t")->symbol.get(), lib.find("z_tile"));

    // The good files stay in place, so the failure must come from this one, and the message must
    // say which file it was.
    write("b_bad.json", R"([{"name": "broken", "kind": "nope"}])");
    try {
        Library::loadDirectory(dir);
        ADD_FAILURE() << "a bad file loaded";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("b_bad.json: symbol 'broken'"), std::string::npos)
            << e.what();
    }
    // Removes the folder first, so that the last load meets a path that is gone.
    fs::remove_all(dir);
    EXPECT_THROW(Library::loadDirectory(dir), AssetError);
}

// A library file that would be passed over stops the load and says why: a
// player would otherwise meet its missing symbols in the middle of a room.
TEST(LibraryFormat, AJsonEntryThatCannotBeReadStopsTheLoad) {
    namespace fs = std::filesystem;
    // Holds a subfolder for each case, so that the faulty entry of one case cannot stop the load
    // of another.
    plat::TempFolder tmp;
    struct Case {
        const char* fault;
        // Puts the faulty entry into the case's folder. It returns void, which the ASSERT in the
        // pipe case needs.
        std::function<void(const fs::path& dir)> make;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const fs::path& d) { fs::create_directory(d / "x.json"); },
         "x.json: is a folder, not a library file"},
        {"a dangling link",
         [](const fs::path& d) { fs::create_symlink("gone.json", d / "x.json"); },
         "x.json: is a link to nothing (gone.json)"},
        {"capitals", [](const fs::path& d) { std::ofstream(d / "X.JSON") << "[]"; },
         "X.JSON: a library file's name ends in '.json', in small letters"},
        // Opening it would wait for a writer.
        {"a named pipe", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "x.json").c_str(), 0600), 0); },
         "x.json: is not a regular file"},
        {"a link to a folder", [](const fs::path& d) {
             // The folder behind the link has no '.json' name of its own, so only the link can
             // cause the refusal. It gets the same message as a plain folder, which shows that the
             // link is followed.
             fs::create_directory(d / "sub");
             fs::create_directory_symlink(d / "sub", d / "x.json");
         },
         "x.json: is a folder, not a library file"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].fault);
        const fs::path dir = tmp.path() / std::to_string(i + 1);
        fs::create_directory(dir);
        // A good file beside the faulty entry: with the fault passed over, the load would succeed
        // and return "loaded".
        std::ofstream(dir / "a.json") << R"([{"name": "a"}])";
        cases[i].make(dir);
        expectRefusedWithin(dir, cases[i].expected);
    }

    // Root reads every file.
    if (::geteuid() != 0) {
        const fs::path dir = tmp.path() / "locked";
        fs::create_directory(dir);
        std::ofstream(dir / "a.json") << R"([{"name": "a"}])";
        fs::permissions(dir / "a.json", fs::perms::none);
        expectRefusedWithin(dir, (dir / "a.json").string() + ": cannot be read: Permission denied");
    }
}

// One malformed text and what the loader must say about it. The strings are std::string because
// some are put together at start-up.
struct BadEntry {
    const char* fault;
    std::string text;
    std::vector<std::string> expected;  // parts of the message besides the file name
};

std::string times(int n, const std::string& part) {
    std::string out;
    for (int i = 0; i < n; ++i) out += part;
    return out;
}

// Symbol "a" with inline children nested `levels` deep: a.b.b...
std::string inlineChildren(int levels) {
    // With one level this gives [{"name": "a", "children": [{"name": "b"}]}]. Each level opens one
    // list and one object, so as many closings follow, and the top symbol makes the nesting one
    // deeper than `levels`.
    return R"([{"name": "a")" + times(levels, R"(, "children": [{"name": "b")") +
           times(levels, "}]") + "}]";
}

// s0 .. sN, each but the last holding one child of the next: as an instance
// ("symbol") or as its template ("extends"); `backwards` lists sN first.
std::string chain(int n, const std::string& link, bool backwards = false) {
    // There are n + 1 entries, so a chain of 64 links is 65 symbols deep. The order matters to the
    // loader's message: listed forwards, the limit is met at s64 while following the links down
    // from s0; listed backwards, each target is already defined and the limit is met at s0.
    std::vector<std::string> entries;
    for (int i = 0; i <= n; ++i) {
        const std::string name = "s" + std::to_string(i), next = "s" + std::to_string(i + 1);
        // The last symbol links to nothing, which ends the chain.
        if (i == n) {
            entries.push_back(R"({"name": ")" + name + R"("})");
        } else if (link == "symbol") {
            entries.push_back(R"({"name": ")" + name + R"(", "children": [{"name": "c", "symbol": ")" +
                              next + R"("}]})");
        } else {
            entries.push_back(R"({"name": ")" + name + R"(", "extends": ")" + next + R"("})");
        }
    }
    if (backwards) std::reverse(entries.begin(), entries.end());
    std::string text = "[";
    // The text is longer than the opening bracket once an entry is in, so the comma goes between
    // entries and not before the first.
    for (const std::string& e : entries) text += (text.size() > 1 ? ", " : "") + e;
    return text + "]";
}

// Levels of symbols l1..lN, each with ten instances of the one below.
std::string tenfold(int levels) {
    // A symbol of level i makes ten times the clips of the one below, plus itself: l1 makes 11, l2
    // 111 and l4 11111. Ten of l4 pass 100000, so of seven levels the load stops at l5, before
    // anything of that size is built.
    std::string text = R"([{"name": "l0", "size": [1, 1]})";
    for (int i = 1; i <= levels; ++i) {
        text += R"(, {"name": "l)" + std::to_string(i) + R"(", "children": [{"name": "k#", "symbol": "l)" +
                std::to_string(i - 1) + R"(", "repeat": {"count": 10}}]})";
    }
    return text + "]";
}

// Each row goes into a library that already holds "known" and "long". The limits are passed by
// little: two films of 600000 frames make 1200000, two rows of 60000 children make 120000, and a
// caption of 1048576 bytes reaches 67108864 at its 64th copy, where the names tip it over. In the
// inherited child case, "tail" sits on frame 4 of "long", while the symbol that extends it has
// only 2 frames.
const BadEntry kBadEntries[] = {
    {"not JSON", R"([{"name": "a",}])", {"not valid JSON"}},
    {"a repeated key",
     R"([{"name": "a", "kind": "art", "kind": "scene"}])",
     {"key 'kind' appears twice in one object (at [0] ('a').kind)"}},
    {"a repeated key below",
     R"([{"name": "a", "children": [{"name": "b"}, {"name": "c", "at": [0, 0], "at": [1, 1]}]}])",
     {"key 'at' appears twice in one object (at [0] ('a').children[1].at)"}},
    {"not a list", R"({"name": "a"})", {"not a list of symbol entries"}},
    {"no name", R"([{"name": "a"}, {"kind": "art"}])", {"an entry without a name (at [1])"}},
    {"unknown key",
     R"([{"name": "a", "colour": "#ffffff"}])",
     {"symbol 'a'", "unknown key 'colour'"}},
    {"unknown kind",
     R"([{"name": "a", "children": [{"name": "b", "kind": "buton"}]}])",
     {"symbol 'a'", "child 'b'", "unknown kind 'buton'"}},
    {"size of a wrong type",
     R"([{"name": "a", "size": "big"}])",
     {"'size' is not a list of 2 numbers"}},
    {"a shape without area", R"([{"name": "a", "rect": [0, 0, 0, 10]}])", {"shape without area"}},
    {"size and rect",
     R"([{"name": "a", "size": [1, 1], "rect": [0, 0, 1, 1]}])",
     {"both 'size' and 'rect'"}},
    {"bad colour", R"([{"name": "a", "color": "red"}])", {"'color' is not of the form"}},
    {"no frames", R"([{"name": "a", "frames": 0}])", {"'frames' is out of range"}},
    {"fractional frames", R"([{"name": "a", "frames": 2.5}])", {"'frames' is not a whole number"}},
    {"alpha above 1",
     R"([{"name": "a", "children": [{"name": "b", "alpha": 2}]}])",
     {"child 'b'", "'alpha' is outside 0..1"}},
    {"child beyond the frames",
     R"([{"name": "a", "frames": 3, "children": [{"name": "b", "present": [2, 5]}]}])",
     {"symbol 'a'", "child 'b'", "'present' [2, 5] is not within frames 1..3"}},
    {"child range backwards",
     R"([{"name": "a", "frames": 3, "children": [{"name": "b", "present": [3, 2]}]}])",
     {"child 'b'", "'present' ends before it begins"}},
    {"child from frame 0",
     R"([{"name": "a", "frames": 3, "children": [{"name": "b", "present": [0]}]}])",
     {"child 'b'", "'present' [0] is not within"}},
    {"inherited child beyond fewer frames",
     R"([{"name": "a", "children": [{"name": "b", "extends": "long", "frames": 2}]}])",
     {"child 'b.tail'", "'present' [4] is not within frames 1..2"}},
    {"label repeats",
     R"([{"name": "a", "frames": 3, "timeline": {"2": {"label": "open"}, "3": {"label": "open"}}}])",
     {"symbol 'a'", "label 'open' is on frame 2 and on frame 3"}},
    {"timeline frame out of range",
     R"([{"name": "a", "frames": 3, "timeline": {"7": {}}}])",
     {"timeline key '7' is not a frame of 1..3"}},
    {"timeline key not a number",
     R"([{"name": "a", "frames": 3, "timeline": {"open": {}}}])",
     {"timeline key 'open'"}},
    {"goto target out of range",
     R"([{"name": "a", "frames": 3, "timeline": {"3": {"do": ["gotoAndStop", 9]}}}])",
     {"frame 3: goto target 9 is outside frames 1..3"}},
    {"goto to an unknown label",
     R"([{"name": "a", "frames": 3, "timeline": {"3": {"do": ["gotoAndPlay", "ring"]}}}])",
     {"frame 3: goto target label \"ring\" does not exist"}},
    {"gotos that never rest",
     R"([{"name": "a", "frames": 3,
          "timeline": {"2": {"do": ["gotoAndPlay", 3]}, "3": {"do": ["gotoAndPlay", 2]}}}])",
     {"symbol 'a'", "never rests"}},
    {"unknown action",
     R"([{"name": "a", "frames": 2, "timeline": {"2": {"do": "halt"}}}])",
     {"frame 2: 'do' is not"}},
    {"unknown child symbol",
     R"([{"name": "a", "children": [{"name": "b", "children": [{"name": "c", "symbol": "nope"}]}]}])",
     {"symbol 'a'", "child 'b.c'", "unknown symbol 'nope'"}},
    {"unknown template",
     R"([{"name": "a", "extends": "nope"}])",
     {"symbol 'a'", "unknown symbol 'nope'"}},
    {"reference with its own art",
     R"([{"name": "a", "children": [{"name": "b", "symbol": "known", "kind": "art"}]}])",
     {"child 'b'", "has a 'symbol' and its own 'kind'"}},
    {"duplicate child on one level",
     R"([{"name": "a", "children": [{"name": "b", "children": [{"name": "c"}, {"name": "c"}]}]}])",
     {"symbol 'a'", "child 'b.c'", "a second child of this name on one level"}},
    {"duplicate child from a grid",
     R"([{"name": "a", "children": [{"name": "p#", "repeat": {"count": 3}}, {"name": "p2"}]}])",
     {"child 'p2'", "a second child of this name"}},
    {"grid without a number in the name",
     R"([{"name": "a", "children": [{"name": "p", "repeat": {"count": 3}}]}])",
     {"child 'p'", "needs a '#'"}},
    {"number mark without a grid",
     R"([{"name": "a", "children": [{"name": "p#"}]}])",
     {"child 'p#'", "has no 'repeat'"}},
    {"grid of none",
     R"([{"name": "a", "children": [{"name": "p#", "repeat": {"count": 0}}]}])",
     {"child 'p#'", "'count' is out of range"}},
    {"dotted name", R"([{"name": "a", "children": [{"name": "b.c"}]}])", {"contains a '.'"}},
    {"symbol twice in a file",
     R"([{"name": "a"}, {"name": "a"}])",
     {"symbol 'a'", "defined twice"}},
    {"symbol already loaded",
     R"([{"name": "known"}])",
     {"symbol 'known'", "already in the library"}},
    {"symbol inside itself",
     R"([{"name": "a", "children": [{"name": "b", "children": [{"name": "c", "symbol": "a"}]}]}])",
     {"child 'b.c'", "symbol 'a' contains itself"}},
    {"placement on a top-level symbol", R"([{"name": "a", "at": [0, 0]}])", {"unknown key 'at'"}},
    {"a goto chain into a loop",
     R"([{"name": "a", "frames": 5, "timeline": {"2": {"do": ["gotoAndPlay", 3]},
          "3": {"do": ["gotoAndPlay", 4]}, "4": {"do": ["gotoAndPlay", 3]}}}])",
     {"symbol 'a'", "frame 2: its gotoAndPlay never rests"}},

    // Nesting beyond what any art needs stops the load before it can take the stack.
    {"lists nested deep in an entry without a name",
     "[" + times(10'000, "[") + times(10'000, "]") + "]",
     {"lists and objects are nested more than 200 deep (at [0][0][0][0][0][0] ... [0][0][0])"}},
    {"objects nested deep in a named entry",
     R"([{"name": "a", "size": )" + times(300, R"({"x": )") + "1" + times(300, "}") + "}]",
     {"nested more than 200 deep (at [0] ('a').size.x.x.x.x ... .x.x.x)"}},
    {"children nested inline", inlineChildren(plat::kLibraryNesting),
     {"symbol 'a', child 'b" + times(plat::kLibraryNesting - 2, ".b") + ".b'",
      "is nested more than 64 deep (children, instances and templates together)"}},
    {"instances nested", chain(plat::kLibraryNesting, "symbol"),
     {"symbol 's64'", "is nested more than 64 deep", "below symbol 's0'"}},
    {"instances nested, the deepest defined first", chain(plat::kLibraryNesting, "symbol", true),
     {"symbol 's0'", "an instance would nest clips more than 64 deep"}},
    {"templates nested", chain(plat::kLibraryNesting, "extends"),
     {"symbol 's64'", "is nested more than 64 deep", "below symbol 's0'"}},

    // What one library may make.
    {"ten instances of ten instances, seven levels deep", tenfold(7),
     {"symbol 'l5'", "an instance would make more than 100000 clips"}},
    {"a long template copied",
     R"([{"name": "film", "frames": 600000}, {"name": "copy", "extends": "film"}])",
     {"symbol 'copy'", "the library would hold more than 1000000 frames, its limit"}},
    {"many children copied",
     R"([{"name": "row", "children": [{"name": "t#", "repeat": {"count": 60000}}]},
         {"name": "copy", "extends": "row"}])",
     {"symbol 'copy'", "the library would hold more than 100000 children, its limit"}},
    {"a long caption repeated",
     R"([{"name": "a", "children": [{"name": "t#", "text": ")" + std::string(1 << 20, 'x') +
         R"(", "repeat": {"count": 100}}]}])",
     {"symbol 'a', child 't64'", "more than 67108864 bytes of names, captions and labels"}},
};

// Loads each row into a fresh library and checks three things: the message starts with the file's
// name, it contains each expected part, and the library is as it was before.
TEST(LibraryFormat, MalformedEntriesStopTheLoadAndNameWhereTheyAre) {
    for (const BadEntry& bad : kBadEntries) {
        SCOPED_TRACE(bad.fault);
        Library lib;
        // Rows refer to these two: "known" as a target and as a name already taken, "long" as a
        // template whose child needs frame 4.
        lib.addText(R"([{"name": "known", "size": [10, 10]},
                        {"name": "long", "frames": 4,
                         "children": [{"name": "tail", "present": [4]}]}])",
                    "base.json");
        try {
            lib.addText(bad.text, "bad.json");
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            const std::string message = e.what();
            // rfind with position 0 looks only at the start of the message, so this is a prefix
            // test.
            EXPECT_EQ(message.rfind("bad.json: ", 0), 0u) << message;
            for (const std::string& part : bad.expected) {
                EXPECT_NE(message.find(part), std::string::npos) << message;
            }
        }
        // A text is added whole or not at all: rows with a good entry before the bad one must not
        // leave the good one behind.
        EXPECT_EQ(lib.names(), (std::vector<std::string>{"known", "long"}))
            << "a failed load added symbols";
    }
}

// The deepest nesting of each kind that the limit allows loads, and its clips build.
TEST(LibraryFormat, NestingUpToTheLimitLoads) {
    // The top symbol counts as a level too: 63 links below it make 64, the most that is allowed.
    // One more link is what the rows above use to be refused.
    const int levels = plat::kLibraryNesting - 1;
    const std::string libraries[] = {inlineChildren(levels), chain(levels, "symbol"),
                                     chain(levels, "symbol", true), chain(levels, "extends")};
    for (const std::string& text : libraries) {
        Library lib;
        // The text is cut in the failure message, as these libraries are long.
        ASSERT_NO_THROW(lib.addText(text, "deep.json")) << text.substr(0, 200);
        // The inline text calls its top symbol "a", the chains call theirs "s0".
        plat::Clip clip(lib.needShared(lib.find("a") ? "a" : "s0"));
        int depth = 1;
        // Each level holds a single child, so following the first child down to a clip without any
        // gives the full depth. The count starts at 1 for the top clip.
        for (const plat::DisplayObject* o = &clip; !o->children().empty(); o = o->children()[0].get())
            ++depth;
        // Templates nest only while loading: s0 takes over the values of 63 others but has no
        // children, so its clip is one level deep. Inline children and instances each become a
        // clip of their own.
        EXPECT_EQ(depth, text.find("extends") == std::string::npos ? plat::kLibraryNesting : 1);
    }
}

}  // namespace
