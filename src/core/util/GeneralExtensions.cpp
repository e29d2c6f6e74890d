/*
 * Implements the small node and text helpers, with the formatter functions resting on the general
 * ones.
 */
#include "core/util/GeneralExtensions.h"

#include "engine/scene/Node.h"

namespace torvik {

void GeneralExtensions::TurnOn(Node& node) {
    node.SetActive(true);
}

void GeneralExtensions::TurnOff(Node& node) {
    node.SetActive(false);
}

bool GeneralExtensions::ContainsData(std::string_view data, std::size_t minimumLength) {
    // The length must exceed the minimum: with 2, "ab" fails and "abc" passes.
    return data != " " && data.size() > minimumLength;
}

std::string GeneralExtensions::RemoveSection(std::string_view text, char separator) {
    // Without a separator, find gives npos and the whole text comes back.
    return std::string(text.substr(0, text.find(separator)));
}

std::string StringFormatter::Seperate(std::string_view text, char separator) {
    return GeneralExtensions::RemoveSection(text, separator);
}

std::string StringFormatter::FormatAdMessage(std::string_view text) {
    return GeneralExtensions::ContainsData(text) ? "Get " + std::string(text) + " Coins" : std::string(text);
}

}  // namespace torvik
