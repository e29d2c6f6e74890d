// What a player may be called. The game checks a name before it asks, and the server, which has the last
// word, checks it again. A name is stored in upper case and shown in lower case.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace torvik::backend::names {

struct Name {
    std::string stored;  // normalised, in upper case
    // What no two names may share: the skeletons of their look-alikes, in lower case and in capitals, each
    // case-folded. Some letters look alike only as capitals, as Cyrillic В and Latin B.
    std::array<std::string, 2> keys;
};

// Absent for a text that is not a name: one that is not 4 to 9 characters as a person counts them, holds a
// character that cannot be seen, begins or ends with a blank, or has no letter or digit. The joiners and
// selectors that shape a script's letters or make an emoji are seen in what they join.
std::optional<Name> Read(std::string_view text);

// Whether the two are kept as the same name, as a text in full width or with a ligature is kept as the one
// in plain letters.
bool AreStoredAlike(std::string_view one, std::string_view other);

// Whether it looks like one of the names that the server gives, which nobody may choose.
bool IsGiven(const Name& name);

// Its first `characters`, as a person counts them.
std::string Shorten(std::string_view text, int characters);

// In full, for every script.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace torvik::backend::names
