// Walking UTF-8 text by character. Malformed bytes read as U+FFFD, one byte at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvik::utf8 {

// Reads the character at `at`, which must be inside `text`, and moves `at` past it.
char32_t Next(std::string_view text, std::size_t& at);
std::string Encode(char32_t character);
std::size_t Length(std::string_view text);
// The first `characters` characters.
std::string_view Prefix(std::string_view text, std::size_t characters);

}  // namespace torvik::utf8
