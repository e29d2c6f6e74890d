/*
 * Lays out styled spans and paints them piece by piece. Text and markup both become spans through
 * SetContent, and a change of spans or style drops the cached fit and asks the node for a new
 * layout. The content sizes answer that layout from the style's own size, while Paint fits the
 * text to the box it is given and keeps the result for later frames.
 */
#include "engine/draw/Label.h"

#include <limits>

#include "engine/Devices.h"
#include "engine/base/ProcessState.h"
#include "support/Utf8.h"

namespace torvik {
namespace {

// As shares of the text's size.
constexpr float kOutline = 0.075F;
constexpr float kShadow = 0.05F;
constexpr float kStrike = 0.1F;

class EvenMeasurer final : public TextMeasurer {
public:
    float Width(std::string_view text, FontWeight) override {
        // Half an em for each character counted, so "abcd" at size 20 is 40 units wide.
        return 0.5F * static_cast<float>(utf8::Length(text));
    }
};

TextMeasurer& Measurer() {
    // Asked for at each use, so a missing text device falls back to even widths without failing.
    TextMeasurer* device = ProcessState<Devices>().text;
    return device ? *device : ProcessState<EvenMeasurer>();
}

}  // namespace

Label::Label(std::string text, const TextStyle& style)
    : source_(std::move(text)), spans_{{source_}}, style_(style) {
    SetColor(style.color);
}

void Label::SetText(std::string text) {
    // Copied into the span before the move below empties it.
    std::vector<TextSpan> spans{{text}};
    SetContent(std::move(text), std::move(spans));
}

void Label::SetMarkup(std::string markup) {
    auto spans = ParseMarkup(markup);
    SetContent(std::move(markup), std::move(spans));
}

void Label::SetContent(std::string source, std::vector<TextSpan> spans) {
    source_ = std::move(source);
    // Different markup can give equal spans; the source is then replaced, but the fit and layout
    // stay.
    if (spans == spans_) return;
    spans_ = std::move(spans);
    Invalidate();
}

std::string Label::PlainText() const {
    std::string text;
    for (const TextSpan& span : spans_) text += span.text;
    return text;
}

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    SetColor(style.color);
    Invalidate();
}

void Label::Invalidate() {
    fitted_.reset();
    GetNode().InvalidateLayout();
}

float Label::OutlineWidth(float size) const {
    // At size 40 the outline is 3; at size 20 the share would be 1.5, so the minimum of 2.5 holds.
    return style_.outline.a > 0 ? std::max(2.5F, size * kOutline) : 0;
}

float Label::ContentWidth() const {
    const float width = BreakLines(spans_, style_, std::numeric_limits<float>::max(), Measurer()).Width();
    // Room for the outline on both sides, which ContentHeight and Paint take off again so that
    // lines break at the same width. Text without width asks for nothing.
    return width > 0 ? width + 2 * OutlineWidth(style_.size) : 0;
}

float Label::ContentHeight(float width) const {
    return BreakLines(spans_, style_, width - 2 * OutlineWidth(style_.size), Measurer()).Height();
}

void Label::Paint(const Painter& painter, Rect rect) const {
    const float margin = OutlineWidth(style_.size);
    const Vec2 box = rect.Size() - Vec2{2 * margin, 0};
    if (box.x <= 0) return;
    // Fits again only after Invalidate or when the box changes; fittedTo_ is set in the same call.
    if (!fitted_ || fittedTo_ != box) fitted_ = FitText(spans_, style_, fittedTo_ = box, Measurer());

    // The share of a line's spare width that goes to its left: a line of 60 in a box of 100 is
    // moved by 0, 40 or 20.
    const float lead = style_.align == Align::Start ? 0 : style_.align == Align::End ? 1 : 0.5F;
    const float lineHeight = fitted_->size * TextBlock::kLineHeight;
    // Centres the block vertically; y points up, so each later line lowers `top`.
    float top = rect.Center().y + fitted_->Height() / 2;
    for (const TextBlock::Line& line : fitted_->lines) {
        float left = rect.min.x + margin + (box.x - line.width) * lead;
        for (const TextBlock::Piece& piece : line.pieces) {
            PaintPiece(painter, piece, {{left, top - lineHeight}, {left + piece.width, top}}, fitted_->size);
            left += piece.width;
        }
        top -= lineHeight;
    }
}

void Label::PaintPiece(const Painter& painter, const TextBlock::Piece& piece, Rect where, float size) const {
    // Fading goes through the tint, so that the letters are not rasterised anew for each step of it.
    const Color color = piece.span.color.value_or(GetColor());
    // A span's own colour is faded by the label's alpha too, 0.5 and 0.5 giving 0.25. Without one,
    // `color` is already the label's, and multiplying would fade it twice.
    const Color fade = kWhite.WithAlpha(piece.span.color ? color.a * GetColor().a : color.a);
    const float outline = OutlineWidth(size);
    painter.Draw(TextRun{piece.span.text, size, style_.weight, color.WithAlpha(1), outline,
                         outline > 0 ? size * kShadow : 0, style_.outline},
                 where, fade);
    if (!piece.span.struck) return;
    const float middle = where.Center().y;
    const Rect stroke{{where.min.x, middle - size * kStrike / 2}, {where.max.x, middle + size * kStrike / 2}};
    painter.Draw(Box{.top = color.WithAlpha(1), .radius = Box::kRound}, stroke, fade);
}

}  // namespace torvik
