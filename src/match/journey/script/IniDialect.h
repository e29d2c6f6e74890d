// What the INI reader accepts: its marker strings and its switches. Journey scripts use the defaults.
#pragma once

#include <string>
#include <string_view>

namespace torvik::Kestrin {

// Markers are stored trimmed; setting a blank one brings its default back.
class IniScheme {
public:
    std::string_view CommentString() const { return Or(comment_, ";"); }
    std::string_view SectionStartString() const { return Or(sectionStart_, "["); }
    std::string_view SectionEndString() const { return Or(sectionEnd_, "]"); }
    std::string_view PropertyAssigmentString() const { return Or(assignment_, "="); }

    void SetCommentString(std::string_view marker);
    void SetSectionStartString(std::string_view marker);
    void SetSectionEndString(std::string_view marker);
    void SetPropertyAssigmentString(std::string_view marker);

private:
    static std::string_view Or(std::string_view marker, std::string_view usual) {
        return marker.empty() ? usual : marker;
    }

    std::string comment_;
    std::string sectionStart_;
    std::string sectionEnd_;
    std::string assignment_;
};

struct KestrinConfiguration {
    enum class DuplicateProperties {
        DisallowAndStopWithError,
        AllowAndKeepFirstValue,
        AllowAndKeepLastValue,
        AllowAndConcatenateValues,
    };

    bool CaseInsensitive = false;
    bool AllowKeysWithoutSection = true;
    DuplicateProperties DuplicatePropertiesBehaviour = DuplicateProperties::DisallowAndStopWithError;
    std::string ConcatenateDuplicatePropertiesString = ";";
    // When off, a text with errors gives an empty document and the parser keeps the errors.
    bool ThrowExceptionsOnError = true;
    bool AllowDuplicateSections = false;
    bool SkipInvalidLines = false;
    bool TrimProperties = true;
    bool TrimSections = true;
    bool TrimComments = true;
    bool ParseComments = true;
};

}  // namespace torvik::Kestrin
