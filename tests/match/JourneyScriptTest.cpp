/*
 * Checks the parser for journey scripts, the merging of one script over another and the check made
 * before a script is played. Parsing yields sections that are looked up by name, plus the keys
 * that stand before the first section. By default a bad line raises an error with its line number;
 * a parser can also be set to skip such lines or to collect the errors. Merging works key by key,
 * which lets a short script change a single value of a long one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "match/journey/JourneyRules.h"
#include "match/journey/script/DefaultScript.h"
#include "match/journey/script/IniDataParser.h"
#include "platform/device/Device.h"
#include "tests/core/BareEngine.h"

namespace torvik::Kestrin {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// A new parser for each text, so no settings or errors carry over from one test to the next.
IniData Parse(std::string_view text) {
    return IniDataParser().Parse(text);
}

TEST(JourneyScript, ReadsTheDialect) {
    // The text mixes a byte order mark, both kinds of line end, a line with just a non-breaking
    // space, and words around a section's brackets. Names keep their case, so Lobby and lobby are
    // two sections.
    const IniData script = Parse(
        "\xEF\xBB\xBFtop = 1\r\n ;a=b\n\u00A0\nx [ Lobby ] ; start\nempty=\n key = a = b ; c\r\n[lobby]\n; "
        "why\n"
        "list='a', b,\n; end");
    EXPECT_EQ(script.Global.Item("top"), "1");
    EXPECT_EQ(script.Item("Lobby").NodeName(), "Lobby");
    EXPECT_EQ(script.Item("Lobby").Item("empty"), "");
    // The value runs from the first equals sign to the end of the line; a semicolon further on
    // doesn't start a comment.
    EXPECT_EQ(script.Item("Lobby").Item("key"), "a = b ; c");
    EXPECT_EQ(script.Item("Lobby").Item("list"), std::nullopt);
    // The list is cut at the commas and nothing else, so quotes and blanks stay and the trailing
    // comma yields an empty last entry.
    EXPECT_THAT(script.Item("lobby").List("list"), ElementsAre("'a'", " b", ""));
    EXPECT_EQ(script.Item("lobby").Unquoted("list"), "a, b,");
    EXPECT_FALSE(script.Item("LOBBY"));

    // A comment belongs to what follows it: "a=b" to the section, "why" to the key. "end" has no
    // key after it and goes to the section it stands in.
    EXPECT_THAT(script.Sections.FindByName("Lobby")->Comments, ElementsAre("a=b"));
    EXPECT_THAT(script.Sections.FindByName("lobby")->Comments, ElementsAre("end"));
    EXPECT_THAT(script.Item("lobby").GetLast()->Comments, ElementsAre("why"));
    // Brackets make a section wherever they stand in a line, even after an equals sign.
    EXPECT_TRUE(Parse("objText=Play [well]").Item("well"));
}

TEST(JourneyScript, AnErrorNamesItsLine) {
    // The prefix fills three lines, so each bad line is the fourth. NodeName fails as a duplicate
    // because the section already holds its own name under that key.
    const std::pair<std::string, std::string> cases[] = {
        {"[B", "No closing section value."},
        {"[A]", "Duplicate section with name 'A'."},
        {"=value", "Found property without key."},
        {"words", "Couldn't parse text: 'words'."},
        {"NodeName=B",
         "Duplicated key 'NodeName' found in section 'A while parsing line number 4 with value ''"},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_THAT([&] { Parse("[A]\r\n\r\n; note\r\n" + line); },
                    testing::Throws<ParsingException>(
                        testing::AllOf(testing::Field(&ParsingException::LineNumber, 4u),
                                       testing::Property(&std::exception::what, StartsWith(error)))));
    }
    // A blank name raises a different type of exception, which a handler for ParsingException
    // alone may not catch.
    EXPECT_THROW(Parse("[ ]"), std::invalid_argument);
}

using JourneyScriptOnADevice = BareEngine;

TEST_F(JourneyScriptOnADevice, AnErrorNamesTheGameThatReadIt) {
    // The version has to be set before parsing, since the exception carries it as its LibVersion.
    Platform::Current().device->appVersion = "2.3.4";
    EXPECT_THAT([] { Parse("[A]\nwords"); },
                testing::Throws<ParsingException>(testing::Field(&ParsingException::LibVersion, "2.3.4")));
}

TEST(JourneyScript, ADownloadedScriptOverridesTheDefaultKeyByKey) {
    IniData script = Parse(kDefaultJourneyScript);
    // A copy taken before the merge, used at the end to show that changing the script leaves it
    // alone.
    const PropertyCollection before = script.Item("Lobby");
    script.Merge(Parse("[Lobby]\nNodeType=Skippable\n[M_1]"));

    EXPECT_EQ(script.Item("Lobby").Item("NodeType"), "Skippable");
    EXPECT_EQ(script.Item("Lobby").Item("boolSkipProgressSave"), "true");
    // A section without any keys still counts and can be found, since its name is enough.
    EXPECT_EQ(script.Item("M_1").NodeName(), "M_1");
    EXPECT_FALSE(script.Item("absent"));
    EXPECT_EQ(script.Sections.Count(), 4u);
    EXPECT_EQ(before.Item("NodeType"), "Lobby") << "a node handed out earlier keeps its values";
}

// The runner would throw only when it came to the node, in the middle of play.
TEST(JourneyScript, AYesOrNoThatCannotBeReadTurnsTheScriptDown) {
    for (const std::string_view key :
         {"boolIsResponse2Emphasized", "markFtueComplete", "boolSkipProgressSave"}) {
        IniData script = Parse("[manifest]\nJourneyStartPoint = Lobby\n[Lobby]\nNodeType = Lobby");
        // The bad value is merged in as a downloaded script would be. The error must name the key,
        // and merging "Yes" over the same script makes it pass again.
        script.Merge(Parse(fmt::format("[Lobby]\n{} = maybe", key)));
        EXPECT_THAT([&] { CheckJourneyScript(script); },
                    testing::Throws<std::runtime_error>(
                        testing::Property(&std::exception::what, testing::HasSubstr(std::string(key)))));
        script.Merge(Parse(fmt::format("[Lobby]\n{} = Yes", key)));
        EXPECT_NO_THROW(CheckJourneyScript(script)) << key;
    }
}

TEST(JourneyScript, TheParserCanBeMadeLenient) {
    IniDataParser parser;
    // The blanks around the sign don't count, as "#k=9" below is still taken for a comment.
    parser.Scheme.SetCommentString(" # ");
    parser.Configuration = {
        .CaseInsensitive = true,
        .DuplicatePropertiesBehaviour = KestrinConfiguration::DuplicateProperties::AllowAndConcatenateValues,
        .AllowDuplicateSections = true,
        .SkipInvalidLines = true};
    // [a] joins [A] and K joins k, the comment and the loose word are passed over, and the two
    // values are strung together as "1;2".
    EXPECT_EQ(parser.Parse("[A]\nk=1\n#k=9\nwords\n[a]\nK=2").Item("a").Item("k"), "1;2");

    // Assigning a whole new configuration puts the other settings back to their defaults, so the
    // loose word is an error again.
    parser.Configuration = {.ThrowExceptionsOnError = false};
    // Both errors are collected, and the result is empty although [A] itself was readable. The
    // next parse starts with a clean list.
    EXPECT_EQ(parser.Parse("[A]\nwords\n[B").Sections.Count(), 0u);
    EXPECT_EQ(parser.Errors().size(), 2u);
    EXPECT_TRUE(parser.Parse("[A]").Item("A"));
    EXPECT_FALSE(parser.HasError());
}

}  // namespace
}  // namespace torvik::Kestrin
