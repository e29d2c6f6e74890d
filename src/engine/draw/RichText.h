// Reading markup and breaking text into lines: the plain rules behind Label.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/TextStyle.h"

namespace torvik {

struct TextSpan {
    std::string text;
    std::optional<Color> color;
    bool struck = false;

    bool operator==(const TextSpan&) const = default;
};

// Knows <color=...>, <s> and <b> with their end tags, and <br>. Anything else is text.
std::vector<TextSpan> ParseMarkup(std::string_view markup);

struct TextBlock {
    static constexpr float kLineHeight = 1.28F;

    struct Piece {
        TextSpan span;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };

    float Width() const;
    float Height() const { return static_cast<float>(lines.size()) * size * kLineHeight; }

    std::vector<Line> lines;
    float size = 0;
};

// Breaks at line feeds and, if the style wraps, wherever a line would be wider than `width`.
TextBlock BreakLines(const std::vector<TextSpan>& spans, const TextStyle& style, float width,
                     TextMeasurer& measurer);

// The same, made smaller until it fits the box. What is still too much at the smallest size ends in "…".
TextBlock FitText(const std::vector<TextSpan>& spans, TextStyle style, Vec2 box, TextMeasurer& measurer);

}  // namespace torvik
