// What keeps the testers' tools from players: both destroy their node when they start in production.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

namespace Utils::UIUtils {

class DestroyOnProd final : public Component {
    void OnStarted() override;
};

}  // namespace Utils::UIUtils

namespace Cheats {

// Elsewhere it lets anyone hide the information button, as for a screenshot.
class InfoButtonManager final : public Component {
public:
    explicit InfoButtonManager(Ref<Node> infoButton) : infoButton_(std::move(infoButton)) {}

    void ShowInfoButton() const { infoButton_->SetActive(true); }
    void HideInfoButton() const { infoButton_->SetActive(false); }

private:
    void OnStarted() override;

    Ref<Node> infoButton_;
};

}  // namespace Cheats

using Cheats::InfoButtonManager;
using Utils::UIUtils::DestroyOnProd;

namespace OndrixUtils {
Ref<InfoButtonManager>& infoButtonManager();
}

}  // namespace torvik
