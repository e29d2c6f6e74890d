/*
 * Turns markup into spans of one style, and spans into lines that fit a width or a box.
 * ParseMarkup feeds a MarkupReader, which keeps track of the open tags and starts a span where the
 * style changes. BreakLines runs a LineBreaker, which puts the spans word by word onto the last
 * line of its block. FitText repeats that at smaller and smaller sizes, and cuts lines with an
 * ellipsis if even the last try is too big. Widths come from the caller's TextMeasurer.
 */
#include "engine/draw/RichText.h"

#include "support/Utf8.h"

namespace torvik {
namespace {

constexpr float kSmallestShare = 0.45F;
constexpr float kShrinkStep = 0.94F;
// Layout hands back the very width that was measured, give or take rounding.
constexpr float kSlack = 0.5F;
constexpr std::string_view kEllipsis = "…";

class MarkupReader {
public:
    void Append(std::string_view text) {
        const TextSpan style{.color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                             .struck = strikes_ > 0};
        if (spans.empty() || spans.back().color != style.color || spans.back().struck != style.struck)
            spans.push_back(style);
        spans.back().text += text;
    }

    // Returns false for an unknown tag or a colour that does not parse, and ParseMarkup then shows
    // it as text.
    bool ApplyTag(std::string_view tag) {
        if (tag == "br") {
            Append("\n");
        } else if (tag == "s" || tag == "/s") {
            // Counted, so that nested tags close one by one; an end tag without a start leaves the
            // count at zero.
            strikes_ = std::max(0, strikes_ + (tag == "s" ? 1 : -1));
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag.starts_with("color=")) {
            return PushColor(tag.substr(tag.find('=') + 1));
        } else {
            // The game's type is bold already.
            return tag == "b" || tag == "/b";
        }
        return true;
    }

    std::vector<TextSpan> spans;

private:
    bool PushColor(std::string_view name) {
        if (name.size() > 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        const auto color = Color::Parse(name);
        if (color) colors_.push_back(*color);
        return color.has_value();
    }

    std::vector<Color> colors_;
    int strikes_ = 0;
};

class LineBreaker {
public:
    LineBreaker(const TextStyle& style, float width, TextMeasurer& measurer)
        : style_(style), width_(width + kSlack), measurer_(measurer) {}

    TextBlock Break(const std::vector<TextSpan>& spans) {
        block_ = {.lines = {{}}, .size = style_.size};
        for (const TextSpan& span : spans) {
            for (std::string_view rest = span.text; !rest.empty();) rest.remove_prefix(AddWord(span, rest));
        }
        return std::move(block_);
    }

    // Cuts the line short, if it is too wide or `always`, and marks the cut.
    void Truncate(TextBlock::Line& line, bool always) {
        if (line.pieces.empty() || (!always && line.width <= width_)) return;
        // Whole pieces go while the text before the last one leaves no room for the ellipsis. One
        // piece stays, to carry it.
        while (line.pieces.size() > 1 &&
               line.width - line.pieces.back().width + Measure(kEllipsis) > width_) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        TextBlock::Piece& last = line.pieces.back();
        const float room = width_ - (line.width - last.width) - Measure(kEllipsis);
        Rewrite(line, std::string(LongestPrefix(last.span.text, room)) + std::string(kEllipsis));
    }

private:
    float Measure(std::string_view text) const { return measurer_.Width(text, style_.weight) * style_.size; }

    // Goes a whole character at a time. `fits` trails one step behind `at`, so the character that
    // goes over `room` is left out; with no room the result is empty.
    std::string_view LongestPrefix(std::string_view text, float room) const {
        std::size_t fits = 0;
        for (std::size_t at = 0; at < text.size(); fits = at) {
            utf8::Next(text, at);
            if (Measure(text.substr(0, at)) > room) break;
        }
        return text.substr(0, fits);
    }

    void Rewrite(TextBlock::Line& line, std::string lastText) const {
        TextBlock::Piece& last = line.pieces.back();
        last.span.text = std::move(lastText);
        // The whole piece is measured again, as kerning can make a text's width differ from the
        // sum of its parts.
        line.width -= std::exchange(last.width, Measure(last.span.text));
        line.width += last.width;
    }

    void Add(const TextSpan& style, std::string_view text) {
        TextBlock::Line& line = block_.lines.back();
        if (line.pieces.empty() || line.pieces.back().span.color != style.color ||
            line.pieces.back().span.struck != style.struck) {
            line.pieces.push_back({{.color = style.color, .struck = style.struck}});
        }
        Rewrite(line, line.pieces.back().span.text + std::string(text));
    }

    // Takes a line feed, or a word with the blanks before it, off the front of `text`; returns how many
    // bytes.
    std::size_t AddWord(const TextSpan& style, std::string_view text) {
        if (text.front() == '\n') {
            block_.lines.emplace_back();
            return 1;
        }
        const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
        std::string_view word = text.substr(0, text.find_first_of(style_.wraps ? " \n" : "\n", blanks));
        const TextBlock::Line& line = block_.lines.back();
        if (style_.wraps && line.width + Measure(word) > width_) {
            if (!line.pieces.empty()) {
                if (blanks < word.size()) block_.lines.emplace_back();
                // The blanks at a break are dropped. This may be 0, but then a new line has just
                // been opened, and the next call finds it empty and takes at least one character.
                return blanks;
            }
            // A word that no line can hold, such as a link, breaks after its last slash that fits, or else
            // anywhere.
            std::string_view part = LongestPrefix(word, width_);
            if (const std::size_t slash = part.find_last_of('/');
                slash != std::string_view::npos && slash > 0)
                part = part.substr(0, slash + 1);
            // One character is taken even if it is too wide, or Break would never end.
            word = part.empty() ? utf8::Prefix(word, 1) : part;
        }
        Add(style, word);
        return word.size();
    }

    // Only referred to, so the caller's style has to outlive the breaker.
    const TextStyle& style_;
    float width_;
    TextMeasurer& measurer_;
    TextBlock block_;
};

// At size 44 a single line needs a height of 44, but two need 2 * 44 * 1.28 = 112.64.
bool Fits(const TextBlock& block, Vec2 box) {
    // A single line's leading may overlap its neighbours; only its letters have to fit.
    const float height = block.lines.size() == 1 ? block.size : block.Height();
    return block.Width() <= box.x + kSlack && height <= box.y + kSlack;
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup) {
    MarkupReader reader;
    while (!markup.empty()) {
        const std::size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && reader.ApplyTag(markup.substr(1, close - 1))) {
            markup.remove_prefix(close + 1);
        } else {
            // Searching from 1 steps over a `<` that opened no known tag, so at least one byte is
            // taken each time round and the loop ends.
            const std::string_view text = markup.substr(0, markup.find('<', 1));
            reader.Append(text);
            markup.remove_prefix(text.size());
        }
    }
    return std::move(reader.spans);
}

float TextBlock::Width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

TextBlock BreakLines(const std::vector<TextSpan>& spans, const TextStyle& style, float width,
                     TextMeasurer& measurer) {
    return LineBreaker(style, width, measurer).Break(spans);
}

// Lines break in other places at each size, so every try lays the text out anew. From 44 the sizes
// run 41.4, 38.9 and so on; the last possible one, after 13 steps, is 19.7, just under the limit
// of 19.8.
TextBlock FitText(const std::vector<TextSpan>& spans, TextStyle style, Vec2 box, TextMeasurer& measurer) {
    const float smallest = style.size * kSmallestShare;
    TextBlock block = BreakLines(spans, style, box.x, measurer);
    while (!Fits(block, box) && style.size > smallest) {
        style.size *= kShrinkStep;
        block = BreakLines(spans, style, box.x, measurer);
    }
    if (Fits(block, box)) return block;

    // At least one line stays, however low the box. At size 19.7 a line takes 25.2, so a height of
    // 60 has room for 2.
    const auto room = static_cast<std::size_t>(std::max(1.0F, box.y / (block.size * TextBlock::kLineHeight)));
    const bool losesLines = block.lines.size() > room;
    if (losesLines) block.lines.resize(room);
    LineBreaker breaker(style, box.x, measurer);
    // When lines were dropped, the last one kept is marked even if it is narrow enough; the others
    // are cut only if too wide.
    for (auto& line : block.lines) breaker.Truncate(line, losesLines && &line == &block.lines.back());
    return block;
}

}  // namespace torvik
