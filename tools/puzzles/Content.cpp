/*
 * Picks puzzles from the pool and writes them out as text. Both writers follow a table whose
 * entries say which mode and which rating to ask for: shelves for the bank, lessons for a journey.
 * The bank sorts and numbers what it drew before writing it as JSON, while a journey keeps the
 * order of its lessons and appends them to the story as script sections.
 */
#include "tools/puzzles/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "support/Json.h"
#include "support/Text.h"
#include "tools/puzzles/Difficulty.h"

namespace torvik::puzzles {
namespace {

using enum Mode;

// The count must be above one and no multiple of the stride in FillShelf, or slots would divide by
// zero or repeat.
struct Shelf {
    Mode mode;
    std::string_view idPrefix;
    int count;
    int lowestRating;
};
// The scarcest first, since a game gives only one puzzle.
constexpr Shelf kShelves[] = {
    {MateIn3, "mate3", 48, 900},
    {MateIn2, "mate2", 240, 700},
    {MateIn1, "mate1", 1100, kLowestRating},
    {Coins, "coins", 220, kLowestRating},
};

struct Lesson {
    // Becomes the section's heading, so it must match the name that the story uses.
    std::string_view node;
    Mode mode;
    // Above the level's rating.
    int extraRating;
    bool showsPointer = false;
};
// The extra is added to the level's own rating: the last lesson asks for 600 + 450 = 1050 on easy
// and 1750 on hard.
constexpr Lesson kLessons[] = {
    {"P_1_1", MateIn1, 0, true},   {"P_1_2", MateIn1, 0, true}, {"P_1_3", MateIn1, 50},
    {"P_2_1", MateIn1, 50, true},  {"P_2_2", MateIn1, 100},     {"P_2_3", MateIn1, 100},
    {"P_3_1", MateIn1, 100},       {"P_3_2", Coins, 0, true},   {"P_3_3", MateIn1, 150},
    {"P_3_4", Coins, 150},         {"P_3_5", MateIn1, 150},     {"P_4_1", MateIn1, 150},
    {"P_4_2", MateIn2, 200, true}, {"P_4_3", MateIn1, 200},     {"P_4_4", Coins, 200},
    {"P_4_5", MateIn2, 300},       {"P_5_1", MateIn1, 200},     {"P_5_2", Coins, 300},
    {"P_5_3", MateIn1, 250},       {"P_5_4", MateIn1, 300},     {"P_5_5", MateIn2, 400},
    {"P_6_1", MateIn1, 250},       {"P_6_2", Coins, 300},       {"P_6_3", MateIn1, 300},
    {"P_6_4", MateIn1, 350},       {"P_6_5", MateIn2, 450},
};
// Lessons stay on boards that are easy to take in, and whose moves the hand pointer can spell.
constexpr int kLargestLessonBoard = 8;

std::vector<PuzzleConfig> FillShelf(Pool& pool, const Shelf& shelf) {
    // A stride that shares no factor with the count visits every rating, and gives none the first pick.
    constexpr int kStride = 37;
    std::vector<PuzzleConfig> puzzles;
    for (int drawn = 0; drawn < shelf.count; ++drawn) {
        // Runs from 0 to 1 with both ends included. On a shelf of 48 the second draw takes 37/47,
        // about 0.79, and the third takes 26/47, as 74 wraps round to 26.
        const double slot = drawn * kStride % shelf.count / (shelf.count - 1.0);
        // Fewer players reach the top, so the shelf thins out towards it.
        const double height = (2 * slot + slot * slot * slot) / 3;
        puzzles.push_back(
            pool.Draw(shelf.mode, ToRating(std::lerp(shelf.lowestRating, kHighestRating, height))));
    }
    // Ratings are held as text and compared as numbers, or "1000" would come before "900". The
    // position breaks ties, so the numbering does not hang on the order of drawing.
    std::ranges::sort(puzzles, {}, [](const PuzzleConfig& puzzle) {
        return std::pair(std::stoi(puzzle.elo), puzzle.strStartFen);
    });
    for (int number = 1; PuzzleConfig & puzzle : puzzles) {
        // Numbered after sorting, so within a shelf a higher number never has a lower rating.
        puzzle.puzzleId = fmt::format("{}_{:04}", shelf.idPrefix, number++);
    }
    return puzzles;
}

std::string WriteNode(const Lesson& lesson, const PuzzleConfig& puzzle) {
    std::string node = fmt::format(
        "\n[{}]\nNodeType = {}\nstrMode = {}\nobjText = {}\nelo = {}\nstrStartFen = {}\nintMoves = "
        "{}\nstrBot = {}\n"
        "strLegalMovesLAN = {}\nstrCSVWinningMoveLAN = {}\nstrCSVAIResponseMoves = {}\n",
        lesson.node, puzzle.nodeType, puzzle.strMode, puzzle.objText, puzzle.elo, puzzle.strStartFen,
        puzzle.intMoves, puzzle.strBot, puzzle.legalMoves, puzzle.winMoves, puzzle.aiMoves);
    if (lesson.showsPointer) {
        // A coin board lists every legal move, and the first of those need not win, so its pointer
        // comes from the winning moves.
        const std::string& firstMoves = lesson.mode == Coins ? puzzle.winMoves : puzzle.legalMoves;
        node += fmt::format("handPointerMove = {}\n", text::Split(firstMoves, ',').front());
    }
    return node;
}

}  // namespace

std::string WriteBank(Pool& pool) {
    std::vector<std::string> lines;
    for (const Shelf& shelf : kShelves) {
        for (const PuzzleConfig& puzzle : FillShelf(pool, shelf)) lines.push_back(DumpJson(puzzle));
    }
    return fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n"));
}

std::string WriteJourney(Pool& pool, std::string story, const Level& level) {
    constexpr std::string_view kBlank = "{level}";
    // Fills in the first blank only, and a story without one is left as it is.
    if (const std::size_t at = story.find(kBlank); at != std::string::npos)
        story.replace(at, kBlank.size(), level.name);

    std::string script = "; Written by torvik-puzzles from tools/puzzles/journey.ini.\n\n" + story;
    for (const Lesson& lesson : kLessons) {
        script +=
            WriteNode(lesson, pool.Draw(lesson.mode, level.rating + lesson.extraRating, kLargestLessonBoard));
    }
    return script;
}

}  // namespace torvik::puzzles
