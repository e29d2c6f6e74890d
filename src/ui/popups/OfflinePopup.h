// Says why the game cannot get through, as it stands when the popup shows, unless it is given words of its
// own. Its button closes it and then tries again.
#pragma once

#include "core/popups/PopupModels.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/GameButton.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class OfflinePopup final : public Popup {
public:
    struct View {
        Ref<GameText> header;
        Ref<GameText> msg;
        Ref<GameButton> retryButton;
    };

    explicit OfflinePopup(View view) : view_(std::move(view)) {}

    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;
    void Close() override;
    // A change of scene does not bring the connection back.
    bool OutlivesScene() const override { return true; }
    // It is the only way on.
    bool WaitsItsTurn() const override { return true; }

private:
    void OnCreated() override;
    void OnRetryButtonClick();
    void TellWhy();

    PopupModels::OfflinePopupModel model_;
    View view_;
    // The words it was built with, for the connection.
    std::string ownHeader_;
    std::string ownMessage_;
};

}  // namespace torvik
