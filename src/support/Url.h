// Web addresses: escaping what goes into one, and taking one apart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace torvik {

// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
// A "%" without two hex digits stays as it is.
std::string PercentDecode(std::string_view text);
// "file://" and the absolute path, escaped but for its slashes.
std::string FileUrl(const std::filesystem::path& file);

// The decoded values of "a=1&b=2". Of two with one name, the first counts.
std::map<std::string, std::string> ParseQuery(std::string_view query);

struct HttpUrl {
    std::string host;
    std::uint16_t port = 80;
    std::string target = "/";  // path and query

    // Nothing unless `url` is a well-formed "http://" address.
    static std::optional<HttpUrl> Parse(std::string_view url);
};

}  // namespace torvik
