/*
 * Stores sections in a map whose keys are folded to lower case when the configuration ignores
 * case, so lookups and insertions have to go through KeyOf. Merging a document lays the global
 * properties over each other first, then goes section by section and creates those that are not
 * there yet.
 */
#include "match/journey/script/IniData.h"

#include <stdexcept>
#include <utility>

#include "match/journey/script/JourneyKeys.h"
#include "support/Text.h"

namespace torvik::Kestrin {
namespace Model {

Section::Section(std::string_view sectionName, Comparer comparer) : Name(sectionName), Properties(comparer) {
    if (Name.empty()) throw std::invalid_argument("section name can not be empty");
}

void Section::Merge(const Section& other) {
    Properties.Merge(other.Properties);
}

PropertyCollection SectionCollection::Item(std::string_view name) const {
    const Section* section = FindByName(name);
    return section ? section->Properties : PropertyCollection();
}

const Section* SectionCollection::FindByName(std::string_view name) const {
    const auto found = sections_.find(KeyOf(name));
    return found == sections_.end() ? nullptr : &found->second;
}

Section* SectionCollection::FindByName(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindByName(name));
}

bool SectionCollection::Add(std::string_view name) {
    if (Contains(name)) return false;
    Add(Section(name, comparer_));
    return true;
}

void SectionCollection::Add(Section section) {
    // Does not overwrite, so a NodeName that the section already holds stays.
    section.Properties.Add(JourneyKeys::NodeName, section.Name);
    std::string key = KeyOf(section.Name);
    sections_.insert_or_assign(std::move(key), std::move(section));
}

void SectionCollection::Merge(const SectionCollection& other) {
    for (const Section& section : other.All()) {
        // Does nothing when the name is taken, so the lookup on the next line finds a section
        // either way.
        Add(section.Name);
        FindByName(section.Name)->Merge(section);
    }
}

std::string SectionCollection::KeyOf(std::string_view name) const {
    return comparer_ == Comparer::Ordinal ? std::string(name) : text::ToLower(name);
}

}  // namespace Model

namespace {

Model::Comparer ComparerOf(const KestrinConfiguration& configuration) {
    return configuration.CaseInsensitive ? Model::Comparer::IgnoreCase : Model::Comparer::Ordinal;
}

}  // namespace

// Global and Sections take their comparer from the member Configuration, which is declared before
// them and so is already filled. The parameter has been moved from by then.
IniData::IniData(KestrinConfiguration configuration, IniScheme scheme)
    : Configuration(std::move(configuration)),
      Scheme(std::move(scheme)),
      Global(ComparerOf(Configuration)),
      Sections(ComparerOf(Configuration)) {}

PropertyCollection IniData::Item(std::string_view sectionName) {
    // A section made here already holds its NodeName, so the result is not the empty collection.
    // An empty name throws std::invalid_argument.
    if (CreateSectionsIfTheyDontExist) Sections.Add(sectionName);
    return Sections.Item(sectionName);
}

void IniData::Merge(const IniData& other) {
    Global.Merge(other.Global);
    Sections.Merge(other.Sections);
}

void IniData::Clear() {
    Global.Clear();
    Sections.Clear();
}

}  // namespace torvik::Kestrin
