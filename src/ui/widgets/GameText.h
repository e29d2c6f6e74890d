// The text that screens write to. It is shown literally unless markup is asked for, so whatever a player or a
// server wrote is safe to pass to SetText.
#pragma once

#include <concepts>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace torvik {

class Label;

namespace UIUtils {

class GameText : public Component {
public:
    virtual void SetText(const std::string& text) = 0;
    // With colour and strike-through tags. Only for text of our own.
    virtual void SetMarkup(const std::string& markup) = 0;
    virtual std::string GetText() const = 0;
    virtual void SetColor(Color color) = 0;
    virtual Color GetColor() const = 0;

    void SetText(std::integral auto number) { SetText(std::to_string(number)); }
    std::string Text() const { return GetText(); }
    void StrikeThrough() { SetMarkup("<s>" + GetText() + "</s>"); }
};

// Writes to the Label of its node, between a fixed prefix and suffix.
class TextTMP final : public GameText {
public:
    explicit TextTMP(std::string prefix = {}, std::string suffix = {})
        : prefix_(std::move(prefix)), suffix_(std::move(suffix)) {}

    using GameText::SetText;
    void SetText(const std::string& text) override;
    void SetMarkup(const std::string& markup) override;
    // Prefix and suffix included.
    std::string GetText() const override;
    void SetColor(Color color) override;
    Color GetColor() const override;

    Label& textContainer() const;

private:
    std::string prefix_;
    std::string suffix_;
};

}  // namespace UIUtils

using UIUtils::GameText;
using UIUtils::TextTMP;

}  // namespace torvik
