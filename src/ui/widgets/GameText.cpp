/*
 * Forwards text and colour to the Label of the node, which must have one. It is looked up on every
 * call, not kept.
 */
#include "ui/widgets/GameText.h"

#include "engine/draw/Label.h"

namespace torvik::UIUtils {

void TextTMP::SetText(const std::string& text) {
    textContainer().SetText(prefix_ + text + suffix_);
}

// Tags in the prefix and suffix take effect here too, whereas SetText shows them literally.
void TextTMP::SetMarkup(const std::string& markup) {
    textContainer().SetMarkup(prefix_ + markup + suffix_);
}

std::string TextTMP::GetText() const {
    return textContainer().Text();
}

void TextTMP::SetColor(Color color) {
    textContainer().SetColor(color);
}

Color TextTMP::GetColor() const {
    return textContainer().GetColor();
}

Label& TextTMP::textContainer() const {
    return *GetNode().Get<Label>();
}

}  // namespace torvik::UIUtils
