/*
 * Turns a folder of JSON files into recipes ready for synthesis. The instruments are read first,
 * since each part looks its instrument up by name and takes a copy, which leaves a recipe
 * independent of the table once loading ends. Note text becomes a flat list of timed frequencies,
 * in which rests and bars leave no entry. Errors anywhere below ReadEntries surface as one
 * exception that names the file.
 */
#include "platform/desktop/sound/Recipe.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "platform/desktop/sound/Synthesizer.h"
#include "support/Json.h"
#include "support/Text.h"

namespace torvik::desktop {
namespace {

constexpr std::string_view kInstrumentsFile = "instruments.json";

using Instruments = std::map<std::string, Instrument>;

float ReadPitch(std::string_view name) {
    constexpr std::array<std::string_view, 12> kScale{"C",  "C#", "D",  "D#", "E",  "F",
                                                      "F#", "G",  "G#", "A",  "A#", "B"};
    // Semitones are counted from C0, so A4 is 57 and gives 440 Hz. C5 is 60, three semitones
    // higher, and gives about 523 Hz.
    constexpr int kConcertA = 4 * 12 + 9;
    const auto found = std::ranges::find(kScale, name.substr(0, name.size() - 1));
    // An empty name matches nothing in the scale, so the first test stops it before back() is
    // reached.
    if (found == kScale.end() || name.back() < '0' || name.back() > '8') {
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
    }
    const auto semitone = (name.back() - '0') * 12 + (found - kScale.begin());
    return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

Instrument ReadInstrument(const Json& json) {
    Instrument instrument;
    ReadMember(json, "partials", instrument.partials);
    ReadMember(json, "noise", instrument.noise);
    ReadMember(json, "attack", instrument.attack);
    ReadMember(json, "release", instrument.release);
    return instrument;
}

// A long tune may be written as a list of lines.
std::string Joined(const Json& lines) {
    std::string text;
    // A plain string iterates as a single element, so both forms work. The space keeps the last
    // word of one line apart from the first of the next.
    for (const Json& line : lines) text += line.get<std::string>() + ' ';
    return text;
}

Part ReadPart(const Json& json, const Instruments& instruments) {
    // The keys "on", "notes" and "step" are required, and at() throws without them; the others
    // have defaults.
    const auto name = json.at("on").get<std::string>();
    if (!instruments.contains(name))
        throw std::invalid_argument(fmt::format("There is no instrument \"{}\"", name));
    return {.instrument = instruments.at(name),
            .notes = ReadNotes(Joined(json.at("notes")), json.value("at", 0.0F), json.at("step").get<float>(),
                               json.value("repeat", 1)),
            .gain = json.value("gain", 1.0F),
            .glide = json.value("glide", 0.0F)};
}

Recipe ReadRecipe(const Json& json, const Instruments& instruments) {
    Recipe recipe;
    for (const Json& part : json.at("parts")) recipe.parts.push_back(ReadPart(part, instruments));
    ReadMember(json, "peak", recipe.peak);
    ReadMember(json, "echo", recipe.echo);
    ReadMember(json, "loop", recipe.loop);
    return recipe;
}

template <class Read>
void ReadEntries(const std::filesystem::path& file, Read read) {
    try {
        // A file that cannot be opened reads as empty, which is a parse error and so is reported
        // like the rest.
        const Json entries = Json::parse(std::ifstream(file));
        for (const auto& entry : entries.items()) read(entry.key(), entry.value());
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

float Recipe::Seconds() const {
    if (loop > 0) return loop;
    float end = 0;
    // Every note is checked, since an early long one, or one with a slow release, may outlast the
    // last to start. A note at 1 s of 0.5 s with a release of 0.05 s ends at 1.55 s.
    for (const Part& part : parts) {
        for (const Note& note : part.notes)
            end = std::max(end, note.start + note.length + part.instrument.release);
    }
    return echo > 0 ? end + kEchoSeconds : end;
}

// With a start of 0 and a step of 0.25, "C5 - E5+G5:2" puts C5 at 0, rests from 0.25, and sounds
// E5 and G5 together from 0.5 for 0.5 s. A repeat would go on from 1.0, as `start` is never set
// back. A repeat of zero or less gives no notes.
std::vector<Note> ReadNotes(std::string_view text, float start, float step, int repeat) {
    std::vector<Note> notes;
    const std::vector<std::string> words = text::Split(text, ' ');
    for (; repeat > 0; --repeat) {
        for (const std::string& word : words) {
            if (word.empty() || word == "|") continue;
            const std::vector<std::string> halves = text::Split(word, ':');
            const float length = step * (halves.size() > 1 ? std::stof(halves[1]) : 1);
            for (const std::string& pitch : text::Split(halves[0], '+')) {
                // A rest adds no note, but its length still moves `start` on below.
                if (pitch != "-") notes.push_back({start, length, ReadPitch(pitch)});
            }
            start += length;
        }
    }
    return notes;
}

std::map<std::string, Recipe, std::less<>> LoadRecipes(const std::filesystem::path& folder) {
    Instruments instruments;
    ReadEntries(folder / kInstrumentsFile,
                [&](const std::string& name, const Json& json) { instruments[name] = ReadInstrument(json); });
    std::map<std::string, Recipe, std::less<>> recipes;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        // The instruments have no "parts", so reading them as recipes would throw.
        if (file.extension() != ".json" || file.filename() == kInstrumentsFile) continue;
        ReadEntries(file, [&](const std::string& name, const Json& json) {
            // Names should be unique across the folder: a later entry replaces an earlier one, and
            // the order of the files is unspecified.
            recipes[name] = ReadRecipe(json, instruments);
        });
    }
    return recipes;
}

}  // namespace torvik::desktop
