// Shows text, centred in its node's height. It sizes a node that has no size, and otherwise shrinks to fit:
// text never leaves its rectangle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/draw/RichText.h"

namespace torvik {

class Label final : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    // Shown as it stands, whatever it contains: safe for what a player or a server wrote.
    void SetText(std::string text);
    // With colour and strike-through tags. Only for text of our own.
    void SetMarkup(std::string markup);
    // As it was set, and as it reads.
    const std::string& Text() const { return source_; }
    std::string PlainText() const;

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    void Paint(const Painter& painter, Rect rect) const override;
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

private:
    void SetContent(std::string source, std::vector<TextSpan> spans);
    void Invalidate();
    float OutlineWidth(float size) const;
    void PaintPiece(const Painter& painter, const TextBlock::Piece& piece, Rect where, float size) const;

    std::string source_;
    std::vector<TextSpan> spans_;
    TextStyle style_;
    mutable std::optional<TextBlock> fitted_;
    mutable Vec2 fittedTo_;
};

}  // namespace torvik
