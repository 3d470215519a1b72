#include "shell/mechanics/typed_sequence.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using game::Main;
using game::TypedSequence;

class Typed : public ::testing::Test {
protected:
    // Every key of a string, one press each; the presses that ran an effect.
    std::vector<int> type(TypedSequence& seq, std::string_view keys) {
        std::vector<int> hits;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::size_t before = effects.size();
            seq.press(keys[i]);
            if (effects.size() > before) hits.push_back(static_cast<int>(i) + 1);
        }
        return hits;
    }

    // The chest of drawers: the drawer code before the third hall (once the
    // basket is solved), the painting code after it.
    TypedSequence drawers() {
        Main& m = *g.m;
        return TypedSequence(
            m,
            {.field = &Main::ladesekwentie,
             .keep = 9,
             .codes = {{game::kLadeDrawerCode, [&m] { return !m.paintingsreached && m.mandsolved; },
                        [this] { effects.push_back("drawer"); }},
                       {game::kLadePaintingCode,
                        [&m] { return m.paintingsreached && !m.painting4revealed; },
                        [this] { effects.push_back("painting"); }}}});
    }

    // The TV: digits count while it is on; every comparison tunes a channel.
    TypedSequence tv() {
        Main& m = *g.m;
        auto channel = [this](std::string name) {
            return [this, name] { effects.push_back(name); };
        };
        return TypedSequence(
            m,
            {.field = &Main::tvsekwentie,
             .keep = 3,
             .armed = [&m] { return m.tvaan; },
             .codes = {{game::kTvChannel123, nullptr, channel("123")},
                       {game::kTvChannel432, nullptr, channel("432")},
                       {game::kTvChannel314, nullptr, channel("314")},
                       {game::kTvChannel242, [&m] { return m.paintingsreached; }, channel("242")}},
             .typed = [this] { effects.push_back("digits"); },
             .otherwise = [this] { tuned.push_back(g.m->tvsekwentie); }});
    }

    fixture::Game g{{}};
    std::vector<std::string> effects;
    std::vector<std::string> tuned;
};

TEST_F(Typed, TheFieldKeepsItsLastCharacters) {
    auto seq = drawers();
    type(seq, "1234123412");
    EXPECT_EQ(g.m->ladesekwentie, "234123412");

    g.m->tvaan = true;
    auto set = tv();
    type(set, "3145");
    EXPECT_EQ(g.m->tvsekwentie, "145");
    // The TV passes through channel 314 at the third key, then shows no channel.
    EXPECT_EQ(effects, (std::vector<std::string>{"digits", "digits", "digits", "314", "digits"}));
    EXPECT_EQ(tuned, (std::vector<std::string>{"3", "31", "145"}));

    // A longer value from an old record is cut down at the next key.
    g.m->ladesekwentie = "12341234123";
    seq.press('4');
    EXPECT_EQ(g.m->ladesekwentie, "412341234");
}

TEST_F(Typed, AnUnarmedKeyLeavesTheFieldAlone) {
    auto set = tv();
    g.m->tvsekwentie = "31";
    EXPECT_FALSE(set.press('4'));
    EXPECT_EQ(g.m->tvsekwentie, "31");
    EXPECT_TRUE(effects.empty());
    EXPECT_TRUE(tuned.empty());

    g.m->tvaan = true;
    EXPECT_TRUE(set.press('4'));
    EXPECT_EQ(effects.back(), "314");
}

TEST_F(Typed, ACodeCountsOnlyAtItsLastKeyWhateverCameBefore) {
    g.m->mandsolved = true;
    auto seq = drawers();
    EXPECT_EQ(type(seq, std::string("42") + std::string(game::kLadeDrawerCode)),
              (std::vector<int>{11}));
    EXPECT_EQ(effects, std::vector<std::string>{"drawer"});

    // Its conditions: before the basket is solved, or once the third hall is
    // reached, the drawer code is any other number.
    effects.clear();
    g.m->mandsolved = false;
    EXPECT_TRUE(type(seq, game::kLadeDrawerCode).empty());
    g.m->mandsolved = true;
    g.m->paintingsreached = true;
    EXPECT_TRUE(type(seq, game::kLadeDrawerCode).empty());
    EXPECT_EQ(type(seq, game::kLadePaintingCode), (std::vector<int>{9}));
    EXPECT_EQ(effects, std::vector<std::string>{"painting"});
    g.m->painting4revealed = true;
    EXPECT_TRUE(type(seq, game::kLadePaintingCode).empty());
}

TEST_F(Typed, ChannelsWithAConditionAndTheCheckOnItsOwn) {
    g.m->tvaan = true;
    auto set = tv();
    type(set, "242");
    EXPECT_EQ(tuned.back(), "242");
    g.m->paintingsreached = true;
    effects.clear();
    set.match();  // switching the TV on tunes the kept digits
    EXPECT_EQ(effects, std::vector<std::string>{"242"});
    EXPECT_EQ(g.m->tvsekwentie, "242");
}

TEST_F(Typed, ASequenceTypedOverTwoVisitsMatches) {
    g.m->paintingsreached = true;
    auto bathroom = [this] {
        Main& m = *g.m;
        return TypedSequence(
            m, {.field = &Main::spiegelsekwentie,
                .keep = 9,
                .armed = [&m] { return m.paintingsreached && !m.painting2revealed; },
                .codes = {{game::kSpiegelCode, nullptr, [this] { effects.push_back("reveal"); }}}});
    };
    const std::string_view code = game::kSpiegelCode;
    {
        auto visit = bathroom();
        EXPECT_TRUE(type(visit, code.substr(0, 4)).empty());
    }
    auto later = bathroom();
    EXPECT_EQ(type(later, code.substr(4)), (std::vector<int>{5}));
    EXPECT_EQ(effects, std::vector<std::string>{"reveal"});

    // Revealed: the presses leave the field as it stands.
    g.m->painting2revealed = true;
    EXPECT_TRUE(type(later, code).empty());
    EXPECT_EQ(g.m->spiegelsekwentie, code);
}

TEST(TypedCodes, EachCodeCanBeTypedOnItsKeysAndEndsOnItsKey) {
    struct Case {
        std::string_view code, keys;
        char last;
    };
    const Case cases[] = {
        {game::kSpiegelCode, "123", '3'},  // ends on the flush
        {game::kLadeDrawerCode, "1234", '1'},
        {game::kLadePaintingCode, "1234", '2'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.code.size(), 9u);
        EXPECT_EQ(c.code.find_first_not_of(c.keys), std::string_view::npos);
        EXPECT_EQ(c.code.back(), c.last);
    }
}

}  // namespace
