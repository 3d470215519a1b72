// Reading scripts: every command's form, and the message of each line that
// cannot be read.
#include <gtest/gtest.h>

#include <fstream>

#include "app/script/script.h"
#include "platform/temp_folder.h"
#include "shell/main.h"

namespace {

using script::parseScript;

// Feeds script text to the parser and checks the commands and errors that come back; no command is
// carried out. A table pairs bad lines with the messages they must give, and a parameterised test
// runs through it. Tests of single texts call parseScript with a name that need not be a real
// file, while the tests of includes write files to a temporary folder and go through loadScript.
// Errors are checked before commands are indexed, because a line in error yields no command and
// those after it would move up.
struct BadLine {
    const char* line;
    const char* why;
};

class ScriptLineErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptLineErrors, NameTheLineAndWhy) {
    script::Script s = parseScript(std::string("frames 1\n") + GetParam().line, "x.script");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0],
              std::string("x.script:2: error: ") + GetParam().line + ": " + GetParam().why);
    EXPECT_EQ(s.commands.size(), 1u);
}

// An entry must give exactly one error, with its line repeated unchanged in the message. Values
// are checked against the field's type while reading: 2147483648 is one more than a 32-bit int can
// hold, so kamer refuses it. No name generator is given, so the tests are numbered by position and
// an entry put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptLineErrors,
    testing::Values(
        BadLine{"jump 3", "unknown command \"jump\""},
        BadLine{"frames", "usage: frames N"},
        BadLine{"frames 1 2", "usage: frames N"},
        BadLine{"frames -1", "N must be a whole number of 0 or more, not \"-1\""},
        BadLine{"frames 2.5", "N must be a whole number of 0 or more, not \"2.5\""},
        BadLine{"release now", "usage: release"},
        BadLine{"back 1", "usage: back"},
        BadLine{"until kamer == 1 max", "expected \"max N\" after the value"},
        BadLine{"until kamer == 1 upto 5", "expected \"max N\" after the value"},
        BadLine{"until kamer == 1 max x", "max must be a whole number of 0 or more, not \"x\""},
        BadLine{"expect kamer", "usage: expect FIELD OP VALUE"},
        BadLine{"expect nofield == 1", "the game has no field named \"nofield\""},
        BadLine{"expect kamer =~ 1", "unknown operator \"=~\" (one of == != < > <= >=)"},
        BadLine{"expect soundon < true", "< compares numbers; soundon holds true or false"},
        BadLine{"expect tapijt1array >= 1", ">= compares numbers; tapijt1array holds a list of "
                                            "whole numbers"},
        BadLine{"expect kamer == 1.5", "kamer holds a whole number, not \"1.5\""},
        BadLine{"expect kamer == 2147483648", "kamer holds a whole number, not \"2147483648\""},
        BadLine{"expect soundon == yes", "soundon holds true or false, not \"yes\""},
        BadLine{"expect scalefactor == nan", "scalefactor holds a number, not \"nan\""},
        BadLine{"expect tapijt1array == 1,,2",
                "tapijt1array holds a list of whole numbers, not \"1,,2\""},
        BadLine{"expect gelaatx == 1.5,x", "gelaatx holds a list of numbers, not \"1.5,x\""},
        BadLine{"expect spiegelsekwentie == \"12", "a quote is not closed"},
        BadLine{"tap hall.t5", "a path starts at sceneScherm, configScherm, spr_buttonhint or "
                               "spr_buttonconfig, not \"hall\""},
        BadLine{"tap sceneScherm..t5", "the path \"sceneScherm..t5\" has an empty name"},
        BadLine{"tap sceneScherm.", "the path \"sceneScherm.\" has an empty name"},
        BadLine{"tap", "usage: tap PATH"},
        BadLine{"move 1", "usage: move X Y"},
        BadLine{"move 1 inf", "Y must be a number, not \"inf\""},
        BadLine{"swipe sceneScherm 1", "usage: swipe PATH DX DY"},
        BadLine{"swipe sceneScherm x 0", "DX must be a number, not \"x\""},
        BadLine{"expect-frame sceneScherm 0", "a frame number starts at 1, not 0"},
        BadLine{"expect-hidden", "usage: expect-hidden PATH"},
        BadLine{"expect-sound sndNope", "the library has no sound or song named \"sndNope\""},
        BadLine{"expect-no-sound songintro",
                "the library has no sound or song named \"songintro\""},
        BadLine{"include", "usage: include FILE"},
        BadLine{"include nowhere.script", "cannot read nowhere.script"}));

TEST(ScriptReading, CommandsKeepTheirLineAndTextWithoutComments) {
    script::Script s = parseScript("# start\n\n  frames 30   # wait\nback\n", "a.script");
    ASSERT_TRUE(s.errors.empty());
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[0].text, "frames 30");
    // std::get throws when the action is of another kind, so a wrongly read command fails the test
    // here.
    EXPECT_EQ(std::get<script::Frames>(s.commands[0].action).count, 30);
    EXPECT_EQ(s.commands[1].file, "a.script");
    EXPECT_TRUE(std::holds_alternative<script::Back>(s.commands[1].action));
}

TEST(ScriptReading, EveryErrorOfAFileIsReported) {
    script::Script s = parseScript("jump\nframes 1\nexpect x == 1\n", "a.script");
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_EQ(s.errors[0].rfind("a.script:1:", 0), 0u);
    EXPECT_EQ(s.errors[1].rfind("a.script:3:", 0), 0u);
}

// The field decides which type the value is read as. Commands 0 and 1 are the untils, 2 to 5 the
// expects, and the indexes below rely on that order.
TEST(ScriptReading, ConditionsTakeTheFieldsType) {
    script::Script s = parseScript(
        "until kamer >= 2\n"
        "until soundon != false max 5\n"
        "expect tapijt1array == 2,1,2\n"
        "expect gelaatx == 13.9,-69.55\n"
        "expect spiegelsekwentie == \"\"\n"
        "expect spiegelsekwentie != \"1 2\"\n",
        "a.script");
    // The streamed text is evaluated only when the assertion fails, so errors[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    const auto& u0 = std::get<script::Until>(s.commands[0].action);
    // An until without "max" gets the default limit instead of being left without one.
    EXPECT_EQ(u0.max, script::kDefaultUntilMax);
    EXPECT_EQ(u0.cond.op, script::Op::Ge);
    EXPECT_EQ(std::get<game::Int>(u0.cond.value), 2);
    const auto& u1 = std::get<script::Until>(s.commands[1].action);
    EXPECT_EQ(u1.max, 5);
    EXPECT_EQ(std::get<game::Bool>(u1.cond.value), false);
    // Takes the index of a command, not of an expect: value(2) is the first expect. An index that
    // lands on an until would throw.
    auto value = [&](int i) { return std::get<script::Expect>(s.commands[i].action).cond.value; };
    EXPECT_EQ(std::get<game::IntArray>(value(2)), (game::IntArray{2, 1, 2}));
    // Compared exactly, so the parser must arrive at the same doubles as the compiler does for
    // these literals.
    EXPECT_EQ(std::get<game::NumArray>(value(3)), (game::NumArray{13.9, -69.55}));
    EXPECT_EQ(std::get<game::Str>(value(4)), "");
    // The quotes are dropped, and the space between them does not split the value.
    EXPECT_EQ(std::get<game::Str>(value(5)), "1 2");
}

// A path keeps its first name as a pointer to a member of game::Main and the rest as plain names,
// so it can be read with no game object in existence.
TEST(ScriptReading, PathsAndFrames) {
    script::Script s = parseScript(
        "tap sceneScherm.hall.t5\n"
        "swipe spr_buttonhint -40 0.5\n"
        "expect-frame configScherm.bal_erase 2\n"
        "expect-frame sceneScherm.tv ch314\n",
        "a.script");
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    const auto& tap = std::get<script::Tap>(s.commands[0].action);
    EXPECT_EQ(tap.path.root, &game::Main::sceneScherm);
    EXPECT_EQ(tap.path.names, (std::vector<std::string>{"hall", "t5"}));
    const auto& swipe = std::get<script::Swipe>(s.commands[1].action);
    EXPECT_EQ(swipe.path.root, &game::Main::spr_buttonhint);
    // A root alone is a complete path: the swipe is then on the root itself.
    EXPECT_TRUE(swipe.path.names.empty());
    EXPECT_EQ(swipe.dx, -40);
    EXPECT_EQ(swipe.dy, 0.5);
    // One argument fills either of two fields: "2" is a frame number and leaves the label empty,
    // while "ch314" is a label although it has digits in it.
    const auto& byNumber = std::get<script::ExpectFrame>(s.commands[2].action);
    EXPECT_EQ(byNumber.frame, 2);
    EXPECT_TRUE(byNumber.label.empty());
    EXPECT_EQ(std::get<script::ExpectFrame>(s.commands[3].action).label, "ch314");
}

// GoogleTest builds a new fixture object for each test, so files written by one test are not there
// for the next.
class ScriptFiles : public testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        // Lets a name such as "parts/a.script" be written without making its folder first; a
        // folder that exists already is left as it is.
        std::filesystem::create_directories((dir_.path() / name).parent_path());
        std::ofstream(dir_.path() / name) << text;
    }
    // The tests compare this path as a string with the file names in commands and errors, so
    // loadScript must be given the path in the same form.
    std::filesystem::path at(const std::string& name) const { return dir_.path() / name; }

    plat::TempFolder dir_;
};

// Included commands take the place of the include line: frames, then deactivate from b, activate
// from a, and back. "b.script" is named inside parts/a.script, so it is found in parts and not
// beside main.script.
TEST_F(ScriptFiles, IncludesReadRelativeToTheIncludingFile) {
    write("main.script", "frames 1\ninclude parts/a.script\nback\n");
    write("parts/a.script", "# a\ninclude b.script\nactivate\n");
    write("parts/b.script", "deactivate\n");
    script::Script s = script::loadScript(at("main.script"));
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<script::Deactivate>(s.commands[1].action));
    EXPECT_EQ(s.commands[1].file, at("parts/b.script").string());
    EXPECT_EQ(s.commands[1].line, 1);
    EXPECT_EQ(s.commands[2].file, at("parts/a.script").string());
    EXPECT_EQ(s.commands[2].line, 3);
    EXPECT_TRUE(std::holds_alternative<script::Back>(s.commands[3].action));
}

TEST_F(ScriptFiles, AnIncludeCycleIsAnErrorOfTheIncludingLine) {
    write("a.script", "include b.script\n");
    write("b.script", "frames 1\ninclude a.script\n");
    script::Script s = script::loadScript(at("a.script"));
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], at("b.script").string() +
                               ":2: error: include a.script: includes itself: " +
                               at("a.script").string());
}

// A script that no line includes has no place to report, so its error lacks the "file:line:
// error:" start. An empty file, on the other hand, is a valid script with no commands.
TEST_F(ScriptFiles, AMissingOrEmptyScript) {
    EXPECT_EQ(script::loadScript(at("none.script")).errors,
              std::vector<std::string>{"cannot read " + at("none.script").string()});
    write("empty.script", "");
    script::Script empty = script::loadScript(at("empty.script"));
    EXPECT_TRUE(empty.errors.empty());
    EXPECT_TRUE(empty.commands.empty());
}

}  // namespace
