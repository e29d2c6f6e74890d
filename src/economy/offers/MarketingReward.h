// The campaign prize for reaching one arena: once per installation a popup congratulates the player, and
// prepares the mail by which they claim it.
#pragma once

#include <string>

#include "core/popups/PopupModels.h"
#include "engine/input/TextInput.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/GameButton.h"

namespace torvik {

class MarketingRewardManager final : public Component {
private:
    void OnCreated() override;
    void OnBigMSChange(const std::string& arenaKey);
    Task<> Congratulate(std::string arenaKey);
    static void OnPopupSendButtonClicked();

    Routine congratulation_;
};

class MarketWinPopup final : public Popup {
public:
    MarketWinPopup(Ref<GameButton> sendButton, Ref<TextInput> mailIdInputField)
        : sendButton_(std::move(sendButton)), mailIdInputField_(std::move(mailIdInputField)) {}

    void Close() override;
    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;

    // The support chat and the two social pages.
    static void OnWhatsappShare();
    static void OnFacebookShare();
    static void OnInstagramShare();

private:
    void OnCreated() override;
    bool isValidMailId() const;
    void OnMailIdChanged() const { sendButton_->SetInteractable(isValidMailId()); }
    void OnSendClicked();

    Ref<GameButton> sendButton_;
    Ref<TextInput> mailIdInputField_;
    PopupModels::MarketingWinModel dataModel_;
};

}  // namespace torvik
