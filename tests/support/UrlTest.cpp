/*
 * Pins the edge cases of query, file and HTTP address handling: what escaping preserves and which
 * input is refused.
 */
#include "support/Url.h"

#include <gtest/gtest.h>

namespace torvik {
namespace {

TEST(UrlTest, AnyTextSurvivesAQuery) {
    // The length is given because the text holds a zero byte, where a bare literal would end.
    const std::string text("a/b c&d=e%20+\xC3\x85\0#", 17);
    // Of two values for x, the first is kept.
    EXPECT_EQ(ParseQuery("x=" + PercentEncode(text) + "&x=2").at("x"), text);
    // Broken escapes stay as written.
    EXPECT_EQ(ParseQuery("flag&a=%zz%4"), (std::map<std::string, std::string>{{"flag", ""}, {"a", "%zz%4"}}));
}

TEST(UrlTest, AFileUrlIsAbsoluteAndEscapesAllButItsSlashes) {
    EXPECT_EQ(FileUrl("/opt/My Games/./torvik/../privacy#1.html"), "file:///opt/My%20Games/privacy%231.html");
    EXPECT_TRUE(FileUrl("content/privacy.html").starts_with("file:///"));
}

TEST(UrlTest, OnlyWellFormedAddressesParse) {
    const HttpUrl url = HttpUrl::Parse("http://host:3000/go?a=b:c").value();
    EXPECT_EQ(std::tie(url.host, url.port, url.target), std::tuple("host", 3000, "/go?a=b:c"));
    EXPECT_EQ(HttpUrl::Parse("http://host").value().target, "/");
    // 70000 is above 65535, the highest port.
    for (const char* text :
         {"", "ftp://host/", "http:///path", "http://host:70000/", "http://host:x", "http://h/a b"}) {
        EXPECT_FALSE(HttpUrl::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace torvik
