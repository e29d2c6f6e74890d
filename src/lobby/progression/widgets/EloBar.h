// Writes the player's rating, once, as soon as it is known.
#pragma once

#include "ui/widgets/GameText.h"

namespace torvik {

class EloBar final : public Component {
public:
    explicit EloBar(Ref<GameText> eloText) : eloText_(std::move(eloText)) {}

private:
    void OnStarted() override;

    Ref<GameText> eloText_;
};

}  // namespace torvik
