/*
 * Writes access tokens and reads a session back out of them, without checking the secret. The user
 * name is whatever lies between the first and the last dot, so it may hold dots itself, but the
 * secret must not.
 */
#include "backend/protocol/AuthToken.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "support/Url.h"

namespace torvik::backend {
namespace {

// A token travels in a header, so a damaged one must not bring line breaks or any length with it.
bool FitsHeader(std::string_view token) {
    constexpr std::size_t kMaxBytes = 512;
    return token.size() <= kMaxBytes &&
           std::ranges::all_of(token, [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace

std::string WriteAuthToken(UtcTime expiresAt, std::string_view username, std::string_view secret) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(expiresAt).time_since_epoch().count();
    return fmt::format("{}.{}.{}", seconds, PercentEncode(username), secret);
}

Session ReadSession(const TokenPair& tokens) {
    const std::string_view token = tokens.authToken;
    const std::size_t first = token.find('.');
    const std::size_t last = token.rfind('.');
    // Equal positions mean one dot or none, as both searches then give the same result.
    if (first == last || !FitsHeader(token) || !FitsHeader(tokens.refreshToken)) return {};

    std::uint32_t seconds = 0;
    // When no number can be read, or it is too large, seconds stays 0 and the session expires in
    // 1970.
    std::from_chars(token.data(), token.data() + first, seconds);
    return {.authToken = tokens.authToken,
            .refreshToken = tokens.refreshToken,
            .username = PercentDecode(token.substr(first + 1, last - first - 1)),
            .expiresAt = UtcTime(std::chrono::seconds(seconds))};
}

}  // namespace torvik::backend
