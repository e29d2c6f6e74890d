// The keys and values of one section, which in the journey script is one node. It is a value, and cheap to
// copy: copies share their storage until one of them is changed.
//
// Every node holds at least its own `NodeName`, so the empty collection stands for "no such node": it tests
// false, and each key reads as missing.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match/journey/script/ScriptFwd.h"

namespace torvik::Kestrin::Model {

enum class Comparer { Ordinal, IgnoreCase };

struct Property {
    std::string Key;
    std::string Value;
    // The comment lines that stood above it.
    std::vector<std::string> Comments;

    Property DeepClone() const { return *this; }
    bool operator==(const Property&) const = default;
};

class PropertyCollection {
public:
    PropertyCollection() = default;
    explicit PropertyCollection(Comparer comparer) : comparer_(comparer) {}

    explicit operator bool() const { return Count() > 0; }
    bool operator==(const PropertyCollection& other) const;

    std::optional<std::string> Item(std::string_view key) const;
    // As Item, with the empty text for a missing key.
    std::string Text(std::string_view key) const;
    // As Text, with every apostrophe removed.
    std::string Unquoted(std::string_view key) const;
    // The value split at commas, nothing trimmed. A missing key has no items.
    std::vector<std::string> List(std::string_view key) const;
    std::string NodeName() const;

    bool Contains(std::string_view key) const { return FindByKey(key) != nullptr; }
    // These pointers and iterators last until the collection is changed.
    const Property* FindByKey(std::string_view key) const;
    const Property* GetLast() const;
    auto begin() const { return All().begin(); }
    auto end() const { return All().end(); }
    std::size_t Count() const { return All().size(); }

    // False when the key is there already; its value then stays.
    bool Add(std::string_view key, std::string_view value = {});
    void SetItem(std::string_view key, std::string_view value);
    void AddComments(std::string_view key, std::span<const std::string> comments);
    // Lays `other` over this one: its values win and its comments are appended.
    void Merge(const PropertyCollection& other);
    bool Remove(std::string_view key);
    void Clear() { properties_.reset(); }
    void ClearComments();
    PropertyCollection DeepClone() const { return *this; }

private:
    std::span<const Property> All() const;
    std::vector<Property>& Unshared();
    Property& FindOrAdd(std::string_view key);

    std::shared_ptr<std::vector<Property>> properties_;
    Comparer comparer_ = Comparer::Ordinal;
};

}  // namespace torvik::Kestrin::Model
