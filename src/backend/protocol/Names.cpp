#include "backend/protocol/Names.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace torvik::backend::names {
namespace {

constexpr int kShortest = 4;
constexpr int kLongest = 9;
constexpr std::string_view kGivenPrefix = "PLYR";

void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Unicode: ") + u_errorName(status));
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

icu::UnicodeString Normalised(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    Check(status);
    icu::UnicodeString normal = nfkc->normalize(text, status);
    Check(status);
    return normal;
}

// Blanks, marks and the like are seen only beside what they belong to; these are not seen at all, or move
// and hide the text around them. U+FFFD stands where the text was not UTF-8.
bool IsUnseen(UChar32 c) {
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return true;
        case U_SPACE_SEPARATOR: return c != U' ';
        default: return c == 0xFFFD || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

bool HasOnlySeenCharacters(const icu::UnicodeString& text) {
    bool hasLetterOrDigit = false;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        if (IsUnseen(c)) return false;
        hasLetterOrDigit = hasLetterOrDigit || u_isalnum(c);
    }
    return hasLetterOrDigit && !text.startsWith(u" ") && !text.endsWith(u" ");
}

// Where each character that a person sees ends.
icu::BreakIterator& Characters(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    // A break iterator serves one thread at a time.
    thread_local const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    Check(status);
    breaks->setText(text);
    breaks->first();
    return *breaks;
}

int Graphemes(const icu::UnicodeString& text) {
    icu::BreakIterator& breaks = Characters(text);
    int count = 0;
    while (breaks.next() != icu::BreakIterator::DONE) ++count;
    return count;
}

// Once made, a spoof checker may be shared by every thread.
const USpoofChecker& SpoofChecker() {
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> made(uspoof_open(&status), uspoof_close);
        Check(status);
        return made;
    }();
    return *checker;
}

icu::UnicodeString Skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, text, skeleton, &status);
    Check(status);
    return skeleton;
}

// Folded again after the skeleton, which may give a capital for a small letter.
std::array<std::string, 2> KeysOf(const icu::UnicodeString& normal) {
    icu::UnicodeString small(normal);
    icu::UnicodeString capitals(normal);
    small.foldCase();
    capitals.toUpper(icu::Locale::getRoot());
    return {ToUtf8(Skeleton(small).foldCase()), ToUtf8(Skeleton(capitals).foldCase())};
}

}  // namespace

std::optional<Name> Read(std::string_view text) {
    icu::UnicodeString normal = Normalised(FromUtf8(text));
    normal = Normalised(normal.toUpper(icu::Locale::getRoot()));
    if (!HasOnlySeenCharacters(normal)) return std::nullopt;
    if (const int length = Graphemes(normal); length < kShortest || length > kLongest) return std::nullopt;
    return Name{ToUtf8(normal), KeysOf(normal)};
}

bool IsGiven(const Name& name) {
    static const std::array<std::string, 2> prefixes = KeysOf(FromUtf8(kGivenPrefix));
    return name.keys[0].starts_with(prefixes[0]) || name.keys[1].starts_with(prefixes[1]);
}

std::string Shorten(std::string_view text, int characters) {
    const icu::UnicodeString whole = FromUtf8(text);
    icu::BreakIterator& breaks = Characters(whole);
    int32_t end = 0;
    for (int i = 0; i < characters; ++i) {
        const int32_t next = breaks.next();
        if (next == icu::BreakIterator::DONE) break;
        end = next;
    }
    return ToUtf8(whole.tempSubString(0, end));
}

std::string ToUpper(std::string_view text) {
    return ToUtf8(FromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

}  // namespace torvik::backend::names
