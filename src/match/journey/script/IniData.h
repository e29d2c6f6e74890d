// An INI document: named sections of keys and values. The journey script is one, and its sections are the
// journey's nodes. Each section carries its own name under the key `NodeName`. All of these are values, so
// a copy is a deep copy.
#pragma once

#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "match/journey/script/IniDialect.h"
#include "match/journey/script/PropertyCollection.h"

namespace torvik::Kestrin {
namespace Model {

struct Section {
    // Throws std::invalid_argument for an empty name.
    explicit Section(std::string_view sectionName, Comparer comparer = Comparer::Ordinal);
    void Merge(const Section& other);
    Section DeepClone() const { return *this; }

    std::string Name;
    std::vector<std::string> Comments;
    PropertyCollection Properties;
};

class SectionCollection {
public:
    explicit SectionCollection(Comparer comparer = Comparer::Ordinal) : comparer_(comparer) {}

    // The empty collection when there is no such section.
    PropertyCollection Item(std::string_view name) const;
    const Section* FindByName(std::string_view name) const;
    Section* FindByName(std::string_view name);
    bool Contains(std::string_view name) const { return FindByName(name) != nullptr; }
    std::size_t Count() const { return sections_.size(); }
    // The sections, by name.
    auto All() const { return std::views::values(sections_); }

    // False when the name is taken; that section is then left alone.
    bool Add(std::string_view name);
    // Replaces a section of the same name.
    void Add(Section section);
    void Merge(const SectionCollection& other);
    bool Remove(std::string_view name) { return sections_.erase(KeyOf(name)) > 0; }
    void Clear() { sections_.clear(); }
    SectionCollection DeepClone() const { return *this; }

private:
    std::string KeyOf(std::string_view name) const;

    std::map<std::string, Section> sections_;
    Comparer comparer_;
};

}  // namespace Model

class IniData {
public:
    IniData() = default;
    IniData(KestrinConfiguration configuration, IniScheme scheme);

    // The node of that name, or the empty collection, which tests false.
    PropertyCollection Item(std::string_view sectionName) const { return Sections.Item(sectionName); }
    // The same, but heeds CreateSectionsIfTheyDontExist.
    PropertyCollection Item(std::string_view sectionName);

    // Lays `other` over this document, key by key. Nothing is removed.
    void Merge(const IniData& other);
    void Clear();
    IniData DeepClone() const { return *this; }

    bool CreateSectionsIfTheyDontExist = false;
    KestrinConfiguration Configuration;
    IniScheme Scheme;
    // The properties above the first section.
    PropertyCollection Global;
    Model::SectionCollection Sections;
};

}  // namespace torvik::Kestrin
