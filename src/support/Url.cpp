#include "support/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace torvik {
namespace {

template <class Number>
bool ReadWhole(std::string_view text, Number& number, int base) {
    // Text left over counts as failure, as do an empty text and a number too large for its type: a
    // port of 65536 does not fit in 16 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = byte < 128 && (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~');
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string FileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const auto& part : std::filesystem::absolute(file).lexically_normal().relative_path())
        url += "/" + PercentEncode(part.string());
    return url;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // The length check is needed because substr would shorten "%4" to one digit, which
        // ReadWhole would accept.
        const bool escaped =
            text[i] == '%' && i + 2 < text.size() && ReadWhole(text.substr(i + 1, 2), byte, 16);
        decoded += escaped ? static_cast<char>(byte) : text[i];
        if (escaped) i += 2;
    }
    return decoded;
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
    std::map<std::string, std::string> values;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        const std::string_view name = pair.substr(0, pair.find('='));
        // Decoding comes after the split, so "a=1%262" gives "1&2" instead of starting a new pair.
        // A name without "=" gets an empty value.
        values.emplace(PercentDecode(name),
                       PercentDecode(pair.substr(std::min(pair.size(), name.size() + 1))));
    }
    return values;
}

std::optional<HttpUrl> HttpUrl::Parse(std::string_view url) {
    constexpr std::string_view kScheme = "http://";
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' '; };
    if (!url.starts_with(kScheme) || std::ranges::any_of(url, isBlankOrControl)) return std::nullopt;
    url.remove_prefix(kScheme.size());

    const std::string_view authority = url.substr(0, url.find('/'));
    const std::size_t colon = authority.rfind(':');
    HttpUrl parsed{.host = std::string(authority.substr(0, colon))};
    if (parsed.host.empty()) return std::nullopt;
    // "host:" is refused, since nothing can be read as its port; without a colon the port stays
    // 80.
    if (colon != std::string_view::npos && !ReadWhole(authority.substr(colon + 1), parsed.port, 10)) {
        return std::nullopt;
    }
    if (authority.size() < url.size()) parsed.target = url.substr(authority.size());
    return parsed;
}

}  // namespace torvik
