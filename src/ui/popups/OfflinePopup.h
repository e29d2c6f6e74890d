// Says that there is no connection. Its button closes it and then tries again.
#pragma once

#include "core/popups/PopupModels.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/GameButton.h"

namespace torvik {

class OfflinePopup final : public Popup {
public:
    explicit OfflinePopup(Ref<GameButton> retryButton) : retryButton_(std::move(retryButton)) {}

    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;
    void Close() override;
    // A change of scene does not bring the connection back.
    bool OutlivesScene() const override { return true; }

private:
    void OnCreated() override;
    void OnRetryButtonClick();

    PopupModels::OfflinePopupModel model_;
    Ref<GameButton> retryButton_;
};

}  // namespace torvik
