/*
 * Turns INI text into a document in one pass. Parse cuts the text into lines and hands each to a
 * DocumentBuilder, which writes straight into the document and remembers the open section between
 * lines. Comments wait in the builder until the next section or property claims them, and Finish
 * must run after the last line to place the rest. A line that fails throws inside the builder;
 * Parse records the exception and, depending on the configuration, rethrows it or goes on and
 * returns an empty document.
 */
#include "match/journey/script/IniDataParser.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/ProcessState.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "support/Text.h"

namespace torvik::Kestrin {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr std::string_view kHowToIgnore =
    "Please see configuration option Configuration.SkipInvalidLines to ignore this error";

std::string_view TrimIf(bool wanted, std::string_view text) {
    return wanted ? text::Trim(text) : text;
}

// Fills a document line by line, in the document's own dialect.
class DocumentBuilder {
public:
    // Keeps references to the document and to the configuration and scheme inside it, so the
    // document must outlive the builder.
    explicit DocumentBuilder(IniData& data)
        : data_(data), options_(data.Configuration), scheme_(data.Scheme) {}

    void Read(std::string_view line) {
        ++lineNumber_;
        // A view of the caller's buffer, which the next line overwrites; whatever is kept from it
        // has to be copied.
        line_ = line;
        const std::string_view trimmed = text::Trim(line);
        if (trimmed.empty()) return;
        if (trimmed.starts_with(scheme_.CommentString())) return ReadComment();
        // Tested before the assignment marker so that a header such as [a=b] opens a section and
        // is not read as a property.
        if (line.find(scheme_.SectionStartString()) != kNowhere) return ReadSection();
        if (line.find(scheme_.PropertyAssigmentString()) != kNowhere) return ReadProperty();
        Reject(fmt::format("Couldn't parse text: '{}'. {}.", line, kHowToIgnore));
    }

    // Comments with nothing below them go to what was read last.
    void Finish() {
        // Without a section the comments go to the last global property. A text of nothing but
        // comments has neither, and they are dropped.
        if (section_) {
            TakeCommentsInto(*section_);
        } else if (const Model::Property* last = data_.Global.GetLast()) {
            data_.Global.AddComments(last->Key, comments_);
        }
    }

private:
    // The marker must occur in line_. The cut is at its first occurrence, so "a = b = c" has the
    // value "b = c".
    std::string_view After(std::string_view marker) const {
        return line_.substr(line_.find(marker) + marker.size());
    }

    void ReadComment() {
        if (!options_.ParseComments) return;
        comments_.emplace_back(TrimIf(options_.TrimComments, After(scheme_.CommentString())));
    }

    void ReadSection() {
        const std::string_view rest = After(scheme_.SectionStartString());
        const std::size_t end = rest.find(scheme_.SectionEndString());
        if (end == kNowhere) return Reject(fmt::format("No closing section value. {}.", kHowToIgnore));

        const std::string_view name = TrimIf(options_.TrimSections, rest.substr(0, end));
        // Add returns false for a name that is taken. If duplicates are allowed, reading goes on
        // and the lines below join the existing section. An empty name makes Add throw, which
        // SkipInvalidLines does not suppress.
        if (!data_.Sections.Add(name) && !options_.AllowDuplicateSections) {
            return Reject(fmt::format("Duplicate section with name '{}'. {}.", name, kHowToIgnore));
        }
        // Adding further sections to the map does not move this one, so the pointer holds until
        // the next header replaces it.
        section_ = data_.Sections.FindByName(name);
        TakeCommentsInto(*section_);
    }

    void ReadProperty() {
        const std::string_view marker = scheme_.PropertyAssigmentString();
        const std::string_view key = TrimIf(options_.TrimProperties, line_.substr(0, line_.find(marker)));
        const std::string_view value = TrimIf(options_.TrimProperties, After(marker));
        if (key.empty()) return Reject(fmt::format("Found property without key. {}", kHowToIgnore));
        if (!section_ && !options_.AllowKeysWithoutSection) return Reject("Found property outside a section");

        PropertyCollection& properties = section_ ? section_->Properties : data_.Global;
        // A section gets its NodeName when it is added, so a NodeName line in the script counts as
        // a duplicate.
        if (!properties.Add(key, value)) ReadDuplicate(properties, key, value);
        // The exchange empties the list, so the same comments are not given to the next property
        // as well.
        if (!comments_.empty()) properties.AddComments(key, std::exchange(comments_, {}));
    }

    // With concatenation and the default separator, "a" followed by "b" becomes "a;b". The error
    // case throws directly instead of using Reject, so SkipInvalidLines has no effect on it.
    void ReadDuplicate(PropertyCollection& properties, std::string_view key, std::string_view value) const {
        using enum KestrinConfiguration::DuplicateProperties;
        switch (options_.DuplicatePropertiesBehaviour) {
            case AllowAndKeepFirstValue: return;
            case AllowAndKeepLastValue: return properties.SetItem(key, value);
            case AllowAndConcatenateValues:
                return properties.SetItem(
                    key,
                    properties.Text(key).append(options_.ConcatenateDuplicatePropertiesString).append(value));
            case DisallowAndStopWithError:
                throw ParsingException(fmt::format("Duplicated key '{}' found in section '{}", key,
                                                   section_ ? section_->Name : "global"),
                                       lineNumber_, "");
        }
    }

    void TakeCommentsInto(Model::Section& section) {
        section.Comments.insert(section.Comments.end(), comments_.begin(), comments_.end());
        comments_.clear();
    }

    // Returns normally when invalid lines are skipped, so a caller has to stop working on the line
    // itself after calling it.
    void Reject(std::string_view problem) const {
        if (!options_.SkipInvalidLines) throw ParsingException(problem, lineNumber_, line_);
    }

    IniData& data_;
    const KestrinConfiguration& options_;
    const IniScheme& scheme_;
    // Null until the first header; properties go to Global until then.
    Model::Section* section_ = nullptr;
    std::vector<std::string> comments_;
    std::string_view line_;
    std::uint32_t lineNumber_ = 0;
};

// Moves the first line of `text` into `line`, without carriage returns.
void TakeLine(std::string_view& text, std::string& line) {
    const std::size_t end = text.find('\n');
    line.assign(text.substr(0, end));
    if (line.find('\r') != kNowhere) std::erase(line, '\r');
    // For "a\nb" this removes two characters and leaves "b". Without a line feed it removes
    // everything, which ends the loop in Parse.
    text.remove_prefix(end == kNowhere ? text.size() : end + 1);
}

}  // namespace

ParsingException::ParsingException(std::string_view problem, std::uint32_t lineNumber,
                                   std::string_view lineContents)
    : std::runtime_error(
          fmt::format("{} while parsing line number {} with value '{}'", problem, lineNumber, lineContents)),
      LineNumber(lineNumber),
      LineContents(lineContents),
      LibVersion(ProcessStore::Exists() ? Platform::Current().device->appVersion : DeviceInfo{}.appVersion) {}

IniData IniDataParser::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    errors_.clear();
    IniData data(Configuration, Scheme);
    DocumentBuilder builder(data);
    while (!text.empty()) {
        TakeLine(text, line_);
        try {
            builder.Read(line_);
        } catch (const std::exception&) {
            // Recorded before the rethrow, so Errors() holds the exception even when Parse throws
            // it.
            errors_.push_back(std::current_exception());
            if (Configuration.ThrowExceptionsOnError) throw;
        }
    }
    builder.Finish();
    // Reached with errors only when they are not rethrown; the lines that did parse are discarded
    // too.
    if (HasError()) data.Clear();
    return data;
}

}  // namespace torvik::Kestrin
