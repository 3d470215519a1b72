// A play script: one command a line; a word starting with `#` starts a
// comment; a word in double quotes may hold spaces or be empty ("").
//
//   frames N                      run N frames
//   until FIELD OP VALUE [max N]  test; run a frame and test again, at most N (600) frames
//   tap PATH                      press and release where a finger would press the clip
//   press PATH | release | moveto PATH | move X Y | releaseat PATH
//   swipe PATH DX DY              press at PATH, move by DX, DY pixels, release there
//   back | deactivate | activate  the back key and the app's lifecycle
//   restart                       a fresh game on the same store, nothing saved
//   expect FIELD OP VALUE         OP: == != < > <= >= (only == and != for all but numbers)
//   expect-visible PATH | expect-hidden PATH | expect-frame PATH N-or-label
//   expect-sound NAME | expect-no-sound NAME
//   include FILE                  the lines of FILE, relative to this file
//
// PATH: sceneScherm, configScherm, spr_buttonhint or spr_buttonconfig, then
// child names joined by `.`. FIELD: a plain field of the game object; VALUE
// true/false, a number, a string, or a comma list without spaces for arrays.
// A command naming a clip (tap, press, moveto, releaseat, swipe) aims at the
// centre of the part of the clip's bounds that lies on the screen, so a clip
// wider than the screen or half outside it is pressed on what shows of it;
// it fails only when no part of the clip is on the screen. Input commands run
// no frame. Reading checks every line (command names, arguments, fields,
// values, sound names, path roots) before anything runs; the names below a
// path's root are looked up when the command runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/script/field_value.h"
#include "platform/display.h"

namespace game {
class Main;
}

namespace script {

// A clip named from one of the game object's clip fields: "sceneScherm.hall.t5".
struct Path {
    std::string text;
    const char* rootName = nullptr;
    plat::ClipPtr game::Main::*root = nullptr;
    std::vector<std::string> names;  // below the root; empty: the root itself
};

struct Condition {
    const game::FieldInfo* field = nullptr;
    Op op = Op::Eq;
    FieldValue value;
};

struct Frames { long long count; };
struct Until { Condition cond; long long max; };
struct Tap { Path path; };
struct Press { Path path; };
struct Release {};
struct MoveTo { Path path; };
struct Move { plat::Point to; };
struct ReleaseAt { Path path; };
struct Swipe { Path path; double dx, dy; };
struct Back {};
struct Deactivate {};
struct Activate {};
struct Restart {};
struct Expect { Condition cond; };
struct ExpectVisible { Path path; bool visible; };
struct ExpectFrame { Path path; int frame; std::string label; };  // label empty: by number
struct ExpectSound { std::string symbol; bool played; };

using Action = std::variant<Frames, Until, Tap, Press, Release, MoveTo, Move, ReleaseAt, Swipe,
                            Back, Deactivate, Activate, Restart, Expect, ExpectVisible,
                            ExpectFrame, ExpectSound>;

struct Command {
    std::string file;  // the script file it came from, as named
    int line = 0;
    std::string text;  // the command as written, without its comment
    Action action;
};

struct Script {
    std::vector<Command> commands;
    // Lines that could not be read, each "FILE:LINE: error: TEXT: why".
    std::vector<std::string> errors;
};

inline constexpr long long kDefaultUntilMax = 600;

// Reads a script file and the files it includes (relative to the including file).
Script loadScript(const std::filesystem::path& file);
// Reads script text; `file` names it in messages and places its includes.
Script parseScript(std::string_view text, const std::filesystem::path& file);

}  // namespace script
