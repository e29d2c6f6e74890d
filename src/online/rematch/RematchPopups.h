// The two popups of a rematch: the question to one player and the other's wait for the answer. Both count
// down the seconds that the question stays open.
#pragma once

#include <optional>

#include "core/popups/PopupModels.h"
#include "engine/input/Button.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/GameText.h"

namespace torvik {

struct RelayRematchRequest;

class CountdownPopup : public Popup {
public:
    void Close() override;
    void JustHide() override;

protected:
    explicit CountdownPopup(Ref<GameText> timerText) : timerText_(std::move(timerText)) {}

    // Counts only while a battle's INIT is held.
    void ShowCountingFrom(float time, Action onCloseListener);
    bool IsCounting() const { return timerRoutine_.IsRunning(); }
    // Does nothing unless it is counting.
    void Recount(float time);
    virtual void OnTimeUp() { Close(); }

private:
    Task<> StartTimer(float time);
    void Hide();

    Ref<GameText> timerText_;
    Routine timerRoutine_;
};

class RematchRequestPopup final : public CountdownPopup {
public:
    struct View {
        Ref<Button> acceptButton;
        Ref<Button> rejectButton;
        Ref<Button> closeButton;
        Ref<GameText> timerText;
    };

    explicit RematchRequestPopup(View view) : CountdownPopup(view.timerText), view_(std::move(view)) {}

    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;

private:
    void OnCreated() override;
    void OnAcceptButtonClick() { Answer(model_.acceptButtonClick); }
    void OnRejectButtonClick() { Answer(model_.rejectButtonClick); }
    void OnCloseButtonClick() { Answer(model_.closeButtonClick); }
    void Answer(Action answer);

    View view_;
    PopupModels::RematchRequestModel model_;
};

class RematchRequestSentAndWaitPopup final : public CountdownPopup {
public:
    explicit RematchRequestSentAndWaitPopup(Ref<GameText> timerText) : CountdownPopup(std::move(timerText)) {}

    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;

private:
    void OnCreated() override;
    void OnRematchRequestAckReceived(const RelayRematchRequest& msg);
    void OnTimeUp() override;

    PopupModels::RematchRequestSentAndWaitModel model_;
    // A nearby server answers before the popup is up.
    std::optional<float> confirmedTime_;
};

}  // namespace torvik
