// The desktop's keys, from SDL's events to what the game does with them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <optional>
#include <sstream>
#include <string>

#include "app/script/headless_host.h"
#include "app/script/player.h"
#include "platform/desktop/input.h"
#include "shell/main.h"

using namespace plat;
using namespace plat::desktop;

namespace {

// A held key sends further key-down events marked as repeats; the flag lets a case imitate one.
SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// Serves for both button-down and button-up, which share the event's button fields; the type tells
// them apart.
SDL_Event mouse(Uint32 type, Uint8 button, int x = 0, int y = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// An empty kind means that the event must give no input at all.
struct EventCase {
    const char* name;
    SDL_Event event;
    std::optional<Input::Kind> kind;
};

TEST(DesktopEvents, MeanWhatTheKeyTableSays) {
    using Kind = Input::Kind;
    const EventCase cases[] = {
        {"Escape", keyDown(SDLK_ESCAPE), Kind::Menu},
        {"Backspace", keyDown(SDLK_BACKSPACE), Kind::Back},
        {"F1", keyDown(SDLK_F1), Kind::ToggleNames},
        {"a held key's repeat", keyDown(SDLK_ESCAPE, true), std::nullopt},
        {"any other key", keyDown(SDLK_q), std::nullopt},
        {"the mouse's back button", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1), Kind::Back},
        {"its release", mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1), std::nullopt},
        {"the right button", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), std::nullopt},
        {"the left button", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 7, 9), Kind::Press},
        {"its release", mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 7, 9), Kind::Release},
    };
    for (const EventCase& c : cases) {
        const std::optional<Input> input = inputOf(c.event);
        // Once both are known to be present or absent together, the kind expected can be read
        // below.
        ASSERT_EQ(input.has_value(), c.kind.has_value()) << c.name;
        if (!input) continue;
        EXPECT_EQ(input->kind, *c.kind) << c.name;
        // Only presses and releases are checked for their point. Every such row uses 7 and 9, two
        // different numbers, so swapped coordinates would show.
        if (input->kind == Kind::Press || input->kind == Kind::Release) {
            EXPECT_EQ(input->at.x, 7) << c.name;
            EXPECT_EQ(input->at.y, 9) << c.name;
        }
    }
}

// What a key does on a screen of the game.
enum class Action { Nothing, OpensConfig, ClosesConfig, Exits };

// The outcomes are compared as these words, so a failure reads as a sentence and not as an enum's
// number.
const char* describe(Action a) {
    switch (a) {
    case Action::Nothing: return "nothing";
    case Action::OpensConfig: return "opens the config screen";
    case Action::ClosesConfig: return "closes the config screen";
    case Action::Exits: return "exits";
    }
    return "?";
}

// Screens reached by script from a new game.
constexpr const char* kSplash = "frames 110\n";
// Stops 5 frames after the tap that leaves the splash, while the title is still fading in; the
// next script gives the same fade 60 frames.
constexpr const char* kTitleFadingIn = "frames 110\ntap sceneScherm\nframes 5\n";
constexpr const char* kTitle = "frames 110\ntap sceneScherm\nframes 60\n";
constexpr const char* kConfigOverTitle =
    "frames 110\ntap sceneScherm\nframes 60\ntap sceneScherm.button_config\nframes 12\n";
// The same path as the script above, but stopped 2 frames after the tap instead of 12, to catch
// the config screen in its fade.
constexpr const char* kConfigFadingIn =
    "frames 110\ntap sceneScherm\nframes 60\ntap sceneScherm.button_config\nframes 2\n";
// Waits on the game's own variables, each with a limit in frames, rather than on fixed counts.
constexpr const char* kBedroom =
    "frames 90\ntap sceneScherm\nuntil fadeisthere == false max 40\n"
    "tap sceneScherm.button_play\nuntil intitelscherm == false max 60\n"
    "until fadeisthere == false max 20\n";
// Goes on from the bedroom with the taps that uncover the find. The last line checks that its
// overlay is showing, so the key is not tried on the plain bedroom by mistake.
constexpr const char* kBedroomFound =
    "frames 90\ntap sceneScherm\nuntil fadeisthere == false max 40\n"
    "tap sceneScherm.button_play\nuntil intitelscherm == false max 60\n"
    "until fadeisthere == false max 20\n"
    "tap sceneScherm.button_gordijn\ntap sceneScherm.button_stopcontact\n"
    "tap sceneScherm.button_nachtlampkabel\ntap sceneScherm.button_koord\n"
    "tap sceneScherm.button_slip\nexpect-visible sceneScherm.foundslip\n";
// In a room the config button is addressed directly, not below sceneScherm as on the title.
constexpr const char* kBedroomConfig =
    "frames 90\ntap sceneScherm\nuntil fadeisthere == false max 40\n"
    "tap sceneScherm.button_play\nuntil intitelscherm == false max 60\n"
    "until fadeisthere == false max 20\ntap spr_buttonconfig\nframes 12\n";

// The screen and the key only name the test; the script, the event and the action decide what it
// does.
struct KeyCase {
    const char* screen;
    const char* script;
    const char* key;
    SDL_Event event;
    Action action;
};

// These events must stay above the table: it copies them, and objects in one file that are
// initialised at run time are initialised in the order of their definitions.
const SDL_Event kEscape = keyDown(SDLK_ESCAPE);
const SDL_Event kBackspace = keyDown(SDLK_BACKSPACE);
const SDL_Event kMouseBack = mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);

// Backspace and the mouse's back button close an open config screen and otherwise exit. Escape
// opens or closes the config screen, but does nothing on the splash, during the title's fade or
// under the found overlay.
const KeyCase kKeyCases[] = {
    {"splash", kSplash, "Escape", kEscape, Action::Nothing},
    {"splash", kSplash, "Backspace", kBackspace, Action::Exits},
    {"title fading in", kTitleFadingIn, "Escape", kEscape, Action::Nothing},
    {"title", kTitle, "Escape", kEscape, Action::OpensConfig},
    {"title", kTitle, "Backspace", kBackspace, Action::Exits},
    {"title", kTitle, "mouse back", kMouseBack, Action::Exits},
    {"config over the title", kConfigOverTitle, "Escape", kEscape, Action::ClosesConfig},
    {"config over the title", kConfigOverTitle, "Backspace", kBackspace, Action::ClosesConfig},
    {"config fading in", kConfigFadingIn, "Escape", kEscape, Action::ClosesConfig},
    {"bedroom", kBedroom, "Escape", kEscape, Action::OpensConfig},
    {"bedroom", kBedroom, "mouse back", kMouseBack, Action::Exits},
    {"bedroom's found overlay", kBedroomFound, "Escape", kEscape, Action::Nothing},
    {"bedroom's found overlay", kBedroomFound, "Backspace", kBackspace, Action::Exits},
    {"config over the bedroom", kBedroomConfig, "Escape", kEscape, Action::ClosesConfig},
    {"config over the bedroom", kBedroomConfig, "mouse back", kMouseBack, Action::ClosesConfig},
};

class Keys : public testing::TestWithParam<KeyCase> {};

TEST_P(Keys, DoOnEachScreenWhatTheTableSays) {
    const KeyCase& c = GetParam();
    // Loaded once and shared by all the cases; each case still plays its own game on its own host.
    static const Library library = Library::loadDirectory(MH_ASSET_DIR);
    script::HeadlessHost host(library, {});
    std::ostringstream report;
    script::Player player(script::parseScript(c.script, "keys.script"), host, report);
    // A script that fails leaves the game on some other screen, so the case stops here with the
    // player's report.
    ASSERT_EQ(script::playHeadless(player, host), 0) << report.str();

    game::Main& m = host.game();
    // Noted before the key is delivered: opening and closing are told only by comparing the config
    // screen before and after.
    const bool configBefore = m.configScherm != nullptr;
    const auto input = inputOf(c.event);
    ASSERT_TRUE(input);
    // A new router is neither paused nor in its waking frames, so the key goes straight to the
    // game.
    InputRouter router;
    router.deliver(host.runtime(), *input);
    host.frame();  // the frame after the key: nothing more comes of it

    Action happened = Action::Nothing;
    // The exit is looked at first, so a key that ends the game counts as an exit whatever became
    // of the config screen.
    if (host.runtime().exited())
        happened = Action::Exits;
    else if (!configBefore && m.configScherm)
        happened = Action::OpensConfig;
    else if (configBefore && !m.configScherm)
        happened = Action::ClosesConfig;
    // One side is made a std::string so that the texts are compared and not two pointers.
    EXPECT_EQ(describe(happened), std::string(describe(c.action)));
    if (happened == Action::OpensConfig) {
        EXPECT_EQ(m.backstatus, 3);
    }
    if (happened == Action::ClosesConfig) {
        EXPECT_EQ(m.backstatus, 2);
        EXPECT_FALSE(m.fadeschermconfig);  // also while it was fading in
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Keys, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& param) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character is replaced: the found overlay's Escape case
                             // becomes bedroom_s_found_overlay_Escape_11.
                             std::string name = std::string(param.param.screen) + "_" +
                                                param.param.key;
                             for (char& ch : name) {
                                 // The cast matters because isalnum is undefined for a negative
                                 // char.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             // The index keeps names distinct even if two rows share a screen and
                             // a key.
                             return name + "_" + std::to_string(param.index);
                         });

}  // namespace
