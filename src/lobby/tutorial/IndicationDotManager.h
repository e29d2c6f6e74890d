// The row of dots under the tutorial: large for the page shown, and coloured by whether a page has been seen.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/draw/Image.h"

namespace torvik {

// One dot, whose focused size is whatever scale its node had at first.
class PageIndicationDot final : public Component {
public:
    enum class FocusState { FOCUSED, UNFOCUSED, UNUSED };

    struct View {
        Ref<Image> dotImage;
        Color usedColor;
        Color unUsedColor;
        Color focusColor;
        // A factor on the focused scale: a node of scale 1 shrinks to 0.33.
        float unfocusedSize = 0.33F;
    };

    explicit PageIndicationDot(View view) : view_(std::move(view)) {}

    void Focus();
    void UnFocus();

private:
    void OnCreated() override { Init(); }
    void Init();
    // True from the first Focus on, as nothing sets the state back to UNUSED.
    bool isUsed() const { return focusState_ != FocusState::UNUSED; }

    View view_;
    // Empty until Init has read the node; Focus and UnFocus call Init themselves, so neither
    // depends on OnCreated having run.
    std::optional<Vec2> focusedScale_;
    FocusState focusState_ = FocusState::UNUSED;
};

class IndicationDotManager final : public Component {
public:
    struct View {
        std::function<PageIndicationDot&(Node& container)> indicationDotTemplate;
        Ref<Node> container;
    };

    explicit IndicationDotManager(View view) : view_(std::move(view)) {}

    void CreateIndicators(int count);
    void FocusPage(int index);

private:
    View view_;
    std::vector<Ref<PageIndicationDot>> availableIndicators_;
    // Empty until the first FocusPage, which then has no dot to unfocus.
    Ref<PageIndicationDot> currentIndicator_;
};

}  // namespace torvik
