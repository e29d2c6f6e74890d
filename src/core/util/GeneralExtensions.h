// Small helpers on texts, lists and nodes.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Random.h"

namespace torvik {

class Node;

namespace GeneralExtensions {

void TurnOn(Node& node);
void TurnOff(Node& node);

// A single blank counts as no data.
bool ContainsData(std::string_view data, std::size_t minimumLength = 0);
// The text before the first separator.
std::string RemoveSection(std::string_view text, char separator);

void Shuffle(auto& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::iter_swap(list.begin() + i, list.begin() + Random::Int(i, count));
}

// The last item moves to the front.
void ClockWiseShift(auto& list) {
    if (list.empty()) throw std::out_of_range("An empty list cannot be shifted");
    std::rotate(list.begin(), std::prev(list.end()), list.end());
}

// The first item moves to the end.
void AntiClockWiseShift(auto& list) {
    if (list.empty()) throw std::out_of_range("An empty list cannot be shifted");
    std::rotate(list.begin(), std::next(list.begin()), list.end());
}

bool IsListEmpty(const auto& list) {
    return list.empty();
}

// True, or throws.
bool CheckCotainsKey(const auto& map, const std::string& key) {
    if (map.contains(key)) return true;
    throw std::out_of_range("Provided key :" + key + " doesn't exist in the HashMap please verify data");
}

}  // namespace GeneralExtensions

namespace GenericUtils {

// Throws for an empty list.
auto GetRandomElement(const auto& list) {
    return list.at(static_cast<std::size_t>(Random::Int(0, static_cast<int>(list.size()))));
}

}  // namespace GenericUtils

namespace StringFormatter {

std::string Seperate(std::string_view text, char separator);
// "50" becomes "Get 50 Coins".
std::string FormatAdMessage(std::string_view text);

}  // namespace StringFormatter
}  // namespace torvik
