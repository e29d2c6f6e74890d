/*
 * Checks which texts Read accepts as names and in what stored form, which names count as
 * look-alikes, which are reserved as given names, and how text is shortened and changes case. Read
 * comes first in most of this: the keys that LookAlike compares and the Name that IsGiven takes
 * both come out of it. The tests share no state and need no server.
 */
#include "backend/protocol/Names.h"

#include <gtest/gtest.h>

namespace torvik::backend::names {
namespace {

TEST(Names, ANameIsWhatAPersonSeesAndCounts) {
    // A text stands beside its stored form, with nullopt for a refusal. Length runs from four to
    // nine and is counted on the capitals: "ann" is too short, nine É pass, ten Å fail, and ßßßßß
    // fails because it becomes ten S.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"anna", "ANNA"},
        {"ＡＮＮＡ", "ANNA"},                      // full width
        {"e\u0301e\u0301e\u0301e\u0301", "ÉÉÉÉ"},  // a letter and its accent count once
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", "ÉÉÉÉÉÉÉÉÉ"},
        {"ÅÅÅÅÅÅÅÅÅÅ", std::nullopt},
        {"straße", "STRASSE"},
        {"ßßßßß", std::nullopt},  // ten letters in capitals
        {"an na", "AN NA"},
        {"';DROP--", "';DROP--"},
        {"ann", std::nullopt},
        {"\u200B\u200B\u200B\u200B", std::nullopt},
        {"\u3164\u3164\u3164\u3164", std::nullopt},
        {"\u115F\u1160\uFFA0\u3164", std::nullopt},
        {"ab\u202Ecd", std::nullopt},
        {"an\u00ADna", std::nullopt},
        {"an\nna", std::nullopt},
        {"  ECBC  ", std::nullopt},
        {" ECBC", std::nullopt},
        {"\u00A0ECBC", std::nullopt},
        {"\u2003\u2003ECBC", std::nullopt},
        {"----", std::nullopt},
        {"    ", std::nullopt},
        {"\xFF\xFE\xFD\xFC", std::nullopt},
        {"ab\U000F0000cd", std::nullopt},
        // In their own scripts: vowel signs count as their writers count them, and an emoji once.
        {"सीता", "सीता"},
        {"प्रिया", "प्रिया"},
        {"श्रीनिवासन", "श्रीनिवासन"},
        {"श्रीनिवासनम", std::nullopt},
        {"राम", std::nullopt},
        {"مهر\u200Cنوش", "مهر\u200Cنوش"},
        {"पृथ्वी\u200Cराज", "पृथ्वी\u200Cराज"},
        {"anna\u2764\uFE0F", "ANNA\u2764\uFE0F"},
        {"dad👨\u200D👩\u200D👧", "DAD👨\u200D👩\u200D👧"},
        {"🏳\uFE0F\u200D🌈anna", "🏳\uFE0F\u200D🌈ANNA"},
        {"\u2764\uFE0F\u2764\uFE0F\u2764\uFE0F\u2764\uFE0F", std::nullopt},
        // A joiner or a selector where it joins or styles nothing.
        {"\u200C\u200C\u200C\u200C", std::nullopt},
        {"\u200D\u200D\u200D\u200D", std::nullopt},
        {"\u200Cمهرنوش", std::nullopt},
        {"مهر\u200C\u200Cنوش", std::nullopt},
        {"an\u200Cna", std::nullopt},
        {"anna\u200D", std::nullopt},
        {"dad👨\u200D\u200D👩", std::nullopt},
        {"anna\uFE0F", std::nullopt},
        {"\uFE0Fanna", std::nullopt},
    };
    for (const auto& [text, stored] : cases) {
        const std::optional<Name> name = Read(text);
        // Comparing optionals catches a wrong refusal, a wrong acceptance and a wrong spelling in
        // one check.
        EXPECT_EQ(name ? std::optional(name->stored) : std::nullopt, stored) << text;
    }
}

// Two names look alike when their key lists have at least one key in common. value() throws for a
// refused name, so both spellings must be acceptable.
bool LookAlike(const char* one, const char* other) {
    const auto first = Read(one).value().keys;
    const auto second = Read(other).value().keys;
    return std::ranges::any_of(first,
                               [&](const std::string& key) { return std::ranges::count(second, key) > 0; });
}

TEST(Names, LookAlikesAndCasesShareAKey) {
    // The Cyrillic "есвс" resembles ECBC in its capitals, not in its small letters, so the capital
    // form has to yield a key too.
    for (const char* same : {"ecbc", "ЕСВС", "есвс", "ЕCBC", "ｅｃｂｃ"})
        EXPECT_TRUE(LookAlike(same, "ECBC")) << same;
    EXPECT_TRUE(LookAlike("éclat", "ÉCLAT"));
    EXPECT_TRUE(LookAlike("paypal", "pаypаl"));
    EXPECT_TRUE(LookAlike("straße", "STRASSE"));
    EXPECT_TRUE(LookAlike("مهر\u200Cنوش", "مهرنوش"));
    EXPECT_TRUE(LookAlike("anna\u2764\uFE0F", "anna\u2764"));
    EXPECT_FALSE(LookAlike("ECBC", "ECBD"));
    EXPECT_FALSE(LookAlike("élan", "alan"));
}

TEST(Names, TheGivenNamesAndTheirLookAlikesCannotBeChosen) {
    // The last sample here begins with a Cyrillic letter or has no digit at all, so neither
    // disguise nor a missing number frees the prefix. XPLYR shows that the prefix counts at the
    // start.
    for (const char* given : {"PLYR12345", "plyr1", "РLYR1", "PLYRA"})
        EXPECT_TRUE(IsGiven(Read(given).value())) << given;
    for (const char* chosen : {"PLAYER", "XPLYR"}) EXPECT_FALSE(IsGiven(Read(chosen).value())) << chosen;
}

TEST(Names, AreShortenedAsAPersonCountsThem) {
    EXPECT_EQ(Shorten("e\u0301e\u0301e\u0301", 2), "e\u0301e\u0301");
    EXPECT_EQ(Shorten("<s>rookery", 9), "<s>rooker");
    EXPECT_EQ(Shorten("ann", 9), "ann");
    // The joined family is one character, so it fits as the fourth, and the cut falls before x
    // instead of inside the emoji.
    EXPECT_EQ(Shorten("dad👨\u200D👩\u200D👧x", 4), "dad👨\u200D👩\u200D👧");
    EXPECT_EQ(Shorten("श्रीनिवासनम", 9), "श्रीनिवासन");
}

TEST(Names, CaseChangesInEveryScript) {
    EXPECT_EQ(ToUpper("éclat ß"), "ÉCLAT SS");
    // Sigma has two small forms: the one that ends the word becomes ς, the other σ.
    EXPECT_EQ(ToLower("ÉCLAT ΣΑΣ"), "éclat σας");
}

}  // namespace
}  // namespace torvik::backend::names
