#include "backend/protocol/Names.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include <algorithm>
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

icu::UnicodeString StoredForm(std::string_view text) {
    icu::UnicodeString normal = Normalised(FromUtf8(text));
    return Normalised(normal.toUpper(icu::Locale::getRoot()));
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

constexpr UChar32 kZeroWidthNonJoiner = 0x200C;
constexpr UChar32 kZeroWidthJoiner = 0x200D;
constexpr UChar32 kTextStyle = 0xFE0E;
constexpr UChar32 kEmojiStyle = 0xFE0F;

bool IsJoiner(UChar32 c) {
    return c == kZeroWidthNonJoiner || c == kZeroWidthJoiner;
}

bool IsSelector(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR) != 0;
}

bool IsLetterOrMark(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

UChar32 Before(const icu::UnicodeString& text, int32_t at) {
    return at > 0 ? text.char32At(text.moveIndex32(at, -1)) : 0;
}

UChar32 After(const icu::UnicodeString& text, int32_t at) {
    const int32_t next = text.moveIndex32(at, 1);
    return next < text.length() ? text.char32At(next) : 0;
}

// Between two letters of a script without capitals, as Arabic and the Indian ones, whose letters join.
bool JoinsLetters(UChar32 before, UChar32 after) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(after, &status);
    return U_SUCCESS(status) && script > USCRIPT_INHERITED && uscript_isCased(script) == 0 &&
           IsLetterOrMark(after) && IsLetterOrMark(before) && uscript_hasScript(before, script) != 0;
}

// Between two emoji, the first perhaps with its style or skin tone, which together draw one.
bool JoinsEmoji(const icu::UnicodeString& text, int32_t at) {
    if (!u_hasBinaryProperty(After(text, at), UCHAR_EXTENDED_PICTOGRAPHIC)) return false;
    UChar32 before = Before(text, at);
    while (IsSelector(before) || u_hasBinaryProperty(before, UCHAR_EMOJI_MODIFIER)) {
        at = text.moveIndex32(at, -1);
        before = Before(text, at);
    }
    return u_hasBinaryProperty(before, UCHAR_EXTENDED_PICTOGRAPHIC) != 0;
}

// Joiners and selectors are not seen, but change how their neighbours are drawn: each may stand only
// between the characters that it joins, or after the one whose style it chooses.
bool IsInItsPlace(const icu::UnicodeString& text, int32_t at) {
    const UChar32 c = text.char32At(at);
    const UChar32 before = Before(text, at);
    if (IsJoiner(c)) {
        return JoinsLetters(before, After(text, at)) || (c == kZeroWidthJoiner && JoinsEmoji(text, at));
    }
    if (before == 0 || before == U' ' || IsJoiner(before) || IsSelector(before)) return false;
    return (c != kTextStyle && c != kEmojiStyle) || u_hasBinaryProperty(before, UCHAR_EMOJI) != 0;
}

bool HasOnlySeenCharacters(const icu::UnicodeString& text) {
    bool hasLetterOrDigit = false;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        if (IsJoiner(c) || IsSelector(c) ? !IsInItsPlace(text, at) : IsUnseen(c)) return false;
        hasLetterOrDigit = hasLetterOrDigit || u_isalnum(c);
    }
    return hasLetterOrDigit && !text.startsWith(u" ") && !text.endsWith(u" ");
}

// Without what only joins or styles the characters, so that it cannot tell two names apart.
icu::UnicodeString WithoutJoins(const icu::UnicodeString& text) {
    icu::UnicodeString bare;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        if (!IsJoiner(c) && !IsSelector(c)) bare.append(c);
    }
    return bare;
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

// As a person counts them: an accent belongs to its letter, but a vowel sign of the Indian scripts is a
// letter to those who write them, and an emoji counts once however many it is made of.
int LengthOf(const icu::UnicodeString& character) {
    int length = 0;
    for (int32_t at = 0; at < character.length(); at = character.moveIndex32(at, 1)) {
        const UChar32 c = character.char32At(at);
        const bool isLetter = (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
        length +=
            isLetter || u_getIntPropertyValue(c, UCHAR_INDIC_SYLLABIC_CATEGORY) == U_INSC_VOWEL_DEPENDENT;
    }
    return std::max(length, 1);
}

int Length(const icu::UnicodeString& text) {
    icu::BreakIterator& breaks = Characters(text);
    int length = 0;
    for (int32_t end = 0, next = breaks.next(); next != icu::BreakIterator::DONE;
         end = next, next = breaks.next())
        length += LengthOf(text.tempSubStringBetween(end, next));
    return length;
}

// Where the text's first `characters` end, at the end of a character that a person sees.
int32_t EndOf(const icu::UnicodeString& text, int characters) {
    icu::BreakIterator& breaks = Characters(text);
    int32_t end = 0;
    for (int32_t next = breaks.next(); next != icu::BreakIterator::DONE; next = breaks.next()) {
        characters -= LengthOf(text.tempSubStringBetween(end, next));
        if (characters < 0) break;
        end = next;
    }
    return end;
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
    icu::UnicodeString small = WithoutJoins(normal);
    icu::UnicodeString capitals = WithoutJoins(normal);
    small.foldCase();
    capitals.toUpper(icu::Locale::getRoot());
    return {ToUtf8(Skeleton(small).foldCase()), ToUtf8(Skeleton(capitals).foldCase())};
}

}  // namespace

std::optional<Name> Read(std::string_view text) {
    const icu::UnicodeString normal = StoredForm(text);
    if (!HasOnlySeenCharacters(normal)) return std::nullopt;
    if (const int length = Length(normal); length < kShortest || length > kLongest) return std::nullopt;
    return Name{ToUtf8(normal), KeysOf(normal)};
}

bool AreStoredAlike(std::string_view one, std::string_view other) {
    return StoredForm(one) == StoredForm(other);
}

bool IsGiven(const Name& name) {
    static const std::array<std::string, 2> prefixes = KeysOf(FromUtf8(kGivenPrefix));
    return name.keys[0].starts_with(prefixes[0]) || name.keys[1].starts_with(prefixes[1]);
}

std::string Shorten(std::string_view text, int characters) {
    const icu::UnicodeString whole = FromUtf8(text);
    return ToUtf8(whole.tempSubString(0, EndOf(whole, characters)));
}

std::string ToUpper(std::string_view text) {
    return ToUtf8(FromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

}  // namespace torvik::backend::names
