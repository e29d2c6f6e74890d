// Cutting and trimming text. The views point into the text that was passed in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvik::text {

// Without the Unicode white space at either end.
std::string_view Trim(std::string_view text);
// Without any of that white space, wherever it stands.
std::string WithoutBlanks(std::string_view text);

// Every piece between separators, empty ones included: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

// Only ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace torvik::text
