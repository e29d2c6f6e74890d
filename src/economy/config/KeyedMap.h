// A small map from text that keeps the order of its entries, as the configuration files' tables must.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/JsonFwd.h"

namespace torvik {

// A configuration file lacks what the game needs, or contradicts itself.
class BrokenConfiguration : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Entries sit in a vector in the order in which they were added, and a lookup scans them from the
// front, which suits small tables. Keys are unique because Add is the one way to put an entry in.
// A pointer or reference from Find or At holds until the next Add, which may move the entries.
template <class T>
class KeyedMap {
public:
    void Add(std::string key, T value) {
        // Checked before anything is moved, so a refused key leaves the map as it was.
        if (Find(key)) throw BrokenConfiguration("The id \"" + key + "\" is used twice");
        entries_.emplace_back(std::move(key), std::move(value));
    }

    const T* Find(std::string_view key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    // For an entry that must exist; Find is for one that may be missing.
    const T& At(std::string_view key) const {
        if (const T* found = Find(key)) return *found;
        throw BrokenConfiguration("There is no entry for \"" + std::string(key) + "\"");
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, T>> entries_;
};

template <class AnyJson, class T>
void to_json(AnyJson& json, const KeyedMap<T>& map) {
    // An empty map thus becomes {} and not null, which from_json would refuse.
    json = AnyJson::object();
    for (const auto& [key, value] : map) json[key] = value;
}

template <class AnyJson, class T>
void from_json(const AnyJson& json, KeyedMap<T>& map) {
    if (!json.is_object()) throw BrokenConfiguration("A table is not a JSON object");
    // Parsing replaces earlier entries; it does not merge with them.
    map = {};
    for (const auto& member : json.items()) map.Add(member.key(), member.value().template get<T>());
}

}  // namespace torvik
