/*
 * Keeps properties in insertion order behind a shared pointer and finds them by linear search.
 * Collections can share one list for reading; a method that changes something first calls
 * Unshared, which gives the collection a list of its own. A write that bypassed it would show up
 * in the other copies. Pointers from FindByKey refer to the list as it was at that moment, so they
 * must not be used across a call that may replace or grow it.
 */
#include "match/journey/script/PropertyCollection.h"

#include <algorithm>

#include "match/journey/script/JourneyKeys.h"
#include "support/Text.h"

namespace torvik::Kestrin::Model {

// Order counts: the same properties added in a different order compare unequal. The comparers are
// not compared.
bool PropertyCollection::operator==(const PropertyCollection& other) const {
    return std::ranges::equal(All(), other.All());
}

std::optional<std::string> PropertyCollection::Item(std::string_view key) const {
    const Property* property = FindByKey(key);
    return property ? std::optional(property->Value) : std::nullopt;
}

// Gives the same result for a missing key and an empty value; Item tells them apart.
std::string PropertyCollection::Text(std::string_view key) const {
    return Item(key).value_or("");
}

// Removes every apostrophe, not just an outer pair, so 'don't' becomes dont.
std::string PropertyCollection::Unquoted(std::string_view key) const {
    std::string value = Text(key);
    std::erase(value, '\'');
    return value;
}

std::vector<std::string> PropertyCollection::List(std::string_view key) const {
    const Property* property = FindByKey(key);
    return property ? text::Split(property->Value, ',') : std::vector<std::string>{};
}

std::string PropertyCollection::NodeName() const {
    return Text(JourneyKeys::NodeName);
}

const Property* PropertyCollection::FindByKey(std::string_view key) const {
    const auto found = std::ranges::find_if(All(), [&](const Property& property) {
        return comparer_ == Comparer::Ordinal ? property.Key == key
                                              : text::ToLower(property.Key) == text::ToLower(key);
    });
    return found == end() ? nullptr : &*found;
}

const Property* PropertyCollection::GetLast() const {
    return All().empty() ? nullptr : &All().back();
}

bool PropertyCollection::Add(std::string_view key, std::string_view value) {
    if (Contains(key)) return false;
    SetItem(key, value);
    return true;
}

void PropertyCollection::SetItem(std::string_view key, std::string_view value) {
    FindOrAdd(key).Value = std::string(value);
}

void PropertyCollection::AddComments(std::string_view key, std::span<const std::string> comments) {
    std::vector<std::string>& kept = FindOrAdd(key).Comments;
    kept.insert(kept.end(), comments.begin(), comments.end());
}

// Known keys keep their place and take the new value, and new keys go to the end. Comments are
// appended to those already there, not replaced.
void PropertyCollection::Merge(const PropertyCollection& other) {
    // The copy keeps the source intact when a collection is merged into itself.
    for (const Property& property : PropertyCollection(other)) {
        SetItem(property.Key, property.Value);
        AddComments(property.Key, property.Comments);
    }
}

bool PropertyCollection::Remove(std::string_view key) {
    const Property* found = FindByKey(key);
    if (!found) return false;
    // Taken before Unshared, which may switch to a new list and leave the pointer aimed at the old
    // one. The position is the same in both.
    const std::ptrdiff_t index = found - All().data();
    std::vector<Property>& properties = Unshared();
    properties.erase(properties.begin() + index);
    return true;
}

void PropertyCollection::ClearComments() {
    for (Property& property : Unshared()) property.Comments.clear();
}

std::span<const Property> PropertyCollection::All() const {
    return properties_ ? std::span<const Property>(*properties_) : std::span<const Property>();
}

std::vector<Property>& PropertyCollection::Unshared() {
    // The count is 0 when no list exists yet, and then this creates an empty one. Otherwise the
    // copy is complete before the assignment lets go of the shared list.
    if (properties_.use_count() != 1) properties_ = std::make_shared<std::vector<Property>>(begin(), end());
    return *properties_;
}

Property& PropertyCollection::FindOrAdd(std::string_view key) {
    // Has to come before the search, so that the pointer found belongs to this list and the
    // subtraction below gives a valid index.
    std::vector<Property>& properties = Unshared();
    if (const Property* found = FindByKey(key)) {
        return properties[static_cast<std::size_t>(found - properties.data())];
    }
    return properties.emplace_back(Property{std::string(key), {}, {}});
}

}  // namespace torvik::Kestrin::Model
