// Reads INI text. A line is blank, a comment, a section header or a property, tried in that order; so a
// value cannot hold "[", and a ";" after a value belongs to the value.
#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "match/journey/script/IniData.h"

namespace torvik::Kestrin {

struct ParsingException : std::runtime_error {
    ParsingException(std::string_view problem, std::uint32_t lineNumber, std::string_view lineContents);

    // From 1, blank lines included.
    std::uint32_t LineNumber;
    std::string LineContents;
    // The game's own version, so that a report of a bad script says which build read it.
    std::string LibVersion;
};

class IniDataParser {
public:
    // Throws a ParsingException at the first bad line, or std::invalid_argument for a nameless section.
    IniData Parse(std::string_view text);

    // Of the last parse.
    bool HasError() const { return !errors_.empty(); }
    const std::vector<std::exception_ptr>& Errors() const { return errors_; }

    KestrinConfiguration Configuration;
    IniScheme Scheme;

private:
    std::string line_;
    std::vector<std::exception_ptr> errors_;
};

}  // namespace torvik::Kestrin
