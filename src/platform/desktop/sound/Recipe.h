// What a sound is made from: parts, each a row of notes on an instrument. docs/sounds.md explains the files.
// Times are in seconds.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torvik::desktop {

struct Instrument {
    // Sine waves: a multiple of the note's frequency, a gain, and the time it takes to fall to a third.
    std::vector<std::array<float, 3>> partials;
    // A band of noise around the note's frequency: its gain and its time to fall.
    std::array<float, 2> noise{0, 1};
    float attack = 0.004F;
    // How long it takes to die once the note is over.
    float release = 0.05F;
};

struct Note {
    float start = 0;
    float length = 0;
    float hertz = 0;
};

struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
    // Semitones that each note slides over its length.
    float glide = 0;
};

struct Recipe {
    std::vector<Part> parts;
    // The level of the loudest sample; 1 is the most that can be played.
    float peak = 0.3F;
    float echo = 0;
    // When given, the sound is exactly this long, and what rings past the end is heard at the start.
    float loop = 0;

    float Seconds() const;
};

// Reads such as "C5 - E5+G5:2": a note, a rest and a chord of two steps. Throws for anything else.
std::vector<Note> ReadNotes(std::string_view text, float start, float step, int repeat = 1);

// Every recipe in the folder, by name. Throws, naming the file, for one that is wrong.
std::map<std::string, Recipe, std::less<>> LoadRecipes(const std::filesystem::path& folder);

}  // namespace torvik::desktop
