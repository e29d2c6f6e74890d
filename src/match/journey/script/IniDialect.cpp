/*
 * Trimming turns a marker of blanks into an empty string, which the getters replace with the
 * default; " # " is stored as "#".
 */
#include "match/journey/script/IniDialect.h"

#include "support/Text.h"

namespace torvik::Kestrin {

void IniScheme::SetCommentString(std::string_view marker) {
    comment_ = text::Trim(marker);
}

void IniScheme::SetSectionStartString(std::string_view marker) {
    sectionStart_ = text::Trim(marker);
}

void IniScheme::SetSectionEndString(std::string_view marker) {
    sectionEnd_ = text::Trim(marker);
}

void IniScheme::SetPropertyAssigmentString(std::string_view marker) {
    assignment_ = text::Trim(marker);
}

}  // namespace torvik::Kestrin
