// A badge that shows a number.
#pragma once

#include "ui/widgets/GameText.h"

namespace torvik {

class CountIndicator final : public Component {
public:
    explicit CountIndicator(Ref<GameText> countText) : countText_(std::move(countText)) {}

    void SetCount(int count) { countText_->SetText(count); }

private:
    Ref<GameText> countText_;
};

}  // namespace torvik
