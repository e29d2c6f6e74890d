/*
 * Checks how a struct is written to and read from JSON, and which input throws.
 */
#include "support/Json.h"

#include <gtest/gtest.h>

namespace torvik {
namespace {

struct Sample {
    int zebra = 7;
    std::optional<std::string> apple;
};
TORVIK_JSON_FIELDS(Sample, zebra, apple);

TEST(Json, WritesFieldsInTheirOrderAndKeepsDefaultsForMissingOnes) {
    EXPECT_EQ(DumpJson(Sample{}), R"({"zebra":7,"apple":null})");
    const auto read = ParseJson(R"({"zebra":null,"apple":"red","other":1})").get<Sample>();
    // A null counts as missing, so the default 7 stays.
    EXPECT_EQ(read.zebra, 7);
    EXPECT_EQ(read.apple, "red");
}

TEST(Json, RefusesWrongTypesAndRunawayNesting) {
    for (const char* text : {R"({"zebra":"seven"})", "[1]", "{"}) {
        EXPECT_THROW(ParseJson(text).get<Sample>(), Json::exception) << text;
    }
    EXPECT_THROW(ParseJson(std::string(500, '[') + std::string(500, ']')), Json::exception);
    // Brackets inside a string are not nesting, and the escaped quote before them does not end the
    // string.
    EXPECT_NO_THROW(ParseJson("\"\\\"" + std::string(500, '[') + '"'));
}

}  // namespace
}  // namespace torvik
