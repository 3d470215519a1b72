// The light puzzle (curtain, socket, lamp cable, cord) and the alarm clock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixture.h"

namespace bedroomtest {
namespace {

// The four saved light flags.
struct Light {
    // A true closed means the curtain is drawn shut; clock and lamp mean plugged in. They share
    // one socket, so no row of the table has both set.
    bool lit, closed, clock, lamp;
    bool operator==(const Light&) const = default;
};

constexpr Light kNewGame{false, true, true, false};

// Writes the fields straight into the game without saving, so it has to run before enter(), which
// draws the art from them.
void set(game::Main& m, Light l) {
    m.lichtaan = l.lit;
    m.gordijn_toe = l.closed;
    m.wekker_in = l.clock;
    m.nachtlamp_in = l.lamp;
}

Light lightOf(const game::Main& m) {
    return {m.lichtaan, m.gordijn_toe, m.wekker_in, m.nachtlamp_in};
}

// Every child the light art shows or hides, and two groups of them.
// clang-format off
const std::vector<std::string> kLightArt = {
    "donker", "ladenkastdonker", "raamdonker", "nachtraam", "gordijntoedonker",
    "gordijnopendonker", "nachtkastdonker", "nachtlampdonker", "nachtkastkabelsdonker",
    "stopcontactdonker", "vloerdonker", "wekkerindonker", "wekkeruitdonker", "nachtlampindonker",
    "nachtlampuitdonker", "gordijntoe", "gordijnopen", "nachtlampin", "nachtlampuit", "wekkerin",
    "wekkeruit", "wekkerdigits", "nachtlampaan", "koord"};
// clang-format on
const std::vector<std::string> kDark = {"donker", "ladenkastdonker", "raamdonker", "nachtraam"};
// In the dark these show when the curtain is open or the lamp is plugged in. {0, 1, 0, 1} has them
// although the curtain is closed; {0, 1, 0, 0} does not.
const std::vector<std::string> kMoonlit = {"nachtkastdonker", "nachtlampdonker",
                                           "nachtkastkabelsdonker", "stopcontactdonker",
                                           "vloerdonker"};

// The names given, with "DARK" and "MOON" standing for the two groups.
std::set<std::string> expand(const std::vector<std::string>& names) {
    // A set makes the order of the names irrelevant and drops a name given twice, so the result
    // compares directly with visibleLightArt().
    std::set<std::string> out;
    for (const auto& name : names) {
        if (name == "DARK")
            out.insert(kDark.begin(), kDark.end());
        else if (name == "MOON")
            out.insert(kMoonlit.begin(), kMoonlit.end());
        else
            out.insert(name);
    }
    return out;
}

// Looks only at the names in kLightArt. A child missing from that list would never be reported, so
// art added to the expectations has to be added there too.
std::set<std::string> visibleLightArt(Game& g) {
    std::set<std::string> out;
    for (const auto& child : kLightArt)
        if (g.visible(child)) out.insert(child);
    return out;
}

enum class Press { Curtain, Socket, Cable, Cord };

const char* hotspot(Press p) {
    switch (p) {
        case Press::Curtain:
            return "button_gordijn";
        case Press::Socket:
            return "button_stopcontact";
        case Press::Cable:
            return "button_nachtlampkabel";
        case Press::Cord:
            return "button_koord";
    }
    return "";
}

// One press from one state, with its full outcome. In "socket unplugs the clock" {0, 0, 1, 0}
// becomes {0, 0, 0, 0} with sndTikStil: wekkerdigits goes and wekkerindonker gives way to
// wekkeruitdonker, yet wekkerin stays, because that lit art is not redrawn until the light comes
// on.
struct Transition {
    const char* name;
    Light from;
    Press press;
    // Equal to from where the press has no effect, for example the cable while the clock holds the
    // socket, or the cord with neither light nor lamp.
    Light to;
    const char* sound;                 // "" for none
    // True exactly in the rows that end with the clock plugged in.
    bool rings;                        // the alarm rings afterwards
    std::vector<std::string> visible;  // the light art shown afterwards
};

// Lights: {lit, curtain closed, clock plugged in, lamp plugged in}. In the
// dark the lit lamp and clock art keeps what the entry drew from `from`.
// clang-format off
const Transition kTransitions[] = {
    {"curtain opens in the dark", kNewGame, Press::Curtain, {0, 0, 1, 0}, "sndCurtain", true,
     {"DARK", "gordijnopendonker", "MOON", "wekkerindonker", "nachtlampuitdonker", "wekkerin",
      "nachtlampuit", "wekkerdigits"}},
    {"socket behind the closed curtain", kNewGame, Press::Socket, kNewGame, "", true,
     {"DARK", "gordijntoedonker", "wekkerin", "nachtlampuit", "wekkerdigits"}},
    {"cable behind the closed curtain", kNewGame, Press::Cable, kNewGame, "", true,
     {"DARK", "gordijntoedonker", "wekkerin", "nachtlampuit", "wekkerdigits"}},
    {"cord without the lamp", kNewGame, Press::Cord, kNewGame, "", true,
     {"DARK", "gordijntoedonker", "wekkerin", "nachtlampuit", "wekkerdigits"}},
    {"cable while the clock holds the socket", {0, 0, 1, 0}, Press::Cable, {0, 0, 1, 0}, "", true,
     {"DARK", "gordijnopendonker", "MOON", "wekkerindonker", "nachtlampuitdonker", "wekkerin",
      "nachtlampuit", "wekkerdigits"}},
    {"socket unplugs the clock", {0, 0, 1, 0}, Press::Socket, {0, 0, 0, 0}, "sndTikStil", false,
     {"DARK", "gordijnopendonker", "MOON", "wekkeruitdonker", "nachtlampuitdonker", "wekkerin",
      "nachtlampuit"}},
    {"socket plugs the clock in again", {0, 0, 0, 0}, Press::Socket, {0, 0, 1, 0}, "sndTikStil",
     true,
     {"DARK", "gordijnopendonker", "MOON", "wekkerindonker", "nachtlampuitdonker", "wekkeruit",
      "nachtlampuit", "wekkerdigits"}},
    {"cable plugs the lamp in", {0, 0, 0, 0}, Press::Cable, {0, 0, 0, 1}, "sndTikStil", false,
     {"DARK", "gordijnopendonker", "MOON", "wekkeruitdonker", "nachtlampindonker", "wekkeruit",
      "nachtlampuit", "nachtlampaan", "koord"}},
    {"cord with the socket free", {0, 0, 0, 0}, Press::Cord, {0, 0, 0, 0}, "", false,
     {"DARK", "gordijnopendonker", "MOON", "wekkeruitdonker", "nachtlampuitdonker", "wekkeruit",
      "nachtlampuit"}},
    {"cord switches the light on", {0, 0, 0, 1}, Press::Cord, {1, 0, 0, 1}, "sndSwitch", false,
     {"gordijnopen", "nachtlampin", "wekkeruit", "nachtlampaan", "koord"}},
    {"curtain closed keeps the lamp's moonlight", {0, 0, 0, 1}, Press::Curtain, {0, 1, 0, 1},
     "sndCurtain", false,
     {"DARK", "gordijntoedonker", "MOON", "wekkeruitdonker", "nachtlampindonker", "wekkeruit",
      "nachtlampin", "nachtlampaan", "koord"}},
    {"socket behind the closed curtain unplugs the lamp", {0, 1, 0, 1}, Press::Socket,
     {0, 1, 0, 0}, "sndTikStil", false,
     {"DARK", "gordijntoedonker", "wekkeruit", "nachtlampin"}},
    {"cord behind the closed curtain", {0, 1, 0, 1}, Press::Cord, {1, 1, 0, 1}, "sndSwitch", false,
     {"gordijntoe", "nachtlampin", "wekkeruit", "nachtlampaan", "koord"}},
    {"socket by moonlight unplugs the lamp", {0, 0, 0, 1}, Press::Socket, {0, 0, 0, 0},
     "sndTikStil", false,
     {"DARK", "gordijnopendonker", "MOON", "wekkeruitdonker", "nachtlampuitdonker", "wekkeruit",
      "nachtlampin"}},
    {"lamp unplugged in the light", {1, 0, 0, 1}, Press::Socket, {1, 0, 0, 0}, "sndTikStil", false,
     {"gordijnopen", "nachtlampuit", "wekkeruit", "koord"}},
    {"cord switches off without the lamp", {1, 0, 0, 0}, Press::Cord, {0, 0, 0, 0}, "sndSwitch",
     false,
     {"DARK", "gordijnopendonker", "MOON", "wekkeruitdonker", "nachtlampuitdonker", "wekkeruit",
      "nachtlampuit"}},
    {"cord switches off behind the closed curtain", {1, 1, 0, 0}, Press::Cord, {0, 1, 0, 0},
     "sndSwitch", false,
     {"DARK", "gordijntoedonker", "wekkeruit", "nachtlampuit"}},
    {"cord switches off with the lamp", {1, 1, 0, 1}, Press::Cord, {0, 1, 0, 1}, "sndSwitch", false,
     {"DARK", "gordijntoedonker", "MOON", "wekkeruitdonker", "nachtlampindonker", "wekkeruit",
      "nachtlampin", "nachtlampaan", "koord"}},
    {"clock plugged in in the light", {1, 0, 0, 0}, Press::Socket, {1, 0, 1, 0}, "sndTikStil", true,
     {"gordijnopen", "wekkerin", "nachtlampuit", "wekkerdigits", "koord"}},
    {"lamp plugged in in the light", {1, 0, 0, 0}, Press::Cable, {1, 0, 0, 1}, "sndTikStil", false,
     {"gordijnopen", "nachtlampin", "wekkeruit", "nachtlampaan", "koord"}},
    {"cable in the light while the clock holds the socket", {1, 0, 1, 0}, Press::Cable,
     {1, 0, 1, 0}, "", true,
     {"gordijnopen", "wekkerin", "nachtlampuit", "wekkerdigits", "koord"}},
    {"curtain closed in the light", {1, 0, 1, 0}, Press::Curtain, {1, 1, 1, 0}, "sndCurtain", true,
     {"gordijntoe", "wekkerin", "nachtlampuit", "wekkerdigits", "koord"}},
    {"clock unplugged in the light", {1, 0, 1, 0}, Press::Socket, {1, 0, 0, 0}, "sndTikStil", false,
     {"gordijnopen", "wekkeruit", "nachtlampuit", "koord"}},
};
// clang-format on

TEST(BedroomLight, EveryPressFollowsTheRulesOfTheDarkArt) {
    for (const Transition& t : kTransitions) {
        SCOPED_TRACE(t.name);
        Game g;
        set(*g.m, t.from);
        g.enter();
        // Forgets what sounded during the entry, leaving the counts below to the press alone.
        g.clearAudio();
        g.tap(hotspot(t.press));
        EXPECT_TRUE(lightOf(*g.m) == t.to);
        EXPECT_EQ(visibleLightArt(g), expand(t.visible));
        EXPECT_EQ(g.visible("alarm"), t.rings);
        // Only checked where the clock rings. At launch alarm_aan is already true, and an entry
        // with the clock unplugged leaves it so while nothing sounds, so the other rows cannot
        // simply expect false.
        if (t.rings) {
            EXPECT_TRUE(g.m->alarm_aan);
        }
        for (const char* sound : {"sndCurtain", "sndTikStil", "sndSwitch"})
            EXPECT_EQ(g.plays(sound), std::string(sound) == t.sound ? 1 : 0) << sound;
        // Every press saves, also one that changes nothing.
        EXPECT_EQ(g.stored("lichtaan"), plat::Value(t.to.lit));
        // The record holds no value for a flag until the first save, so a match here also proves
        // that a press without effect has saved.
        EXPECT_EQ(g.stored("gordijn_toe"), plat::Value(t.to.closed));
        EXPECT_EQ(g.stored("wekker_in"), plat::Value(t.to.clock));
        EXPECT_EQ(g.stored("nachtlamp_in"), plat::Value(t.to.lamp));
    }
}

// Four presses, each depending on the one before: the open curtain makes the socket reachable,
// pulling the clock frees it, the lamp takes it, and the lamp makes the cord work.
TEST(BedroomLight, TheShortestWayToLightFromANewGame) {
    Game g;
    g.enter();
    for (const char* press :
         {"button_gordijn", "button_stopcontact", "button_nachtlampkabel", "button_koord"})
        g.tap(press);
    EXPECT_TRUE(g.m->lichtaan);
    EXPECT_TRUE(g.m->lichtaangeweest);
    // Launch left the alarm on; pulling the clock out of the socket in the second press has turned
    // it off.
    EXPECT_FALSE(g.m->alarm_aan);
    EXPECT_EQ(g.clip("koord").currentFrame(), 2) << "the cord plays from frame 2";
    EXPECT_EQ(g.stored("lichtaangeweest"), plat::Value(true));
    // Switched off again: the flag that it has been on stays.
    g.tap("button_koord");
    EXPECT_FALSE(g.m->lichtaan);
    EXPECT_TRUE(g.m->lichtaangeweest);
}

TEST(BedroomLight, EachPressTakesAwayOnlyItsOwnHint) {
    Game g;
    g.enter();
    const auto showHint = [&](const char* hint) {
        g.at(hint).setVisible(true);
        // Hides the buttons as a shown hint would. Without it the checks that spr_buttonhint is
        // back would pass from the start.
        g.m->hideGui2();
    };
    // The socket takes no hint; the curtain takes hint1 and gives the buttons back.
    showHint("hint1");
    // With the curtain closed and the clock plugged in, this press changes no flag, so the clock
    // still holds the socket further down.
    g.tap("button_stopcontact");
    EXPECT_TRUE(g.visible("hint1"));
    g.tap("button_gordijn");
    EXPECT_FALSE(g.visible("hint1"));
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    // hint2 goes only when the lamp is plugged in in the dark.
    showHint("hint2");
    g.tap("button_nachtlampkabel");  // the clock still holds the socket
    EXPECT_TRUE(g.visible("hint2"));
    // Pulls the clock, so that the same cable press as before now succeeds and takes hint2 with
    // it.
    g.tap("button_stopcontact");
    g.tap("button_nachtlampkabel");
    EXPECT_FALSE(g.visible("hint2"));
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    // hint3 goes only when the cord switches the light on.
    showHint("hint3");
    g.tap("button_koord");
    EXPECT_FALSE(g.visible("hint3"));
    EXPECT_TRUE(g.m->spr_buttonhint->visible());
    showHint("hint3");
    g.tap("button_koord");  // off
    EXPECT_TRUE(g.visible("hint3"));
    EXPECT_FALSE(g.m->spr_buttonhint->visible());
    // Plugged in in the light, the lamp leaves hint2.
    g.tap("button_koord");        // on
    g.tap("button_stopcontact");  // the lamp out, the light stays
    showHint("hint2");
    g.tap("button_nachtlampkabel");
    EXPECT_TRUE(g.m->nachtlamp_in);
    EXPECT_TRUE(g.visible("hint2"));
}

// ---- the alarm clock

// The frames of `n` in which the alarm sounded, counted from 1.
std::vector<int> ringFrames(Game& g, int n) {
    // Compares the count of sndAlarm before and after each frame. The numbers are relative to the
    // call, so a test can read them as a delay from its last action; a second ring within one
    // frame would not show.
    std::vector<int> rings;
    for (int f = 1; f <= n; ++f) {
        const int before = g.plays("sndAlarm");
        g.frames(1);
        if (g.plays("sndAlarm") > before) rings.push_back(f);
    }
    return rings;
}

TEST(BedroomAlarm, RingsOnTheFirstFrameAndEveryTwentyFramesAfter) {
    Game g;
    // Uses build() instead of enter(), because the frames of the fade would already use up the
    // first ring.
    g.build();
    EXPECT_TRUE(g.m->alarm_aan);
    EXPECT_TRUE(g.visible("alarm"));
    EXPECT_TRUE(g.clip("alarm").isPlaying()) << "the alarm art loops while it rings";
    // The fourth ring falls on 1 + 3 * 20 = 61, so 61 frames is the shortest run that shows three
    // full intervals.
    EXPECT_EQ(ringFrames(g, 61), (std::vector<int>{1, 21, 41, 61}));
    EXPECT_TRUE(g.clip("alarm").isPlaying());
}

TEST(BedroomAlarm, SilencedByAPressItRingsAgainNinetyFramesLater) {
    Game g;
    g.enter();
    g.tap("button_alarm");
    EXPECT_FALSE(g.m->alarm_aan);
    EXPECT_FALSE(g.visible("alarm"));
    // The silence is counted from here; when the count reaches 90 the clock rings again.
    EXPECT_EQ(g.m->alarmteller, 0);
    // The first ring ends the wait of 90 frames and the next follows after the usual 20, at 90 +
    // 20 = 110.
    EXPECT_EQ(ringFrames(g, 110), (std::vector<int>{90, 110}));
    EXPECT_TRUE(g.visible("alarm"));
    EXPECT_FALSE(g.stored("wekker_in").has_value()) << "the alarm clock press does not save";
}

TEST(BedroomAlarm, UnpluggedTheClockStaysSilentAndPluggedInItRingsAtOnce) {
    Game g;
    // The socket does nothing behind a closed curtain while the clock is plugged in.
    g.m->gordijn_toe = false;
    g.enter();
    g.tap("button_stopcontact");
    // 200 frames would hold more than two waits of 90, so an empty list shows that an unplugged
    // clock does not come back by itself.
    EXPECT_TRUE(ringFrames(g, 200).empty());
    g.tap("button_stopcontact");
    EXPECT_TRUE(g.m->alarm_aan);
    // The counter starts at a full interval of 20, which makes the very next frame a ringing one.
    EXPECT_EQ(g.m->alarmsoundteller, 20);
    EXPECT_EQ(ringFrames(g, 1), (std::vector<int>{1}));
}

TEST(BedroomAlarm, OnceThePaintingsAreReachedTheClockNeverRings) {
    Game g;
    g.m->paintingsreached = true;
    g.m->gordijn_toe = false;
    g.enter();
    // The clock is plugged in, yet the entry has turned off the alarm that launch left on.
    EXPECT_FALSE(g.m->alarm_aan);
    EXPECT_FALSE(g.visible("alarm"));
    EXPECT_TRUE(g.visible("wekkerdigits"));
    EXPECT_EQ(g.clip("wekkerdigits").currentFrame(), 2);
    EXPECT_TRUE(ringFrames(g, 100).empty()) << "no re-ring";
    // Plugging in normally starts the alarm at once, so this path has to respect paintingsreached
    // as well.
    g.tap("button_stopcontact");  // out
    g.tap("button_stopcontact");  // in again
    EXPECT_FALSE(g.m->alarm_aan);
    EXPECT_EQ(g.clip("wekkerdigits").currentFrame(), 2);
    EXPECT_TRUE(ringFrames(g, 100).empty());
}

TEST(BedroomAlarm, AnAlarmLeftOnAtLaunchWithTheClockOutSoundsNothing) {
    Game g;  // alarm_aan is set at launch, alarmsoundteller 0
    g.m->gordijn_toe = false;
    g.m->wekker_in = false;
    g.enter();
    EXPECT_TRUE(g.m->alarm_aan);
    EXPECT_FALSE(g.visible("alarm"));
    EXPECT_TRUE(ringFrames(g, 60).empty());
    // It began at 0 and ran down without a sound. Plugging in has to set it anew, which the ring
    // on the next frame below confirms.
    EXPECT_LT(g.m->alarmsoundteller, 0);
    g.tap("button_stopcontact");  // plugged in: it rings
    EXPECT_EQ(ringFrames(g, 1), (std::vector<int>{1}));
}

TEST(BedroomAlarm, StandsStillWhileTheAppIsDeactivated) {
    Game g;
    g.enter();
    g.tap("button_alarm");
    g.frames(50);
    g.m->isdeactivated = true;
    // More than the 40 frames still missing: had the count gone on, it would have passed 90 here.
    g.frames(100);
    EXPECT_EQ(g.m->alarmteller, 50);
    g.m->isdeactivated = false;
    // 50 + 40 = 90: the wait resumes where it stopped rather than starting over.
    EXPECT_EQ(ringFrames(g, 40), (std::vector<int>{40}));
}

}  // namespace
}  // namespace bedroomtest
